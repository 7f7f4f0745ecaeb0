/*
 * Drives the joints of a rope model with a string of masses and springs, built joint by joint from
 * the model's rest shape. Each step moves the masses first, then places the model and bends its
 * line of joints after them. A plain rope simulates in the world, while the gun strap simulates in
 * a frame that only turns with its gun and is taken to the gun for posing. Both `calc` methods
 * pose the model only once the hook's `iHoldFrame` has dropped below zero.
 */
#include "game/object/decoration/rope.h"

#include "game/object/physics/surroundings.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/shadow_flags.h"

namespace {

constexpr _sVector3d kBuildPlace(0, 10, 0);
constexpr float kRopeJump = 10;
constexpr float kStrapJump = 3;
constexpr int32_t kStrapSettleFrames = 3;
constexpr _sVector3d kStrapFront(0, -0.199f, 3.648f);
constexpr _sVector3d kStrapRear(0, -3, 0);

HvzObjModuleMass* addKnot(HvzObjModuleMSD& msd, const _sVector3d& position) {
    return msd.addMass(position, 0.1f, 0.1f, 0.5f, 0.8f, 0.8f, 0);
}

TaskHandle hangStrap(const _sMatrix34* gun, int32_t side) {
    return (new TObjMsdRopePlayer("ny_strap.zfo", "j_strap5", gun, side))->taskId;
}

} // namespace

RopeObject::RopeObject(const char* model, const char* rootJoint) : TreeObject(model) {
    constexpr float kStiffness = 4;
    constexpr float kSpringDamping = 10;
    attachMode = ATTACHMODE_KEEP;
    placeTree(_sMatrix34::fromTranslation(kBuildPlace));

    const _sSceneNode* root = lineTree.init(&tree, rootJoint);
    // The tree has to be placed before this, as the joints' world matrices are read here and
    // below. Without the root joint, one mass at `kBuildPlace` remains.
    HvzObjModuleMass* previous = addKnot(msd, root ? root->mtxW.translation() : kBuildPlace);
    lineTree.initRoot(&previous->vPos);
    for (const _sSceneNode* node = joint::firstChild(root); node; node = joint::firstChild(node)) {
        HvzObjModuleMass* const mass = addKnot(msd, node->mtxW.translation());
        // When no mass can be added, the joints from here on go without one, and the masses and
        // the children of `lineTree` still match.
        if (!mass)
            break;
        msd.addSpring(previous, mass, kStiffness, kSpringDamping);
        lineTree.addChild(&mass->vPos);
        previous = mass;
    }
}

void RopeObject::carry(const _sMatrix34& move) {
    for (const auto& mass : msd.pMass) {
        mass->vPos = move.transformPoint(mass->vPos);
        mass->vV = move.transformDirection(mass->vV);
        mass->mPosW = move * mass->mPosW;
        // The old place moves too, because `settleAfterJump` measures from it: a hook 0.5 from its
        // old place is still 0.5 away after a shift of 200, so nothing is settled.
        mass->mPosWOld = move * mass->mPosWOld;
    }
    poseAt(move * tree.mtxRoot);
}

void RopeObject::settleAfterJump(float distance) {
    const HvzObjModuleMass& hook = firstMass();
    if (hook.pAttachMatrix &&
        getVecLength(hook.position() - hook.mPosWOld.translation()) > distance)
        msd.idleSec(1);
}

void RopeObject::poseAt(const _sMatrix34& root) {
    placeTree(root);
    lineTree.update();
}

TObjMsdRope::TObjMsdRope(const char* model, const char* rootJoint) : RopeObject(model, rootJoint) {
    setStateShadowCaster(tree.pDatabase, false);
    // Its placement takes the model's origin to the hook, so the masses start from the model's own
    // frame, hanging as built. Left where the tree was raised, they would start that far above the
    // hook, be pulled down onto the line through it and stand folded up on it, balanced, until the
    // least touch flings them over.
    for (const auto& mass : msd.pMass)
        mass->vPos -= kBuildPlace;
}

void TObjMsdRope::calc() {
    if (!alivetimer() || !calcEnabled)
        return;
    const HvzObjModuleMass& hook = firstMass();
    targetLost = hook.bAttachEnd;
    msd.calc();

    const bool followsPlayers =
        hook.bAttachGun1P || hook.bAttachGun2P || hook.bAttachVehicle || hook.bAttachGameCamera;
    if (hook.iHoldFrame < 0) {
        settleAfterJump(kRopeJump);
        // Keeps the turn of the root and takes only its origin to the hook.
        poseAt(tree.mtxRoot.withTranslation(hook.vPos));
    } else if (hook.iHoldFrame == 0 && !followsPlayers && rideMatrix()) {
        msd.setMassPosAll(rideMatrix()->translation());
    }
}

TObjMsdRopePlayer::TObjMsdRopePlayer(const char* model, const char* rootJoint,
                                     const _sMatrix34* gun, int32_t side)
    : RopeObject(model, rootJoint), gun_(gun) {
    lineTree.setJointMode(kBonePlusX);
    lineTree.setTwistMode(HvzObjModuleLineTree::kTwistAll);
    for (const auto& [end, place] :
         {std::pair(&firstMass(), kStrapFront), {msd.pMass.back().get(), kStrapRear}}) {
        // Both ends are pinned to `gunRotation_`, which has no translation, so the string swings
        // around the world's origin.
        end->setAttach(&gunRotation_, kNoTask);
        end->mAttachOffset *= _sMatrix34::fromTranslation(place);
    }
    firstMass().iHoldFrame = kStrapSettleFrames;
    firstMass().attachToGun(side);
    setPramAll(0.1f, 2, 0.8f, 0.3f, 3, 32);
    msd.setPramCollisionMode(kCollideNothing);
}

void TObjMsdRopePlayer::calc() {
    HvzObjModuleMass& hook = firstMass();
    if (isOnHiddenGun(hook)) {
        // The hold starts again while the gun is hidden, so the strap is posed anew only after it
        // has run below zero. The life timer stands still meanwhile.
        hook.iHoldFrame = kStrapSettleFrames;
        return;
    }
    if (!alivetimer())
        return;
    targetLost = hook.bAttachEnd;
    // Must come before the step, as both ends read it through their pointer.
    gunRotation_ = gun_->rotationPart();
    msd.calc();
    if (hook.iHoldFrame < 0) {
        settleAfterJump(kStrapJump);
        // The masses lie around the origin, so the model's place comes from the gun's full matrix
        // and not from `hook.vPos`.
        poseAt(*gun_ * hook.mAttachOffset);
    }
}

void TObjMsdRopePlayer::draw() {
    // It hangs from the weapon before the player's eyes, which a scene's picture does not show.
    if (s_bDrawAll && !isOnHiddenGun(firstMass()) && !isScenesPicture())
        tree.addScene();
}

TaskHandle new_ObjRopePlayer_ArmsGunDecoration01(const _sMatrix34* gun) {
    return hangStrap(gun, 0);
}

TaskHandle new_ObjRopePlayer_ArmsGunDecoration02(const _sMatrix34* gun) {
    return hangStrap(gun, 1);
}
