/*
 * Resets both sides' play status and passes on the board's region.
 */
#include "game/core/arcade_system.h"

#include "engine/board/system_data.h"

void acpSystem::initialize() {
    setGameEnd(false);
    setGameEnd(true);
}

int32_t acpSystem::getRegion() {
    return bxSystemGetRegion();
}
