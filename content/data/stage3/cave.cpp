// The cave and the valley: passages of wet rock, a chute worn by water, a hall hung with
// stalactites, and, out of the dark, the valley floor, its steep side and the rim high above it.

#include "content/data/props/hanging_rack.h"
#include "content/data/props/prop_numbers.h"
#include "content/data/sky/skies.h"
#include "content/data/stage3/cave_layout.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/stage_set.h"
#include "content/kit/scenery/terrain.h"
#include "game/collision/collision_type.h"
#include "game/core/stage_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace content {
namespace {

using namespace kit;
using cave::Look;

/// The land beyond the ends of each course, so that neighbours overlap and no seam shows.
constexpr float kOverlap = 30;

/// What the players' shots and feet meet on the floor, and what the spiders cling to.
constexpr int32_t kFloor = colli::kLand | colli::kSoil;
constexpr int32_t kRockFace = colli::kLand | colli::kBlock | colli::kLand360;

/// The same course, run on beyond both ends.
Path overlapping(const Path& course) {
    std::vector<Vec3> points = {course.at(-kOverlap)};
    for (float d = 0; d < course.length(); d += 10) {
        points.push_back(course.at(d));
    }
    points.push_back(course.at(course.length()));
    points.push_back(course.at(course.length() + kOverlap));
    return Path(points);
}

/// How wide the floor is, from the course to the foot of the wall, and how high the roof.
struct Bore {
    float halfWidth;
    float height;
};

Bore boreOf(Look look) {
    switch (look) {
    case Look::Hall:
        return {62, 120};
    case Look::Chute:
        return {26, 0};
    default:
        return {40, 70};
    }
}

std::vector<Contour> caveFloor(float halfWidth) {
    return Terrain::symmetric({
        {0, 0, mix(kSlate, kSoil, 0.5f)},
        {halfWidth * 0.4f, 0, mix(kSlate, kSoil, 0.3f), 0.3f},
        {halfWidth * 0.8f, 0.5f, kSlate, 0.6f},
        {halfWidth, 4, mix(kSlate, kCharcoal, 0.3f), 1.5f},
    });
}

std::vector<Contour> valleyFloor() {
    return Terrain::symmetric({
        {0, 0, kKhaki},
        {10, 0, kKhaki},
        {16, 0.4f, kSand, 0.3f},
        {30, 1.5f, mix(kSand, kOlive, 0.4f), 1},
        {60, 5, kOlive, 2.5f},
        {95, 22, mix(kSandstone, kStone, 0.4f), 8},
        {130, 70, kSandstone, 14},
        {150, 120, mix(kSandstone, kStone, 0.6f), 16},
    });
}

std::vector<Contour> slopeFloor() {
    return Terrain::symmetric({
        {0, 0, mix(kSandstone, kStone, 0.5f), 1},
        {14, 0, kSandstone, 1.5f},
        {40, 6, mix(kSandstone, kOlive, 0.3f), 3},
        {90, 30, kSandstone, 10},
        {140, 60, mix(kSandstone, kStone, 0.6f), 14},
    });
}

std::vector<Contour> rimFloor() {
    return Terrain::symmetric({
        {0, 0, kKhaki},
        {12, 0, kKhaki},
        {20, 0.5f, mix(kGrass, kKhaki, 0.5f), 0.5f},
        {50, 2, kOlive, 1.5f},
        {90, 4, mix(kOlive, kForestGreen, 0.4f), 3},
        {140, 2, kGrass, 4},
    });
}

/// The walls and roof of a passage, from the foot of the right wall over the top to the left one,
/// so that it faces in. It starts a little under the floor's edge, so that no gap shows.
Mesh passageWalls(const Path& path, const Bore& bore, uint32_t seed) {
    const float w = bore.halfWidth;
    const float h = bore.height;
    const std::vector<Vec2> section = {
        {-w - 2, -1},       {-w - 6, h * 0.25f},   {-w - 4, h * 0.55f},   {-w * 0.7f, h * 0.85f},
        {-w * 0.3f, h},     {w * 0.3f, h * 1.02f}, {w * 0.7f, h * 0.85f}, {w + 4, h * 0.55f},
        {w + 6, h * 0.25f}, {w + 2, -1},
    };
    const int segments = std::max(_sMath::toInt(path.length() / 12), 4);
    return sweep(section, path, segments, kSlate)
        .roughened(5, seed)
        .faceted()
        .paintedFaces([seed](const Vertex& vertex) {
            const float n = noise(vertex.position * 0.05f, seed);
            return mix(mix(kCharcoal, kSlate, 0.6f), mix(kStone, kClay, 0.3f), 0.5f + 0.5f * n);
        });
}

/// How far the chute's rock stands out of its round, or in.
constexpr float kChuteRoughness = 2;

/// The pipe that the water wore: round, with a channel at its bottom.
Mesh chutePipe(const Path& path, float radius, uint32_t seed) {
    // Round from its top, down the left side, under the bottom, where the course runs, and up the
    // right, so that it faces in. The round closes on itself only to within a rounding: where it
    // closed along the bottom, in the groove that crawling leeches slide down into, they fell
    // through the floor out of the chute.
    std::vector<Vec2> section;
    constexpr int kSides = 14;
    for (int i = 0; i <= kSides; ++i) {
        const float angle = _sMath::PI + _sMath::PI2 * float(i) / kSides;
        section.push_back({-radius * std::sin(angle), radius - radius * std::cos(angle)});
    }
    const int segments = std::max(_sMath::toInt(path.length() / 10), 4);
    return sweep(section, path, segments, kSlate)
        .roughened(kChuteRoughness, seed)
        .faceted()
        .paintedFaces([seed](const Vertex& vertex) {
            const float n = noise(vertex.position * 0.08f, seed);
            return mix(mix(kSlate, kTeal, 0.15f), mix(kStone, kSandstone, 0.3f), 0.4f + 0.4f * n);
        });
}

/// Spikes of dripstone on the floor and, hanging, from the roof.
Mesh dripstone(const Path& path, const Bore& bore, float density, uint32_t seed) {
    Random random(seed);
    Mesh mesh;
    const float length = path.length() - 2 * kOverlap;
    for (float along = random.between(0, 20); along < length;
         along += random.between(18, 30) / density) {
        for (const float side : {1.0f, -1.0f}) {
            if (random.chance(0.6f)) {
                const float left = side * random.between(bore.halfWidth * 0.55f, bore.halfWidth);
                const float height = random.between(8, 26);
                mesh += cone(random.between(2.5f, 5), height, mix(kStone, kSandstone, 0.3f), 6)
                            .roughened(0.6f, random.next())
                            .placed(path.beside(along + kOverlap, left, -1));
            }
            if (random.chance(0.5f)) {
                const float left = side * random.between(6, bore.halfWidth * 0.7f);
                const float height = random.between(8, 22);
                mesh += cone(random.between(2, 4), height, mix(kSlate, kStone, 0.5f), 6)
                            .turned({180, 0, 0})
                            .placed(path.beside(along + kOverlap, left, bore.height * 0.92f));
            }
        }
        if (random.chance(0.3f)) {
            const float side = random.chance(0.5f) ? 1.0f : -1.0f;
            mesh += boulders(random.between(8, 14), random.next(), kSlate, kStone)
                        .placed(path.beside(along + kOverlap, side * bore.halfWidth * 0.7f));
        }
    }
    return mesh.faceted();
}

/// Cliffs, fallen rock and dead trees along the valley.
Mesh valleySides(const Path& path, float from, uint32_t seed) {
    Random random(seed);
    Mesh mesh;
    const float length = path.length() - 2 * kOverlap;
    for (float along = random.between(0, 20); along < length; along += random.between(30, 50)) {
        for (const float side : {1.0f, -1.0f}) {
            mesh += crag(random.between(40, 70), random.between(80, 200), random.next(), kSandstone,
                         kOlive)
                        .placed(path.beside(along + kOverlap, side * random.between(from + 30, 160),
                                            -10),
                                random.between(0, 360));
            if (random.chance(0.5f)) {
                mesh += boulders(random.between(8, 16), random.next(), kSandstone, kOlive)
                            .placed(path.beside(along + kOverlap, side * random.between(22, from)));
            }
            if (random.chance(0.35f)) {
                mesh += deadTree(random.between(30, 50), random.next())
                            .placed(path.beside(along + kOverlap, side * random.between(26, from)));
            } else if (random.chance(0.5f)) {
                mesh += bush(random.between(10, 16), random.next(), kOlive)
                            .placed(path.beside(along + kOverlap, side * random.between(20, from)));
            }
        }
    }
    return mesh;
}

/// The rim: grass, scattered trees, and rocks at the edge of the drop.
Mesh rimSides(const Path& path, uint32_t seed) {
    Random random(seed);
    Mesh mesh;
    const float length = path.length() - 2 * kOverlap;
    for (float along = random.between(0, 20); along < length; along += random.between(24, 40)) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 at = path.beside(along + kOverlap, side * random.between(30, 110));
            switch (random.below(4)) {
            case 0:
                mesh += tree(random.between(50, 80), random.next(), kOlive).placed(at);
                break;
            case 1:
                mesh += boulders(random.between(10, 18), random.next(), kSandstone).placed(at);
                break;
            case 2:
                mesh += bush(random.between(10, 16), random.next(), kForestGreen).placed(at);
                break;
            default:
                mesh += grass(random.between(6, 10), random.next()).placed(at);
                break;
            }
        }
    }
    return mesh;
}

