/*
 * Hangs simulated chains such as hair, fur and antennae from a joint of another object. Each
 * factory picks a ChainKind, hang builds and tunes the object from it, and the mounting is set on
 * the result. From then on calcModule moves the body with its joint, updates the chain in two
 * halves around the placing of the tree, and settles it between them where needed. iHoldFrame and
 * the cut-scene state decide when that happens.
 */
#include "game/object/decoration/chain_object.h"

#include "game/object/decoration/mountings.h"
#include "game/render/shadow_flags.h"
#include "game/score/cut_scene_player.h"

namespace {

constexpr float kCutDistance = 8;
constexpr float kCutAngle = 0.1f * _sMath::PI;
constexpr float kLinkRadius = 0.3f;

// The collision mode and radius here are for the chain's links; the body that carries them gets
// its own mode in hang.
struct ChainKind {
    const char* model;
    const char* rootJoint;
    JointMode jointMode;
    CollisionMode collision;
    float radius;
    float damping, angularDamping, follow, lengthPow, dirPow, dirDamp;
};

constexpr ChainKind kHair{.model = "si_vhair.zfo",
                          .rootJoint = "j_vhair_mass_02",
                          .jointMode = kBonePlusX,
                          .collision = kCollideNothing,
                          .radius = kLinkRadius,
                          .damping = 0,
                          .angularDamping = 0.1f,
                          .follow = 0.4f,
                          .lengthPow = 10,
                          .dirPow = 4,
                          .dirDamp = 12};
constexpr ChainKind kFur{.model = "tt_cobalt_spider_fur.zfo",
                         .rootJoint = "j_fur5_L",
                         .jointMode = kBonePlusX,
                         .collision = kCollideLand,
                         .radius = 0,
                         .damping = 0,
                         .angularDamping = 1,
                         .follow = 0,
                         .lengthPow = 1,
                         .dirPow = 2,
                         .dirDamp = 4};
constexpr ChainKind kMantis{.model = "su_mantis_antenna.zfo",
                            .rootJoint = "j_mantis_antenna_mass_03",
                            .jointMode = kBoneMinusZ,
                            .collision = kCollideLand,
                            .radius = kLinkRadius,
                            .damping = 0.3f,
                            .angularDamping = 20,
                            .follow = 0,
                            .lengthPow = 16,
                            .dirPow = 4,
                            .dirDamp = 12};
constexpr ChainKind kButterfly{.model = "su_butterfly_antenna.zfo",
                               .rootJoint = "j_buantenna_mass_03",
                               .jointMode = kBonePlusX,
                               .collision = kCollideLand,
                               .radius = kLinkRadius,
                               .damping = 0.1f,
                               .angularDamping = 20,
                               .follow = 0.1f,
                               .lengthPow = 16,
                               .dirPow = 4,
                               .dirDamp = 12};

// The constructor leaves the object on ATTACHMODE_KEEP, and setAttach switches it to
// ATTACHMODE_END. The mounting offset is left alone, so callers set it on the returned object.
TObjChain* hang(const ChainKind& kind, const _sMatrix34* parent, TaskHandle target) {
    constexpr float kWeight = 0.1f;
    constexpr float kRebound = 0.5f;
    auto* object = new TObjChain(kind.model, kind.rootJoint, true);
    object->setAttach(parent, target, TObjBase::ATTACHMODE_END);
    object->body.setCollisionMode(kCollideNothing);
    object->chain.setJointMode(kind.jointMode);
    object->chain.setPramAllChain(kWeight, kind.damping, kind.angularDamping, kind.follow,
                                  kind.lengthPow, kind.dirPow, kind.dirDamp, kRebound);
    object->chain.setCollisionMode(kind.collision);
    object->chain.setCollisionRAll(kind.radius);
    return object;
}

TObjChain* hangAntenna(const ChainKind& kind, const _sMatrix34* parent, TaskHandle target) {
    TObjChain* antenna = hang(kind, parent, target);
    antenna->body.mAttachOffset = _sMatrix34::rotationY(_sMath::kHalfPi);
    return antenna;
}

} // namespace

