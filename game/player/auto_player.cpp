/*
 * Works one player's sight, trigger and start button, a frame at a time. run() clears the buttons,
 * has chooseAim() look for an enemy, a prop or a prompt, and moves the sight towards the point
 * found, or else towards the last roaming place. The burst and aiming counters carry over between
 * frames and give fire and aim their pauses. Roaming and prompts share one timer and one goal, so
 * each starts from what the other left.
 */
#include "game/player/auto_player.h"

#include "engine/math/random.h"
#include "game/core/game_param.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/player/auto_targets.h"
#include "game/player/camera/camera.h"

#include <algorithm>

namespace {

/// A random number of frames.
struct Span {
    int32_t least;
    int32_t spread;

    // The spread is exclusive and must not be 0: {30, 150} gives 30 to 179.
    int32_t draw() const { return least + int32_t(_sRandom::getRandMT_U32() % uint32_t(spread)); }
};

constexpr Span kBurst{30, 150};
constexpr Span kBurstPause{5, 55};
constexpr Span kAiming{40, 80};
constexpr Span kAimingPause{10, 30};
constexpr Span kRoaming{10, 50};
constexpr Span kPointing{5, 15};
constexpr Span kRapidPresses{5, 10}; ///< Spread further by the prompts' time rate.
constexpr Span kTimedPresses{20, 10};

// Pixels.
constexpr _sVector2d kSightSpeed{10, 7};
constexpr float kAimMargin = 32;
constexpr float kRoamMargin = 50;
// Less than kAimMargin, so that a shaken goal stays on the screen: 32 - 30 leaves 2 pixels.
constexpr float kTremor = 30;
constexpr _sVector2d kPromptDirections[] = {{0, 384}, {1360, 384}, {680, 0}};

/// Steps a counter that alternates between a phase and a pause; true during the phase.
bool alternate(int32_t& counter, const Span& phase, const Span& pause) {
    // A pause of 10 gives ten false calls, the last of which draws the next phase. A counter that
    // starts at 0 steps to 1, so its first phase is a single call.
    if (counter <= 0) {
        if (++counter == 0) {
            counter = phase.draw();
        }
        return false;
    }
    if (--counter == 0) {
        counter = -pause.draw();
    }
    return true;
}

bool isSequenceRunning() {
    return g_pActionSequence && !g_pActionSequence->ready;
}

_sVector2d withinMargin(const _sVector2d& point) {
    const _sVector2d size = windowSize();
    return {std::clamp(point.x, kAimMargin, size.x - kAimMargin),
            std::clamp(point.y, kAimMargin, size.y - kAimMargin)};
}

_sVector2d onScreen(const _sVector3d& position) {
    _sVector3d projected;
    EnemyView::getProject(&projected, &position);
    return {projected.x, projected.y};
}

} // namespace

AutoPlayer::Controls AutoPlayer::run(int32_t side, bool mayShoot, _sVector2d& sight) {
    controls_ = {};
    bool inPrompt = false;
    std::optional<_sVector2d> target = chooseAim(side, inPrompt);
    if (target) {
        target->x += _sRandom::range(-kTremor, kTremor);
        target->y += _sRandom::range(-kTremor, kTremor);
    } else if (!inPrompt && mayShoot && gEnemyManager_isNoEnemy()) {
        roam();
    }
    const _sVector2d goal = target.value_or(roamTarget_);
    const _sVector2d speed = inPrompt ? windowSize() / 2 : kSightSpeed;
    sight = {_sMath::approach(sight.x, goal.x, speed.x),
             _sMath::approach(sight.y, goal.y, speed.y)};
    return controls_;
}

// A target at the rim of the screen gets one second look, which also steps the counters again.
std::optional<_sVector2d> AutoPlayer::chooseAim(int32_t side, bool& inPrompt) {
    const bool hasEnemies = !gEnemyManager_isNoEnemy();
    if (hasEnemies) {
        stepBurst();
    }
    EnemyScan scan;
    for (bool isRetry : {false, true}) {
        std::optional<_sVector3d> target;
        if (hasEnemies) {
            // The second look settles for any nearer enemy in view on the player's side, unless
            // the first look had already moved on from its first pick.
            scan = scanEnemies(side, isRetry && !scan.hasReplaced);
            target = scan.target;
        }
        if (!isRetry || hasEnemies || !isSequenceRunning()) {
            const std::optional<_sVector3d> prop = scanProps();
            target = prop ? prop : target;
        }
        if (target) {
            // With enemies about, this is the second step in the frame, or the third after a
            // second look, so bursts and pauses run faster while there is a target. The last step
            // decides the trigger.
            stepBurst();
        }
        // Comes before the break so that a prompt is answered without a target too. The aiming
        // counter is tested ahead of the target for the same reason: it steps either way.
        inPrompt = answerPrompt();
        if (!alternate(aimPhase_, kAiming, kAimingPause) || !target) {
            break;
        }
        const _sVector2d point = onScreen(*target);
        // A point at x = 20 would be clamped to 32, so the first look turns it down; the second
        // accepts the clamped point.
        if (isRetry || withinMargin(point) == point) {
            return withinMargin(point);
        }
    }
    return std::nullopt;
}

void AutoPlayer::stepBurst() {
    controls_.trigger = alternate(burst_, kBurst, kBurstPause);
}

bool AutoPlayer::answerPrompt() {
    if (!isSequenceRunning() || g_pActionSequence->checkState != kPhaseAnswer) {
        return false;
    }
    if (!tick()) {
        return true;
    }
    switch (g_pActionSequence->checkKind) {
    case kCheckDirection:
        // Drawn at random, whatever direction is asked for, so the answer can be wrong.
        roamTarget_ = kPromptDirections[_sRandom::getRandMT_U32() % std::size(kPromptDirections)];
        timer_ = -kPointing.draw();
        break;
    case kCheckRapid: {
        const int32_t stretch = _sMath::toInt(g_GameParam.getActionTimeRate());
        // With a stretch of 3, the wait is 5 to 17 ticks instead of 5 to 14.
        timer_ = -Span{kRapidPresses.least, kRapidPresses.spread + stretch}.draw();
        controls_.start = true;
        break;
    }
    case kCheckTiming:
        timer_ = -kTimedPresses.draw();
        controls_.start = true;
        break;
    }
    return true;
}

void AutoPlayer::roam() {
    if (tick()) {
        timer_ = -kRoaming.draw();
        roamTarget_.x = _sRandom::range(kRoamMargin, windowSize().x - kRoamMargin);
        roamTarget_.y = _sRandom::range(kRoamMargin, windowSize().y - kRoamMargin);
    }
    controls_.trigger = true;
}
