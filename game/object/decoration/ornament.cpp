/*
 * Swings a small model under a head joint: the body follows the head's matrix, the strand follows
 * the body with a lag, and the body is then turned so that its direction to the strand's rest
 * place points at where the strand is. `calc` must keep that order, as each step reads the result
 * of the one before.
 */
#include "game/object/decoration/ornament.h"

#include "game/object/decoration/mountings.h"
#include "game/render/shadow_flags.h"

TObjOrnament::TObjOrnament(const char* model) : TreeObject(model) {
    strand.setAttachTM(&body.mPosW, nullptr, taskId);
    setStateShadowCaster(tree.pDatabase, false);
}

void TObjOrnament::calc() {
    if (alivetimer()) {
        // Read before the step, so a target lost in this step counts from the next one.
        targetLost = body.bAttachEnd;
        body.calc();
        strand.calc();
        body.setLookAt(strand.position(), strand.mAttachOffset.translation().normalized(),
                       _sVector3d::unitPZ, 1, 0);
    }
    placeTree(body.mPosW * _sMatrix34::fromTranslation(body.vModelOffset));
}

void TObjOrnament::draw() {
    if (s_bDrawAll)
        tree.addScene();
}

TaskHandle new_ObjOrnament_DunmoEarrings(const _sMatrix34* head, TaskHandle target) {
    auto* earring = new TObjOrnament("si_dunmopiace.zfo");
    earring->body.setAttach(head, target);
    earring->body.mAttachOffset = earringMounting();
    earring->body.setCollisionMode(kCollideNothing);
    earring->strand.mAttachOffset = _sMatrix34::fromTranslation({0, -2, 0});
    earring->strand.setPramAllTM(0.5f, 0, 0, 1.2f, 0.8f, 0.5f, 0.8f,
                                 HvzObjModuleTensionalMass::kNoJumpLimit);
    earring->strand.vGravity = {0, -16, 0};
    return earring->taskId;
}
