// The park: a village of huts and stilt houses where the players land, the overgrown park beyond
// its gates, a river that the road follows at the foot of its bank, and the stone ruin where the
// great plant has grown over everything.

#include "content/data/props/hanging_rack.h"
#include "content/data/props/prop_numbers.h"
#include "content/data/props/set_pieces.h"
#include "content/data/sky/skies.h"
#include "content/data/stage5/park_layout.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/buildings.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/stage_set.h"
#include "content/kit/scenery/terrain.h"
#include "content/kit/scenery/water.h"
#include "game/collision/collision_type.h"
#include "game/core/stage_number.h"
#include "game/stage/placed/arrange_code.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace content {
namespace {

using namespace kit;
using park::Look;
using props::Ambient;
using props::Coins;
using props::Container;

/// What pays: each area has one of these beside the way.
constexpr int32_t kCoinSources[] = {
    coinContainer(Container::WoodenBox, Coins::OneGold),
    coinContainer(Container::WoodenBox, Coins::FourBronze),
    coinContainer(Container::Jar, Coins::TwoSilver),
    coinContainer(Container::RustJar, Coins::OneOrTwoBronze),
    coinContainer(Container::Jar, Coins::TwoBronze),
};
constexpr int32_t kFruit[] = {
    props::kApple, props::kLemon, props::kOrange,    props::kLime,
    props::kPlum,  props::kPeach, props::kPlumBunch,
};
/// What the villagers left outside their doors.
constexpr int32_t kYardThings[] = {
    props::kCoconut,          props::kBambooCase, props::kWoodChair,     props::kBambooStool,
    props::kPipeChair,        props::kWaterTank,  props::kTealWaterTank, props::kBottleGreen,
    props::kBottleCrateGreen, props::kBottleBlue,
};
/// The park's old jars, and the drums that the river brought.
constexpr int32_t kParkThings[] = {props::kJar, props::kRustJar, props::kSandJar, props::kLog};
constexpr int32_t kRiverThings[] = {props::kDrum, props::kOliveDrum, props::kLog, props::kOilTank};
/// What the old temple's keepers left: candles and fires.
constexpr int32_t kRuinThings[] = {props::kCandleStand, props::kFireDrum, props::kCampFire,
                                   props::kBurningCan};

/// The land beyond the ends of each course, so that neighbours overlap and no seam shows.
constexpr float kOverlap = 40;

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

/// The far side of every look rises into wooded hills, so that the seams of the looks match there.
std::vector<Contour> groundOf(Look look) {
    switch (look) {
    case Look::Village:
        return Terrain::symmetric({
            {0, 0, kSoil},
            {10, 0, kSoil},
            {14, 0.3f, kClay},
            {24, 0.6f, kKhaki, 0.3f},
            {75, 1.5f, kGrass, 1},
            {120, 7, kOlive, 3},
            {160, 26, kForestGreen, 8},
        });
    case Look::Park:
        return Terrain::symmetric({
            {0, 0, kClay},
            {9, 0, kClay},
            {13, 0.4f, kOlive},
            {40, 1.2f, kGrass, 0.8f},
            {90, 3, kMoss, 2},
            {125, 10, kForestGreen, 4},
            {160, 28, kForestGreen, 8},
        });
    case Look::River:
        // From the far bank, across the river bed, to the road at the water's edge and the slope
        // on its right.
        return {
            {160, 24, kForestGreen, 8},
            {128, 4, kGrass, 1.5f},
            {114, park::kWaterLevel + 1, kSand},
            {100, park::kWaterLevel - 8, kSand},
            {84, park::kWaterLevel - 40, kSand},
            {46, park::kWaterLevel - 40, kSand},
            {30, park::kWaterLevel - 8, kSand},
            {19, park::kWaterLevel + 1, kSand},
            {12, 0, kClay},
            {0, 0, kClay},
            {-10, 0, kClay},
            {-14, 0.4f, kOlive},
            {-40, 1.5f, kGrass, 1},
            {-90, 4, kMoss, 2},
            {-125, 11, kForestGreen, 4},
            {-160, 28, kForestGreen, 8},
        };
    case Look::Ruin:
        return Terrain::symmetric({
            {0, 0, kSandstone},
            {11, 0, kStone},
            {15, 0.4f, kMoss},
            {55, 1.5f, kGrass, 1},
            {105, 6, kOlive, 3},
            {160, 30, kForestGreen, 9},
        });
    }
    return {};
}

/// Where a thing of the park stands: `left` beside the way, on the ground.
struct Spot {
    float along;
    float left;
};

/// How far the leaves of the plants that sway when shot reach out from their stems, as their
/// models build them: the broad leaves of the banana and the fronds of the sugar palm spread out
/// level from the tops of their trunks, the lipstick palm's tufts from its three leaning stems,
/// the reeds lean out from their clump, and the fern's long fronds arch out low over the ground.
float leavesReach(int32_t number) {
    switch (number) {
    case kPlaceFern:
        return 23;
    case kPlaceBanana:
        return 25;
    case kPlaceSugarPalm:
        return 27;
    case kPlaceLipstickPalm:
        return 16;
    case kPlaceReed:
        return 10;
    default:
        return 0;
    }
}

/// The leaves of those plants end so far to the side of the middle of the way, over which the
/// eyes are.
constexpr float kLeavesAside = 14;

class ParkBuilder {
public:
    ParkBuilder(AreaSet& area, const Terrain& land, Look look, uint32_t seed)
        : area_(area), land_(land), look_(look), random_(seed) {}

