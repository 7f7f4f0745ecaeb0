/*
 * Shows two overlays on a cut scene, the camera frame with its running clock and the hint about
 * skipping, and switches off the start lamps. Both overlays own their effect and ignore a request
 * to show what is already shown, so they may be asked for every frame. While the frame is up, each
 * update holds the players' gauges back and rewrites the clock text; taking it down releases the
 * gauges.
 */
#include "game/score/cut_scene/overlays.h"

#include "engine/runtime/system.h"
#include "game/core/arcade_system.h"
#include "game/core/game_param.h"
#include "game/core/outputs.h"
#include "game/player/player.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/game_effect_trunks.h"

#include <cstdio>

namespace {

constexpr SceneRange kFramedScenes[] = {{1, 6}, 24,       {26, 27}, {39, 41},  {43, 44},   49,
                                        53,     {65, 70}, 81,       {86, 100}, {109, 112}, 115};
// From here on stage 6 counts as step 4: scene 108 gives 3, scene 109 gives 4.
constexpr int32_t kFirstEpilogueScene = 109;
constexpr int32_t kProgressBranches = 4;

constexpr uint32_t kMinute = 60;
constexpr uint32_t kHour = 60 * kMinute;

// The number of the last branch that is shown. Stages without a case give 0, which hides all four.
int32_t progressAt(int32_t scene) {
    switch (currentStage()) {
    case kStage2:
    case kStage3:
        return 1;
    case kStage5:
        return 2;
    case kStage6:
        return scene < kFirstEpilogueScene ? 3 : 4;
    default:
        return 0;
    }
}

/// Seconds after midnight.
uint32_t clockStart(int32_t scene) {
    switch (currentStage()) {
    case kStage1:
        return 12 * kHour + 11 * kMinute;
    case kStage2:
    case kStage3:
        return 15 * kHour;
    case kStage5:
        // The clock jumps from 18:00 to 20:00 at the first night scene.
        return (scene >= kFirstNightScene ? 20 : 18) * kHour;
    case kStage6:
        return 5 * kHour;
    default:
        return 0;
    }
}

void releaseGauges(bool released) {
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->setHpGaugeBack(released);
        }
    }
}

} // namespace

bool SceneFrame::isAround(int32_t scene) {
    return isAmong(scene, kFramedScenes);
}

void SceneFrame::setWaku(int32_t scene) {
    // `postexec` asks for this every frame of a framed scene, and a new effect would start over
    // each time.
    if (frameSlot) {
        return;
    }
    frameSlot = OwnedEffect(hvzFandrell::getDataNo(kGameEffectFile), game_trunk::kSceneFrame);
    frameSlot.bindText(g_pFandrell->videoTable, g_pFandrell->videoValues);
    const int32_t progress = progressAt(scene);
    // In the epilogue the first branch is left as the trunk starts it.
    const int32_t first = progress == kProgressBranches ? 2 : 1;
    // Both directions are set: with progress 2, branches 1 and 2 are shown, 3 and 4 hidden.
    for (int32_t branch = first; branch <= kProgressBranches; ++branch) {
        frameSlot.showBranch(branch, branch <= progress);
    }
    setWakuTime(scene);
    // The frame is first drawn in the next frame, before the scene's first step that keeps the
    // gauges away: they go now, so that none is drawn over the frame.
    if (!g_bStageScorePause) {
        releaseGauges(false);
    }
}

void SceneFrame::delWaku() {
    // Called every frame outside framed scenes too, so the gauges are released only when there was
    // a frame to remove.
    if (frameSlot) {
        frameSlot.reset();
        releaseGauges(true);
    }
}

void SceneFrame::update(int32_t scene) {
    if (frameSlot) {
        releaseGauges(false);
        setWakuTime(scene);
    }
}

void SceneFrame::setWakuTime(int32_t scene) {
    const uint32_t played = _sSystem::getTime() - g_GameParam.startTime;
    const uint32_t time = clockStart(scene) + played / 1000;
    // Hours do not wrap at 24. After 125000 ms in stage 1 the time is 43860 + 125 = 43985 seconds,
    // which reads 12:13:05. The limit of three digits for the hours keeps the longest text,
    // 999:59:59, at nine characters, which with the terminator exactly fills the buffer.
    std::snprintf(tmp_waku_time, sizeof tmp_waku_time, "%02d:%02d:%02d",
                  static_cast<int>(time / kHour % 1000), static_cast<int>(time % kHour / kMinute),
                  static_cast<int>(time % kMinute));
    g_pFandrell->videoValues = {tmp_waku_ampm, tmp_waku_time};
}

void SkipPrompt::show() {
    constexpr int32_t kHomeBranch = 0;
    constexpr int32_t kExportBranch = 1;
    if (promptSlot) {
        return;
    }
    promptSlot = OwnedEffect(hvzFandrell::getDataNo(kGameEffectFile), game_trunk::kSkipPrompt);
    // Exactly one of the two branches is shown, depending on the region.
    promptSlot.showBranch(kHomeBranch, acpSystem::isHomeRegion());
    promptSlot.showBranch(kExportBranch, !acpSystem::isHomeRegion());
}

void switchStartLampsOff() {
    for (const Side side : kSides) {
        setJvsOutputStartButton(side, 0);
    }
}
