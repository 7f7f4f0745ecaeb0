/*
 * Builds, places and runs the leech enemy, whose rigid body drags a chain of spring-linked masses
 * that bends the model's joints. A stage order is stored in shared static values and then spawns a
 * batch. For each leech, `new_Leech` reads those values, constructs body, model and chain, binds
 * the inner joints, and lets `Placer` choose the spot and the first mode. From then on `calc`
 * moves the body first, then the chain, then the joints. The event hooks request mode changes,
 * keep the attack slots and the camera target up to date, and end a leech that has lost the land.
 */
#include "game/enemy/aimode/enemy_leech.h"

#include "engine/render/scene/tree.h"
#include "game/enemy/enemy_registry.h"
#include "game/object/object_base.h"
#include "game/object/physics/joint.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"
#include "game/stage/enemy_arrange.h"

namespace {

using L = TEnemyLeech;

// The sequences refer to these entries by position through `playLoop`, so a new animation belongs
// at the end.
constexpr SAnimationTable tblAnimation[] = {
    {"/anim/enemy/leech/tt_leech_attack.oxa"},
    {"/anim/enemy/leech/tt_leech_wait.oxa"},
};

constexpr SSequenceStep Sequence_ATTACK_animTbl[] = {playLoop(0)};
constexpr SSequenceStep Sequence_WAIT_animTbl[] = {playLoop(1)};
// Indexed by the `Sequence` enum: entry 0 is what `requestSequence(Sequence_ATTACK)` starts. Enum,
// names and this table must keep the same order.
constexpr SSequence tblSequence_AnimLeech[] = {
    {kSequenceNormal, 0, {Sequence_ATTACK_animTbl[0]}},
    {kSequenceNormal, 0, {Sequence_WAIT_animTbl[0]}},
};
// For the debug display only.
[[maybe_unused]] constexpr const char* Anim_NameTbl_AnimLeech[] = {"attack", "wait", "END"};

constexpr const char* Sequence_NameTbl_AnimLeech[] = {"ATTACK", "WAIT", "END"};

constexpr const char* kBodyShape =
    "stage2/collision/enemy/tt_leech_col/col_colli_j_body_inner_3.pbo";
// All six joints share one shape. Four of them are inner joints, which `followInnerJoints` moves,
// so their hit shapes depend on that step.
constexpr HVZEnemyCollisionModelModule::SDataTable tblCollision_Leech[] = {
    {kBodyShape, "j_body_5"},       {kBodyShape, "j_body_inner_1"}, {kBodyShape, "j_body_inner_2"},
    {kBodyShape, "j_body_inner_3"}, {kBodyShape, "j_body_inner_4"}, {kBodyShape, "j_head_1"},
};

[[maybe_unused]] constexpr size_t tblCollision_Leech_Size = std::size(tblCollision_Leech);

/// Each inner joint and the outer joint that it follows.
constexpr std::pair<const char*, const char*> kInnerTwins[] = {{"j_body_inner_4", "j_body_4"},
                                                               {"j_body_inner_3", "j_body_3"},
                                                               {"j_body_inner_2", "j_body_2"},
                                                               {"j_body_inner_1", "j_body_1"}};

constexpr CueId kCueCrawlStart = 0xFF2B00;
constexpr CueId kCueHurtPlayers = 0xFF1905;
constexpr CueId kCueHit = 0x4124801;
constexpr CueId kCueDeath = 0xFF4103;
constexpr const char* kBurstEffect = "ny_dead_leech01.fdr";

constexpr int32_t kDeathDelayFrames = 30;
constexpr float kPushRate = 0.1f;
constexpr int32_t kLandMask = 256;
constexpr float kDropReach = 100;
constexpr int32_t kPointChoices = 8;
constexpr float kPointReach = 300;
// The counters must exceed this, so the 61st frame in a row without land ends the leech.
constexpr int32_t kNoLandLimit = 60;
constexpr float kLandProbeHeight = 100;

// Varieties, each its own way of lying in wait.
constexpr int32_t kVarietyStick = 0;
constexpr int32_t kVarietyFall = 1;
constexpr int32_t kVarietyHang = 2;
// Number 3 has no constant; `Placer::place` sends it to its default case.
constexpr int32_t kVarietyCrawl = 4;
constexpr int32_t kVarietyCave = 5;
constexpr int32_t kVarietyRide = 6;
constexpr int32_t kVarietyStickToo = 7;

/// A stage's order: a batch at an offset with a spread, or with variety -1 every leech away.
void spawnLeeches(const EnemySpawn& order) {
    // A negative variety never spawns anything; those other than -1 are ignored.
    if (order.variety < 0) {
        if (order.variety == -1)
            L::sSetAllAIMODE(L::AIMODE_ESCAPE);
        return;
    }
    // Written before the loop because `new_Leech` and `Placer` read them during creation. They
    // keep their values afterwards, so a leech created without an order of its own gets the last
    // variety stored here.
    L::s_eVarietyCreate = order.variety;
    L::s_vCreateOffset = order.offset;
    L::s_fCreateSpread = order.value;
    for (int32_t i = 0; i < order.count; ++i)
        spawnEnemy(order, i);
}

// `new_Leech` is overloaded; the type of the `create` field decides which overload is registered.
const EnemyRegistration
    kRegistration({.kind = kEnemyLeech, .create = new_Leech, .spawn = spawnLeeches});

} // namespace

