/*
 * Runs a volley of seeds that rise from given points, hover briefly and then fly at the screen.
 * SeedManager needs setPos before startAttack, which creates one seed per point with growing
 * delays and counts the living ones. Each seed works through its states by timer, the AI step
 * choosing the state and the motion step the place. Seed and manager point at each other, so
 * whichever is destroyed first clears the other's pointer; the volley is finished when the count
 * is back at 0.
 */
#include "game/enemy/plant/plant_seed.h"

#include "engine/math/random.h"
#include "game/collision/collision_type.h"
#include "game/player/camera/camera.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr const char* kSeedEffectNative =
    "stage5:stage5/other/fandrell/effect/stage5/mn_seed01.fdd";
constexpr const char* kSeedEffect = "stage5:stage5/other/fandrell/effect/stage5/mn_seed01.fdr";
constexpr float kDegree = 0.01745329f;
constexpr CueId kCueFlight = 0x410210A;
constexpr CueId kCueHit = 0xFF4802;
constexpr CueId kCueDeath = 0xFF4E03;

} // namespace

// Call it for seeds 0, 1, 2 and so on with the same a, which carries the running total. With 5
// seeds the delays are 40, 80, 110, 135 and 155: seed 2 adds 40 * 0.75, seed 3 adds 40 * 0.625,
// seed 4 adds 40 * 0.5. Height grows with the delay, about 227.8 for the first. The division needs
// a count above 1, which holds when seed is below count.
SeedSchedule seedScheduleOf(int32_t seed, int32_t count, float& a) {
    if (seed < 2) {
        a = 40.0f + 40.0f * float(seed);
    } else {
        const float share = 1.0f - 0.5f * float(seed) / float(count - 1);
        a = a + 40.0f * std::max(0.0f, share);
    }
    return {int32_t(a), 210.0f + 20.0f * a / 45.0f};
}

// The manager.

SeedManager* SeedManager::getInstance() {
    if (!my)
        my = new SeedManager;
    return my;
}

void SeedManager::deleteInstance() {
    SeedManager* manager = my;
    if (!manager)
        return;
    manager->positions.reset();
    if (manager->seeds) {
        for (int32_t i = 0; i < manager->count; ++i) {
            if (TEnemySeed* seed = manager->seeds[size_t(i)]) {
                // The delete runs the seed's destructor, which calls destMember on this manager.
                // The seeds array must therefore still exist, and is released only after the loop.
                seed->setTerminate(true);
                delete seed; // which clears its entry
                manager->seeds[size_t(i)] = nullptr;
            }
        }
        manager->seeds.reset();
    }
    my = nullptr;
    manager->terminate();
}

SeedManager::~SeedManager() {
    // The task system may delete the manager before its seeds: they must forget it.
    if (seeds) {
        for (int32_t i = 0; i < count; ++i) {
            if (TEnemySeed* seed = seeds[size_t(i)])
                seed->setManager(nullptr);
        }
    }
    if (g_pBankManager) {
        g_pBankManager->del(kSeedEffectNative);
        g_pBankManager->del(kSeedEffect);
    }
    // After deleteInstance a new manager may already be in place, so the pointer is cleared only
    // if it still refers to this one.
    if (my == this)
        my = nullptr;
}

void SeedManager::init() {
    reference = _sVector3d::zero;
    started = finished = false;
    live = 0;
    positions.reset();
    seeds.reset();
    count = 0;
    if (g_pBankManager) {
        g_pBankManager->load(kSeedEffectNative, false);
        g_pBankManager->load(kSeedEffect, false);
    }
}

// Copies the points, so the caller's array need not outlive the call. A negative n counts as 0,
// and starting with no points finishes at the next calc.
void SeedManager::setPos(const _sVector3d* points, int32_t n) {
    n = std::max(n, 0);
    positions = std::make_unique<_sVector3d[]>(size_t(n));
    seeds = std::make_unique<TEnemySeed*[]>(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        positions[size_t(i)] = points[i];
        seeds[size_t(i)] = nullptr;
    }
    count = n;
}

void SeedManager::startAttack() {
    started = true;
    attachCalcAndDraw();
    float a = 40.0f;
    for (int32_t i = 0; i < count; ++i) {
        _sVector3d target = positions[size_t(i)];
        // Caps the target's z at the reference; a point with a smaller z keeps its own.
        if (target.z >= reference.z)
            target.z = reference.z;
        const SeedSchedule schedule = seedScheduleOf(i, count, a);
        target.y = schedule.height;
        auto* seed = new TEnemySeed(positions[size_t(i)], target, schedule.delay, 20.0f);
        ++live;
        seeds[size_t(i)] = seed;
        // Must follow the construction, because the seed's init sets its manager to null. The
        // entry and the count are already in place, so destMember will find the seed.
        seed->setManager(this);
    }
}

