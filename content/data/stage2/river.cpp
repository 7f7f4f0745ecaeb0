// The river: a bank path through reeds to a jetty, then a brown forest river by boat, down a run
// of rocks and a fall, through still water to the raft where the frogs gather.

#include "content/data/props/prop_numbers.h"
#include "content/data/stage2/river_layout.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/courses.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/stage_set.h"
#include "content/kit/scenery/terrain.h"
#include "content/kit/scenery/water.h"
#include "game/collision/collision_type.h"
#include "game/core/stage_number.h"
#include "game/stage/placed/arrange_code.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace content {
namespace {

using namespace kit;
using river::AreaShape;

/// The land and the water beyond the ends of each course, so that neighbours overlap.
constexpr float kOverlap = 40;
/// Half the width of the open water; the banks close over its edges.
constexpr float kWaterHalfWidth = 50;
constexpr int32_t kWaterType = colli::kWater | colli::kWaterSurface;

/// From the middle of the river out to the top of a bank.
const std::vector<Contour> kFarBank = {
    {30, -13, kSand},
    {44, -1, kClay},
    {52, 1.5f, kOlive, 0.5f},
    {80, 4, kGrass, 1.5f},
    {115, 12, kForestGreen, 3},
    {145, 26, kMoss, 7},
    {170, 46, kForestGreen, 10},
};
/// The same, with the bank path at `river::kBankPath`.
const std::vector<Contour> kPathBank = {
    {30, -13, kSand},
    {44, -1, kClay},
    {52, 0, kSoil},
    {88, 0, kSoil},
    {96, 1.2f, kOlive, 0.5f},
    {125, 5, kGrass, 1.5f},
    {160, 14, kForestGreen, 3},
    {190, 30, kMoss, 7},
    {212, 48, kForestGreen, 10},
};

std::vector<Contour> riverbed(bool pathOnTheLeft) {
    const std::vector<Contour>& left = pathOnTheLeft ? kPathBank : kFarBank;
    std::vector<Contour> contours(left.rbegin(), left.rend());
    contours.push_back({0, -15, kSand});
    for (Contour contour : kFarBank) {
        contour.left = -contour.left;
        contours.push_back(contour);
    }
    return contours;
}

using props::Coins;
using props::Container;

/// What pays: each area has one of these on its banks.
constexpr int32_t kCoinSources[] = {
    coinContainer(Container::WoodenBox, Coins::OneGold),
    coinContainer(Container::WoodenBox, Coins::TwoSilver),
    coinContainer(Container::WoodenBox, Coins::FourBronze),
    coinContainer(Container::RustJar, Coins::TwoBronze),
};
/// What the river washed up.
constexpr int32_t kFlotsam[] = {
    props::kDrum,    props::kLog,       props::kOliveDrum,
    props::kOilTank, props::kWaterTank, props::kBottleCrateBrown,
};
/// Units along the jetty's area: the players stop for its leeches 68 along.
constexpr float kJettyGatherAlong = 100;

class RiverBuilder {
public:
    RiverBuilder(AreaSet& area, const AreaShape& shape, const Terrain& land, uint32_t seed)
        : area_(area), shape_(shape), land_(land), random_(seed) {}

    bool hasPath() const { return shape_.onFoot; }
    float length() const { return land_.path().length() - 2 * kOverlap; }
    /// On the land: `left` of the river's middle, `along` its course.
    Vec3 spot(float along, float left) const { return land_.at(along + kOverlap, left); }
    /// On the water.
    Vec3 onWater(float along, float left) const {
        return land_.path().beside(along + kOverlap, left, river::kWaterLevel);
    }

    void water() {
        const Terrain surface(land_.path(),
                              {{kWaterHalfWidth, river::kWaterLevel, kWater},
                               {0, river::kWaterLevel, kWater},
                               {-kWaterHalfWidth, river::kWaterLevel, kWater}},
                              40);
        const Mesh mesh = surface.mesh().painted(mix(kWater, kOlive, 0.35f));
        area_.model({{mesh, waterLook(shader::kShadowedWater)}}).land(mesh, kWaterType);
    }

    /// Trees on both banks, thick near the water and thinning into the backdrop.
    void trees(float from, float to) {
        Mesh near, far;
        for (const float side : {1.0f, -1.0f}) {
            const float clearing = side > 0 && hasPath() ? river::kBankPath + 30 : 62;
            for (float along = from + random_.between(0, 20); along < to;
                 along += random_.between(34, 50)) {
                const float left = side * random_.between(clearing, clearing + 30);
                near += nearTree().placed(spot(along, left), random_.between(0, 360));
                if (random_.chance(0.5f)) {
                    far += distantTree(random_.between(90, 150), random_.next(),
                                       random_.pick({kForestGreen, kLeaf, kOlive}))
                               .placed(spot(along + random_.spread(15),
                                            side * random_.between(clearing + 45, 165)));
                }
            }
        }
        add(near);
        add(far);
    }

