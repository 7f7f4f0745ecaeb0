#include "game/enemy/aimode/enemy_dango.h"

#include "game/enemy/enemy_registry.h"
#include "game/object/decoration/chain_object.h"
#include "game/object/physics/joint.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/vehicle.h"
#include "game/render/shadow_flags.h"
#include "game/stage/enemy_arrange.h"

namespace {

using B = TEnemyDango;

constexpr SAnimationTable tblAnimation[] = {
    {"/anim/enemy/dango/kw_dan_pose01.oxa"},
    {"/anim/enemy/dango/kw_dan_pose02.oxa"},
    {"/anim/enemy/dango/kw_dan_pose03.oxa"},
    {"/anim/enemy/dango/kw_dan_pose04.oxa"},
};

constexpr SSequence tblSequence_AnimDango[] = {
    {kSequenceNormal, 0, {playLoop(3)}}, // MOVE: the crawl
    {kSequenceNormal, 0, {playLoop(0)}}, // GURURU: rolling up
    {kSequenceNormal, 0, {playLoop(1)}}, // MANMARU: the ball
    {kSequenceNormal, 0, {playLoop(2)}}, // HIRAKU: opening
};

constexpr const char* Sequence_NameTbl_AnimDango[] = {"MOVE", "GURURU", "MANMARU", "HIRAKU", "END"};

// For the debug display only.
constexpr const char* Action_NameTbl_AnimDango[] = {"NOTHING", "MOVE",   "GURURU",
                                                    "MANMARU", "HIRAKU", "END"};
[[maybe_unused]] constexpr const char* Anim_NameTbl_AnimDango[] = {"pose01", "pose02", "pose03",
                                                                   "pose04", "END"};

constexpr const char* kSpineShape = "collision/enemy/su_dango_col/col_colli_i_spine_3_mass_06.pbo";
constexpr HVZEnemyCollisionModelModule::SDataTable tblCollision_Dango[] = {
    {kSpineShape, "i_pelvis_mass_01"},  {kSpineShape, "i_spine_2_mass_07"},
    {kSpineShape, "i_spine_3_mass_06"}, {kSpineShape, "i_spine_4_mass_05"},
    {kSpineShape, "i_spine_5_mass_04"}, {kSpineShape, "i_spine_6_mass_03"},
    {kSpineShape, "i_spine_7_mass_02"},
};

[[maybe_unused]] constexpr size_t tblCollision_Dango_Size = std::size(tblCollision_Dango);

constexpr B::Look kLooks[] = {
    {"su_dango.zfo", "su_dango_antenna.zfo", "ny_dango_parts.zfo"},
    {"su_white_dango.zfo", "su_white_dango_antenna.zfo", "ny_whitedango_parts.zfo"},
    {"su_dango_5.zfo", "su_dango_antenna.zfo", "ny_dango_parts.zfo"},
};

constexpr CueId kCueHit = 0x4131800;
constexpr CueId kCueHurt = 0xFF4B0B;
constexpr CueId kCueHurtWhite = 0xFF4B05;
constexpr CueId kCueDeath = 0xFF4300;

constexpr float kPushRate = 2;
constexpr int32_t kNoContactLimit = 60;
constexpr float kSnapProbeHeight = 400;
constexpr int32_t kLandMask = 0x100;
constexpr float kPointReach = 1000;
constexpr int32_t kPointChoices = 8;
constexpr int32_t kVarietyEntering = 1;

/// A stage's order: the variety and the offset of its bugs.
void spawnDangos(const EnemySpawn& order) {
    if (order.variety < 0)
        return;
    B::s_eVarietyCreate = order.variety;
    B::s_vCreateOffset = order.offset;
    for (int32_t i = 0; i < order.count; ++i)
        spawnEnemy(order, i);
}

const EnemyRegistration
    kRegistration({.kind = kEnemyDango, .create = new_Dango, .spawn = spawnDangos});
const EnemyRegistration
    kWhiteRegistration({.kind = kEnemyDangoWhite, .create = new_Dango, .spawn = spawnDangos});

EnemyKind kindOf(int32_t variety) {
    return variety == B::kVarietyWhite ? kEnemyDangoWhite : kEnemyDango;
}

/// The farthest from the way that the view faces while nothing draws it, in radians, that a bug
/// draws the camera round. The camera does not turn for a target some 15 degrees off the middle of
/// the picture, and the way turns on under a view that stays: drawn to a quarter turn, the view
/// stood some 10 degrees past it.
constexpr float kMostDrawnAside = _sMath::PI / 3;

/// The way that the stage has the view face while nothing draws it: the players' way, turned by
/// the automatic camera's home. Where the players stand looking back, measured from their way, a
/// bug that came from where they looked drew the view round onto the bare rock beside them.
_sVector3d homeWay() {
    const _sVector3d way =
        gEnemyManager_getBaseDirection().horizontal().normalized(_sVector3d::zero);
    const float fromAhead = g_pAutoCamera ? g_pAutoCamera->getHomeYaw() - _sMath::PI : 0;
    return _sMatrix34::rotationY(fromAhead).transformDirection(way);
}

/// Where the camera is drawn to by a bug at `position`: the bug itself, or, while it is farther
/// aside from the way that the view faces at home, the point at its height and distance as far
/// aside as that, on its side. A strike flings the ball on along the view and the crawl takes it
/// past the players: drawn by the bug itself, the view went round after it and looked back down
/// the way for as long as it lived. Pulled on by the screen, the bug comes back into the view from
/// that side.
_sVector3d cameraDrawnTo(const _sVector3d& position) {
    const _sVector3d eye = gEnemyManager_getCamPos();
    const _sVector3d way = homeWay();
    const _sVector3d out = (position - eye).horizontal();
    const float ahead = dot(out, way);
    const float distance = out.length();
    if (way.lengthSquared() == 0 || ahead >= distance * std::cos(kMostDrawnAside))
        return position;
    const _sVector3d side = (out - way * ahead).normalized(cross(_sVector3d::unitPY, way));
    const _sVector3d drawn =
        (way * std::cos(kMostDrawnAside) + side * std::sin(kMostDrawnAside)) * distance;
    return eye + drawn + _sVector3d(0, position.y - eye.y, 0);
}

} // namespace

