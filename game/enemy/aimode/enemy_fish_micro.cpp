/*
 * Makes the fish that a stage orders, gives each its start place and random build, and draws it
 * and its splashes. spawnFish() leaves an order in the class's static fields, and new_FishMicro()
 * and the constructor read them there, so they have to be written before each spawnEnemy(). The
 * creator then asks startOf() for a mode and a point, sets the body on the water's surface and
 * lowers it. From then on the modes move the body; ebProcessPostFunc() turns the resulting water
 * flags into splashes, and draw() shows the model that `modelSlot` names.
 */
#include "game/enemy/aimode/enemy_fish_micro.h"

#include "engine/database/scene_database.h"
#include "engine/records/skeleton.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/camera/auto_camera.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"
#include "game/stage/enemy_arrange.h"

#include <cstring>

namespace {

using F = TEnemyFishMicro;

constexpr CueId kCueBite = 0x4131802;
constexpr CueId kCueHurt = 0xff4a00;
constexpr CueId kCueSplash = 0xff230c;

constexpr int32_t kDeathDelayFrames = 60;
constexpr int32_t kHitType = 0x10400;
constexpr float kPushRate = 0.6f;
constexpr float kSplashSpeed = 5; ///< Slower crossings of the surface raise no splash.
constexpr int32_t kSplashIn = 2;
constexpr int32_t kSplashOut = 5;
constexpr float kWaitStep = 0.005f; ///< Seconds that each later fish of a batch waits longer.

constexpr int32_t kVarietyRelay = 1;  ///< Five batches that leap in turn.
constexpr int32_t kVarietySchool = 3; ///< Hops once and goes; never attacks.
constexpr int32_t kVarietyPairs = 4;  ///< Two batches.
constexpr int32_t kVarietyVillage = 6;
constexpr const char* kVillagePointKey = "nrm__fshz01villa01a";
constexpr int32_t kPointChoices = 8;
constexpr float kPointReach = 300;

/// Where a new fish is made, before it is lowered into the water.
struct Start {
    int32_t mode;
    float waitTime;
    _sVector3d point;     ///< Camera-relative, unless `inWorld`.
    bool inWorld = false; ///< At an arrangement point.
};

Start startOf(const F& fish) {
    const _sVector3d spread = F::s_vCreateCameraOffsetPos;
    const auto around = [&](float rLow, float rHigh, float oz) {
        // Two separate angles spread the points over a square of half-width r instead of a ring.
        // The draws go into named values, since C++ leaves the order in which function arguments
        // are evaluated open.
        const float r = _sRandom::range(rLow, rHigh);
        const float a1 = _sRandom::range(0, _sMath::PI2);
        const float a2 = _sRandom::range(0, _sMath::PI2);
        return _sVector3d(spread.x + r * std::cos(a1), spread.y, oz + r * std::sin(a2));
    };
    const float listWait = float(fish.listPosition) * kWaitStep;
    switch (fish.variety) {
    case kVarietyRelay:
    case kVarietyPairs: {
        // Batch 0 has a wait of 0 and leaps at once; batch 3 first spends 3 seconds in
        // AIMODE_WAIT.
        const int32_t mode = F::s_fWaitTime > 0 ? F::AIMODE_WAIT : F::AIMODE_PROVOKE;
        return {mode, F::s_fWaitTime, around(0, 10, F::s_fApperDepth)};
    }
    case kVarietySchool:
        return {F::AIMODE_WAIT, 0.5f, around(0, 50, spread.z)};
    case kVarietyVillage: {
        _sMatrix34 point;
        // A result above 0 means that `point` was filled. Otherwise the start is camera-relative,
        // like the default one.
        if (HVZEnemyArrange_getMatrix(&point, kVillagePointKey, kPointChoices, kPointReach) > 0) {
            const float r = _sRandom::range(1, 10);
            const float a1 = _sRandom::range(0, _sMath::PI2);
            const float a2 = _sRandom::range(0, _sMath::PI2);
            const _sVector3d at = point.transformPoint({r * std::cos(a1), 0, r * std::sin(a2)});
            return {F::AIMODE_WAIT, listWait, at, true};
        }
        return {F::AIMODE_WAIT, listWait, around(0, 10, F::s_fApperDepth)};
    }
    default:
        return {F::AIMODE_WAIT, listWait, around(0, 10, F::s_fApperDepth)};
    }
}

/// The offsets by which the fish is lowered under the surface.
_sVector3d finalOffsetOf(int32_t variety) {
    switch (variety) {
    case kVarietyRelay:
    case kVarietyPairs:
    case kVarietySchool:
        return {0, _sRandom::range(-30, -20), 0};
    case kVarietyVillage:
        return {0, _sRandom::range(-30, -15), 0};
    default: {
        const float x = _sRandom::range(-5, 5);
        const float y = _sRandom::range(-70, -15);
        return {x, y, 0};
    }
    }
}

/// A stage's order. Varieties 1 and 4 come in five or two batches, each later one waiting a second
/// longer, on alternate sides. Variety -2 sends every fish to gather; other negatives do nothing.
void spawnFish(const EnemySpawn& order) {
    constexpr int32_t kGatherAll = -2;
    if (order.variety < 0) {
        if (order.variety == kGatherAll)
            F::sSetAllAIMODE(F::AIMODE_GATHER);
        return;
    }
    // leapAcross() reads s_iPrvokeNum and s_fApperDepth while fish are alive, so a new order also
    // changes the leap depths of fish already swimming.
    F::s_eVarietyCreate = order.variety;
    F::s_vCreateCameraOffsetPos = order.offset;
    F::s_fApperDepth = order.offset.z;
    F::s_iPrvokeNum = _sMath::toInt(order.value);
    F::s_fWaitTime = 0;
    const int32_t batches = order.variety == kVarietyRelay   ? 5
                            : order.variety == kVarietyPairs ? 2
                                                             : 0;
    // A small order still makes whole batches of one.
    const int32_t perBatch = batches > 0 ? std::max(order.count / batches, 1) : 1;
    for (int32_t i = 0; i < order.count; ++i) {
        if (batches > 0) {
            // With variety 1 and 10 fish, perBatch is 2 and the batches are 0 to 4. With 12 fish
            // the two left over form batch 5 and wait 5 seconds. As the divisor, perBatch must not
            // be 0, which 3 / 5 would give.
            const int32_t batch = i / perBatch;
            F::s_fWaitTime = float(batch);
            // The sign of the ordered x does not matter: 20 and -20 both give 20 for even batches
            // and -20 for odd ones.
            const float x = std::fabs(order.offset.x);
            F::s_vCreateCameraOffsetPos.x = batch % 2 == 1 ? -x : x;
        }
        spawnEnemy(order, i);
    }
}

const EnemyRegistration
    kRegistration({.kind = kEnemyFishMicro, .create = new_FishMicro, .spawn = spawnFish});

} // namespace