constinit const EnemyData EnemyLeechData = {
    .kind = kEnemyLeech,
    .model = TEnemyLeech::kModel,
    .sequences = tblSequence_AnimLeech,
    .animations = tblAnimation,
    .collisions = tblCollision_Leech,
    .sequenceNames = Sequence_NameTbl_AnimLeech,
};

// The order matters: the model takes its pose from the body, and the chain takes its masses from
// the joints' world positions, so the tree must be updated before the first mass is added. Options
// come last and may move the body.
TEnemyLeech::TEnemyLeech(const char* model, const _sMatrix34& /*matrix*/,
                         const HVZEnemyOptionData* options, const char* rootJoint)
    : AiModeEnemy(kEnemyLeech) {
    modules.life.deathDelay = kDeathDelayFrames;

    body.init();
    body.setCollisionMode(kCollidePathElseLand);
    body.setCollisionType(0x6700);
    body.fCollisionSqueezeR = s_fCollisionSqueezeR;
    // With radius 0 the body's origin itself rests on the land; `Placer::drop` adds this radius to
    // its move.
    body.fCollisionR = 0;
    body.fCollisionSqueezePow = kPushRate;
    body.bSlopeSlip = false;

    HVZEnemySOModule& so = modules.so;
    so.initSceneObject(model, tblAnimation);
    so.initSequence(tblSequence_AnimLeech);
    so.setSeqNameTbl(Sequence_NameTbl_AnimLeech);
    so.requestSequence(Sequence_ATTACK);
    so.setScaleVector(_sVector3d::one * s_fScale);
    so.setWorldMatrix(body.getmPosW());
    so.updateTree();

    // One mass for each joint of the line; a model without the root joint has no soft body, and
    // one longer than the soft body allows keeps the rest of its line still.
    chain.init();
    // At scale 2 these become 0.2, 8 and 20. They hold only until `setPramAll` replaces them, as
    // `new_Leech` does.
    const float weight = 0.1f * s_fScale;
    const float stiffness = 4 * s_fScale;
    const float springDamping = 10 * s_fScale;
    _sTree* tree = so.getTree(0);
    const _sSceneNode* node = tree ? jointLines.init(tree, rootJoint) : nullptr;
    if (node) {
        HvzObjModuleMass* previous =
            chain.addMass(node->mtxW.translation(), weight, 0.1f, 0.1f, 0.8f, 0.8f, 0);
        // The line tree is given the address of the mass position, not a copy, so masses must not
        // be freed or relocated while it uses them.
        jointLines.initRoot(&previous->vPos);
        // Follows first children only, so side branches of the skeleton get no mass. Six joints in
        // line would give six masses and five springs.
        for (node = joint::firstChild(node); node; node = joint::firstChild(node)) {
            HvzObjModuleMass* mass =
                chain.addMass(node->mtxW.translation(), weight, 0.1f, 0.1f, 0.8f, 0.8f, 0);
            if (!mass)
                break;
            chain.addSpring(previous, mass, stiffness, springDamping);
            jointLines.addChild(&mass->vPos);
            previous = mass;
        }
    }
    chain.setPramCollisionMode(kCollidePath);
    chain.setPramSlopeSlip(false);
    for (const auto& spring : chain.pSpring)
        spring->fLength *= s_fScale;

    collision.init(tblCollision_Leech);
    initOptionData(options);
    // Only a default: sticking, crawling, cave and unlisted varieties set their own threshold in
    // `Placer::place`, while falling, hanging and riding ones keep this.
    waitThreshold = s_fWaitTime;
    resetAttackSlotsIfAlone();
}