constinit const EnemyData EnemyDangoData = {
    .kind = kEnemyDango,
    .model = "su_dango.zfo",
    .sequences = tblSequence_AnimDango,
    .animations = tblAnimation,
    .collisions = tblCollision_Dango,
    .sequenceNames = Sequence_NameTbl_AnimDango,
};

const TEnemyDango::Look& TEnemyDango::lookOf(int32_t variety) {
    switch (variety) {
    case kVarietyWhite:
        return kLooks[1];
    case kVarietyPoint:
        return kLooks[2];
    default:
        return kLooks[0];
    }
}

TEnemyDango::TEnemyDango(const char* model, const _sMatrix34& /*matrix*/,
                         const HVZEnemyOptionData* options, const char* spineJoint)
    : AiModeEnemy(kindOf(s_eVarietyCreate)) {
    variety = s_eVarietyCreate;
    modules.life.deathDelay = 0;

    body.init();
    body.setCollisionMode(kCollidePathElseLand);
    body.fCollisionR = kOpenRadius;
    body.fCollisionSqueezeR = s_fCollisionSqueezeR;
    body.fCollisionSqueezePow = kPushRate;
    body.bSlopeSlip = true;

    HVZEnemySOModule& so = modules.so;
    so.initSceneObject(model, tblAnimation);
    so.initSequence(tblSequence_AnimDango);
    so.setSeqNameTbl(Sequence_NameTbl_AnimDango);
    so.setActNameTbl(Action_NameTbl_AnimDango);
    // The bug's poses hold no damage or death pose, so the one asked for at a hit is the crawl. A
    // ball, grey or white, is knocked about by the shots as it rolls at the screen: the crawl
    // opened it at every hit, and it rolled up again for half a second, too hard to hurt.
    so.automaticDamageAndDeath = false;
    so.requestSequence(Sequence_MOVE);
    // The spine is measured at the model's own size; the white scale comes with the first frame.
    so.setWorldMatrix(body.getmPosW());
    so.updateTree();

    spine.init();
    _sTree* tree = so.getTree(0);
    const _sSceneNode* node = tree ? spineTree.init(tree, spineJoint) : nullptr;
    if (node) {
        HvzObjModuleMass* previous =
            spine.addMass(node->mtxW.translation(), 5, 0.1f, 0.1f, 0.8f, 0.8f, 0);
        spineTree.initRoot(&previous->vPos);
        for (node = joint::firstChild(node); node; node = joint::firstChild(node)) {
            HvzObjModuleMass* mass =
                spine.addMass(node->mtxW.translation(), 5, 0.1f, 0.1f, 0.8f, 0.8f, 0);
            if (!mass)
                break; // the soft body is full; the rest of the line keeps its pose
            spine.addSpring(previous, mass, 4, 10);
            spineTree.addChild(&mass->vPos);
            previous = mass;
        }
    }
    if (isWhite()) {
        for (const auto& spring : spine.pSpring)
            spring->fLength *= s_fScaleWhite;
    }
    spine.setPramCollisionMode(kCollideLand);
    spine.setPramSlopeSlip(false);
    spine.setPramCollisionR(kOpenRadius);
    spine.setPramCollisionStartLength(1);
    for (const auto& mass : spine.pMass) {
        mass->fCollisionSqueezeR = s_fCollisionSqueezeR;
        mass->vGravity.y = s_fDefAeY;
    }

    collision.init(tblCollision_Dango);
    Options::applyTo(body, options);
    rolledRadius = s_fMarumariR * (isWhite() ? s_fScaleWhite : 1);
    resetAttackSlotsIfAlone();
    modules.body.initSphere(s_fMarumariR);
    initDecoration();
}