Matrix facing(const Vec3& at, const Vec3& toward) {
    const Vec3 look = toward - at;
    return rotation({0, std::atan2(look.x, look.z) * 180 / _sMath::PI, 0}).withTranslation(at);
}

void addPoint(AreaSet& area, const char* kind, int& label, const Matrix& frame) {
    char name[32];
    std::snprintf(name, sizeof name, "nrm__%s%02d", kind, label++);
    area.point(name, frame);
}

/// What of the open ground's own an area's points are laid for.
struct OpenGround {
    /// The dragonflies that hover wait at points of their own.
    bool hovers = true;
    /// So far along, where leeches gather, they come out of the grass; elsewhere none does.
    std::optional<float> leechesFrom;
};

/// A point of the leeches that cling to walls or hang from roofs, where there are any: under the
/// open sky there are none, and a point there would hang in the air.
void leechPoint(AreaSet& area, const char* kind, int& label, const std::optional<Matrix>& at) {
    if (at) {
        addPoint(area, kind, label, *at);
    } else {
        ++label;
    }
}

/// A place on a way: so far along its course, which lies so in the frame of an area before it or
/// its own.
struct OnTheWay {
    Matrix joined;
    Path way;
    float along;

    Vec3 at(float distance, float left = 0, float up = 0) const {
        return joined.transformPoint(way.beside(distance, left, up));
    }
    /// Facing back along the way, toward the players as they come.
    Matrix facingBack(const Vec3& point) const { return facing(point, at(0)); }
};

