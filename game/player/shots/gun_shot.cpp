/*
 * Flies a bullet as a chain of straight segments, one per frame, each tested for a hit. The
 * constructor fixes the velocity from the sight, with scatter and the ride's own motion, and
 * publishes the segment to acpPlayer's list. After that calc ages the bullet, moves it and handles
 * hits until its life runs out or something stops it. While play is frozen neither its age nor its
 * position changes.
 */
#include "game/player/shots/gun_shot.h"

#include "engine/math/random.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/aim.h"
#include "game/player/camera/camera.h"
#include "game/player/pause.h"
#include "game/player/player.h"
#include "game/score/effect_kinds.h"
#include "game/sound/cues.h"

#include <utility>

namespace {

constexpr float kPower = 10;

/// The last stage is fought from the air, over long distances.
constexpr float kLastStageSpeedFactor = 3;

constexpr float kSoundHeights = 1000;

} // namespace

tskPlayerShotGun::tskPlayerShotGun(float speed, int32_t life, float spread, int32_t side)
    : _acpTask(kLINK_END), PlayerShot(side, kPower, 0, life),
      soundHeight_(_sMath::toInt((gan_v[side].y / windowSize().y + 0.5f) * kSoundHeights)) {
    attachProc(kProcCalc, &tskPlayerShotGun::calc);
    m_iShotID = g_PlayerShotCounter++;

    _sVector3d aim = gan_v[side];
    // The scatter goes in before launch normalizes the aim, so it turns the bullet without
    // changing its speed.
    aim.x += _sRandom::range(-spread, spread);
    aim.y += _sRandom::range(-spread, spread);
    const bool isLongRange = g_Progress.gameLoop && currentStage() == kLastStage;
    velocity_ = launch(aim, isLongRange ? speed * kLastStageSpeedFactor : speed);
    flashAtMuzzle("ny_machinegun00.fdr", velocity_);
    flashAtMuzzle("ny_machinegun01.fdr", velocity_);

    position_ = shotStartOf(side);
    // The list is given this member's address, so the destructor has to take it out again. The
    // first calc computes the same segment, and so testing starts right at the shot's start.
    flight_ = {position_, position_ + velocity_};
    acpPlayer::addList(&flight_);

    // An uneven rattle: half of the shots sound late.
    isSoundDue_ = _sRandom::getRandMT_U32() % 2 != 0;
    if (!isSoundDue_) {
        hvzAudio_request_add_gun_ics(soundHeight_, side);
    }
}

tskPlayerShotGun::~tskPlayerShotGun() {
    acpPlayer::delList(&flight_);
}

void tskPlayerShotGun::calc() {
    if (isPlayFrozen()) {
        return;
    }
    // The exchange clears the flag, so a late sound is requested once, on the first call that is
    // not frozen.
    if (std::exchange(isSoundDue_, false)) {
        hvzAudio_request_add_gun_ics(soundHeight_, side_);
    }
    if (growOlder() == Age::Spent) {
        terminate();
        return;
    }
    flight_ = {position_, position_ + velocity_};
    position_ = flight_.end;
    if (const int32_t type = test(flight_)) {
        // Read before the calls below, while the flag still belongs to this test. A bullet that
        // was not stopped leaves its mark and flies on from the segment's end.
        const bool isStopped = wasStopped();
        leaveMark(flight_, type);
        gEnemyManager_addImpactPosition(hvzGetColliPosRef(), side_);
        showImpact(kHitByGun, type);
        if (isStopped) {
            terminate();
        }
    }
}
