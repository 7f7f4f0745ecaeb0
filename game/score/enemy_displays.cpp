/*
 * Drives an enemy's life meter and sight as effects of the shared game file. For each display an
 * `init` starts the effects and stores their slot numbers in the owner's record, a `calc` places
 * and evaluates them every frame from the values the owner has filled in, and a `del` gives the
 * slots back. Bars, ring and timer are started with `MOVE_MANUAL`, so they rely on `calc` for
 * their matrix and their `ServerExec`; the meter's frame is left to the bridge.
 */
#include "game/score/enemy_displays.h"

#include "engine/runtime/system.h"
#include "game/core/console.h"
#include "game/core/math_util.h"
#include "game/direction/action_sequence.h"
#include "game/score/bridge/trunk_control.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/game_effect_trunks.h"

#include <utility>

namespace {

using namespace game_trunk;

void setVisible(int32_t slot, bool visible) {
    if (SEffectSlot* effect = effectSlot(slot)) {
        effect->visible = visible;
    }
}

void showSight(const SightDisplay& sight, bool visible) {
    setVisible(sight.ringSlot, visible);
    setVisible(sight.timerSlot, visible);
}

// Scales the bar along x and then moves it to its left end: 30 of 120 life gives a length of 0.25.
// A `maxLife` of 0 gives length 0 instead of a division by zero.
void stretchBar(int32_t slot, float life, float maxLife) {
    if (const SEffectSlot* bar = effectSlot(slot)) {
        const float length = maxLife != 0 ? life / maxLife : 0;
        placeTrunk(
            *bar->trunk,
            _sMatrix34::fromScale({length, 1, 1}).withTranslation({kLifeBarLeft, kLifeBarY, 0}));
        bar->trunk->ServerExec(1);
    }
}

/// The ring's branch; 0 for none.
int32_t ringStep(const SightDisplay& sight) {
    // Types other than the gauge show the first branch all the time.
    if (sight.type != SightDisplay::kTypeGauge) {
        return 1;
    }
    const float fifth = sight.valueMax / kSightRingSteps;
    // With a `valueMax` of 100 a fifth is 20, so 45 passes over 20 and 40 and stops at 60, which
    // is step 3. At 0 or below the loop never starts and no branch is shown.
    for (int32_t step = 1; step <= kSightRingSteps && sight.value > 0; ++step) {
        if (sight.value <= fifth * static_cast<float>(step)) {
            return step;
        }
    }
    return 0;
}

void calcRing(FdkTrunk& ring, const SightDisplay& sight, const _sMatrix34& matrix) {
    const int32_t shown = ringStep(sight);
    // Switches every branch on each call, so the one shown before goes out when the step changes.
    for (int32_t step = 1; step <= kSightRingSteps; ++step) {
        showTrunkBranch(ring, step, step == shown);
    }
    placeTrunk(ring, matrix);
    tintTrunk(ring, sight.color);
    ring.ServerExec(1);
}

void calcTimer(FdkTrunk& timer, float percent, const _sMatrix34& matrix) {
    placeTrunk(timer, matrix);
    // The timer's own elapsed time is the record of how far the ring has come. At 40 percent the
    // goal is frame 39, so a ring at frame 37 takes two steps; if the percentage falls, the loop
    // does not run and the ring stays where it is.
    const int32_t goal = _sMath::toInt(std::min<float>(percent, kSightTimerFrames) - 1);
    for (int32_t frame = _sMath::toInt(timer.elapsedTime()); frame < goal; ++frame) {
        stepTrunk(timer);
    }
    // A step of 0 evaluates the ring without advancing it, since the loop above has already
    // brought it to its frame.
    timer.ServerExec(0);
}

/// A sight's slot that somebody else has freed is reported, and left alone.
bool isLost(const SEffectSlot& effect, const char* message) {
    if (effect.dataNo == 0) {
        g_dbgConsole.errPrintf("%s", message);
    }
    return effect.dataNo == 0;
}

constexpr char kRingLost[] = "sight type=0\n";
constexpr char kTimerLost[] = "sight timer type=0\n";

} // namespace