    float length() const { return land_.path().length() - 2 * kOverlap; }
    Vec3 spot(const Spot& where) const { return land_.at(where.along + kOverlap, where.left); }

    /// Whether the land at that side is dry.
    bool dry(float left) const { return look_ != Look::River || left < 14 || left > 126; }

    /// Huts and stilt houses set back from the road, with fences, palms and what the villagers
    /// left lying about.
    void village() {
        Mesh houses, yards;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(10, 30); along < length();
                 along += random_.between(80, 110)) {
                const float left = side * random_.between(42, 62);
                const float facingRoad = side > 0 ? -90.0f : 90.0f;
                const Mesh house = random_.chance(0.5f)
                                       ? hut(random_.between(34, 44), random_.pick({kClay, kKhaki}))
                                       : stiltHouse(random_.between(34, 40));
                houses += house.placed(spot({along, left}), facingRoad + random_.spread(15));
                yards += fence(random_.between(30, 50), random_.next())
                             .placed(spot({along, side * 22}), random_.spread(5));
                yards += palm(random_.between(50, 75), random_.next())
                             .placed(spot({along + 30, side * random_.between(70, 95)}));
                yards += (random_.chance(0.5f) ? crate(random_.between(5, 8))
                                               : barrel(random_.between(7, 10)))
                             .placed(spot({along + 12, side * 30}), random_.between(0, 360));
            }
        }
        scenery(houses);
        scenery(yards);
    }

    /// Trees that thicken into the hills, and the park's old statues among them.
    void woods(float nearest, float density) {
        Mesh near, far;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(0, 20); along < length();
                 along += random_.between(55, 80) / density) {
                const float left = side * random_.between(nearest, nearest + 30);
                if (dry(left)) {
                    near +=
                        (random_.chance(0.6f) ? giantTree(random_.between(100, 150), random_.next(),
                                                          random_.pick({kForestGreen, kLeaf}))
                                              : tree(random_.between(70, 100), random_.next(),
                                                     random_.pick({kLeaf, kOlive})))
                            .placed(spot({along, left}), random_.between(0, 360));
                }
                if (random_.chance(0.65f)) {
                    continue;
                }
                const float further = side * random_.between(135, 155);
                far += distantTree(random_.between(90, 140), random_.next(),
                                   random_.pick({kForestGreen, kLeaf, kOlive}))
                           .placed(spot({along + random_.spread(15), further}));
            }
        }
        scenery(near);
        scenery(far);
    }

    /// Bushes, ferns, flowers and stones along the verges, merged into the scenery.
    void verges(float from, float to) {
        Mesh mesh;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(0, 10); along < length();
                 along += random_.between(40, 60)) {
                const float left = side * random_.between(from, to);
                if (!dry(left)) {
                    continue;
                }
                const Vec3 at = spot({along, left});
                switch (random_.below(5)) {
                case 0:
                    mesh += fern(random_.between(10, 15), random_.next()).placed(at);
                    break;
                case 1:
                    mesh += bush(random_.between(10, 16), random_.next(), kLeaf,
                                 random_.chance(0.5f) ? kPink : kLemon)
                                .placed(at);
                    break;
                case 2:
                    mesh += boulders(random_.between(7, 12), random_.next()).placed(at);
                    break;
                case 3:
                    mesh += flower(random_.between(5, 8), random_.pick({kPink, kLemon, kOrange}))
                                .placed(at);
                    break;
                default:
                    mesh += grass(random_.between(6, 10), random_.next()).placed(at);
                    break;
                }
            }
        }
        scenery(mesh);
    }

    /// The river: its surface, reeds at its edge, and an old jetty.
    void river() {
        const Terrain surface(land_.path(),
                              {{118, park::kWaterLevel, kWater},
                               {60, park::kWaterLevel, kWater},
                               {16, park::kWaterLevel, kWater}},
                              40, 1);
        const Mesh water = surface.mesh();
        area_.model(water, waterLook()).land(water, colli::kWater | colli::kWaterSurface);
        Mesh bank;
        for (float along = random_.between(0, 20); along < length();
             along += random_.between(30, 50)) {
            bank += grass(random_.between(10, 16), random_.next(), kOlive)
                        .placed(spot({along, random_.between(17, 21)}));
            bank += boulders(random_.between(6, 10), random_.next(), kStone, kMoss)
                        .placed(spot({along + 15, random_.between(112, 120)}));
        }
        bank +=
            jetty(40, 8, 6, random_.next()).placed(spot({length() * 0.6f, 30}) + Vec3(0, 0, 0), 90);
        scenery(bank);
    }

    /// Broken walls, pillars and gateways, and the stone heads of the old temple.
    void ruins() {
        Mesh stone;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = random_.between(0, 30); along < length();
                 along += random_.between(45, 70)) {
                const float left = side * random_.between(24, 50);
                switch (random_.below(4)) {
                case 0:
                    stone +=
                        ruinedWall(random_.between(30, 50), random_.between(14, 24), random_.next())
                            .placed(spot({along, left}), random_.spread(20));
                    break;
                case 1:
                    stone += pillar(random_.between(25, 40), random_.chance(0.6f), random_.next())
                                 .placed(spot({along, left}));
                    break;
                case 2:
                    stone += stoneHead(random_.between(18, 28))
                                 .placed(spot({along, left}), side > 0 ? -90.0f : 90.0f);
                    break;
                default:
                    stone += deadTree(random_.between(40, 60), random_.next())
                                 .placed(spot({along, left}));
                    break;
                }
            }
        }
        area_.model(overgrown(stone, kMoss), {.shader = shader::kScenery});
    }

    /// A gateway over the way, `along` units in.
    void gatewayAt(float along) {
        area_.model(
            overgrown(gateway(park::kGatewayWidth, park::kGatewayHeight, random_.next()), kMoss)
                .placed(spot({along, 0}), 0),
            {.shader = shader::kScenery});
    }

    /// Plants that sway when shot, near enough to be hit. The leaves of a tall plant spread out
    /// nearly level from the top of its stem: on foot in the village the players' eyes are about
    /// as high as its leaves' ends, and on the elephant nearly 40 above the middle of the way, a
    /// little above them. Those stand so far out that their leaves end well to the side of the
    /// eyes, and are seen beside the way rather than as a wall of leaf across the picture. A sugar
    /// palm 20 out spread its fronds out past the middle of the way: by the river under the eyes,
    /// and in the village before them as the players stood to fight there, where a fern's fronds
    /// then filled the bottom of the picture as they turned to the ants beside it.
    void swayingPlants(int count) {
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.2f, 0.8f)) * length() / float(count);
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float out = random_.between(16, 28);
            if (!dry(side * out)) {
                continue;
            }
            const int32_t number = random_.pick(
                {kPlaceBanana, kPlaceLipstickPalm, kPlaceSugarPalm, kPlaceFern, kPlaceReed});
            area_.place(number,
                        spot({along, side * std::max(out, leavesReach(number) + kLeavesAside)}),
                        random_.between(0, 360));
        }
    }

    /// Breakables beside the way, one of them holding coins; in the village a fruit stall and
    /// what lies in the yards, by the river drums and a spray where its water breaks, and in the
    /// ruin candles and fires.
    void props() {
        const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
        area_.place(props::oneOf(random_, kCoinSources),
                    spot({length() * random_.between(0.2f, 0.35f), side * random_.between(17, 20)}),
                    random_.between(0, 360));
        switch (look_) {
        case Look::Village:
            stall(length() * random_.between(0.5f, 0.6f), -side * 18);
            for (const float along : {0.75f, 0.9f}) {
                area_.place(props::oneOf(random_, kYardThings),
                            spot({length() * along, side * random_.between(16, 20)}),
                            random_.between(0, 360));
            }
            break;
        case Look::Park:
            area_.place(props::oneOf(random_, kParkThings),
                        spot({length() * 0.7f, -side * random_.between(16, 22)}),
                        random_.between(0, 360));
            break;
        case Look::River:
            area_.place(props::oneOf(random_, kRiverThings),
                        spot({length() * 0.7f, -random_.between(16, 22)}), random_.between(0, 360));
            area_.place(props::ambient(Ambient::Splashes),
                        land_.path().beside(length() * 0.5f + kOverlap, 24, park::kWaterLevel));
            break;
        case Look::Ruin:
            area_.place(props::oneOf(random_, kRuinThings),
                        spot({length() * 0.6f, -side * random_.between(18, 24)}),
                        random_.between(0, 360));
            area_.place(props::ambient(Ambient::PaleSmoke),
                        spot({length() * 0.6f, -side * 40}) + Vec3(0, 6, 0));
            break;
        }
    }

    /// A stall of fruit, with strings of garlic and sausages hung up behind it.
    void stall(float along, float left) {
        const float side = left > 0 ? 1.0f : -1.0f;
        area_.place(props::kFruitStand, spot({along, left}), side > 0 ? -90.0f : 90.0f);
        for (const float ahead : {-6.0f, -3.5f, 3.5f}) {
            area_.place(props::oneOf(random_, kFruit),
                        spot({along + ahead, left + side * random_.between(-1, 2)}),
                        random_.between(0, 360));
        }
        props::hangingRack(area_, spot({along + 14, left + side * 3}), 90,
                           {props::kGarlicString, props::kRedSausageString});
    }