// A null `text` gives -1 too, which keeps the slots without a skeleton name unloaded. `text` is
// cut at its line break, which would otherwise have to occur in the skeleton's name as well.
int32_t TEnemyFishMicro::getSkeletonNo(const _sSerial::_sSceneDatabase* database,
                                       const char* text) {
    if (!database || !text)
        return -1;
    const std::string_view wanted(text, std::strcspn(text, "\n"));
    for (int32_t i = 0; i < database->getSkeletonNumber(); ++i) {
        const _sSerial::_sSkeleton* skeleton = database->getSkeleton(i);
        if (!skeleton)
            continue;
        const char* name = skeleton->name.c_str();
        const std::string_view line(name, std::strcspn(name, "\n"));
        if (line.find(wanted) != std::string_view::npos)
            return i;
    }
    return -1;
}

TEnemyFishMicro::TEnemyFishMicro(const char* modelFile, const _sMatrix34& /*matrix*/,
                                 const HVZEnemyOptionData* options, float radius)
    : AiModeEnemy(kEnemyFishMicro) {
    // A slot whose skeleton the file lacks stays empty, and draws nothing.
    const _sSerial::_sSceneDatabase* database =
        g_pBankManager ? g_pBankManager->getSceneDatabase(modelFile, kLookupLoad) : nullptr;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const int32_t index = getSkeletonNo(database, kSlotSkeletons[slot]);
        // Without a bank manager `database` is null and the index is -1, so the test stops before
        // g_pBankManager is used.
        loaded_[slot] = index >= 0 && g_pBankManager->initModel(&models_[slot], modelFile, index);
    }

    body.init();
    body.setCollisionMode(kCollideWater);
    // The modes change gravity later, and ebProcessAIFunc() goes back to this value when an attack
    // slot is returned.
    body.vGravity.y = s_fDefAeY;
    body.fWaterResist = s_fCw;
    body.fBuoyancy = s_fF;
    body.fCollisionR = radius;
    body.fCollisionSqueezeR = s_fCollisionSqueezeR;
    body.fCollisionSqueezePow = kPushRate;

    modules.life.deathDelay = kDeathDelayFrames;
    collision.init({s_fCollisionR, kHitType});
    collision.initMatrixPtr(body.getmPosW(), 0);
    // Comes after the defaults above, so that what the options write to the body stands.
    Options::applyTo(body, options);

    leapCount = s_iPrvokeNum;
    waitTime = s_fWaitTime;
    const float u = _sRandom::range(-s_fModelScaleRandom, s_fModelScaleRandom);
    const float sx = _sRandom::range(-s_vModelScaleRandom.x, s_vModelScaleRandom.x);
    const float sy = _sRandom::range(-s_vModelScaleRandom.y, s_vModelScaleRandom.y);
    const float sz = _sRandom::range(-s_vModelScaleRandom.z, s_vModelScaleRandom.z);
    // With the default ranges each factor lies between 0.9 and 1.1. drawnMatrix() doubles their
    // product, so an axis is drawn at 1.62 to 2.42 times its size.
    scaleUniform = 1 + u;
    scaleAxes = {1 + sx, 1 + sy, 1 + sz};
}