/// Where the leeches of an area gather, if they do.
std::optional<OnTheWay> gatheringOf(size_t index);

/// How much higher than the chute's course at `along` its floor lies at its highest within
/// `reach` of the point `left` of the course there: the floor rises up the pipe's round to the
/// sides, up the way behind and with the roughness of its rock.
float chuteFloorTop(const Path& way, float along, float left, float reach) {
    const float radius = boreOf(Look::Chute).halfWidth;
    const float course = way.at(along).y;
    float top = -radius;
    for (const float alongBy : {-reach, 0.0f, reach}) {
        for (const float leftBy : {-reach, 0.0f, reach}) {
            const float aside = std::min(std::abs(left + leftBy), radius);
            const float round = radius - std::sqrt(radius * radius - aside * aside);
            top = std::max(top, way.at(along + alongBy).y - course + round);
        }
    }
    return top + kChuteRoughness;
}

/// Where the leeches lie in wait where the players slide in and down the chute: about a place on
/// its way well on ahead of where they come, a few paces apart across the chute, in the picture
/// as the players slide down to them. Beside the way, the nearest came out beside and behind the
/// sliding players, and the view turned round into the rock after each and swung back through it
/// as it died.
struct LeechWay {
    std::optional<OnTheWay> about;
};

/// How far along the chute's round its own leeches lie in wait: ahead of where the players slide
/// as they come, on the round's own floor. About where they gather, halfway down the way out, no
/// floor was there yet, for the round runs on into itself until the players leave it, and they
/// fell away into the dark and were gone within a second, never to come at the players.
constexpr float kRoundLeechesPercent = 60;