void hvzFandrell::initEnemyLifeMeter(LifeMeterDisplay* meter) {
    const int32_t data = getDataNo(kGameEffectFile);
    meter->barSlot = set(data, MOVE_MANUAL, kLifeBar);
    meter->trailSlot = set(data, MOVE_MANUAL, kLifeTrail);
    meter->frameSlot = set(data, MOVE_NONE, kLifeFrame);
}

void hvzFandrell::showMeter(const LifeMeterDisplay& meter, bool visible) {
    for (const int32_t slot : {meter.barSlot, meter.trailSlot, meter.frameSlot}) {
        setVisible(slot, visible);
    }
}

// Hides the meter under the instruction panel and during cut scenes, but goes on stretching both
// bars, so that their lengths are current when it shows again.
void hvzFandrell::calcEnemyLifeMeter(LifeMeterDisplay* meter) {
    const bool underPanel = g_pActionSequence && g_pActionSequence->instructionShown;
    showMeter(*meter, meter->dispSwitch && !underPanel && !isCutScenePlaying());
    stretchBar(meter->barSlot, meter->life, meter->maxLife);
    stretchBar(meter->trailSlot, meter->trailingLife, meter->maxLife);
}

// Applies the owner's switch at once. The panel and cut scenes are not looked at here; the next
// `calcEnemyLifeMeter` takes them into account again.
void hvzFandrell::switchEnemyLifeMeter(LifeMeterDisplay* meter) {
    showMeter(*meter, meter->dispSwitch);
}

void hvzFandrell::delEnemyLifeMeter(LifeMeterDisplay* meter) {
    for (int32_t* slot : {&meter->barSlot, &meter->trailSlot, &meter->frameSlot}) {
        // The number is cleared as it is handed over, so a second call passes only `kNoEffect`.
        del(std::exchange(*slot, kNoEffect));
    }
}

void hvzFandrell::initSight(SightDisplay* sight) {
    const int32_t data = getDataNo(kGameEffectFile);
    sight->ringSlot = set(data, MOVE_MANUAL, kSightRing);
    sight->timerSlot = set(data, MOVE_MANUAL, kSightTimer);
    sight->effectPos = {};
    sight->effectScale = 0;
    // Stays hidden until `calcSight` has a position for it.
    showSight(*sight, false);
}

void hvzFandrell::calcSight(SightDisplay* sight, float size, float percent) {
    // A negative depth means that the target is behind the camera. The ring and timer are then
    // hidden and not updated; the timer catches up in its loop once the sight is visible again.
    const bool isBehind = sight->screenPos.z < 0;
    showSight(*sight, sight->on && !isBehind);
    if (!sight->on || isBehind) {
        return;
    }
    const _sVector3d& position = sight->effectPos =
        screenToEffect(sight->screenPos.x, sight->screenPos.y);
    // A `size` of 44.16 pixels gives a scale of 0.5. Position and scale are also written back for
    // the owner to read.
    const float scale = sight->effectScale = size / SightDisplay::kNaturalSize;
    for (const float value : {position.x, position.y, position.z, scale}) {
        FloatValueIsNaN(value); // Only to have it reported.
    }
    const _sMatrix34 matrix = _sMatrix34::fromScale(scale).withTranslation(position);

    if (const SEffectSlot* ring = slotAt(sight->ringSlot)) {
        if (isLost(*ring, kRingLost)) {
            return;
        }
        calcRing(*ring->trunk, *sight, matrix);
    }
    if (const SEffectSlot* timer = slotAt(sight->timerSlot)) {
        calcTimer(*timer->trunk, percent, matrix);
    }
}

void hvzFandrell::delSight(SightDisplay* sight) {
    const auto release = [this](int32_t& slot, const char* message) {
        if (slotAt(slot) && !isLost(*slotAt(slot), message)) {
            del(std::exchange(slot, kNoEffect));
        }
    };
    release(sight->ringSlot, kRingLost);
    release(sight->timerSlot, kTimerLost);
}

// In a window of 1280 by 720 the top left corner (0, 0) becomes (-640, 360).
_sVector3d screenToEffect(float x, float y) {
    return {x - static_cast<float>(_sSystem::ulWindowSizeX) / 2,
            static_cast<float>(_sSystem::ulWindowSizeY) / 2 - y, 0};
}
