// The forest road: a winding dirt track through dense forest, which the jeep follows from the
// landing to the gorge.

#include "content/data/props/hanging_rack.h"
#include "content/data/props/prop_numbers.h"
#include "content/data/stage1/forest_layout.h"
#include "content/data/stand_ins.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/courses.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/stage_set.h"
#include "content/kit/scenery/terrain.h"
#include "game/collision/collision_type.h"
#include "game/core/stage_number.h"
#include "game/stage/placed/arrange_code.h"

#include <string_view>

namespace content {
namespace {

using namespace kit;

/// The land beyond the ends of each course, so that neighbours overlap and no seam shows.
constexpr float kOverlap = 40;
constexpr float kRoadHalfWidth = 14;

/// The same course, run on beyond both ends.
Path overlapping(const Path& course) {
    std::vector<Vec3> points = {course.at(-kOverlap)};
    for (float d = 0; d < course.length(); d += 20) {
        points.push_back(course.at(d));
    }
    points.push_back(course.at(course.length()));
    points.push_back(course.at(course.length() + kOverlap));
    return Path(points);
}

std::vector<Contour> forestFloor() {
    return Terrain::symmetric({
        {0, 0, kSoil},
        {kRoadHalfWidth - 4, 0, kSoil},
        {kRoadHalfWidth, 0.3f, kClay},
        {kRoadHalfWidth + 6, 1.2f, kOlive, 0.5f},
        {45, 2.5f, kGrass, 1.5f},
        {90, 6, kForestGreen, 3},
        {125, 18, kMoss, 7},
        {150, 38, kForestGreen, 10},
    });
}

using props::Coins;
using props::Container;

/// What pays: each area that has breakables has one of these among them.
constexpr int32_t kCoinSources[] = {
    coinContainer(Container::WoodenBox, Coins::OneGold),
    coinContainer(Container::WoodenBox, Coins::FourBronze),
    coinContainer(Container::WoodenBox, Coins::TwoBronze),
    coinContainer(Container::Jar, Coins::TwoSilver),
    coinContainer(Container::Jar, Coins::OneOrTwoBronze),
    coinContainer(Container::RustJar, Coins::FourBronze),
};
/// What the crew left by the road: drums, wood, jars and crates of bottles.
constexpr int32_t kLeftovers[] = {
    props::kDrum,      props::kOliveDrum, props::kLeakingDrum,      props::kLog,
    props::kJar,       props::kRustJar,   props::kSandJar,          props::kBottleCrateGreen,
    props::kOliveDrum, props::kLog,       props::kBottleCrateBrown, props::kBottleCrateBlue,
};

/// How high over the ground the lianas are hung: they hang some thirty units down from there.
constexpr float kLianaHung = 60;

/// How far the leaves of a swaying plant spread out level from its stem, as its model builds them:
/// the broad leaves of the banana and the fronds of the sugar palm droop out nearly level from the
/// tops of their trunks, the lipstick palm's tufts top three leaning stems, the fern's fronds arch
/// out low over the ground and the reeds lean out from their clump.
float leavesReach(int32_t number) {
    switch (number) {
    case kPlaceFern:
        return 23;
    case kPlaceBanana:
        return 25;
    case kPlaceLipstickPalm:
        return 17;
    case kPlaceSugarPalm:
        return 27;
    case kPlaceReed:
        return 11;
    default:
        return 0;
    }
}

/// The leaves of those plants end at least so far beside the road, clear of the ride's way and of
/// the views that sweep round the ride where it stands, which come out over the verges.
constexpr float kLeavesAside = 14;

/// Where a thing of the forest stands: `left` beside the road, on the ground.
struct Spot {
    float along;
    float left;
};

class ForestBuilder {
public:
    ForestBuilder(AreaSet& area, const Terrain& land, float clearing, uint32_t seed)
        : area_(area), land_(land), clearing_(clearing), random_(seed) {}

    /// A wall of giants, palms and bamboo close to the road, thinning into the backdrop.
    void trees(float density) {
        const float length = land_.path().length() - 2 * kOverlap;
        Mesh near, far;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(0, 20); along < length;
                 along += random_.between(26, 40) / density) {
                const float left = side * random_.between(clearing_ + 4, clearing_ + 28);
                near += nearTree().placed(spot({along, left}), random_.between(0, 360));
                if (random_.chance(0.7f)) {
                    const float further = side * random_.between(clearing_ + 40, 140);
                    far += distantTree(random_.between(90, 150), random_.next(),
                                       random_.pick({kForestGreen, kLeaf, kOlive}))
                               .placed(spot({along + random_.spread(15), further}));
                }
                if (random_.chance(0.5f)) {
                    far +=
                        foliage({random_.between(30, 50), random_.between(25, 40),
                                 random_.between(30, 50)},
                                random_.pick({kForestGreen, kMoss, kLeaf}), random_.next())
                            .moved(spot({along, side * random_.between(90, 150)}) + Vec3(0, 20, 0));
                }
            }
        }
        area_.model(near, {.shader = shader::kScenery});
        area_.model(far, {.shader = shader::kScenery});
    }