LeechWay leechWayOf(size_t index, const Path& course) {
    if (index == cave::kChuteLoopArea) {
        return {OnTheWay{Matrix::unit, course, course.length() * kRoundLeechesPercent / 100}};
    }
    const bool downTheChute = index >= cave::kChuteTopArea && index < cave::kChuteLoopArea;
    return downTheChute ? LeechWay{gatheringOf(index)} : LeechWay{};
}

/// Where enemies come from: the floor ahead and beside the way, the walls, the roof, the air;
/// under the open sky, `open` says where hovering dragonflies and leeches come from, if at all, and
/// underground, `leeches` where the leeches lie in wait.
void enemyPoints(AreaSet& area, const Path& course, const Bore& bore,
                 const std::optional<OpenGround>& open = {}, const LeechWay& leeches = {}) {
    const bool underground = !open;
    const float length = course.length();
    int label = 1;
    int leech = 0;
    // A point of a leech of the dark, so far along the course, beside it and up, facing the way
    // where it is so far along; or about the place where they lie in wait.
    int aboutThePlace = 0;
    const auto inTheDark = [&](float along, float left, float up, float facingAlong) {
        if (leeches.about) {
            // Across the chute and a little on beyond the place, left of the way and on along it,
            // over the floor wherever a leech comes out about the point: under its round the
            // leech fell away outside the pipe.
            constexpr float kLeechSpread = 7;
            constexpr std::array<Vec2, 4> kAbout = {{{10, 4}, {-10, 4}, {0, 10}, {0, -2}}};
            const Vec2 about = kAbout[size_t(aboutThePlace++) % kAbout.size()];
            const OnTheWay& place = *leeches.about;
            const float on = place.along + about.y;
            const float up = chuteFloorTop(place.way, on, about.x, kLeechSpread);
            return std::optional(place.facingBack(place.at(on, about.x, up)));
        }
        return std::optional(facing(course.beside(along, left, up), course.at(facingAlong)));
    };
    for (const float percent : {15.0f, 40.0f, 65.0f, 90.0f}) {
        const float along = length * percent / 100;
        const Vec3 centre = course.at(along);
        for (const float side : {1.0f, -1.0f}) {
            for (const float out : {0.45f, 0.8f}) {
                const Vec3 at = course.beside(along + 30 * out, side * bore.halfWidth * out);
                addPoint(area, "floor", label, facing(at, centre));
                // The kinds that look for points of their own: leeches and rolling bugs.
                if (out >= 0.5f) {
                    addPoint(area, "dngz01_", label, facing(at, centre));
                } else if (underground) {
                    leechPoint(area, "lee", label,
                               inTheDark(along + 30 * out, side * bore.halfWidth * out, 0, along));
                } else if (open->leechesFrom) {
                    // In the grass on ahead of where the leeches gather, on either side of the
                    // way: the players stand short of it to meet them, and each leech crawls
                    // back towards them to it. Beside the gathering, the nearest came out a few
                    // paces from the players and off to one side, and the view turned aside
                    // after it.
                    constexpr float kLeechesApart = 25;
                    const int row = leech++ / 2 + 1;
                    const float from = *open->leechesFrom + kLeechesApart * float(row);
                    const Vec3 grass = course.beside(from, side * bore.halfWidth * out);
                    addPoint(area, "lee", label, facing(grass, course.at(from)));
                } else {
                    ++label;
                }
            }
            const float wallUp = underground ? bore.height * 0.4f : 40;
            const Vec3 wall = course.beside(along + 20, side * (bore.halfWidth - 2), wallUp);
            addPoint(area, "wall", label, facing(wall, centre));
            leechPoint(area, "leew03_", label,
                       underground
                           ? inTheDark(along + 20, side * (bore.halfWidth - 2), wallUp, along)
                           : std::nullopt);
        }
        const float roof = underground ? bore.height * 0.85f : 70;
        const Vec3 overhead = course.beside(along + 40, 0, roof);
        addPoint(area, "roof", label, facing(overhead, centre));
        leechPoint(area, "leew04_", label,
                   underground ? inTheDark(along + 40, 0, roof, along) : std::nullopt);
        // Under the open sky the players stand for the hovering flies near the area's end: they
        // hover on beyond it, ahead of them, some 48 apart, and none at the end itself, a few paces
        // before the players' faces as they stand: the view swung up and round after a fly there
        // as it drifted over their heads.
        const float beyondTheEnd = 48 * (percent - 15) / 25;
        if (underground || (open->hovers && beyondTheEnd > 0)) {
            const float hover = underground ? along + 50 : length + beyondTheEnd;
            addPoint(
                area, "tnb", label,
                facing(course.beside(hover, 15, underground ? bore.height * 0.5f : 30), centre));
        } else {
            ++label;
        }
        addPoint(
            area, "air", label,
            facing(course.beside(along + 60, 0, underground ? bore.height * 0.5f : 40), centre));
    }
}

