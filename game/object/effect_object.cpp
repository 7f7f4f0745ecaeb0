#include "game/object/effect_object.h"

#include "game/core/console.h"
#include "game/object/camera_point.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

TObjEffect::TObjEffect(const char* resource, float radius) {
    init(resource, radius);
}

void TObjEffect::init(const char* resource, float radius) {
    body.init();
    body.bSlopeSlip = true;
    const int32_t effect = bankEffect(resource);
    // The slot stays reserved after its effect has ended, until the object deletes it.
    slot = g_pFandrell ? g_pFandrell->set(effect, &body.mPosW, true) : kNoSlot;
    if (slot < 0) {
        slot = kNoSlot;
        g_dbgConsole.errPrintf("EM:NO FANDRELL %s", resource ? resource : "");
    }
    body.fCollisionR = radius;
    taskId = getTaskId();
    nameAfterTask();
}

TObjEffect::~TObjEffect() {
    finish();
}

void TObjEffect::finish() {
    if (slot >= 0 && g_pFandrell)
        g_pFandrell->del(slot);
    // The slot may be someone else's by now.
    slot = kNoSlot;
}

void TObjEffect::calc() {
    if (!alivetimer())
        return;
    // Taken before the step, so a lost target ends the object a frame later.
    targetLost = body.bAttachEnd;
    body.calc();
    offerCameraPoint(*this, body.position());
}

void TObjEffect::draw() {
    if (body.iAttachTargetID > 0) {
        if (const auto* followed = _sIdManager::getAs<TObjBase>(body.iAttachTargetID))
            drawEnabled = followed->drawn;
    }
    if (SEffectSlot* effect = slot >= 0 ? effectSlot(slot) : nullptr)
        effect->visible = s_bDrawAll && drawEnabled;
}