    /// Ferns, broad leaves, bushes and stones along the verges, merged into the scenery.
    void undergrowth() {
        const float length = land_.path().length() - 2 * kOverlap;
        Mesh mesh;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(0, 10); along < length;
                 along += random_.between(14, 24)) {
                const float left = side * random_.between(kRoadHalfWidth + 5, clearing_ + 6);
                const Vec3 at = spot({along, left});
                switch (random_.below(6)) {
                case 0:
                    mesh += fern(random_.between(10, 16), random_.next()).placed(at);
                    break;
                case 1:
                    mesh += broadLeaves(random_.between(12, 20), random_.next()).placed(at);
                    break;
                case 2:
                    mesh += bush(random_.between(12, 18), random_.next(), kLeaf,
                                 random_.chance(0.4f) ? kPink : Color{})
                                .placed(at);
                    break;
                case 3:
                    mesh += boulders(random_.between(8, 14), random_.next()).placed(at);
                    break;
                case 4:
                    mesh += flower(random_.between(5, 8), random_.pick({kPink, kLemon, kOrange}))
                                .placed(at);
                    break;
                default:
                    mesh += grass(random_.between(6, 10), random_.next()).placed(at);
                    break;
                }
            }
        }
        area_.model(mesh, {.shader = shader::kScenery});
    }

    /// Plants that sway when shot, near enough to be hit: at most a few a side.
    void swayingPlants(int count) {
        const float length = land_.path().length() - 2 * kOverlap;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.2f, 0.8f)) * length / float(count);
            const float side = i % 2 == 0 || hasJeepLane() ? 1.0f : -1.0f;
            const int32_t number = random_.pick(
                {kPlaceBanana, kPlaceLipstickPalm, kPlaceSugarPalm, kPlaceFern, kPlaceReed});
            const float left =
                leavesReach(number) + kLeavesAside + random_.between(kRoadHalfWidth + 6, 30);
            area_.place(number, spot({along, side * left}), random_.between(0, 360));
        }
        // Lianas hang from the branches over the verges, their lowest leaves well above the eyes
        // of the players and of the views that sweep round their ride.
        const int lianas = count / 2;
        for (int i = 0; i < lianas; ++i) {
            const float along = (float(i) + 0.5f) * length / float(lianas);
            const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
            area_.place(kPlaceVine,
                        spot({along, side * random_.between(18, 28)}) + Vec3(0, kLianaHung, 0),
                        random_.between(0, 360));
        }
    }

    /// Things left by the road that break when shot: one that holds coins, and drums, stacks of
    /// wood, jars and crates of bottles.
    void props(int count) {
        const float length = land_.path().length() - 2 * kOverlap;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.3f, 0.7f)) * length / float(count);
            const float side = hasJeepLane() || random_.chance(0.5f) ? 1.0f : -1.0f;
            const int32_t number = i == count / 2 ? props::oneOf(random_, kCoinSources)
                                                  : props::oneOf(random_, kLeftovers);
            area_.place(number, spot({along, side * random_.between(kRoadHalfWidth + 4, 24)}),
                        random_.between(0, 360));
        }
    }

    /// The crew's provisions, hung up to keep from the insects, and the smoke of their fire.
    void camp(float along, float left) {
        const float side = left > 0 ? 1.0f : -1.0f;
        props::hangingRack(area_, spot({along, left}), 90 + random_.spread(10),
                           {props::kGarlicString, props::kSausageString, props::kRedSausageString});
        area_.place(props::ambient(props::Ambient::Smoke), spot({along + 20, left + side * 8}));
    }

    /// Rain still drips from the crowns over the road.
    void drips(int count) {
        const float length = land_.path().length() - 2 * kOverlap;
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + 0.5f) * length / float(count);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            area_.place(props::ambient(props::Ambient::WaterDrops),
                        spot({along, side * random_.between(kRoadHalfWidth + 2, 22)}) +
                            Vec3(0, 34, 0));
        }
    }

    Vec3 spot(const Spot& where) const { return land_.at(where.along + kOverlap, where.left); }