/// Where the leeches gather before they hop at the players: on the way, some 50 ahead of where the
/// players stand to meet them, in the picture. A leech crawls for its gathering only a few
/// seconds and makes for any such point within 300 of the players, so that each lies well
/// apart from the others, and none behind where the players are when leeches come.
struct LeechGathering {
    size_t area;
    /// Along the area's course; past 100, on along the areas that follow it as the players take
    /// them: the chute's round is followed by the way out of it.
    float percent;
};
/// The chute runs on into itself, but the players slide round it once and then on down the way
/// out of it. The points of each area are about from the area before it until the area after it,
/// while they lie behind the players: a point halfway along the next area lay behind them through
/// the second half of that area, and leeches that set out for it then turned back under them. So
/// the points lie halfway along the area after the next, ahead for as long as they are about, and
/// the round's own is halfway down the way out. Points on the rounds that the players never slide
/// lay off their way beyond the rock, and as they came to the way out the view turned down and
/// aside after a leech there, onto the chute's bare wall.
constexpr LeechGathering kLeechGatherings[] = {
    {3, 10},                        // the falls: the players stand at the end of the hall
    {cave::kDoorRoomArea + 1, 98},  // the passage beyond the door, at its dead end
    {cave::kChuteTopArea, 250},     // down into the chute: halfway along its round
    {cave::kChuteTopArea + 1, 250}, // and through its round: halfway down the way out
    {cave::kChuteLoopArea, 150},    // the chute's round: halfway down the way out too
    {cave::kRebaseArea + 2, 40},    // where the mantis hides
};

/// How far along the area's own course its leeches gather, if they do in this round of it.
std::optional<float> gatheringAlong(size_t index, const Path& course) {
    for (const LeechGathering& gathering : kLeechGatherings) {
        if (gathering.area == index && gathering.percent <= 100) {
            return course.length() * gathering.percent / 100;
        }
    }
    return std::nullopt;
}

