/*
 * Flies a slingshot stone along a line fixed at launch, testing one parallel line above it and one
 * below. While the start delay runs the stone stays put, and calc shows the muzzle flash shortly
 * before it ends. Then fly tests and advances the lines once a frame, until the stone is stopped
 * or its life is spent. The centre line is not tested itself: it supplies the segment published to
 * acpPlayer's list and the direction for the mark.
 */
#include "game/player/shots/stone_shot.h"

#include "game/player/aim.h"
#include "game/player/pause.h"
#include "game/player/player.h"
#include "game/score/effect_kinds.h"
#include "game/sound/cues.h"

namespace {

constexpr float kPower = 100;

/// The stone is seen so many frames before it can hit.
constexpr int32_t kEffectLead = 2;

/// By the height of the sight.
constexpr CueId kCueLaunch[] = {0x9191400, 0x9191401, 0x9191402};

} // namespace

tskPlayerShotPachinko::tskPlayerShotPachinko(float speed, int32_t startDelay, int32_t life,
                                             float offset, int32_t side)
    : _acpTask(kLINK_END), PlayerShot(side, kPower, startDelay, life),
      velocity_(launch(gan_v[side], speed)) {
    attachProc(kProcCalc, &tskPlayerShotPachinko::calc);
    const auto lineAt = [&](float height) {
        const _sVector3d start = shotStartOf(side) + fromView({0, height, 0});
        return acpCollisionData{start, start + velocity_};
    };
    flight_ = centre_ = lineAt(0);
    upper_ = lineAt(offset);
    lower_ = lineAt(-offset / 4);
    acpPlayer::addList(&flight_);
    hvzAudio_request_add_base(kCueLaunch[heightBand()]);
}

tskPlayerShotPachinko::~tskPlayerShotPachinko() {
    acpPlayer::delList(&flight_);
}

void tskPlayerShotPachinko::calc() {
    if (isPlayFrozen()) {
        return;
    }
    switch (growOlder()) {
    case Age::Waiting:
        // growOlder has already taken this frame off, so the flash needs a start delay of at least
        // 3. Equality makes it fire once.
        if (delay_ == kEffectLead) {
            flashAtMuzzle("ny_slingshot00.fdr", velocity_);
        }
        break;
    case Age::Flying:
        fly();
        break;
    case Age::Spent:
        terminate();
        break;
    }
}

void tskPlayerShotPachinko::fly() {
    // Copied before the lines advance, so that the list and the mark get the stretch tested in
    // this frame, not the next one.
    flight_ = centre_;
    const int32_t upperHit = test(upper_);
    // The lower line is tested only if the upper one missed; otherwise its result would replace
    // the hit that type describes.
    const int32_t type = upperHit != 0 ? upperHit : test(lower_);
    for (acpCollisionData* line : {&centre_, &upper_, &lower_}) {
        line->advance(velocity_);
    }
    if (type != 0) {
        const bool isStopped = wasStopped();
        leaveMark(flight_, type);
        showImpact(kHitBySlingshot, type);
        if (isStopped) {
            terminate();
        }
    }
}