    /// Reeds, bushes and stones at the water's edge, merged into the scenery; a few reeds that
    /// sway when shot.
    void waterside(float from, float to) {
        Mesh mesh;
        for (const float side : {1.0f, -1.0f}) {
            for (float along = from + random_.between(0, 10); along < to;
                 along += random_.between(16, 28)) {
                const Vec3 at = spot(along, side * random_.between(44, 56));
                switch (random_.below(5)) {
                case 0:
                case 1:
                    mesh += grass(random_.between(10, 18), random_.next(), kOlive).placed(at);
                    break;
                case 2:
                    mesh += fern(random_.between(10, 16), random_.next()).placed(at);
                    break;
                case 3:
                    mesh += boulders(random_.between(8, 14), random_.next()).placed(at);
                    break;
                default:
                    mesh += bush(random_.between(12, 18), random_.next(), kLeaf).placed(at);
                    break;
                }
            }
        }
        if (hasPath()) {
            for (float along = from; along < to; along += random_.between(18, 30)) {
                const float left =
                    river::kBankPath + random_.pick({-22.0f, 24.0f}) + random_.spread(4);
                mesh += (random_.chance(0.5f) ? broadLeaves(random_.between(12, 20), random_.next())
                                              : fern(random_.between(10, 16), random_.next()))
                            .placed(spot(along, left));
            }
        }
        add(mesh);
        const int count = 5;
        for (int i = 0; i < count; ++i) {
            const float along =
                from + (float(i) + random_.between(0.2f, 0.8f)) * (to - from) / float(count);
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            area_.place(kPlaceReed, spot(along, side * random_.between(46, 54)),
                        random_.between(0, 360));
        }
    }

    /// Crates, drums and tanks washed up on the banks, that break when shot; the first holds
    /// coins.
    void props(int count) {
        for (int i = 0; i < count; ++i) {
            const float along = (float(i) + random_.between(0.3f, 0.7f)) * length() / float(count);
            const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
            const int32_t number =
                i == 0 ? props::oneOf(random_, kCoinSources) : props::oneOf(random_, kFlotsam);
            area_.place(number, spot(along, side * random_.between(50, 58)),
                        random_.between(0, 360));
        }
    }

    /// Rocks in the stream, clear of the boat's line, with the water breaking white on every
    /// other one.
    void rocks() {
        Mesh mesh;
        bool splashes = true;
        for (float along = 40; along < length(); along += random_.between(30, 50)) {
            const float side = random_.chance(0.5f) ? 1.0f : -1.0f;
            const Vec3 at = onWater(along, side * random_.between(24, 40));
            mesh += boulders(random_.between(10, 18), random_.next(), kSlate, kMoss)
                        .placed(at + Vec3(0, -3, 0));
            if (splashes) {
                area_.place(props::ambient(props::Ambient::Splashes), at + Vec3(0, 2, 0));
            }
            splashes = !splashes;
        }
        add(mesh);
    }

    void points(const Path& course) {
        int label = 1;
        const auto name = [&](const char* kind) {
            char text[40];
            std::snprintf(text, sizeof text, "nrm__%s%02d", kind, label++);
            return std::string(text);
        };
        for (const float percent : {15.0f, 40.0f, 65.0f, 90.0f}) {
            const float along = length() * percent / 100;
            // Leeches lie in wait in the reeds by the water, or by the path.
            for (const float side : {1.0f, -1.0f}) {
                const float left = hasPath() ? river::kBankPath + side * 20 : side * 48;
                const Vec3 at = spot(along + 30, left);
                area_.point(name("lee"), facing(at, course.at(along)));
            }
            const Vec3 sky = course.at(std::min(along + 60, course.length())) + Vec3(0, 30, 0);
            area_.point(name("sky"), facing(sky, course.at(along)));
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 at = onWater(along + 50, side * 25);
                area_.point(name("pool"), facing(at, course.at(along)));
            }
        }
    }

    /// Where the leeches that lay in wait by the path gather before they leap: on the path, a
    /// little ahead of where the players stand to fight them.
    void gatherPoint(const Path& course, float along) {
        const Vec3 at = spot(along, river::kBankPath);
        area_.point("rly__lee01", facing(at, course.at(along)));
    }

private:
    void add(const Mesh& mesh) {
        if (!mesh.vertices.empty()) {
            area_.model(mesh, {.shader = shader::kScenery});
        }
    }

    Mesh nearTree() { return kit::nearTree(random_, 100, 160); }

    AreaSet& area_;
    const AreaShape& shape_;
    const Terrain& land_;
    Random random_;
};

/// A plank jetty from the bank path out over the water, with the moored boat beside it.
void jetty(AreaSet& area, const Path& course) {
    Mesh deck;
    for (float d = 120; d < 236; d += 4) {
        const Vec3 at = course.at(d);
        const Vec3 ahead = course.direction(d);
        const float yaw = std::atan2(ahead.x, ahead.z) * 180 / _sMath::PI;
        deck += box({22, 1.2f, 3.6f}, d / 4 == std::floor(d / 8) * 2 ? kWood : kBark)
                    .turned({0, yaw, 0})
                    .moved(at + Vec3(0, -0.6f, 0));
    }
    Mesh posts;
    for (float d = 150; d < 236; d += 24) {
        for (const float side : {10.0f, -10.0f}) {
            posts += limb(course.beside(d, side, -18), course.beside(d, side, 3), 1.2f, 1, kBark);
        }
    }
    area.model(
            {{deck.shaded(), {.shader = shader::kGround}}, {posts, {.shader = shader::kScenery}}})
        .land(deck, colli::kLand | colli::kBlock);
    area.place(kPlacePowerboat, course.beside(200, -26, river::kWaterLevel), 180);
}