std::optional<OnTheWay> gatheringOf(size_t index) {
    for (const LeechGathering& gathering : kLeechGatherings) {
        if (gathering.area != index) {
            continue;
        }
        // Each area that follows begins where the one before is joined to it.
        Matrix joined = Matrix::unit;
        size_t along = index;
        float percent = gathering.percent;
        for (; percent > 100; percent -= 100) {
            joined =
                joined * AreaSet(cave::kParts[along], cave::courseOf(cave::kShapes[along])).joint();
            ++along;
        }
        Path way = cave::courseOf(cave::kShapes[along]);
        const float on = way.length() * percent / 100;
        return OnTheWay{joined, std::move(way), on};
    }
    return std::nullopt;
}

void leechGathering(AreaSet& area, size_t index) {
    if (const std::optional<OnTheWay> gathering = gatheringOf(index)) {
        area.point("rly__lee01", gathering->facingBack(gathering->at(gathering->along)));
    }
}

/// The small stalactites over the way through the hall, and the great one at its end. The first
/// hangs well beyond where the players stop on coming out of the chute, so that its marker is up
/// for a while before they walk under it.
void stalactites(AreaSet& area, const Path& course, const Bore& bore) {
    const float length = course.length();
    for (int i = 0; i < 8; ++i) {
        const float along = length * (0.48f + 0.055f * float(i));
        const float left = (i % 2 == 0 ? 1.0f : -1.0f) * float(6 + 4 * (i % 3));
        char name[32];
        std::snprintf(name, sizeof name, "esp__shounyu%02d", i + 1);
        area.point(name, Matrix::fromTranslation(course.beside(along, left, bore.height * 0.6f)));
    }
    area.point("esp__dainyu01",
               Matrix::fromTranslation(course.beside(length * 0.92f, 0, bore.height * 0.7f)));
}

using props::Ambient;
using props::Coins;
using props::Container;

/// What pays in the dark, where the lamps light what stands: one in each passage and hall.
constexpr int32_t kLitCoinSources[] = {
    coinContainer(Container::LitJar, Coins::TwoSilver),
    coinContainer(Container::LitRustJar, Coins::FourBronze),
    coinContainer(Container::LitWoodenBox, Coins::OneGold),
    coinContainer(Container::LitWoodenBox, Coins::TwoBronze),
};
/// What those who came before left in the dark: jars, candles and their fires.
constexpr int32_t kLeftInTheDark[] = {
    props::kLitJar,   props::kLitRustJar, props::kLitSandJar,  props::kLitCandleStand,
    props::kFireDrum, props::kBurningCan, props::kCandleStand,
};
/// And in the valley, by daylight.
constexpr int32_t kValleyCoinSources[] = {
    coinContainer(Container::Jar, Coins::OneGold),
    coinContainer(Container::WoodenBox, Coins::FourBronze),
    coinContainer(Container::RustJar, Coins::TwoSilver),
};
constexpr int32_t kValleyThings[] = {
    props::kRock, props::kBrittleRock, props::kLizard, props::kChemicalTank, props::kOilTank,
};

/// The camps of those who came before, where they hung their food.
constexpr size_t kCampAreas[] = {cave::kDoorRoomArea, cave::kDeepGalleriesArea};

/// Along the walls of a passage or a hall: a container with coins, one more thing, water dripping
/// from the roof or sand trickling down it, in a hall a fall of water down its wall, and a camp in
/// the two rooms where the way rests.
void furnishTheDark(AreaSet& area, const Terrain& land, const Bore& bore, size_t index,
                    uint32_t seed) {
    Random random(seed * 7919);
    const float length = land.path().length() - 2 * kOverlap;
    const auto wallside = [&](float along, float side) {
        return land.at(along + kOverlap, side * bore.halfWidth * random.between(0.55f, 0.7f));
    };
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    area.place(props::oneOf(random, kLitCoinSources), wallside(length * 0.35f, side),
               random.between(0, 360));
    area.place(props::oneOf(random, kLeftInTheDark), wallside(length * 0.7f, -side),
               random.between(0, 360));
    const Vec3 roof = land.path().beside(length * 0.55f + kOverlap, -side * bore.halfWidth * 0.4f,
                                         bore.height * 0.8f);
    area.place(props::ambient(index % 3 == 0 ? Ambient::SandFall : Ambient::WaterDrops), roof);
    if (bore.height > boreOf(Look::Tunnel).height) {
        area.place(props::ambient(Ambient::Waterfall),
                   land.path().beside(length * 0.5f + kOverlap, side * (bore.halfWidth - 4),
                                      bore.height * 0.5f));
    }
    if (std::ranges::find(kCampAreas, index) != std::end(kCampAreas)) {
        const Vec3 camp = wallside(length * 0.5f, -side);
        props::hangingRack(area, camp, 90,
                           {props::kSausageString, props::kGarlicString, props::kSausageString});
        area.place(props::kCampFire, camp + Vec3(0, 0, 14));
        area.place(props::kFireDrum, camp + Vec3(0, 0, -14));
    }
}

