// The direction, music and multi-track sound that go with a cut scene.

#include "game/direction/direction_manager.h"
#include "game/direction/entries.h"
#include "game/score/bridge/trunk_control.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/sound/sound.h"

#include <string_view>

void hvzFDScene::DirectionRequest() const {
    const int32_t event = scene_tbl[currentScene()].direction;
    if (event != SceneRecord::kNone) {
        new_DirectionStageEvent(event);
    }
}

void hvzFDScene::BGMRequest() const {
    const char* name = scene_tbl[currentScene()].music;
    if (name == nullptr) {
        return;
    }
    const std::string_view text = name;
    if (text.starts_with("s01_j")) { // A jingle cuts in, and plays once.
        test_request_bgm(name, 0, 0, 0);
    } else if (text.starts_with("s00_")) {
        test_request_bgm(name, kFadeDefault, kFadeDefault, 0);
    } else if (text.starts_with('_')) {
        test_request_aix(name + 1);
    } else {
        test_request_bgm(name, kFadeDefault, 0, 1);
    }
}

void hvzFDScene::SERequest(bool stop) {
    if (!stop) {
        multiTrackName = "";
    }
    if (currentScene() == kNoScene || scene_tbl[currentScene()].multiTrack == SceneRecord::kNone) {
        return;
    }
    if (stop) {
        test_request_aix("");
        return;
    }
    const SceneRecord& scene = scene_tbl[currentScene()];
    multiTrackName = hvzSoundGetAIXFileName(scene.multiTrack);
    if (scene.restartsTrack) {
        test_request_aix(multiTrackName);
        multiTrackOffset = 0;
    } else {
        multiTrackOffset += endFrame; // Still that of the scene before.
    }
}

void hvzFDScene::endMultiTrack() {
    if (*multiTrackName != '\0' && test_get_playtime(multiTrackName) >= 0) {
        test_request_aix("");
    }
    multiTrackName = "";
}

void hvzFDScene::followMusic(FdkTrunk& trunk) {
    constexpr float kFramesPerSecond = 60;
    constexpr int32_t kLastFramesShown = 2;
    if (*multiTrackName == '\0' || kVerdictScenes.holds(currentScene())) {
        return;
    }
    const int32_t shown = _sMath::toInt(trunk.elapsedTime()) + multiTrackOffset;
    catchUpFrames = std::max(test_get_playtime(multiTrackName) - shown - 1, 0);
    const auto limit = static_cast<float>(endFrame - kLastFramesShown);
    // A scene held at its end, as under a stage's score, falls further behind each frame with
    // nothing left to run: only the frames that it does run are caught up.
    for (caughtUpFrames = 0;
         s_bfollow_adx && caughtUpFrames < catchUpFrames && trunk.elapsedTime() < limit;
         ++caughtUpFrames) {
        stepTrunk(trunk, trunk.status().fixedStep);
    }
    if (catchUpFrames != 0) {
        HvzDirectionManager::countupDirectionAll(static_cast<float>(catchUpFrames) /
                                                 kFramesPerSecond);
    }
}
