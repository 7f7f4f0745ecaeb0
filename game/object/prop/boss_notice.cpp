/*
 * The cast yields null for tasks that own no drums.
 */
#include "game/object/prop/boss_notice.h"

#include "engine/runtime/task.h"

void send_boss_plant(TaskHandle boss, bool timeUp) {
    if (auto* owner = dynamic_cast<DrumOwner*>(_sIdManager::get(boss)))
        owner->noticeDrum(timeUp);
}