void SeedManager::calc() {
    if (started && !finished && live <= 0)
        finished = true;
}

void SeedManager::destMember(const TEnemySeed* seed) {
    for (int32_t i = 0; seeds && i < count; ++i) {
        // The count drops only on a match, so a seed that is already forgotten can't be counted
        // twice.
        if (seeds[size_t(i)] == seed) {
            seeds[size_t(i)] = nullptr;
            --live;
            return;
        }
    }
}

// The seed.

TEnemySeed::TEnemySeed(const _sVector3d& start_, const _sVector3d& target_, int32_t delay_,
                       float life)
    : EnemyTask(kEnemySeed) {
    init(start_, target_, delay_, life);
}

TEnemySeed::~TEnemySeed() {
    releaseAll();
    if (manager)
        manager->destMember(this);
}

void TEnemySeed::init(const _sVector3d& start_, const _sVector3d& target_, int32_t delay_,
                      float life) {
    delay = delay_;
    hasModel = g_pBankManager && g_pBankManager->initModel(&model, "ny_seed.zfo", 0);
    world = _sMatrix34::fromTranslation(start_);
    collision.init({2.0f, colli::kEnemy});
    // world is handed out by address here and again to the trail effect and the sight, so it is
    // rewritten in place and never replaced by another object.
    collision.initMatrixPtr(&world, 0);
    modules.camera.setPriority(3);
    modules.life.setLifeMax(life, true);
    modules.body.initSphere(1.5f);
    modules.move.airborne = true;
    position = start = start_;
    modules.move.setPosition(position);
    spin.x = _sRandom::getRandMT_F32() * 360.0f * kDegree;
    spin.y = _sRandom::getRandMT_F32() * 360.0f * kDegree;
    spin.z = _sRandom::getRandMT_F32() * 360.0f * kDegree;
    scale = _sVector3d::one;
    target = target_;
    state = kRise;
    timer = 0;
    manager = nullptr;
    flightSound = kNoSound;

    const float depth = EnemyView::getDepthRange();
    const _sVector2d size = windowSize();
    float side;
    // Picks the side of the screen to end on. At a width of 1280 the right band runs from 985.6 to
    // 1241.6 and the left from 38.4 to 294.4; side gives the arc opposite signs for the two.
    if (_sRandom::getRandMT_U32() & 1) {
        screenTarget.x =
            0.77f * size.x + (0.97f * size.x - 0.77f * size.x) * _sRandom::getRandMT_F32();
        side = -1;
    } else {
        screenTarget.x =
            0.03f * size.x + (0.23f * size.x - 0.03f * size.x) * _sRandom::getRandMT_F32();
        side = 1;
    }
    screenTarget.y = 0.70f * size.y + (0.90f * size.y - 0.70f * size.y) * _sRandom::getRandMT_F32();
    screenTarget.z = depth > 0 ? 20.0f / depth : 0.0f;
    screenStart = {screenTarget.x, 0, screenTarget.z};

    // Straight above or below the start the camera gives no sideways direction: no arc then.
    const _sVector3d across = cross(gEnemyManager_getCamPos() - start, _sVector3d::unitPY);
    const float r = _sRandom::getRandMT_F32();
    if (across.lengthSquared() > _sMath::EPSILON) {
        arcAxis = across.normalized();
        arcAmplitude = (1.0f + 9.0f * r) * side;
    } else {
        arcAxis = _sVector3d::zero;
        arcAmplitude = 0;
    }
    const int32_t trail = hvzFandrell::getDataNo("/mn_seed01.fdr");
    // A negative slot means there is no trail, and releaseAll tests for that.
    effectSlot = g_pFandrell ? g_pFandrell->set(trail, &world, true) : (trail < 0 ? trail : -1);
    writeMatrix();
}

void TEnemySeed::draw() {
    if (hasModel)
        EnemyView::addModel(&model);
}

// Runs on a hit, on death and again in the destructor, so each handle is reset once it is released
// and a second call does nothing.
void TEnemySeed::releaseAll() {
    if (flightSound != kNoSound) {
        hvzAudio_release_keep_add_base(flightSound, false);
        flightSound = kNoSound;
    }
    if (sightOn) {
        sight.del();
        sightOn = false;
    }
    if (effectSlot >= 0) {
        if (g_pFandrell)
            g_pFandrell->del(effectSlot);
        effectSlot = -1;
    }
}

void TEnemySeed::launch() {
    sight.init(&world, kFlightFrames, 1, 1, false, 2);
    sight.initLife(getLife());
    sightRadius = 5;
    sight.setRadius(sightRadius);
    // The life decides the type at launch: the 20 given by startAttack yields 2, while a seed worn
    // down to 15 or less yields 1.
    sight.setSightType(getLife() > 15 ? 2 : 1);
    sight.setON();
    sightOn = true;
}

