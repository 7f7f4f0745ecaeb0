// The flight over the sea at dawn: from the harbour, out past islets, sea stacks and a reef, to the
// open water where the butterfly's brood comes to meet the helicopter.

#include "content/data/props/prop_numbers.h"
#include "content/data/sky/skies.h"
#include "content/data/stage1/forest_layout.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/buildings.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/stage_set.h"
#include "game/collision/collision_type.h"
#include "game/core/stage_number.h"
#include "game/stage/stages/stage6/ocean_areas.h"

#include <algorithm>

namespace content {
namespace {

using namespace kit;

/// What rises out of the sea along one leg.
enum class Shore { Harbour, Islets, Stacks, Reef, Open };

/// How one leg of the flight runs. Positive turns and sways are to the left.
struct LegShape {
    float length;
    float turn;  ///< Degrees, over the middle of the leg.
    float sway;  ///< Degrees of an S-bend on top of it.
    float climb; ///< Units up, and down again, over the middle.
    Shore shore;
};

/// The legs whose scenery the others share, by their index in `ocean::kParts`.
constexpr std::array<LegShape, 7> kLegs = {{
    {760, 0, 4, 10, Shore::Harbour},
    {700, 24, 0, 0, Shore::Islets},
    {680, -18, 5, 16, Shore::Islets},
    {720, 30, 0, -10, Shore::Stacks},
    {700, -26, -4, 0, Shore::Stacks},
    {680, 12, 6, 14, Shore::Reef},
    {800, -8, 0, 0, Shore::Open},
}};

/// The leg's course: the road's way of bending, straight and level at both ends, lifted to the
/// helicopter's height over the water.
Path courseOf(const LegShape& shape) {
    constexpr float kStep = 20;
    const Path road = forest::courseOf(
        {.length = shape.length, .turn = shape.turn, .sway = shape.sway, .rise = shape.climb});
    std::vector<Vec3> points;
    for (float along = 0; along < road.length(); along += kStep) {
        points.push_back(road.at(along) + Vec3(0, ocean::kAltitude, 0));
    }
    points.push_back(road.at(road.length()) + Vec3(0, ocean::kAltitude, 0));
    return Path(points);
}

/// The next leg starts where this one ends, on the water: its course climbs to the same height.
Matrix jointOf(const Path& course) {
    const Vec3 heading = course.direction(course.length());
    Vec3 end = course.at(course.length());
    end.y = 0;
    return Matrix::rotationY(std::atan2(-heading.x, -heading.z)).withTranslation(end);
}

/// The sea's own effects, which play where they stand: spray where it breaks on the rocks, haze
/// and glints over the open water.
constexpr props::Ambient kSeaEffects[] = {
    props::Ambient::SeaSpray,    props::Ambient::SeaHaze,    props::Ambient::SeaGlints,
    props::Ambient::SeaSparkles, props::Ambient::SeaShimmer, props::Ambient::SeaFlecks,
};

class SeaBuilder {
public:
    SeaBuilder(AreaSet& area, uint32_t seed) : area_(area), random_(seed) {}

    /// A point on the water, `left` of the course where it has come `along`.
    Vec3 sea(float along, float left) const {
        Vec3 at = area_.course().beside(along, left);
        at.y = 0;
        return at;
    }

    /// The water under the flight, for shots and for whatever falls: drawn by the far ocean. Flying
    /// enemies keep to the air over it as over land.
    void water() {
        const Path& course = area_.course();
        const float length = course.length();
        constexpr float kHalfWidth = 700;
        constexpr float kOverlap = 100;
        const auto point = [&](float u, float v) {
            return sea(-kOverlap + u * (length + 2 * kOverlap), (v - 0.5f) * 2 * kHalfWidth);
        };
        const Mesh plane = surface(_sMath::toInt(length / 80) + 2, 8, point, kWater);
        area_.land(plane, colli::kWater | colli::kWaterSurface).land(plane, colli::kEnemyLand);
    }

