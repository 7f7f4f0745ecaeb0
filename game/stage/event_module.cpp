/*
 * Adds each new event module to the stage manager's list, if there is a manager.
 */
#include "game/stage/event_module.h"

#include "game/stage/stage_manager.h"

HVZEventModule::HVZEventModule(const char* moduleName) : name(moduleName) {
    if (g_pStageManager) {
        g_pStageManager->modules_.add(this);
    }
}
