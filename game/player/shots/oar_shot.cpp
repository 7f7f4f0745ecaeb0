/*
 * Strikes with the oar by sweeping line segments through the world, frame by frame. The
 * constructor sets up the shape in camera space and turns it into the world once, so later camera
 * movement does not bend the blow. Each frame calc picks thrust or sweep by isAgainstBoss_, and
 * both return the type of surface hit, or 0. A hit is voiced by playHit, and the blow ends early
 * if the hit stopped it.
 */
#include "game/player/shots/oar_shot.h"

#include "engine/math/random.h"
#include "game/player/aim.h"
#include "game/player/pause.h"
#include "game/sound/cues.h"

namespace {

constexpr float kPower = 150;
constexpr int32_t kFramesToSwish = 5;
constexpr float kBladeHeight = 11;
constexpr float kDiagonal = 1.414f;
constexpr _sVector3d kTip{0, 0.2f, -10};

/// Successive tests overlap by so much, so that nothing slips between them.
constexpr float kThrustOverlap = 1.01f;

// By the height of the sight.
constexpr CueId kCueSwish[kSideCount][3] = {{0x40D0205, 0x40D0204, 0x40D0203},
                                            {0x40C0202, 0x40C0201, 0x40C0200}};
constexpr CueId kCueHit[2][3] = {{0x40C0200, 0x40C0201, 0x40C0202},
                                 {0x40D0203, 0x40D0204, 0x40D0205}};

constexpr CueId kCueEnemyHit[kSideCount] = {0x4124812, 0x412481D};

} // namespace

tskPlayerShotOar::tskPlayerShotOar(int32_t startDelay, int32_t life, float sideways, float width,
                                   float depth, float step, int32_t side, bool boss)
    : _acpTask(kLINK_END), PlayerShot(side, kPower, startDelay, life), isAgainstBoss_(boss),
      band_(heightBand()), framesToSwish_(kFramesToSwish), tip_(shotStartOf(side)),
      thrust_(launch(gan_v[side], step)) {
    attachProc(kProcCalc, &tskPlayerShotOar::calc);
    // A blow against a boss needs neither corners_ nor fall_, since calc sends it to thrust, which
    // uses the tip alone.
    if (boss) {
        return;
    }
    const _sVector3d centre = gan_v[side].horizontal().normalized(_sVector3d::unitNZ) * sideways +
                              _sVector3d(0, kBladeHeight, 0);
    const float x = width / 2;
    const float z = depth / 2;
    corners_ = {{{-x, 0, z}, {-x, 0, -z}, {x, 0, -z}, {x, 0, z}}};
    for (_sVector3d& corner : corners_) {
        corner = fromView(centre + corner) + shotStartOf(side);
    }
    // Down and ahead in equal parts, with a length of about step: a step of 10 gives -7.07 on both
    // y and z.
    fall_ = fromView({0, step / -kDiagonal, step / -kDiagonal});
    tip_ += fromView(kTip);
}

void tskPlayerShotOar::calc() {
    if (isPlayFrozen()) {
        return;
    }
    // Counted apart from the start delay: the swish comes on the fifth unfrozen call, even if the
    // blow is still waiting.
    if (framesToSwish_ > 0 && --framesToSwish_ == 0) {
        hvzAudio_request_add_base(kCueSwish[side_][band_]);
    }
    const Age age = growOlder();
    if (age == Age::Spent) {
        terminate();
    } else if (age == Age::Flying) {
        if (const int32_t type = isAgainstBoss_ ? thrust() : sweep()) {
            playHit(type);
            if (wasStopped()) {
                terminate();
            }
        }
    }
}

int32_t tskPlayerShotOar::thrust() {
    tip_ += thrust_;
    return test({tip_, tip_ + thrust_ * kThrustOverlap});
}

// Each test reaches two steps back, into what the one before has covered.
int32_t tskPlayerShotOar::sweep() {
    int32_t type = 0;
    for (_sVector3d& corner : corners_) {
        // In units of fall_, a corner at 0 is tested from -2 to 3, then from 1 to 6. It gains
        // three steps a frame and covers two of them again.
        const acpCollisionData edge{corner - fall_ * 2, corner + fall_ * 3};
        corner = edge.end;
        // After the first hit no further test runs, so the global hit data stays that of the type
        // returned. The loop still goes on, because the remaining corners must move too.
        type = type != 0 ? type : test(edge);
    }
    // The tip gains two steps a frame, from -2 to 2 and then from 0 to 4. It moves even when a
    // corner has hit and its own test is skipped.
    const acpCollisionData probe{tip_ - thrust_ * 2, tip_ + thrust_ * 2};
    tip_ = probe.end;
    return type != 0 ? type : test(probe);
}

void tskPlayerShotOar::playHit(int32_t type) const {
    if (type & colli::kEnemy) {
        hvzAudio_request_add_base(kCueEnemyHit[side_]);
    }
    // The row is drawn at random and does not depend on the side. An enemy hit plays this as well
    // as the cue above.
    hvzAudio_request3d_add_base(kCueHit[_sRandom::getRandMT_U32() & 1][band_], 0, nlGetColliPos());
}