// The line tree is reset before the chain is finished, because it holds addresses of the chain's
// mass positions.
TEnemyLeech::~TEnemyLeech() {
    stopSound();
    jointLines.init();
    chain.finish();
}

// Gives chain and body the same weight, restitution and friction. Damping and the two spring
// values go to the chain alone.
void TEnemyLeech::setPramAll(float weight, float damping, float restitution, float friction,
                             float stiffness, float springDamping) {
    chain.setPramAll(weight, damping, restitution, friction, stiffness, springDamping);
    body.fWeight = weight;
    body.fRebound = restitution;
    body.fFriction = friction;
}

// Records where each inner joint sits relative to its outer twin, as inverse(outer) * inner, so
// that outer * rest gives back the inner joint in this pose. It must run while the model is in its
// rest pose. If either joint is absent, the record is skipped later.
void TEnemyLeech::bindInnerJoints() {
    modules.so.updateTree();
    for (int32_t i = 0; i < kInnerJoints; ++i) {
        InnerJoint& record = innerJoints_[i];
        record.inner = modules.so.getNodeLocalMatrix(kInnerTwins[i].first);
        record.outer = modules.so.getNodeLocalMatrix(kInnerTwins[i].second);
        record.extra = _sMatrix34::unit;
        if (record.inner && record.outer)
            record.rest = record.outer->inverseUnmirrored() * *record.inner;
    }
}

// The body, not the move module, decides the position, hence `skipTransform`. The first tree
// update gives the joints this frame's body pose before the line tree bends them to the masses.
void TEnemyLeech::calc() {
    modules.move.skipTransform = true;
    modules.calc();
    body.calc();
    chain.calc();
    modules.so.setWorldMatrix(body.getmPosW());
    modules.so.updateTree();
    jointLines.update();
    followInnerJoints();
    // A second update is needed because `followInnerJoints` has just written to joint matrices.
    modules.so.updateTree();
}

void TEnemyLeech::followInnerJoints() {
    for (const InnerJoint& record : innerJoints_) {
        if (!record.inner || !record.outer)
            continue;
        // It turns with its twin but keeps its own scale.
        const _sMatrix34 before = *record.inner;
        // Only the three axis columns are rescaled; the translation comes from the twin unchanged.
        // If the outer axis has length 2 and the inner one had 1, the result points along the
        // outer axis with length 1.
        _sMatrix34 follows = *record.outer * record.rest * record.extra;
        for (int c = 0; c < 3; ++c)
            follows.setColumn(c, follows.column(c).normalized() * before.column(c).length());
        *record.inner = follows;
    }
}

// The turn is applied on top of the last one, so the heading swings out and back as the sine
// changes sign. On land one call turns by at most 1 radian: amount 0.1 at phase pi/2 turns by 0.1.
// In the air only the second mass is pushed sideways, and the springs pass that on.
void TEnemyLeech::gimicMoveWrithe(float speed, float amount) {
    HvzObjModuleMass* first = chain.getMass(0);
    HvzObjModuleMass* second = chain.getMass(1);
    _sMatrix34& world = body.mPosW;
    if (touching()) {
        world = world * _sMatrix34::rotationY(std::sin(writhePhase) * std::min(amount, 1.0f));
        if (first && second && !chain.pSpring.empty()) {
            // The first segment lies straight behind the crawling body.
            const float length = chain.pSpring.front()->fLength;
            first->vPos = body.position();
            second->vPos = body.position() + world.transformDirection({0, 0, -length});
        }
    } else if (second) {
        second->vPos += world.axisX() * (std::sin(writhePhase) * amount);
    }
    // At 60 calls a second, `speed` is in radians per second: speed 6 adds 0.1 per call.
    writhePhase += speed / 60;
}

