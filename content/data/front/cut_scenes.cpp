// The cut scenes: for every scene of the table a trunk in its stage's scene file, which moves the
// scene camera over the place of the ride in one of a few ways and marks its moments with light
// and dust. A scene ends after its frames; those that show the staff roll last
// as long as it.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/motion/clips.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"

#include <cmath>
#include <map>
#include <string>

using namespace kit;

namespace {

/// How a scene looks at the ride's place, by t from 0 to 1.
enum class Pattern { Orbit, Approach, Rise, Sweep };

Shot shotOf(Pattern pattern, float t, float seed) {
    const float around = seed * 1.7f;
    switch (pattern) {
    case Pattern::Orbit: {
        const float angle = around + t * 1.2f;
        return {{40 * std::sin(angle), 14, 40 * std::cos(angle)}, {0, 6, 0}};
    }
    case Pattern::Approach:
        return {{10 * std::sin(around), 8 + 6 * (1 - t), 70 - 40 * t}, {0, 5, -20}, 40};
    case Pattern::Rise:
        return {{-20, 4 + 30 * t, 30}, {0, 8, -10}};
    case Pattern::Sweep:
        return {{-50 + 100 * t, 12, 45}, {-10 + 20 * t, 4, -30}, 50};
    }
    return {};
}

int framesOf(int32_t scene, const SceneRecord& record) {
    if (kStaffRollScenes.holds(scene)) {
        return kStaffRollFrames;
    }
    if (record.trunkNo == 0) {
        return 150; // a stage's title
    }
    return kVerdictScenes.holds(scene) ? 240 : 90 + 10 * (scene % 4);
}

void addScene(fx::EffectFile& file, int32_t scene, const SceneRecord& record) {
    const int frames = framesOf(scene, record);
    const auto pattern = static_cast<Pattern>(scene % 4);
    const float seed = static_cast<float>(scene);
    fx::Layer shots = file.world(static_cast<uint32_t>(record.trunkNo), frames);
    shots.camera(
        cameraClip(record.name, frames, [=](float t) { return shotOf(pattern, t, seed); }));
    // A few moments that the scene marks.
    fx::Layer marks = shots.branch(5);
    marks.flash(12, kIvory, 10).at({0, 8, -10});
    marks.puff(10, kSand, 40).at({6, 0, -6});
    marks.sparks(6, kLemon, 10, false).at({-4, 6, -8}).during(frames / 2, 20);
    // The branches that the player and the boards start or put to sleep.
    for (int32_t branch = 1; branch <= 4; ++branch) {
        shots.branch(branch);
    }
}

} // namespace

HVZ_RECIPE(cutScenes) {
    std::map<int32_t, fx::EffectFile> files;
    std::map<std::pair<int32_t, int32_t>, bool> made;
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        const SceneRecord& record = scene_tbl[static_cast<size_t>(scene)];
        const char* name = sceneFileOf(record.stage);
        if (name == nullptr || made[{record.stage, record.trunkNo}]) {
            continue;
        }
        made[{record.stage, record.trunkNo}] = true;
        std::string stem = name;
        stem.resize(stem.size() - std::string(".fdr").size());
        auto file = files.try_emplace(record.stage, stem);
        addScene(file.first->second, scene, record);
    }
    for (const auto& [stage, file] : files) {
        file.addTo(out, content::Bank::Common);
    }
}
