// The plants that the arrangement places: they sway, flinch when shot and bow under a body.

#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "content/kit/scenery/plants.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/plant_table.h"

using namespace kit;

namespace {

/// The game takes a plant's bones for one chain, and counts only those that a clip moves.
constexpr int kBones = 3;
// Each count is one more than the intervals it holds: frames 0 to 180 make 180 steps, and the last
// frame falls exactly on t = 1.
constexpr int kSwayFrames = 181;
constexpr int kShotFrames = 41;
constexpr int kCrushFrames = 91;

struct Plant {
    ArrangeNumber number;
    Mesh mesh;
    float reach;             ///< The height that the chain spans; negative for what hangs.
    float suppleness = 1;    ///< Scales every bend.
    bool swingsOnly = false; ///< It is tied at both ends, which lie on the x axis.
};

Mesh tallGrass() {
    Mesh clump = grass(17, 3, kGrass);
    for (int i = 0; i < 9; ++i) {
        const float turns = share(i, 9);
        // As 4 and 9 share no factor, `i * 4 % 9` takes each of the nine shades once, in the order
        // 0, 4, 8, 3, 7, 2, 6, 1, 5, so neighbouring leaves differ clearly.
        const Color color = mix(kLeaf, kLime, share(i * 4 % 9, 9));
        clump += leaf(i % 2 ? 19 : 15, 2.2f, color, 70, 3)
                     .turned({i % 2 ? -82.0f : -66.0f, turns * 360, 0})
                     .moved(onCircle(turns, 1.5f));
    }
    return clump.shaded();
}

Mesh reeds() {
    Mesh clump = grass(22, 5, kOlive) + grass(17, 6, kGrass).moved({3, 0, 2});
    for (int i = 0; i < 6; ++i) {
        const Vec3 foot = onCircle(share(i, 6), 2.5f);
        // The top lies further out than the foot, so the stalks lean apart. Their heights run 24,
        // 29, 34, 26.5, 31.5 and 24.
        const Vec3 top = foot * 2.6f + Vec3(0, 24 + 2.5f * float(i * 2 % 5), 0);
        const Vec3 along = (top - foot).normalized();
        // The stalk runs 7 past `top` and the brown head only 4.5, which leaves a thin tip of 2.5
        // above it.
        clump += tube({{foot, 0.35f}, {(foot + top) / 2, 0.3f}, {top + along * 7, 0}}, kLime, 3) +
                 limb(top, top + along * 4.5f, 0.85f, 0.75f, kBark, 4);
    }
    return clump;
}

/// Leaves round the top of a trunk, every other one steeper.
Mesh crown(const Mesh& blade, int count, float height, float lowPitch, float highPitch) {
    Mesh leaves;
    for (int i = 0; i < count; ++i) {
        // With an odd count the first and the last leaf, which are neighbours, both take
        // `lowPitch`; an even count alternates all the way round.
        leaves += blade.turned({i % 2 ? -highPitch : -lowPitch, 360 * share(i, count), 0});
    }
    return leaves.moved({0, height, 0});
}

Mesh banana() {
    const Mesh trunk =
        tube({{{0, -2, 0}, 2.4f}, {{0, 12, 0}, 1.8f}, {{0, 25, 0}, 1.1f}}).gradient(kOlive, kLime);
    const Mesh finger = horn({{0, 0, 0}, {0, 0.6f, 1.5f}, {0, 2.6f, 2}}, 0.6f, 0.35f, kStraw, 3, 2);
    const Mesh bunch = finger.ring(5).repeated(2, {0, 2.2f, 0}).moved({0, 16.5f, 3.6f}) +
                       limb({0, 24, 0}, {0, 20, 3.6f}, 0.4f, 0.4f, kOlive, 3);
    return trunk + bunch + crown(leaf(26, 10, kLeaf, 85), 7, 24, 45, 75);
}

Mesh lipstickPalm() {
    // Both tubes meet at half the height, but the upper one starts wider, 0.95 against 0.7, so the
    // red sheath stands out from the stem as a step.
    const auto stem = [](float height) {
        return tube({{{0, -2, 0}, 0.8f}, {{0, height * 0.5f, 0}, 0.7f}}, kMoss, 4) +
               tube({{{0, height * 0.5f, 0}, 0.95f}, {{0, height, 0}, 0.5f}}, kRust, 4) +
               crown(leaf(13, 4.5f, kGrass, 75, 3, 0.6f), 5, height, 35, 65);
    };
    return stem(25).turned({3, 0, -4}) + stem(18).turned({12, 130, 0}).moved({2, 0, -1}) +
           stem(13).turned({14, 270, 0}).moved({-2, 0, 1});
}

Mesh sugarPalm() {
    const Mesh trunk =
        tube({{{0, -2, 0}, 3.4f}, {{0, 9, 0}, 2.5f}, {{0, 18, 0}, 2.8f}, {{0, 26, 0}, 1.8f}})
            .faceted()
            .gradient(darker(kBark), kWood)
            .mottled();
    return trunk + crown(leaf(28, 8, kForestGreen, 70, 4, 0.7f), 8, 25, 30, 68);
}

/// A liana through the points, with a leaf at each of them.
Mesh liana(const std::vector<Vec3>& points) {
    Mesh mesh = horn(points, 0.55f, 0.4f, kOlive, 4, 10);
    const Path path(points);
    for (int i = 1; i <= 12; ++i) {
        // The twelve leaves are spaced evenly by length along the path, however many points it
        // has, and the last sits at its end. Turning each by another 137 degrees keeps them from
        // lining up.
        mesh += leaf(4.5f, 3, i % 3 ? kLeaf : kLime, 50, 2)
                    .turned({20, 137.0f * float(i), 0})
                    .moved(path.at(path.length() * share(i, 12)));
    }
    return mesh;
}

// `reach` sets the joints and the skin weights and need not match the mesh's height. A low
// suppleness stiffens a tall plant: at 0.15 a bend of 12 degrees becomes 1.8.
std::vector<Plant> plants() {
    return {
        {kPlaceGrass, tallGrass(), 16, 1.3f},
        {kPlaceAsh, tree(95, 7, kLeaf), 95, 0.15f},
        {kPlaceReed, reeds(), 34},
        {kPlaceBanana, banana(), 40, 0.6f},
        {kPlaceLipstickPalm, lipstickPalm(), 32, 0.9f},
        {kPlaceFern, fern(38, 4), 12, 1.1f},
        {kPlaceRope, liana({{0, 0, 0}, {-4, -6, 0}, {-10, -9, 0}, {-16, -6, 0}, {-20, 0, 0}}), -9,
         1.4f, true},
        {kPlaceVine, liana({{0, 0, 0}, {1, -9, 0.5f}, {-1, -18, -0.5f}, {0.5f, -30, 0}}), -30,
         1.2f},
        {kPlaceSugarPalm, sugarPalm(), 46, 0.45f},
    };
}

// The skeleton and the clips both take their names from here, so that each track finds its bone.
std::string boneName(int bone) {
    return "stem" + std::to_string(bone);
}

// Measured from the parent bone: a reach of 30 puts the joints at 0, 10 and 20, and the last bone
// carries the rest up to the tip.
Vec3 boneOffset(const Plant& plant, int bone) {
    return {0, bone == 0 ? 0 : plant.reach / kBones, 0};
}

std::vector<uint8_t> plantFile(const Plant& plant, const char* name) {
    Mesh skin = plant.mesh;
    for (Vertex& vertex : skin.vertices) {
        // Dividing by a negative reach makes hanging plants positive too: y = -9 of -30 gives 0.3
        // * 2 = 0.6, so stem0 takes 0.4 and stem1 0.6. What lies behind the root clamps to 0 and
        // follows stem0 alone. `reach` must not be 0.
        const float along = _sMath::clamp01(vertex.position.y / plant.reach) * (kBones - 1);
        // At the tip `along` is 2; the cap keeps `lower` at 1, so that stem2 takes the full weight
        // and no fourth bone is named.
        const int lower = std::min(_sMath::toInt(along), kBones - 2);
        const float upperShare = along - float(lower);
        vertex.influences = {{{uint8_t(lower), 1 - upperShare}, {uint8_t(lower + 1), upperShare}}};
    }
    SceneBuilder scene(name);
    std::vector<Bone> bones;
    bones.reserve(kBones);
    for (int bone = 0; bone < kBones; ++bone) {
        bones.push_back(
            {boneName(bone), bone - 1, Matrix::fromTranslation(boneOffset(plant, bone))});
    }
    bones[0].model = addModel(scene, name, {{skin, {}}}, 2);
    scene.addSkeleton(name, bones);
    return scene.bytes();
}

/// A bone's (pitch, yaw, roll) at t, which runs from 0 to 1. Each trails the one before by `lag`.
using Bend = Vec3 (*)(float t, float lag);

Vec3 sway(float t, float lag) {
    // Both swings advance by whole multiples of t, 1 and 2, so that the loop's last pose meets its
    // first.
    return {2.5f * swing(t - lag), 0, 1.5f * swing(2 * t + 0.3f - lag)};
}

Vec3 flinch(float t, float lag) {
    // The factor (1 - t) dies away to 0, so the plant is back at rest when the clip ends.
    return Vec3(12 * swing(3 * t - lag), 5 * swing(4 * t), 8 * swing(4 * t + 0.2f - lag)) * (1 - t);
}

Vec3 bow(float t, float lag) {
    // The first pulse presses the plant down by up to 26 degrees; the second, of opposite sign,
    // carries it back past upright, and later in the higher bones.
    return {26 * pulse(t, 0, 0.12f, 0.7f) - 7 * pulse(t, 0.55f, 0.75f + lag / 2, 1), 0,
            5 * swing(3 * t - lag) * (1 - t)};
}

std::vector<uint8_t> clipFile(const Plant& plant, const char* name, int frames, Bend bend) {
    ClipBuilder clip(name, frames);
    for (int bone = 0; bone < kBones; ++bone) {
        ClipBuilder::Bone& track = clip.bone(boneName(bone));
        track.translation = boneOffset(plant, bone);
        track.rotation.sample([&plant, frames, bend, bone](float frame) {
            // stem0 has no lag, stem1 0.1 and stem2 0.2. The division needs at least two frames.
            const Vec3 degrees = bend(frame / float(frames - 1), 0.1f * float(bone));
            // A plant tied at both ends keeps only the pitch, which turns about the x axis: the
            // ends lie on that axis and stay put, while yaw or roll would tear them loose.
            return _sQuaternion::fromMatrix(
                rotation((plant.swingsOnly ? Vec3(degrees.x, 0, 0) : degrees) * plant.suppleness));
        });
    }
    return clip.bytes();
}

/// Shots shake a plant and fly on, so that it never shields an enemy.
std::vector<uint8_t> hitShapeFile(const Plant& plant) {
    const Bounds bounds = plant.mesh.bounds();
    // The shape is narrower than the leaves, 0.7 of the mesh's wider side, and is widest at 0.7 of
    // its height.
    const float radius = 0.35f * std::max(bounds.size().x, bounds.size().z);
    const float height = bounds.high.y;
    const Mesh shape = lathe({{0.3f * radius, 0}, {radius, 0.7f * height}, {0, height}}, kLeaf, 6);
    return CollisionBuilder()
        .add(shape, colli::kWall | colli::kGrass | colli::kThrough)
        .objectBytes();
}

} // namespace

HVZ_RECIPE(swayingPlants) {
    using content::Bank;
    for (const Plant& plant : plants()) {
        // Every number in `plants()` needs a record in the plant table, as the result is
        // dereferenced at once.
        const SArrangeObject& record = *plantOfNumber(plant.number);
        out.add(Bank::Common, std::string("model/") + record.modelFile,
                plantFile(plant, record.skeletonName));
        const auto addClip = [&](PlantAnimation id, int frames, Bend bend) {
            const std::string file = record.animationFiles[id];
            // Drops the extension; a name without a dot is kept whole, as `rfind` then returns
            // npos.
            const std::string name = file.substr(0, file.rfind('.'));
            out.add(Bank::Common, "anim/plants/" + file,
                    clipFile(plant, name.c_str(), frames, bend));
        };
        addClip(kPlantLoop, kSwayFrames, sway);
        addClip(kPlantCrush, kCrushFrames, bow);
        // Without a collision file a plant gets neither a hit shape nor the flinch clip, so its
        // record needs file names only for the loop and crush clips.
        if (record.collisionFile) {
            addClip(kPlantShot, kShotFrames, flinch);
            out.add(Bank::Common, std::string("collision/plants/") + record.collisionFile,
                    hitShapeFile(plant));
        }
    }
}