private:
    /// A stretch may come out bare where the river leaves no room.
    void scenery(const Mesh& mesh) {
        if (!mesh.indices.empty()) {
            area_.model(mesh, {.shader = shader::kScenery});
        }
    }

    AreaSet& area_;
    const Terrain& land_;
    Look look_;
    Random random_;
};

Matrix facing(const Vec3& at, const Vec3& toward) {
    const Vec3 look = toward - at;
    return rotation({0, std::atan2(look.x, look.z) * 180 / _sMath::PI, 0}).withTranslation(at);
}

void point(AreaSet& area, const char* type, int& label, const Matrix& frame) {
    char name[40];
    std::snprintf(name, sizeof name, "nrm__%s%02d", type, label++);
    area.point(name, frame);
}

/// How far out from the way enemies come out of the undergrowth; along the river, where the
/// players ride the elephant, out of the slope and out of the water. They look down from so high
/// over its head that frogs and water bugs nearer the way came up under the head, and the view
/// that turned down after them showed the head alone.
constexpr std::array<float, 2> kWayOut = {26, 44};
constexpr std::array<float, 2> kSlopeOut = {60, 84};
constexpr std::array<float, 2> kWaterOut = {72, 96};

/// The points where enemies come out of the undergrowth, facing the way; those from which they
/// come down out of the trees; and in the river's areas those in the water.
void enemyPoints(AreaSet& area, const ParkBuilder& park, const Path& course, Look look) {
    int label = 1;
    for (const float percent : {15.0f, 35.0f, 55.0f, 75.0f, 95.0f}) {
        const float along = course.length() * percent / 100;
        for (const float side : {1.0f, -1.0f}) {
            for (const float out : look == Look::River ? kSlopeOut : kWayOut) {
                if (!park.dry(side * out)) {
                    continue;
                }
                const Vec3 at = park.spot({along + out * 0.5f, side * out});
                point(area, "ground", label, facing(at, course.at(along)));
            }
        }
        point(area, "tree", label,
              facing(course.at(along + 40) + Vec3(0, 50, 0), course.at(along)));
        if (look == Look::River) {
            for (const float out : kWaterOut) {
                const Vec3 at = course.beside(along + 30, out, park::kWaterLevel);
                point(area, "water", label, facing(at, course.at(along)));
            }
        }
    }
}