TEnemyDango::~TEnemyDango() {
    stopLoopSound();
    spineTree.init();
    spine.finish();
}

void TEnemyDango::initDecoration() {
    const char* model = lookOf(variety).antenna;
    setStateShadowCaster(model, false);
    for (_sMatrix34* matrix : {&antenna1, &antenna2}) {
        *matrix = _sMatrix34::unit;
        auto* antenna = new TObjChain(model, kAntennaJoint, false);
        antenna->chain.setJointMode(kBonePlusZ);
        antenna->setAttach(matrix, getTaskID(), TObjBase::ATTACHMODE_CAP);
        antenna->body.setCollisionMode(kCollideLand);
        antenna->chain.setPramAllChain(0.1f, 0.1f, 0, 0, 8, 2, 3, 0.5f);
        antenna->chain.setCollisionMode(kCollideLand);
        antenna->chain.setCollisionRAll(0.3f);
    }
}

void TEnemyDango::reregister(bool withSpine) {
    THvzObjModulePhysicsCoreTerminal::dellByTaskId(getTaskID());
    registerBody();
    if (!withSpine)
        return;
    for (const auto& mass : spine.pMass)
        THvzObjModulePhysicsCoreTerminal::add(mass.get(), getTaskID());
}

bool TEnemyDango::isRolled() const {
    const HVZEnemySOModule& so = modules.so;
    return (so.hasSequenceRequest() && so.getRequestedSequence() == Sequence_MANMARU) ||
           so.getCurrentSequence() == Sequence_MANMARU;
}

void TEnemyDango::calc() {
    modules.move.skipTransform = true;
    modules.calc();
    body.calc();
    spine.calc();
    HVZEnemySOModule& so = modules.so;
    if (isWhite())
        so.setScaleVector(_sVector3d::one * s_fScaleWhite);
    so.setWorldMatrix(body.getmPosW());
    so.updateTree();
    const bool crawling = (so.hasSequenceRequest() && so.getRequestedSequence() == Sequence_MOVE) ||
                          so.getCurrentSequence() == Sequence_MOVE;
    if (crawling) {
        spineTree.update();
        so.updateTree();
    }
    funcGimicAntenna();
    --effectCooldown;
}

void TEnemyDango::funcGimicAntenna() {
    const float a = 5 * modeTime;
    const float pi = _sMath::PI;
    const _sMatrix34 base =
        *modules.so.getNodeWorldMatrix(kPelvisJoint) * _sMatrix34::rotationY(-_sMath::kHalfPi);
    antenna1 = base * _sMatrix34::fromTranslation({-2, 0.5f, 1}) *
               _sMatrix34::rotationY(0.2f * std::sin(pi * a / 2) - 0.2f) *
               _sMatrix34::rotationX(0.5f * std::sin(pi * a) - 0.3f);
    antenna2 = base * _sMatrix34::fromTranslation({2, 0.5f, 1}) *
               _sMatrix34::rotationY(0.2f * std::sin(-pi * a / 2) + 0.2f) *
               _sMatrix34::rotationX(0.5f * std::sin(-pi * a) - 0.3f);
}

void TEnemyDango::resetForMode() {
    for (const auto& mass : spine.pMass) {
        mass->fCollisionSqueezeR = s_fCollisionSqueezeR;
        mass->fCollisionStartLength = 1;
        mass->vGravity.y = s_fDefAeY;
    }
    stopLoopSound();
}