void TEnemyLeech::ebProcessPrevFunc() {
    setMaxInAttackNum(s_iMaxInAttackNumCurrent);
    // Read back through the getter, so the shared value is the limit actually in force.
    s_iAttackNumMax = getMaxInAttackNum();
}

// Restores each mass's default gravity and collision start length, so changes made by one mode do
// not leak into the next. A mode that wants other values must set them after this.
void TEnemyLeech::resetForMode() {
    for (const auto& mass : chain.pMass) {
        mass->fCollisionStartLength = 1;
        mass->vGravity.y = s_fDefAeY;
    }
    stopSound();
}

void TEnemyLeech::ebProcessAIFunc() {
    changeMode();
    // Copied before the upkeep: if the upkeep gives the slot up, the attack module ends its attack
    // only on the next call.
    const bool held = holdsAttackSlot;
    upkeepAttackSlot();
    HVZEnemyAttackModule& attack = modules.attack;
    // Begin and end are called only when slot and attack state differ, so neither repeats each
    // frame.
    if (held && !attack.isInAttack())
        attack.beginAttack();
    else if (!held && attack.isInAttack())
        attack.endAttack();
    procAiMode();
    if (modeTime > s_fAliveTime)
        requestMode(AIMODE_ESCAPE);
}

// Copies the body's position to the move module, offers the leech to the automatic camera and
// counts frames without contact. The camera group follows the requested mode; Entry, Wait, Attack,
// Damage and Escape leave it at -1 and offer no target.
void TEnemyLeech::ebProcessPostFunc() {
    modules.move.setPosition(body.position());
    int32_t group = -1;
    switch (requestedMode) {
    case AIMODE_NONE:
    case AIMODE_NORMAL:
        group = 2;
        break;
    case AIMODE_GATHER:
    case AIMODE_PROVOKE:
    case AIMODE_TOATTACK:
        group = 3;
        break;
    case AIMODE_DEATH:
        group = 1;
        break;
    default:
        break;
    }
    if (group >= 0)
        hvzSetAutoCamTarget(modules.so.getWorldMatrix().translation(), body.fCollisionR, 0, group);
    afterFrame();
    // A single frame of contact restarts the count.
    if (body.bCollision)
        framesWithoutLand = 0;
    else if (++framesWithoutLand > kNoLandLimit)
        setTerminate(true);
}

// Uses the same counter as `ebProcessPostFunc`, so running both in one frame could count that
// frame twice.
void TEnemyLeech::ebProcessTranslationPostFunc() {
    if (body.getCollisionY(kLandProbeHeight, kLandMask, nullptr, nullptr))
        framesWithoutLand = 0;
    else if (++framesWithoutLand > kNoLandLimit)
        setTerminate(true);
}

void TEnemyLeech::beginDamageFunc() {
    HVZEnemyLifeModule& life = modules.life;
    if (!life.isDamageLevelUp())
        return; // lesser hits do not interrupt it
    // Cleared so that the next interruption needs fresh damage.
    life.resetDamageAccumulation();
    requestMode(AIMODE_DAMAGE);
}

// Plays the burst whatever ended the leech, since the cause is not checked. It is skipped when
// either manager is absent or the effect lookup gives a negative number.
void TEnemyLeech::beginTerminateFunc() {
    if (!g_pFandrell || !g_pBankManager)
        return;
    const int32_t effect = g_pBankManager->getFDDataNo(kBurstEffect, kLookupLoad);
    if (effect >= 0)
        g_pFandrell->setShortLived(effect, body.position(), body.position());
}

// Items 5 to 8 share one hit cue, and unlisted items are silent.
CueId TEnemyLeech::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (int32_t(item)) {
    case 0:
        return kCueCrawlStart;
    case 3:
        return kCueHurtPlayers;
    case 5:
    case 6:
    case 7:
    case 8:
        return kCueHit;
    case 12:
        return kCueDeath;
    default:
        return kNoCue;
    }
}

namespace {

// Sets the starting transform, velocity, mode and wait threshold of a new leech. `body` is
// initialised from `leech`, so `leech` must stay declared first.
struct Placer {
    L& leech;
    HvzObjModulePhysicsCore& body = leech.body;