/// The way into the old temple: pillars on either side, and the pedestals from which its statues
/// fell, one still sitting on its own.
void templeApproach(AreaSet& area, const ParkBuilder& park) {
    const float length = park.length();
    for (const float side : {1.0f, -1.0f}) {
        area.place(kPlacePillar, park.spot({length * 0.2f, side * 26}));
        area.place(kPlacePillar, park.spot({length * 0.8f, side * 26}));
    }
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        area.place(props::kWornPedestals[i],
                   park.spot({length * (0.3f + 0.12f * float(i)), side * 34}),
                   side > 0 ? -90.0f : 90.0f);
    }
    area.place(kPlacePedestal, park.spot({length * 0.55f, 40}), -90);
    area.place(kPlaceStatue, park.spot({length * 0.65f, -42}), 90);
}

/// The square's own pillars and pedestals, to the sides of the paving, clear of the plant.
void lairStones(AreaSet& area) {
    for (const float side : {1.0f, -1.0f}) {
        area.place(kPlacePillar, {side * 30, 0, -60});
        area.place(kPlacePedestal, {side * 70, 0, -170}, side > 0 ? -90.0f : 90.0f);
    }
}

/// Where the way ends: a square of old paving before the mound on which the plant stands.
void plantsLair(AreaSet& area) {
    Random random(57);
    const Vec3 root = {0, 0, -346};
    Mesh mound = heightField(
                     180, 10,
                     [](float x, float z) {
                         const float r = std::sqrt(x * x + z * z);
                         return std::max(0.0f, 9 * (1 - r / 90));
                     },
                     kMoss)
                     .moved(root);
    Mesh stone;
    for (int i = 0; i < 10; ++i) {
        const float angle = float(i) / 10 * 2 * _sMath::PI;
        const Vec3 at = root + Vec3(std::cos(angle) * 110, 0, std::sin(angle) * 110);
        if (at.z > root.z + 60 && std::abs(at.x) < 40) {
            continue;
        }
        stone +=
            (i % 2 == 0 ? pillar(random.between(40, 60), i % 4 == 0, random.next())
                        : ruinedWall(random.between(30, 40), random.between(18, 28), random.next()))
                .placed(at, float(i) * 36);
    }
    stone += temple(120).placed(root + Vec3(0, 0, -150), 0);
    area.model(mound, {.shader = shader::kGround}).land(mound, colli::kLand | colli::kSoil);
    area.model(overgrown(stone, kMoss), {.shader = shader::kScenery});
}

