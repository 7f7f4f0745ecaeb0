// The pictures of the scenery beyond what is drawn, on the quads that stand in for it where the
// way runs on out of sight: the forest road and the park.

#include "game/stage/stages/stand_ins.h"

#include "content/data/stand_ins.h"
#include "content/generator/recipe.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "game/core/stage_number.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "game/stage/stages/stage5/park_areas.h"

#include <cmath>
#include <span>

using namespace kit;
using content::Bank;

namespace {

/// What the far scenery looks like: two lines of crowns against the sky, the near one darker, and
/// the way running on between its verges.
struct Skyline {
    Color near;
    Color far;
    Color verge;
    Color way;
    float wayWidth; ///< Of the width it is painted for, where it meets its lower edge.
    uint32_t seed;
    /// How many times as wide as the quad it is painted for the quad is that it is drawn on: the
    /// crowns run on to either side of the middle, as many again for each width, and the way keeps
    /// its width.
    float widths = 1;
};

/// Texels across the width that a picture is painted for, and up it.
constexpr int kWidth = 128;
constexpr int kHeight = 64;
/// The way's level on the quad, from its top.
constexpr float kHorizon = stand_in::kHeight / (stand_in::kHeight + stand_in::kBelow);

/// `u` across the width that the picture is painted for, 0.5 in the middle; `v` down it.
Color paint(const Skyline& sky, float u, float v) {
    if (v > kHorizon) {
        const float depth = (v - kHorizon) / (1 - kHorizon);
        const bool onTheWay = std::abs(u - 0.5f) < sky.wayWidth * (0.15f + 0.85f * depth) / 2;
        return onTheWay ? sky.way : mix(sky.verge, sky.near, 0.3f * (1 - depth));
    }
    const float farTop = 0.38f + 0.12f * fractalNoise({u * 7, 0.5f, 0}, sky.seed);
    const float nearTop = 0.55f + 0.14f * fractalNoise({u * 13, 1.5f, 0}, sky.seed + 1);
    if (v > nearTop) {
        return mix(sky.near, darker(sky.near), (v - nearTop) / (kHorizon - nearTop));
    }
    if (v > farTop) {
        return sky.far;
    }
    return Color::zero;
}

Image picture(const Skyline& sky, bool lookingBack) {
    const int width = int(std::lround(kWidth * sky.widths));
    return Image::generate(width, kHeight, [&](int x, int y) {
        const float across = (float(x) + 0.5f) / float(width);
        const float u = ((lookingBack ? 1 - across : across) - 0.5f) * sky.widths + 0.5f;
        return paint(sky, u, (float(y) + 0.5f) / kHeight);
    });
}

/// Both pictures of every part of a stage, in its level-of-detail file.
Skyline skylineOf(int32_t stage);

/// Both pictures of every part of a stage, in its level-of-detail file. Those ahead name the
/// picture's file, as `standInPicture` does.
void addStandIns(content::Output& out, Bank bank, const std::string& path,
                 std::span<const char* const> parts, int32_t stage) {
    SceneBuilder scene(path.substr(path.rfind('/') + 1));
    const Picture ahead = content::standInPicture(stage);
    const Image behind = picture(skylineOf(stage), true);
    for (const char* part : parts) {
        _sSerial::_sTexture* texture = scene.addTexture(stand_in::entryPicture(part), *ahead.image);
        texture->fileName.set(ahead.fileName.c_str());
        texture->textureImage->setFileName(ahead.fileName.c_str());
        scene.addTexture(stand_in::exitPicture(part), behind);
    }
    out.add(bank, path, scene.bytes());
}

Skyline skylineOf(int32_t stage) {
    switch (stage) {
    case kStage1:
        return {mix(kForestGreen, kInk, 0.2f), mix(kMoss, kSky, 0.35f), kOlive, kSoil, 0.1f, 3};
    default:
        return {mix(kForestGreen, kInk, 0.25f),
                mix(kOlive, kSky, 0.35f),
                kGrass,
                kClay,
                0.12f,
                7,
                park::kStandInsWidened / park::kStandInsPaintedFor};
    }
}

} // namespace

Picture content::standInPicture(int32_t stage) {
    Picture far("st" + std::to_string(stage) + "_far", picture(skylineOf(stage), false));
    far.fileName = far.name + ".dds";
    return far;
}

HVZ_RECIPE(standIns) {
    addStandIns(out, Bank::Stage1, "model/field/stage1/dds_stage01.zfo", forest::kParts, kStage1);
    addStandIns(out, Bank::Stage5, "model/field/stage5/dds_stage05.zfo", park::kParts, kStage5);
}