TEnemyFishMicro::~TEnemyFishMicro() {
    // The base gives back the slot and the body; the count never stays below zero.
    giveBackAttackSlot();
    // A count of -1 would let askToAttack() hand out one slot more than s_iAttackNumMax.
    if (s_iAttackNum < 0)
        s_iAttackNum = 0;
}

void TEnemyFishMicro::calc() {
    body.calc();
    modules.calc();
}

// The scale stands on the right, so it works along the fish's own axes and leaves its position
// alone. body.mPosW itself stays unscaled for physics and steering.
_sMatrix34 TEnemyFishMicro::drawnMatrix() const {
    const float u = 2 * scaleUniform;
    return body.mPosW * _sMatrix34::fromScale(scaleAxes * u);
}

void TEnemyFishMicro::draw() {
    if (loaded_[modelSlot]) {
        _sStandardModel& model = models_[modelSlot];
        model.setWorldMatrix(drawnMatrix());
        EnemyView::addModel(&model);
    }
    modules.draw();
}

void TEnemyFishMicro::ebProcessPostFunc() {
    modules.move.setPosition(body.position());
    if (variety == kVarietyVillage) {
        // The camera's groups by mode, from 0 on; later modes go with 0.
        constexpr int32_t kGroupOfMode[] = {1, 1, 0, 1, 1, 3, 0, 3};
        const int32_t group =
            requestedMode >= 0 && requestedMode < 8 ? kGroupOfMode[requestedMode] : 0;
        hvzSetAutoCamTarget(models_[modelSlot].mtxWorld.translation(), 10, 0, group);
    }
    if (body.bWater != body.bWaterOld) {
        // vV.y tells the direction: -12 splashes in, 12 splashes out. A crossing at 3 raises
        // nothing and leaves both counters alone.
        if (body.vV.y < -kSplashSpeed)
            splashOnCrossing(s_iCountWaterIn, kSplashIn);
        else if (body.vV.y > kSplashSpeed)
            splashOnCrossing(s_iCountWaterOut, kSplashOut);
    }
    afterFrame();
}