/// The tower that `park::kTowerFoot` places, which the plant has climbed, and the heliport on its
/// top. The lights glow, so that the pad shows at night.
using park::kPadThickness;
using park::kTowerFoot;
using park::kTowerHeight;
using park::kTowerWidth;
/// How much narrower the tower is at its top than at its foot.
constexpr float kTaper = 0.15f;
constexpr float kPadRadius = 34;

void heliportTower(AreaSet& area) {
    Mesh tower = block({kTowerWidth, kTowerHeight, kTowerWidth}, kStone, 1 - kTaper).shaded(0.2f);
    for (float floor = 40; floor < kTowerHeight; floor += 40) {
        const float width = kTowerWidth * (1 - kTaper * floor / kTowerHeight) + 2;
        tower += block({width, 2, width}, darker(kStone, 0.2f)).moved({0, floor, 0});
    }
    // The plant's shoots climb its four faces, the tower narrowing under them.
    Mesh vines;
    constexpr float kFace = kTowerWidth / 2 + 1;
    const Vec3 feet[] = {{0, 0, kFace}, {kFace, 0, 0}, {0, 0, -kFace}, {-kFace, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const float reach = 0.5f + 0.1f * float(i);
        const Vec3& foot = feet[i];
        vines += beam(foot, foot * (1 - kTaper * reach) + Vec3(0, kTowerHeight * reach, 0), 3,
                      kForestGreen);
    }
    const float top = kTowerHeight;
    const float marks = top + kPadThickness + 0.5f;
    const Mesh pad = cylinder(kPadRadius, kPadThickness, kIron, 16).moved({0, top, 0}) +
                     box({6, 1, 26}, kSnow).moved({-8, marks, 0}).paired() +
                     box({10, 1, 5}, kSnow).moved({0, marks, 0});
    Mesh lights;
    for (int i = 0; i < 12; ++i) {
        const float angle = float(i) / 12 * 2 * _sMath::PI;
        lights +=
            box({3, 3, 3}, park::kPadLight)
                .moved({std::cos(angle) * kPadRadius, top + 1.5f, std::sin(angle) * kPadRadius});
    }
    area.model((tower + pad).placed(kTowerFoot, 0), {.shader = shader::kScenery});
    area.model(vines.placed(kTowerFoot, 0), {.shader = shader::kScenery});
    area.model(lights.placed(kTowerFoot, 0), {.lit = false});
}

/// The villa of the landing, round which the fleas' third swarm gathers, in three places.
void fleaVilla(AreaSet& area, const ParkBuilder& park) {
    const float alongs[] = {110, 150, 190};
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = park.spot({alongs[i], i == 1 ? -45.0f : 45.0f}) + Vec3(0, 12, 0);
        char name[40];
        std::snprintf(name, sizeof name, "nrm__flen01villa%02d", i + 1);
        area.point(name, facing(at, park.spot({alongs[i] - 60, 0})));
    }
}

