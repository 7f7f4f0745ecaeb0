/*
 * Looks up a slot's scene manager; the unsigned cast makes negative slots huge, so they give null
 * too.
 */
#include "game/core/views.h"

#include "engine/render/scene/scene.h"

_sSceneManager* viewOfSlot(int32_t slot) {
    return static_cast<uint32_t>(slot) < _sScene::kViewSlots ? _sScene::pSceneManagerList[slot]
                                                             : nullptr;
}