void TEnemyFishMicro::splashOnCrossing(int32_t& counter, int32_t effect) {
    // A large swarm splashes only now and then. 5 to 9 fish never do: the turn comes at a
    // remainder of 1 of a cycle of 1.
    // The count runs with every crossing, and a small swarm's keeps going back to 0.
    const int32_t n = s_pLast ? s_pLast->listPosition : 0;
    const int32_t q = s_iEffectNum > 0 ? n / s_iEffectNum : 0;
    // With 10 as the last list position and s_iEffectNum 5, q is 2 and the counter runs 1, 2, 0,
    // so one crossing in three splashes. The test of n below also keeps q from being 0 where it
    // divides.
    counter = counter < q ? counter + 1 : 0;
    if (s_iEffectNum > 0 && n >= s_iEffectNum && counter % q != 1)
        return;
    // The surface lies fWaterDepth above the body, so the effect appears there and not at the
    // fish.
    const _sVector3d at = body.position() + _sVector3d(0, body.fWaterDepth, 0);
    if (g_pFandrell)
        g_pFandrell->beginSpecialEffectP(effect, at);
    hvzAudio_request3d_add_base(kCueSplash, 0, body.position());
}

CueId TEnemyFishMicro::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (int32_t(item)) {
    case 3:
        return kCueBite;
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
        return kCueHurt;
    default:
        return kNoCue;
    }
}

HVZEnemyBase* new_FishMicro(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    const uint32_t pick = _sRandom::getRandMT_U32() & 0xFFFF;
    const char* file = pick % 2 == 1 ? F::kModelA : F::kModelB;
    auto* fish = new F(file, matrix, options, 0.5f * F::s_fCollisionR);
    // Set before startOf() and finalOffsetOf(), which both choose by it.
    fish->variety = F::s_eVarietyCreate;
    HvzObjModulePhysicsCore& body = fish->body;

    const Start start = startOf(*fish);
    // This is a request: ebProcessAIFunc() takes it up in its next run and sets justChanged, by
    // which the mode does its set-up.
    fish->requestMode(start.mode);
    fish->waitTime = start.waitTime;
    if (start.inWorld) {
        // A world point becomes the body's matrix as it is. The other branch keeps `placement`
        // relative to the camera and takes just the body into the world.
        fish->placement = _sMatrix34::fromTranslation(start.point);
        *body.getmPosW() = fish->placement;
    } else {
        fish->placement.setTranslation(fish->placement.transformPoint(start.point));
        *body.getmPosW() = gEnemyManager_getViewMatrixInv() * fish->placement;
    }
    // Onto the water's surface, if there is any below.
    body.fWaterDepth = 0;
    // The depth is 0 beforehand, so the first move does nothing where no water is found. A fish 12
    // under the surface rises by 12, and finalOffsetOf() then lowers it from there.
    body.Collision();
    body.move({0, body.fWaterDepth, 0});
    body.move(finalOffsetOf(fish->variety));
    // Being put into the water is no crossing. If the old flag differed, the first frame could
    // raise a splash or start a leap.
    body.bWaterOld = body.bWater;

    fish->setParamAll(0.1f, 0, 0.01f, 0.2f, 0.1f);
    if (fish->variety != kVarietySchool)
        fish->registerBody();
    fish->placeBody(*body.getmPosW());
    return fish;
}

HVZEnemyBase* new_FishMicro(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_FishMicro(gEnemyManager_getCreateMatrixFromPos(position), options);
}