/// The two wings of the park's gate, which the elephant bursts open, the signboards beyond it and
/// the one that drops by itself. The straight area keeps them square to the way. A signboard's
/// point is its board's middle, where its marker shows, and the gates' is on the ground.
void signboards(AreaSet& area, const ParkBuilder& park) {
    struct Board {
        const char* name;
        float along;
        float left;
        float height = props::kSignboardHeight;
    };
    constexpr Board kBoards[] = {
        {"esp__mon02a", park::kGatewayAlong, 0, 0},
        {"esp__mon02b", park::kGatewayAlong, 0, 0},
        {"esp__mon01a", 100, 20},
        {"esp__mon01b", 125, -22},
        {"esp__mon01c", 150, 19},
        {"esp__mon01d", 185, -20},
    };
    for (const Board& board : kBoards) {
        const Vec3 at = park.spot({board.along, board.left}) + Vec3(0, board.height, 0);
        area.point(board.name, facing(at, park.spot({board.along - 80, 0})));
    }
}

/// Where the frogs of the pool and of the reaches after it come out, so far ahead of where the
/// players are as they are ordered out that they are in the picture and hop toward them: on the
/// slope across the way from the river, as far out as the river's other points there. Past the
/// pool the elephant goes faster, and they are farther ahead. The water bugs come up from the
/// ride, and have no points.
struct ComerSpots {
    std::span<const Spot> frogs;
    std::span<const Spot> fleas;
};
constexpr std::array<Spot, park::kPoolFrogPoints.size()> kPoolFrogs = {{{115, -60}, {130, -60}}};
constexpr std::array<Spot, park::kReachFrogPoints.size()> kReachFrogs = {
    {{150, -60}, {170, -84}, {190, -60}}};
/// The next reach's fleas gather far ahead on the verge between the way and the river, and come
/// down the way at the players, in the picture while the view follows the water bugs that have
/// surfaced beyond that verge: from the slope on the other side they were out of the picture then.
constexpr std::array<Spot, park::kNextReachFleaPoints.size()> kNextReachFleas = {{{250, 30}}};
constexpr std::array<Spot, park::kWideReachFrogPoints.size()> kWideReachFrogs = {
    {{185, -60}, {205, -84}, {225, -60}}};
