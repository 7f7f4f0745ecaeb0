#pragma once

#include <array>
#include <cstddef>
#include <span>

// The parts of the park, in the order in which the players come to them: the village where they
// land, the river that the elephant wades, and the ruin where the great plant has taken root. The
// plan and the scenery both go by these names.

namespace park {

inline constexpr const char* kLanding = "parts01a";    ///< The village square; the fleas' villa.
inline constexpr const char* kGate = "parts03b";       ///< The signboards and the two gates.
inline constexpr const char* kRiver = "parts07a";      ///< Where the river's surface is laid.
inline constexpr const char* kRebase = "parts07c";     ///< The world is moved back to its origin.
inline constexpr const char* kPlantsLair = "parts08b"; ///< Where the stage ends.

/// Every area, in the order of the ride.
inline constexpr std::array<const char*, 18> kParts = {
    kLanding,      "parts01b",    "parts02a", "parts02b", "parts03a", kGate,
    "parts04a_01", "parts04a_02", "parts04b", "parts05a", "parts05b", "parts06a",
    "parts06b",    kRiver,        "parts07b", kRebase,    "parts08a", kPlantsLair,
};

/// What an area looks like.
enum class Look { Village, Park, River, Ruin };

// The areas by their places in `kParts`.
inline constexpr size_t kLandingArea = 0;
inline constexpr size_t kVillageArea = 1;
inline constexpr size_t kSquareArea = 2; ///< The square of the village, where spiders come down.
inline constexpr size_t kSpiderReturnsArea = 3; ///< The great spider comes back here.
inline constexpr size_t kElephantHouseArea = 4;
inline constexpr size_t kGateArea = 5;
inline constexpr size_t kFirstPark = 6;  ///< Beyond the gates, the overgrown park.
inline constexpr size_t kFirstRiver = 9; ///< The river runs beside the road from here.
inline constexpr size_t kFishPool = 10;  ///< Where the small fish leap at the players.
inline constexpr size_t kFirstRuin = 15; ///< The ruin, from the re-base on.
inline constexpr size_t kPlantsLairArea = 17;

/// How many frames of course the square runs, as the stage's files lay it out: the stop before the
/// great spider starts in it.
inline constexpr float kSquareCourseFrames = 210;
/// How many frames of course the area of the great spider's return runs, as the stage's files lay
/// it out: the stop before the spider works out from it where it starts.
inline constexpr float kSpiderReturnsCourseFrames = 221;
/// How many frames of course the elephant's house's area runs, as the stage's files lay it out: the
/// stop before the house works out from it where it starts.
inline constexpr float kElephantHouseCourseFrames = 240;

constexpr Look lookOf(size_t area) {
    if (area >= kFirstRuin) {
        return Look::Ruin;
    }
    if (area >= kFirstRiver) {
        return Look::River;
    }
    return area >= kFirstPark ? Look::Park : Look::Village;
}

/// The pictures that stand in for the areas beyond those drawn reach six times as far to the
/// sides of the way as the forest's: along the river, on its bends, the view looks out across the
/// water and the far bank past where those ended, and the band of far crowns stopped there in a
/// straight cut down to the hills, with the sky beside it. At three times as far the cut still
/// came into the picture where the view turned after a frog on the bank, far down the river.
inline constexpr float kStandInsWidened = 6;
/// Their pictures are painted for quads three times as wide as the forest's: on the wider quads
/// the far crowns run on to either side, as many again for each such width, as wide as they are
/// painted, and the way between its verges is no wider. Stretched across them, the crowns' tops
/// stood twice as wide.
inline constexpr float kStandInsPaintedFor = 3;

/// The surface of the river, below the road.
inline constexpr float kWaterLevel = -4;

/// How far into the pool, in percent, its frogs come out of the undergrowth, and where, one at
/// each point. The river's points nearest the players lie beside them and behind them: frogs that
/// came out there were out of the picture and within their reach.
inline constexpr float kPoolFrogsOut = 35;
inline constexpr std::array<const char*, 2> kPoolFrogPoints = {"nrm__frgz01pool01",
                                                               "nrm__frgz01pool02"};
/// So with the frogs of the reach after the pool, which came out beside the players, the view
/// swinging aside after them into the palms.
inline constexpr float kReachFrogsOut = 30;
inline constexpr std::array<const char*, 3> kReachFrogPoints = {
    "nrm__frgz01reach01", "nrm__frgz01reach02", "nrm__frgz01reach03"};

/// Where a water bug comes up, from the ride: so far ahead of it, and so far out into the river
/// on its left.
struct FromTheRide {
    float ahead = 0;
    float left = 0;
};

/// How far into the pool, in percent, its water bugs surface: ahead of the players wherever the
/// elephant is as each comes up, and again after each dive, as those of the reach after the next
/// do. From the river's points nearest the players they surfaced beside and behind them, and the
/// view turned back after them, down over the elephant's head; from points of the pool's own,
/// in the picture as they were sent, one in every few came up right in front of the eye instead,
/// on the water under the elephant's head, and the view dived after it.
inline constexpr float kPoolBugsSurface = 55;
inline constexpr std::array<FromTheRide, 2> kPoolBugs = {{{110, 60}, {130, 84}}};

/// The water bugs of the reach after that surface ahead of the players wherever the elephant is
/// as each comes up, and again after each dive. From points of the river fixed ahead of where it
/// was when they were sent, they came up beside it and out of the picture: a bug takes up to a
/// second to come up, the elephant strides on past the point meanwhile, and a bug lunges only
/// from inside the picture, so most waited beside and behind the players until they were gone.
inline constexpr float kNextReachBugsSurface = 20;
inline constexpr std::array<FromTheRide, 2> kNextReachBugs = {{{160, 60}, {185, 84}}};

/// The next reach's fleas: their swarm gathered at the nearest of the river's points, beside the
/// players and only just ahead, and was left behind at once; the view followed it, looking back
/// over the elephant through all of the reach after, at the bugs that the players had passed and
/// at the fleas, while that reach's frogs came out of the undergrowth beside and behind them. They
/// now come out far ahead, and early enough in the reach that the players are past them before
/// those frogs come out.
inline constexpr float kNextReachFleasOut = 45;
inline constexpr std::array<const char*, 1> kNextReachFleaPoints = {"nrm__flez01reach01"};
inline constexpr float kWideReachFrogsOut = 30;
inline constexpr std::array<const char*, 3> kWideReachFrogPoints = {
    "nrm__frgz01wide01", "nrm__frgz01wide02", "nrm__frgz01wide03"};

/// Where the frogs, the water bugs and the flea swarms of one of the river's areas come out.
struct Comers {
    float frogsOut = 0;
    std::span<const char* const> frogs;
    float bugsSurface = 0;
    std::span<const FromTheRide> bugs; ///< They surface ahead of the ride.
    float fleasOut = 0;
    std::span<const char* const> fleas; ///< One swarm from each.
};

/// Those of the pool and of the reaches after it, from `kFishPool` on.
inline constexpr std::array<Comers, 4> kRiverComers = {{
    {.frogsOut = kPoolFrogsOut,
     .frogs = kPoolFrogPoints,
     .bugsSurface = kPoolBugsSurface,
     .bugs = kPoolBugs},
    {.frogsOut = kReachFrogsOut, .frogs = kReachFrogPoints},
    {.bugsSurface = kNextReachBugsSurface,
     .bugs = kNextReachBugs,
     .fleasOut = kNextReachFleasOut,
     .fleas = kNextReachFleaPoints},
    {.frogsOut = kWideReachFrogsOut, .frogs = kWideReachFrogPoints},
}};

} // namespace park