private:
    /// The crew's jeep drives on the right of the road here, so nothing stands in its way.
    bool hasJeepLane() const { return clearing_ > forest::kClearing; }

    Mesh nearTree() { return kit::nearTree(random_, 110, 170); }

    AreaSet& area_;
    const Terrain& land_;
    float clearing_;
    Random random_;
};

/// The points where enemies come out of the forest, facing the road, and those from which they
/// drop out of the canopy.
void enemyPoints(AreaSet& area, const ForestBuilder& forest, const Path& course) {
    const float length = course.length();
    int label = 1;
    for (float percent : {20.0f, 45.0f, 70.0f, 95.0f}) {
        const float along = length * percent / 100;
        for (const float side : {1.0f, -1.0f}) {
            for (const float out : {26.0f, 44.0f}) {
                const Vec3 at = forest.spot({along + out * 0.5f, side * out});
                char name[32];
                std::snprintf(name, sizeof name, "nrm__forest%02d", label++);
                area.point(name, facing(at, course.at(along)));
            }
        }
        // Low under the crowns, so that a camera that follows the flies down still sees the road.
        const Vec3 canopy = course.at(along + 60) + Vec3(0, 30, 0);
        char name[32];
        std::snprintf(name, sizeof name, "nrm__canopy%02d", label++);
        area.point(name, facing(canopy, course.at(along)));
    }
}

/// Where the road ends: the edge of a gorge, with cliffs beyond it and the valley floor far below.
void gorge(AreaSet& area, const Path& course) {
    const float end = course.length();
    const auto beyond = [&](float distance, float left, float up) {
        return course.beside(end + distance, left, up);
    };
    Random random(41);
    Mesh rocks;
    for (int i = 0; i < 14; ++i) {
        const float across = -260 + 40 * float(i) + random.spread(12);
        rocks +=
            crag(random.between(50, 90), random.between(120, 260), random.next())
                .placed(beyond(random.between(230, 320), across, -120), random.between(0, 360));
    }
    for (const float side : {1.0f, -1.0f}) {
        for (int i = 0; i < 5; ++i) {
            rocks +=
                crag(random.between(40, 60), random.between(90, 140), random.next())
                    .placed(beyond(random.between(60, 160), side * random.between(120, 220), -60),
                            random.between(0, 360));
        }
    }
    Mesh edge =
        boulders(22, 5).placed(beyond(34, 10, 0)) + boulders(18, 6).placed(beyond(30, -14, 0));
    const Vec3 floorCentre = beyond(250, 0, -150);
    const Mesh floor =
        heightField(
            900, 12, [](float x, float z) { return 8 * std::sin(x / 60) * std::cos(z / 70); },
            kForestGreen)
            .moved(floorCentre);
    area.model(rocks + edge, {.shader = shader::kScenery});
    area.model(floor, {.shader = shader::kScenery});
    // Far beyond the crags the forest goes on, in the picture that stands in for the road's far
    // areas: it shares that picture's image.
    const Vec3 ahead = course.direction(end);
    const Mesh farSide = Mesh::quad(1800, 300).placed(
        beyond(900, 0, -10), std::atan2(-ahead.x, -ahead.z) * 180 / _sMath::PI);
    area.model(farSide, {.texture = standInPicture(kStage1), .shader = shader::kScenery});
}

} // namespace

HVZ_RECIPE(forestStage) {
    StageSet stage(kStage1);
    uint32_t seed = 11;
    for (size_t index = 0; index < forest::kShapes.size(); ++index) {
        const forest::AreaShape& shape = forest::kShapes[index];
        const Path course = forest::courseOf(shape);
        AreaSet& area = stage.area(shape.part, course);
        for (const char* alias : shape.aliases) {
            if (alias) {
                area.alsoCalled(alias);
            }
        }
        const Terrain land(overlapping(course), forestFloor(), 25, seed);
        const Mesh ground = land.mesh();
        area.model(ground, {.shader = shader::kGround}).land(ground, colli::kLand | colli::kSoil);
        ForestBuilder forest(area, land, shape.clearing, seed * 7919);
        forest.trees(shape.density);
        forest.undergrowth();
        forest.swayingPlants(6);
        if (index >= forest::kCargoFirst && index <= forest::kCargoLast) {
            forest.camp(shape.length * 0.4f, 30);
        } else {
            forest.props(3);
        }
        if (index == 0) {
            forest.camp(150, -32);
        }
        if (index % 3 == 1) {
            forest.drips(2);
        }
        enemyPoints(area, forest, course);
        if (std::string_view(shape.part) == forest::kLastStretch) {
            gorge(area, course);
        }
        ++seed;
    }
    stage.addTo(out, Bank::Stage1);
}

} // namespace content
