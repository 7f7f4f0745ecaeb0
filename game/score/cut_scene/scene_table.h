#pragma once

#include "game/core/stage_number.h"
#include "game/score/cut_scene_player.h"

#include <span>

/// Stands for a stage in the scenes that go with the compatibility verdict.
inline constexpr int32_t kVerdictStage = 7;

/// Scene numbers from `first` to `last`.
struct SceneRange {
    constexpr SceneRange(int32_t only) : SceneRange(only, only) {}
    constexpr SceneRange(int32_t first, int32_t last) : first(first), last(last) {}
    constexpr bool holds(int32_t scene) const { return scene >= first && scene <= last; }

    int32_t first;
    int32_t last;
};

constexpr bool isAmong(int32_t scene, std::span<const SceneRange> ranges) {
    for (const SceneRange& range : ranges) {
        if (range.holds(scene)) {
            return true;
        }
    }
    return false;
}

inline constexpr SceneRange kAllScenes{0, hvzFDScene::kSceneCount - 1};
inline constexpr SceneRange kVerdictScenes{116, 127};
/// In these the branch with the travellers waits for the compatibility board to start it.
inline constexpr int32_t kVerdictCastBranch = 2;
inline constexpr SceneRange kStaffRollScenes{113, 114};
/// The fifth stage's scenes from this one on play at night.
inline constexpr int32_t kFirstNightScene = 87;

/// The scenes with which a stage begins, and which the players can skip. The first three stages
/// open on their titles.
struct Opening {
    int32_t stage;
    SceneRange scenes;
};

inline constexpr Opening kOpenings[] = {{kStage1, {0, 6}},
                                        {kStage2, {25, 26}},
                                        {kStage3, {42, 43}},
                                        {kStage5, 70},
                                        {kStage6, {99, 100}}};

struct SceneRecord {
    static constexpr int32_t kNone = -1;

    const char* name;
    int32_t stage; ///< Whose scene file holds it.
    int32_t trunkNo;
    int32_t lightStart; ///< These three are `LightSet`s.
    int32_t lightEnd;   ///< Only when no scene follows.
    int32_t lightSkip;
    int32_t direction; ///< The entry of the direction script that runs with it.
    int32_t multiTrack;
    bool restartsTrack; ///< Otherwise it goes on with that of the scene before.
    const char* music;  ///< Null leaves the music alone.
};

extern const std::array<SceneRecord, hvzFDScene::kSceneCount> scene_tbl;

/// Null for a stage without scenes.
const char* sceneFileOf(int32_t stage);

/// A piece of the stage's scenery that stands behind a scene.
struct BackdropPart {
    const char* name = nullptr; ///< Is in the names of its skeletons.
    bool castsShadows = true;
};

inline constexpr int32_t kMaxBackdropParts = 9;

/// Part `i` stands where leaf `i` of this branch of the scene does.
inline constexpr int32_t kBackdropBranch = 1;

std::span<const BackdropPart> backdropPartsOf(int32_t scene);