    /// Islands of rock with a beach and palms, off both sides.
    void islets(int count) {
        Mesh near, far;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.2f, 0.8f)) * length() / float(count);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const float out = random_.between(140, 320);
            const float size = random_.between(30, 60);
            (out < 220 ? near : far) += islet(sea(along, side * out), size);
        }
        scenery(near);
        scenery(far);
    }

    /// Tall pillars of rock standing in the sea, some close by the flight.
    void stacks(int count) {
        Mesh mesh;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.2f, 0.8f)) * length() / float(count);
            const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
            const Vec3 at = sea(along, side * random_.between(90, 260));
            mesh += crag(random_.between(24, 40), random_.between(90, 150), random_.next(), kSlate,
                         kMoss)
                        .placed(at - Vec3(0, 10, 0), random_.between(0, 360));
            mesh += foam(random_.between(28, 40)).moved(at);
            seaEffect(at);
        }
        scenery(mesh);
    }

    /// A reef just under the surface, with a wreck run aground on it.
    void reef() {
        Mesh mesh;
        const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
        for (int i = 0; i < 10; ++i) {
            const float along = random_.between(60, length() - 60);
            const Vec3 at = sea(along, side * random_.between(70, 200));
            mesh += boulders(random_.between(18, 30), random_.next(), kSandstone, kTeal)
                        .placed(at - Vec3(0, 3, 0));
            mesh += foam(random_.between(14, 22)).moved(at);
        }
        const Vec3 wreckAt = sea(length() * 0.55f, side * 150);
        mesh += wreck().placed(wreckAt, random_.between(0, 360));
        seaEffect(wreckAt);
        scenery(mesh);
    }

    /// Buoys that mark the way, left and right of the flight.
    void buoys(int count) {
        Mesh mesh;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + 0.5f) * length() / float(count);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            mesh += buoy(i % 2 == 0 ? kScarlet : kLemon).moved(sea(along, side * 60));
        }
        scenery(mesh);
    }

    /// The coast that the flight leaves: cliffs on the left, a harbour with a lighthouse.
    void harbour() {
        Mesh cliffs, town;
        for (int i = 0; i < 16; ++i) {
            const float along = -120 + float(i) * 55;
            cliffs += crag(random_.between(60, 90), random_.between(50, 110), random_.next(),
                           kSandstone, kGrass)
                          .placed(sea(along, random_.between(230, 300)) - Vec3(0, 8, 0),
                                  random_.between(0, 360));
        }
        const Vec3 quay = sea(140, 170);
        town += box({70, 6, 120}, kStone).moved(quay + Vec3(0, -3, 0));
        town += jetty(90, 10, 6, 3).placed(quay + Vec3(-40, 0, 0), 90);
        for (int i = 0; i < 4; ++i) {
            town += hut(18, i % 2 == 0 ? kIvory : kSand, i % 2 == 0 ? kScarlet : kCobalt)
                        .placed(quay + Vec3(float(i) * 16 - 24, 0, 30), 90);
        }
        for (int i = 0; i < 5; ++i) {
            town +=
                palm(random_.between(30, 45), random_.next()).placed(sea(60 + float(i) * 70, 215));
        }
        town += lighthouse().moved(sea(420, 200) + Vec3(0, 20, 0));
        // The harbour's fires are lit, and the smoke of one drifts over the huts.
        area_.place(props::ambient(props::Ambient::Smoke), quay + Vec3(0, 22, 30));
        town += crag(50, 30, 7, kSandstone, kGrass).placed(sea(420, 200) - Vec3(0, 10, 0));
        scenery(cliffs);
        scenery(town);
    }