    /// At the game camera, moved by the order's offset with its spread.
    void atCamera() {
        const acpCamera* camera = TObjBase::getCamera(2);
        body.mPosW = camera ? camera->getWorldMatrix() : _sMatrix34::unit;
        offsetFromOrder();
    }

    // The offset is along the body's own axes, so `mPosW` must be set first. With offset (50, 0,
    // -80) and spread 10, x falls between 40 and 60 and z between -90 and -70; y gets no spread.
    void offsetFromOrder() {
        const _sVector3d offset = L::s_vCreateOffset;
        const float w = L::s_fCreateSpread;
        const float x = offset.x + _sRandom::range(-w, w);
        const float z = offset.z + _sRandom::range(-w, w);
        body.move(body.mPosW.transformDirection({x, offset.y, z}));
    }

    /// At a point of the arrangement whose name contains `key`, unturned.
    bool atPoint(const char* key) {
        _sMatrix34 point;
        // On failure the body is left untouched, and the callers fall back to the camera.
        if (HVZEnemyArrange_getMatrix(&point, key, kPointChoices, kPointReach) == 0)
            return false;
        body.mPosW = _sMatrix34::fromTranslation(point.translation());
        return true;
    }

    void move(float x, float y, float z) { body.move(body.mPosW.transformDirection({x, y, z})); }

    /// Onto the land below; without land, `fallback` stands in for it.
    void drop(const _sVector3d& fallback) {
        _sVector3d hit = fallback;
        body.getCollisionV({0, -kDropReach, 0}, kLandMask, &hit, nullptr);
        // For a body lifted 50 above its point with land 48 below it, the distance is 48 and the
        // body moves down by 48. When the fallback is the body's own position and no land is
        // found, the distance is 0 and it stays put.
        const float distance = (hit - body.position()).length();
        body.move(body.mPosW.axisY().normalized() * (body.fCollisionR - distance));
    }

    void yaw() {
        const float r = _sRandom::getRandMT_F32();
        // The angle runs from -20 pi to 20 pi, up to ten full turns either way, which amounts to
        // any heading. For r = 0.75 it is 10 pi, the same heading as 0.
        body.mPosW = body.mPosW * _sMatrix34::rotationY((r * 40 - 20) * _sMath::PI);
    }

    void startVelocity() {
        const float a = L::s_fApperRandomMax;
        const float vx = _sRandom::range(-a, a);
        // Never negative, so the starting velocity has no downward part.
        const float vy = _sRandom::range(0, a);
        const float vz = _sRandom::range(-a, a);
        body.vV = {vx, vy, vz};
    }

    // With the default wait time of 0.1 this runs from -1.9 to 1.1, so it can be negative.
    static float randomThreshold() { return _sRandom::getRandMT_F32() * 3 - 2 + L::s_fWaitTime; }