/// The raft on which the frogs gather, as it lies at rest: the area floats it, with its logs in
/// the water. From the boat it reads by the log ends, the lashing beams and the thatched hut.
void raft(AreaSet& area) {
    // The raft floats with its logs half under the pool; the deck and the hut stand clear of it.
    constexpr float kRaftLogs = 7;
    constexpr float kDeck = kRaftLogs + 3.7f;
    const Matrix rest = rotation({0, -7.2f, 0}).withTranslation({17, -24, -359});
    Mesh logs;
    for (int i = 0; i < 13; ++i) {
        const float x = -48 + 8 * float(i);
        logs +=
            limb({x, kRaftLogs, 72}, {x, kRaftLogs, -72}, 3.8f, 3.6f, i % 2 == 0 ? kWood : kBark);
    }
    Mesh deck = box({100, 1, 140}, kWood).moved({0, kDeck - 0.5f, 0});
    Mesh beams;
    for (const float z : {-64.0f, 0.0f, 64.0f}) {
        beams += box({108, 2.4f, 5}, kBark).moved({0, kDeck + 0.6f, z});
    }
    // A plank hut with a dark doorway toward the boat, under a steep roof of thatch.
    constexpr float kHutZ = -28;
    constexpr float kWalls = 16;
    Mesh hut = box({30, kWalls, 24}, kBark).moved({0, kDeck + kWalls / 2, kHutZ});
    for (const float x : {-15.5f, 15.5f}) {
        for (const float z : {kHutZ - 12.5f, kHutZ + 12.5f}) {
            hut += box({2.2f, kWalls + 1, 2.2f}, kWood).moved({x, kDeck + kWalls / 2, z});
        }
    }
    hut += box({9, 11, 0.8f}, kCharcoal).moved({0, kDeck + 5.5f, kHutZ + 12.2f});
    hut += box({0.8f, 5, 7}, kCharcoal).moved({-15.2f, kDeck + 9, kHutZ});
    Mesh roof;
    for (const float side : {-1.0f, 1.0f}) {
        roof += box({22, 1.6f, 32}, kStraw)
                    .turned({0, 0, side * -32})
                    .moved({side * 9.2f, kDeck + kWalls + 5.6f, kHutZ});
    }
    // A pole with a bright pennant marks the raft from far up the reach.
    const Mesh pole = cylinder(1.2f, 50, kBark, 6).moved({-40, kDeck, 56});
    const Mesh pennant = box({1, 8, 16}, kScarlet).moved({-40, kDeck + 45, 48});
    const Mesh all = (logs + deck.shaded() + beams.shaded() + hut.shaded() + roof.shaded() + pole +
                      pennant.shaded())
                         .transformed(rest);
    area.model(all, {.shader = shader::kGround})
        .land(deck.transformed(rest), colli::kLand | colli::kBlock);
}

} // namespace

HVZ_RECIPE(riverStage) {
    StageSet stage(kStage2);
    uint32_t seed = 23;
    for (const AreaShape& shape : river::kShapes) {
        const Path course = river::courseOf(shape);
        AreaSet& area = stage.area(shape.part, course);
        const std::string_view part = shape.part;
        if (part == river::kRaft) {
            // Only the raft floats: its water and its banks are those of the reach before it.
            raft(area);
            ++seed;
            continue;
        }
        const bool bankPath = shape.onFoot;
        const Terrain land(river::riverOf(shape, kOverlap), riverbed(bankPath), 25, seed);
        RiverBuilder builder(area, shape, land, seed * 7919);
        const float end = builder.length() + shape.runsOn;
        // In stretches, each drawn or culled by itself.
        constexpr float kStretch = 200;
        for (float from = -kOverlap; from < end + kOverlap; from += kStretch) {
            const Mesh ground = land.mesh(from + kOverlap, from + kOverlap + kStretch);
            if (ground.vertices.empty()) {
                continue;
            }
            area.model(ground, {.shader = shader::kGround})
                .land(ground, colli::kLand | colli::kSoil);
        }
        builder.water();
        for (float from = 0; from < end; from += kStretch) {
            builder.trees(from, std::min(from + kStretch, end));
            builder.waterside(from, std::min(from + kStretch, end));
        }
        builder.props(2);
        builder.points(course);
        if (part == river::kJetty) {
            jetty(area, course);
            builder.gatherPoint(course, kJettyGatherAlong);
        }
        if (part.starts_with("parts02f") || part.starts_with("parts03c")) {
            builder.rocks();
        }
        ++seed;
    }
    stage.addTo(out, Bank::Stage2);
}

} // namespace content