private:
    float length() const { return area_.course().length(); }

    /// The next of the sea's effects, at a point on the water.
    void seaEffect(const Vec3& at) {
        area_.place(props::ambient(kSeaEffects[effects_++ % std::size(kSeaEffects)]), at);
    }

    void scenery(const Mesh& mesh) {
        if (!mesh.vertices.empty()) {
            area_.model(mesh, {.shader = shader::kScenery});
        }
    }

    Mesh islet(const Vec3& at, float size) {
        Mesh mesh = disc(size * 1.3f, kSand, 14).moved({0, 0.6f, 0});
        mesh += crag(size, random_.between(0.4f, 1.1f) * size, random_.next(), kStone, kLeaf)
                    .moved({0, -4, 0});
        const int palms = 1 + int(random_.below(3));
        for (int i = 0; i < palms; ++i) {
            const float angle = random_.between(0, 2 * _sMath::PI);
            mesh += palm(random_.between(26, 40), random_.next())
                        .placed({std::sin(angle) * size * 0.9f, 0, std::cos(angle) * size * 0.9f});
        }
        return mesh.placed(at, random_.between(0, 360));
    }

    static Mesh foam(float radius) {
        return torus(radius, 2.5f, kSnow, 14).scaled({1, 0.2f, 1}).moved({0, 0.5f, 0});
    }

    static Mesh buoy(Color color) {
        return cylinder(2.6f, 4, color, 8).moved({0, -1, 0}) +
               cone(2, 6, color, 8).moved({0, 3, 0}) + sphere(1, kLemon, 6).moved({0, 9.5f, 0});
    }

    static Mesh wreck() {
        const Mesh hull = block({18, 10, 60}, kRust, 0.7f).shaded();
        const Mesh deck = box({16, 2, 40}, kWood).moved({0, 9, -4});
        const Mesh mast = cylinder(1, 30, kWood, 6).moved({0, 9, 8}).turned({0, 0, 18});
        return (hull + deck + mast).turned({8, 0, 20}).moved({0, -6, 0});
    }

    static Mesh lighthouse() {
        Mesh tower;
        for (int i = 0; i < 5; ++i) {
            const float r = 7 - float(i) * 0.6f;
            tower += cylinder(r, 9, i % 2 == 0 ? kSnow : kScarlet, 12).moved({0, float(i) * 9, 0});
        }
        tower += cylinder(4, 6, kLemon, 10).moved({0, 45, 0});
        tower += cone(5, 5, kScarlet, 10).moved({0, 51, 0});
        return tower;
    }

    AreaSet& area_;
    Random random_;
    size_t effects_ = 0;
};

/// The open sea round the cut scenes' stage: the far ocean, a little below their ground.
void openSeaForScenes(StageSet& stage, _sSerial::_sShapeHeader* ocean) {
    if (ocean == nullptr) {
        return;
    }
    stage.scene().addSkeleton(ocean::kOpenSea, {{.name = ocean::kOpenSea},
                                                {.name = std::string(ocean::kOpenSea) + ".sea",
                                                 .local = Matrix::fromTranslation({0, -1.5f, 0}),
                                                 .model = ocean}});
}

} // namespace

HVZ_RECIPE(oceanStage) {
    StageSet stage(kStage6);
    // The far ocean comes first in the file: the sky holder takes the first model of its name.
    _sSerial::_sShapeHeader* ocean = addFarModel(stage.scene(), kStage6);
    openSeaForScenes(stage, ocean);
    uint32_t seed = 61;
    for (size_t i = 0; i < kLegs.size(); ++i) {
        const LegShape& shape = kLegs[i];
        const Path course = courseOf(shape);
        AreaSet& area = stage.area(ocean::kParts[i], course);
        area.joinedAt(jointOf(course));
        for (size_t other = 0; other < ocean::kParts.size(); ++other) {
            if (other != i && ocean::kShapeOf[other] == i) {
                area.alsoCalled(ocean::kParts[other]);
            }
        }
        SeaBuilder sea(area, seed * 7919);
        sea.water();
        switch (shape.shore) {
        case Shore::Harbour:
            sea.harbour();
            sea.buoys(6);
            break;
        case Shore::Islets:
            sea.islets(5);
            break;
        case Shore::Stacks:
            sea.stacks(6);
            sea.islets(2);
            break;
        case Shore::Reef:
            sea.reef();
            sea.buoys(4);
            break;
        case Shore::Open:
            sea.islets(1);
            sea.buoys(2);
            break;
        }
        ++seed;
    }
    stage.addTo(out, Bank::Stage6);
}

} // namespace content