constexpr std::array<ComerSpots, park::kRiverComers.size()> kRiverComerSpots = {{
    {.frogs = kPoolFrogs},
    {.frogs = kReachFrogs},
    {.fleas = kNextReachFleas},
    {.frogs = kWideReachFrogs},
}};

/// Points on the land, so far into the area's course, in percent, and at so much from there.
void onLand(AreaSet& area, const ParkBuilder& park, const Path& course, float percent,
            std::span<const char* const> names, std::span<const Spot> spots) {
    const float out = course.length() * percent / 100;
    for (size_t i = 0; i < names.size(); ++i) {
        const Vec3 at = park.spot({out + spots[i].along, spots[i].left});
        area.point(names[i], facing(at, course.at(out)));
    }
}

/// The points of the frogs and the flea swarms of one of the river's areas.
void riverComers(AreaSet& area, const ParkBuilder& park, const Path& course,
                 const park::Comers& comers, const ComerSpots& spots) {
    onLand(area, park, course, comers.frogsOut, comers.frogs, spots.frogs);
    onLand(area, park, course, comers.fleasOut, comers.fleas, spots.fleas);
}

/// The river's pool where the small fish rise, and the four places over the way to which they
/// leap, one after the other.
void fishPool(AreaSet& area, const Path& course) {
    const float along = 140;
    area.point("nrm__fshz01villa01a",
               facing(course.beside(along, 55, park::kWaterLevel), course.at(along - 40)));
    const char* const leaps[] = {"a01", "b01", "c01", "d01"};
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = course.beside(along - 10 - 8 * float(i), 40 - 12 * float(i), 22);
        area.point(std::string("rly__fshz01villa01a_") + leaps[i], facing(at, course.at(0)));
    }
}

} // namespace

HVZ_RECIPE(parkStage) {
    StageSet stage(kStage5);
    addFarModel(stage.scene(), kStage5);
    uint32_t seed = 23;
    for (size_t index = 0; index < park::kShapes.size(); ++index) {
        const park::AreaShape& shape = park::kShapes[index];
        const Look look = park::lookOf(index);
        const Path course = park::courseOf(shape);
        AreaSet& area = stage.area(shape.part, course);
        const Terrain land(overlapping(course), groundOf(look), 25, seed);
        const Mesh ground = land.mesh();
        area.model(ground, {.shader = shader::kGround}).land(ground, colli::kLand | colli::kSoil);
        ParkBuilder builder(area, land, look, seed * 7919);
        switch (look) {
        case Look::Village:
            builder.village();
            builder.woods(100, 0.6f);
            builder.verges(14, 36);
            break;
        case Look::Park:
            builder.woods(30, 0.8f);
            builder.verges(13, 30);
            break;
        case Look::River:
            builder.river();
            builder.woods(30, 0.8f);
            builder.verges(12, 30);
            break;
        case Look::Ruin:
            builder.ruins();
            builder.woods(60, 0.7f);
            builder.verges(14, 30);
            break;
        }
        if (std::string_view(shape.part) == park::kLanding) {
            fleaVilla(area, builder);
        }
        if (std::string_view(shape.part) == park::kGate) {
            builder.gatewayAt(park::kGatewayAlong);
            signboards(area, builder);
        }
        if (index == park::kFishPool) {
            fishPool(area, course);
        }
        if (index >= park::kFishPool && index - park::kFishPool < park::kRiverComers.size()) {
            const size_t i = index - park::kFishPool;
            riverComers(area, builder, course, park::kRiverComers[i], kRiverComerSpots[i]);
        }
        builder.swayingPlants(5);
        builder.props();
        enemyPoints(area, builder, course, look);
        if (index + 1 == park::kShapes.size() - 1) {
            templeApproach(area, builder);
        }
        if (std::string_view(shape.part) == park::kPlantsLair) {
            plantsLair(area);
            lairStones(area);
            heliportTower(area);
        }
        ++seed;
    }
    stage.addTo(out, Bank::Stage5);
}

} // namespace content