/// Beside the way through the valley: a container with coins, and a rock, a lizard or what the
/// diggers left; and the smoke of a fire far up the valley's side.
void furnishTheValley(AreaSet& area, const Path& course, size_t index, uint32_t seed) {
    Random random(seed * 7919);
    const float length = course.length();
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    area.place(props::oneOf(random, kValleyCoinSources),
               course.beside(length * 0.3f, side * random.between(18, 26)), random.between(0, 360));
    area.place(props::oneOf(random, kValleyThings),
               course.beside(length * 0.65f, -side * random.between(18, 26)),
               random.between(0, 360));
    if (index % 2 == 1) {
        area.place(props::ambient(Ambient::GreySmoke), course.beside(length * 0.8f, side * 70, 12));
    }
}

void underground(AreaSet& area, size_t index, const Path& course, uint32_t seed) {
    const cave::AreaShape& shape = cave::kShapes[index];
    const Path path = overlapping(course);
    const Bore bore = boreOf(shape.look);
    if (shape.look == Look::Chute) {
        const Mesh pipe = chutePipe(path, bore.halfWidth, seed);
        area.model(pipe, {.shader = shader::kGround}).land(pipe, kFloor);
        enemyPoints(area, course, {bore.halfWidth, bore.halfWidth * 2}, {},
                    leechWayOf(index, course));
        return;
    }
    const Terrain land(path, caveFloor(bore.halfWidth), 20, seed);
    const Mesh floor = land.mesh();
    area.model(floor, {.shader = shader::kGround}).land(floor, kFloor);
    const Mesh walls = passageWalls(path, bore, seed);
    area.model(walls, {.shader = shader::kScenery}).land(walls, kRockFace);
    area.model(dripstone(path, bore, shape.look == Look::Hall ? 1.4f : 1, seed * 31),
               {.shader = shader::kScenery});
    furnishTheDark(area, land, bore, index, seed);
    enemyPoints(area, course, bore, {}, leechWayOf(index, course));
}

/// The players climb with their eyes on the course, so that the rock lies a little below it; at
/// an end where the valley floor goes on it meets the floor again before the floor's own land
/// reaches back over it, so that the two lie level and the walkers step from one to the other
/// without a ledge. Where the slope goes on into the next area it stays below, so that the
/// climbers' view does not run into it there.
Path belowTheClimb(const Path& path, bool meetsFloorBefore, bool meetsFloorAfter) {
    constexpr float kReach = 14;
    constexpr float kEase = 40;
    std::vector<Vec3> points;
    const float length = path.length();
    constexpr float kFar = 1e6f;
    for (float d = 0; d < length; d += 10) {
        const float fromStart = meetsFloorBefore ? d : kFar;
        const float fromEnd = meetsFloorAfter ? length - d : kFar;
        const float fromEnds = std::min(fromStart, fromEnd) - 2 * kOverlap;
        const float share = std::clamp(fromEnds / kEase, 0.0f, 1.0f);
        points.push_back(path.at(d) - Vec3(0, kReach * share, 0));
    }
    points.push_back(path.at(length) - Vec3(0, meetsFloorAfter ? 0 : kReach, 0));
    return Path(points);
}