void TEnemyDango::ebProcessPostFunc() {
    modules.move.setPosition(body.position());
    int32_t group = -1;
    switch (requestedMode) {
    case 0:
    case 1:
    case 7:
    case 10:
        group = 1;
        break;
    case 2:
        group = 4;
        break;
    case 4:
    case 5:
        group = variety == kVarietyPoint ? 1 : 3;
        break;
    case 6:
        group = 3;
        break;
    case 11:
        group = isWhite() ? 3 : 1;
        break;
    default:
        break;
    }
    if (group >= 0) {
        // The bug that leaps in from behind the players turns the view round to it as it comes;
        // only once it has come does it keep to the way ahead as the others do.
        const _sVector3d root = modules.so.getWorldMatrix().translation();
        hvzSetAutoCamTarget(requestedMode == AIMODE_ENTRY ? root : cameraDrawnTo(root),
                            body.fCollisionR, 0, group);
    }
    if (body.bCollision)
        framesWithoutContact = 0;
    else if (++framesWithoutContact > kNoContactLimit)
        setTerminate(true); // fallen out of the stage
    afterFrame();
}

CueId TEnemyDango::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (int32_t(item)) {
    case 3:
        return kCueHit;
    case 5:
    case 6:
    case 7:
    case 8:
        return isWhite() ? kCueHurtWhite : kCueHurt;
    case 12:
        return kCueDeath;
    default:
        return kNoCue;
    }
}

namespace {

/// Turns the body to face the ride.
void faceRide(HvzObjModulePhysicsCore& body, float rate) {
    if (g_pVehicle)
        body.setLookAt(g_pVehicle->getPos(), _sVector3d::unitPZ, _sVector3d::unitPY, rate, 0);
}

void yawRandomly(HvzObjModulePhysicsCore& body, float range) {
    const float angle = _sRandom::range(-range, range);
    body.mPosW = body.mPosW * _sMatrix34::rotationY(angle);
}

} // namespace

HVZEnemyBase* new_Dango(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    const int32_t variety = B::s_eVarietyCreate;
    auto* bug = new B(B::lookOf(variety).model, matrix, options, B::kSpineJoint);
    HvzObjModulePhysicsCore& body = bug->body;

    bug->spineTree.setJointMode(kBonePlusX);
    bug->spineTree.setTwistMode(HvzObjModuleLineTree::kTwistAll);
    if (HvzObjModuleMass* first = bug->spine.getMass(0))
        first->setAttach(body.getmPosW(), kNoTask); // it follows the body
    const float stiffness = 3 + (2 * _sRandom::getRandMT_F32() - 1);
    const float springDamping = 16 + (16 * _sRandom::getRandMT_F32() - 8);
    bug->spine.setPramAll(5, 5, 0.01f, B::s_fUkNormal, stiffness, springDamping);
    body.fWeight = 5;
    body.fRebound = 0.01f;
    body.fFriction = B::s_fUkNormal;

    // Beside the ride and facing it; without a ride, at the origin.
    const _sMatrix34 ride = g_pVehicle ? g_pVehicle->getWorldMatrix() : _sMatrix34::unit;
    const _sMatrix34 base =
        ride * _sMatrix34::rotationY(_sMath::PI) * _sMatrix34::fromTranslation(B::s_vCreateOffset);
    const bool entering = variety == kVarietyEntering &&
                          gEnemyManager_getEnemyNumAll(kEnemyDango, kAnyEnemyGroup) < 2;
    body.mPosW = base;
    if (variety == B::kVarietyWhite) {
        faceRide(body, 1);
    } else if (variety == B::kVarietyPoint) {
        _sMatrix34 point;
        if (HVZEnemyArrange_getMatrix(&point, "nrm__dngz01", kPointChoices, kPointReach) > 0) {
            body.mPosW = _sMatrix34::fromTranslation(point.translation());
            _sVector3d hit = body.position();
            body.getCollisionV({0, -100, 0}, kLandMask, &hit, nullptr);
            const float lift = body.fCollisionR - (hit - body.position()).length();
            body.move(body.mPosW.axisY().normalized() * lift);
        }
        faceRide(body, 0.9f);
        yawRandomly(body, _sMath::kHalfPi);
    } else if (!entering) {
        const float x = _sRandom::range(-30, 30);
        const float z = _sRandom::range(-B::s_fApperRandomMax, B::s_fApperRandomMax);
        body.move(body.mPosW.transformDirection({x, 0, z}));
        faceRide(body, 1);
        yawRandomly(body, 0.2f * _sMath::PI);
    }
    body.fCollisionStartLength = kSnapProbeHeight;
    body.CollisionLand(); // onto the ground below

    bug->requestMode(entering ? B::AIMODE_ENTRY : B::AIMODE_GATHER);
    if (entering)
        bug->registerBody();
    else
        bug->reregister(true);
    bug->spine.preTranslateAllMass(body.position());
    bug->placeBody(body.mPosW);
    return bug;
}

HVZEnemyBase* new_Dango(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Dango(gEnemyManager_getCreateMatrixFromPos(position), options);
}