TObjChain::TObjChain(const char* model, const char* rootJoint, bool restsFromRoot)
    : TreeObject(model) {
    attachMode = ATTACHMODE_KEEP;
    body.iHoldFrame = 1;
    chain.initRoot(&tree, rootJoint, &body.mPosW, restsFromRoot);
}

TaskHandle TObjChain::setAttach(const _sMatrix34* matrix, TaskHandle target, ATTACHMODE mode) {
    body.setAttach(matrix, target);
    attachMode = mode;
    return taskId;
}

void TObjChain::calc() {
    if (alivetimer())
        calcModule();
}

// The order matters: the body takes its joint's place first, the tree is then placed from the
// body, and settle compares the body's new matrix with its old one before the second chain update.
void TObjChain::calcModule() {
    body.calc();
    targetLost = body.bAttachEnd;
    chain.calcFrontUpdate();
    placeTree(body.mPosW);
    // Chains on a gun or the game camera, and those with no parent matrix, are never settled here.
    if (body.pAttachMatrix && !body.bAttachGun1P && !body.bAttachGun2P && !body.bAttachGameCamera)
        settle();
    chain.calcLearUpdate();
}

/// The chain comes to rest at once when it is new, and when a cut scene cuts to another shot.
void TObjChain::settle() {
    // A count of 0 settles a new chain. While the count is positive nothing happens, and only a
    // negative one lets the cut tests below run.
    if (body.iHoldFrame == 0)
        chain.idleSec(1);
    if (body.iHoldFrame >= 0 || !isCutScenePlaying())
        return;
    const _sMatrix34& now = body.mPosW;
    const _sMatrix34& before = body.mPosWOld;
    // Both sides are squares, so the limit of 8 becomes 64: a jump of 10 gives 100 and counts as a
    // cut, a step of 5 gives 25 and does not.
    if (distanceSquared(now.translation(), before.translation()) > _sMath::square(kCutDistance))
        chain.idleSec(1);
    // The limit is 18 degrees. Two axes are compared because a turn about an axis leaves that axis
    // still: a turn about z shows only in x, and one about x only in z.
    if (getRot(now.axisX(), before.axisX()) > kCutAngle ||
        getRot(now.axisZ(), before.axisZ()) > kCutAngle)
        chain.idleSec(1);
}

TaskHandle new_ObjChain_VeliaHair(const _sMatrix34* head, TaskHandle target) {
    constexpr _sVector3d kHairGravity(0, -40, 0);
    TObjChain* hair = hang(kHair, head, target);
    setStateShadowCasterReceiverNoSelf(&hair->tree, false);
    hair->body.mAttachOffset = hairMounting();
    hair->chain.forEachLink([&](HvzObjModuleChain& link) { link.vGravity = kHairGravity; });
    return hair->taskId;
}

TaskHandle new_ObjChain_stage1_Boss_Arm(const _sMatrix34* joint, TaskHandle target) {
    constexpr int32_t kFramesUntilBossIsPosed = 3;
    TObjChain* fur = hang(kFur, joint, target);
    const _sSceneNode* mount = fur->tree.getNodeByName("j_fur7_L");
    fur->body.setCollisionMode(kCollidePlane);
    // The inverse of the mount node's matrix cancels that node's place in the model, so the fur
    // sits on the joint by j_fur7_L and not by the model's origin. Without the node only the 60
    // degree turn is left.
    fur->body.mAttachOffset = _sMatrix34::rotationZ(_sMath::degreesToRadians(60)) *
                              (mount ? mount->mtxW.inverseUnmirrored() : _sMatrix34::unit);
    // Raises the constructor's 1 to 3, so that the chain does not settle against a joint that is
    // yet to be posed. During a cut scene the 1 stands.
    if (!isCutScenePlaying())
        fur->body.iHoldFrame = kFramesUntilBossIsPosed;
    return fur->taskId;
}

TaskHandle new_ObjChain_stage3_Boss_Hige(const _sMatrix34* joint, TaskHandle target) {
    return hangAntenna(kMantis, joint, target)->taskId;
}

// Answers the object itself, not a task handle like the other factories, so the caller can reach
// its body and chain.
TObjChain* new_ObjChain_stage5_Boss_Hige(const _sMatrix34* head, TaskHandle target) {
    return hangAntenna(kButterfly, head, target);
}