void TEnemySeed::ebProcessAIFunc() {
    if (sightOn) {
        sight.setLife(getLife());
        sight.setRadius(sightRadius);
        sight.calc();
    }
    switch (state) {
    case kRise:
        if (timer > delay) {
            launch();
            timer = 0;
            state = kHover;
        }
        break;
    case kHover:
        sightRadius = std::max(5.0f, 3.5f * scale.x);
        if (timer > 1) {
            // From here on target is the place where the flight begins, with the pushes taken in
            // so far.
            target = position;
            timer = 0;
            state = kFlight;
        }
        break;
    case kFlight:
        // The sight grows with the seed but stays at 5 until the scale passes about 1.43; at the
        // full scale of 4 it is 14.
        sightRadius = std::max(5.0f, 3.5f * scale.x);
        if (flightSound == kNoSound && timer >= 20)
            flightSound = hvzAudio_request_keep_add_base(kCueFlight, 0, false, true);
        if (timer >= kFlightFrames) {
            const _sVector2d size = windowSize();
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN,
                                     {size.x * 0.5f, size.y * 0.5f, 0}, 0.0f);
            releaseAll();
            timer = 0;
            state = kHitDone;
        }
        break;
    case kHitDone:
        timer = 0;
        state = kEnding;
        break;
    case kEnding:
        // Reached after a hit and after a death alike, so the seed is ended in one place.
        setTerminate(true);
        timer = 0;
        state = kEnded;
        break;
    default:
        break;
    }
}

void TEnemySeed::ebProcessMotionFunc() {
    if (state != kRise && state != kHover && state != kFlight)
        return;
    const _sVector3d push = modules.body.takePush();
    // The push moves the target too, otherwise the next frame would compute the position from the
    // old path and undo it.
    position += push;
    target += push;
    if (state == kRise) {
        // A delay of 0 would divide by zero, so the seed then counts as fully risen. The sine
        // makes the rise fast at first and slow near the top: half the delay already covers about
        // 71 percent.
        const float t = delay <= 0 ? 1.0f : float(timer) / float(delay);
        spin.z += 10 * kDegree;
        spin.y += 10 * kDegree;
        position = start + (target - start) * std::sin(t * 90 * kDegree);
    } else if (state == kHover) {
        spin.z += 10 * kDegree;
        spin.y += 10 * kDegree;
    } else {
        // f runs from 0 to 1 over the flight. At f = 0.25 the screen point has covered 0.0625 of
        // its way, the seed is half way from target to that point, and the arc has 71 percent of
        // its width. At f = 1 the arc is 0, so the seed lands exactly on the screen target.
        const float f = float(timer) / float(kFlightFrames);
        const _sVector3d screen = screenStart + (screenTarget - screenStart) * (f * f);
        _sVector3d point;
        getUnProject(&point, &screen, &_sMatrix34::unit);
        point += push;
        position = target + (point - target) * std::sqrt(f);
        position += arcAxis * (arcAmplitude * std::sin(f * 180 * kDegree));
        const float g = (30 * f + 3) * kDegree;
        spin.z += 0.1f * g;
        spin.y += g;
        spin.x += 0.1f * g;
        // The size stays 1 for the first quarter of the flight, then grows evenly to 4.
        const float grown = std::clamp(4 * f, 1.0f, 4.0f);
        scale = {grown, grown, grown};
    }
    writeMatrix();
    modules.move.moveTo(position);
}

void TEnemySeed::writeMatrix() {
    const _sMatrix34 turn = _sMatrix34::rotationZ(spin.z) * _sMatrix34::rotationY(spin.y) *
                            _sMatrix34::rotationX(spin.x) * _sMatrix34::fromScale(scale);
    world = _sMatrix34::fromAxes(turn.axisX(), turn.axisY(), turn.axisZ(), position);
    // The model keeps its own copy of the matrix, so it has to be refreshed whenever world
    // changes.
    model.mtxWorld = world;
}

void TEnemySeed::beginDeathFunc() {
    if (g_pFandrell) {
        const float crashScale = 2.0f;
        // The slot of this effect is not kept, so the releaseAll below ends the trail but not the
        // crash.
        g_pFandrell->set(hvzFandrell::getDataNo("ny_fruit_f_crash.fdr"), position, _sVector3d::zero,
                         &crashScale, hvzFandrell::MOVE_POS_DIR, 0);
    }
    releaseAll();
    timer = 0;
    state = kEnding;
}

CueId TEnemySeed::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    if (HVZEnemySoundModule::isShotHit(item))
        return kCueHit;
    return item == HVZEnemySoundModule::SE_DEATH ? kCueDeath : kNoCue;
}