    /// Places the leech by its variety, and answers whether its masses go along.
    bool place(int32_t variety) {
        switch (variety) {
        case kVarietyStick:
        case kVarietyStickToo: {
            // Without land below, it stands at the point, or where the camera placed it.
            _sVector3d standIn;
            if (atPoint("nrm__leew03")) {
                standIn = body.position();
                // Drawn into named values because C++ does not fix the order in which call
                // arguments are evaluated; inline draws could swap x and z.
                const float x = _sRandom::range(-1, 1);
                const float z = _sRandom::range(-1, 1);
                // Lifted by 50 so that the probe in `drop`, which reaches 100 down, covers land
                // both above and below the point.
                move(x, 50, z);
                yaw();
            } else {
                atCamera();
                standIn = body.position();
            }
            drop(standIn);
            startVelocity();
            leech.requestMode(L::AIMODE_WAIT);
            leech.waitThreshold = 1;
            return true;
        }
        case kVarietyFall:
            if (atPoint("nrm__leew03")) {
                const float x = _sRandom::range(-5, 5);
                const float z = _sRandom::range(-5, 5);
                move(x, 5, z);
                yaw();
            } else {
                atCamera();
            }
            startVelocity();
            leech.requestMode(L::AIMODE_ENTRY);
            return true;
        case kVarietyHang:
            if (!atPoint("nrm__leew04")) {
                atCamera();
                drop(body.position());
            }
            // Hangs 5 above the point or the land, and gets no starting velocity.
            move(0, 5, 0);
            leech.requestMode(L::AIMODE_WAIT);
            return true;
        case kVarietyCrawl:
            if (atPoint("nrm__lee")) {
                const _sVector3d point = body.position();
                const float x = _sRandom::range(-10, 10);
                const float z = _sRandom::range(-10, 10);
                move(x, 50, z);
                yaw();
                drop(point);
                // Turned only after the drop, because `drop` moves along the body's own up axis,
                // which is still upright here.
                body.setLookAtCamera(0.9f, HvzObjModulePhysicsCore::kRollAsTurn);
            } else {
                atCamera();
                drop(body.position());
            }
            startVelocity();
            leech.requestMode(L::AIMODE_GATHER);
            leech.waitThreshold = randomThreshold();
            return true;
        case kVarietyCave:
            if (atPoint("nrm__lee")) {
                const float x = _sRandom::range(-5, 5);
                const float y = _sRandom::range(0, 10);
                const float z = _sRandom::range(-5, 5);
                move(x, y, z);
            } else {
                atCamera();
                drop(body.position());
            }
            yaw();
            startVelocity();
            leech.requestMode(L::AIMODE_GATHER);
            leech.waitThreshold = randomThreshold();
            return true;
        case kVarietyRide: {
            // Without a ride it starts at the origin.
            const _sMatrix34 ride = g_pVehicle ? g_pVehicle->getWorldMatrix() : _sMatrix34::unit;
            // Faces the opposite way to the ride, and the offset is applied in the turned axes: an
            // order of (50, 0, -80) lies at -50 and +80 along the ride's own x and z.
            body.mPosW = ride * _sMatrix34::rotationY(_sMath::PI);
            offsetFromOrder();
            move(0, 5, 0);
            leech.requestMode(L::AIMODE_GATHER);
            return true;
        }
        default:
            // Keeps the body where the constructor and its options left it; the named varieties
            // all overwrite that position.
            leech.requestMode(L::AIMODE_ENTRY);
            leech.waitThreshold = randomThreshold();
            return false;
        }
    }
};

} // namespace

// Creates the leech in a fixed order: construct, set the physics, bind the inner joints in the
// untouched pose, place, then copy the final position to the other modules.
HVZEnemyBase* new_Leech(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    const int32_t variety = L::s_eVarietyCreate;
    const char* model = variety == kVarietyCave ? L::kCaveModel : L::kModel;
    auto* leech = new L(model, matrix, options, L::kRootJoint);

    leech->jointLines.setJointMode(kBoneMinusZ);
    leech->jointLines.setTwistMode(HvzObjModuleLineTree::kTwistAll);
    leech->chain.setPramCollisionMode(kCollidePath);
    // The mass is absent when the model has no root joint. The matrix belongs to the same leech as
    // the chain.
    if (HvzObjModuleMass* first = leech->chain.getMass(0))
        first->setAttach(leech->body.getmPosW(), kNoTask); // it follows the body
    // At scale 1 stiffness lies between 2 and 4 and damping between 8 and 24; a draw of 0.25 gives
    // 2.5 and 12. The spread keeps leeches of a batch from moving alike.
    const float stiffness = 3 + (_sRandom::getRandMT_F32() * 2 - 1) * L::s_fScale;
    const float springDamping = 16 + (_sRandom::getRandMT_F32() * 16 - 8) * L::s_fScale;
    leech->setPramAll(0.1f, 5, 0.25f, 0.5f, stiffness, springDamping);

    leech->bindInnerJoints();
    leech->waitType = variety;
    // A random start phase keeps a batch from writhing in step.
    leech->writhePhase = _sRandom::getRandMT_F32() * 60;

    // The masses were built around the constructor's pose, so they are shifted along with the
    // body; otherwise the springs would start out stretched across the stage.
    if (Placer{*leech}.place(variety))
        leech->chain.preTranslateAllMass(leech->body.position());
    leech->registerBody();
    // Model and move module were set before the placement, so both need the final position again
    // before the first `calc`.
    leech->modules.so.setWorldMatrix(leech->body.getmPosW());
    leech->modules.move.setPosition(leech->body.position());
    return leech;
}

// Turns the position into a matrix and hands over to the other overload, so both share one
// creation path.
HVZEnemyBase* new_Leech(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Leech(gEnemyManager_getCreateMatrixFromPos(position), options);
}