/// The top of the valley's side, where the hovering dragonflies come.
constexpr size_t kTopArea = cave::kCliffArea + 2;

bool isSlope(size_t index) {
    return index < cave::kShapes.size() && cave::kShapes[index].look == Look::Slope;
}

void overground(AreaSet& area, size_t index, const Path& course, uint32_t seed) {
    const cave::AreaShape& shape = cave::kShapes[index];
    const Path path = shape.look == Look::Slope
                          ? belowTheClimb(overlapping(course), index == 0 || !isSlope(index - 1),
                                          !isSlope(index + 1))
                          : overlapping(course);
    const std::vector<Contour> contours = shape.look == Look::Canyon  ? valleyFloor()
                                          : shape.look == Look::Slope ? slopeFloor()
                                                                      : rimFloor();
    const Terrain land(path, contours, 20, seed);
    const Mesh ground = land.mesh();
    area.model(ground, {.shader = shader::kGround}).land(ground, kFloor);
    if (shape.look == Look::Ledge) {
        area.model(rimSides(path, seed * 13), {.shader = shader::kScenery});
    } else {
        area.model(valleySides(path, shape.look == Look::Slope ? 40 : 60, seed * 13),
                   {.shader = shader::kScenery});
    }
    if (shape.look != Look::Slope) {
        furnishTheValley(area, course, index, seed);
    }
    // The top's hovering dragonflies start at the nearest of their points to the players as they
    // come onto it, still walking to where they stand near its end, with the valley's side just
    // behind them: flies that hovered over the side, or over the top where the players then walked
    // on past them, drew the view round and down the side after them. None hovers over the side,
    // nor anywhere else under the open sky. A fly starts at any of the nearest points of the areas
    // about the players: those that started at the rim's beyond the top, 300 to 450 off, were still
    // on their way in, or hovering too far off to be hit, when what was left of them ended unshot.
    enemyPoints(
        area, course, {40, 70},
        OpenGround{.hovers = index == kTopArea, .leechesFrom = gatheringAlong(index, course)});
}

/// The areas of the deep cave, from the one after the mouth to the galleries. Only so many areas
/// are drawn ahead: the vault stops the eye where the last of them ends, so that no daylight shows
/// down the passage. Those nearer the way out have none, for that light is the valley's.
constexpr size_t kFirstVaulted = 2;
constexpr size_t kLastVaulted = cave::kGalleryLoopArea - 1;

/// The darkness all round an area, far beyond its walls.
void vault(AreaSet& area, const Path& course) {
    constexpr float kRadius = 900;
    const Mesh dark = sphere(kRadius, mix(kInk, kCharcoal, 0.3f), 16)
                          .insideOut()
                          .moved(course.at(course.length() / 2));
    area.model(dark, {.shader = shader::kScenery});
}

} // namespace

HVZ_RECIPE(caveStage) {
    StageSet stage(kStage3);
    uint32_t seed = 23;
    size_t index = 0;
    for (const cave::AreaShape& shape : cave::kShapes) {
        const Path course = cave::courseOf(shape);
        AreaSet& area = stage.area(shape.part, course);
        for (const char* alias : shape.aliases) {
            if (alias) {
                area.alsoCalled(alias);
            }
        }
        const bool isUnderground =
            shape.look == Look::Tunnel || shape.look == Look::Hall || shape.look == Look::Chute;
        if (isUnderground) {
            underground(area, index, course, seed);
        } else {
            overground(area, index, course, seed);
        }
        if (index >= kFirstVaulted && index <= kLastVaulted) {
            vault(area, course);
        }
        leechGathering(area, index);
        if (std::string_view(shape.part) == cave::kDripstone) {
            stalactites(area, course, boreOf(shape.look));
        }
        ++seed;
        ++index;
    }
    addFarModel(stage.scene(), kStage3);
    stage.addTo(out, Bank::Stage3);
}

} // namespace content
