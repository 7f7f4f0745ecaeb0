/*
 * Picks a starting matrix for thrown props, from the camera or the stage area, and a random spin.
 */
#include "game/object/prop/prop_throw.h"

#include "engine/math/random.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/area_slot.h"
#include "game/stage/stage_manager.h"

namespace prop_throw {

Origin cameraOrigin() {
    if (const acpCamera* camera = gameCamera())
        return {camera->getWorldMatrix(), true, true};
    // fromCamera tells which place was asked for, and `found` whether it existed; pickOrigin does
    // not try the other place when its choice is missing.
    return {_sMatrix34::unit, false, true};
}

Origin areaOrigin() {
    if (g_pStageManager)
        return {g_pStageManager->getStageAreaDataPtr(0)->offsetMatrix, true, false};
    return {_sMatrix34::unit, false, false};
}

Origin pickOrigin() {
    const bool odd = (_sRandom::getRandMT_U32() & 1) != 0;
    return odd ? cameraOrigin() : areaOrigin();
}

_sVector3d randomSpin() {
    const float x = _sRandom::getRandMT_F32() * 2 - 1;
    const float y = _sRandom::getRandMT_F32() * 2 - 1;
    const float z = _sRandom::getRandMT_F32() * 2 - 1;
    return {x, y, z};
}

} // namespace prop_throw
