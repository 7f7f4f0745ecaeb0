#pragma once

// The arrangement numbers of the breakable props, hanging strings and ambient effects, by what a
// stage places (`AreaSet::place`). The game's table of them is game/stage/placed/prop_table.cpp.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace content::props {

inline constexpr int32_t kLizard = 15; ///< Lies in the way; 1 to 4 bronze coins.
inline constexpr int32_t kBottleGreen = 17;
inline constexpr int32_t kBottleBrown = 18;
inline constexpr int32_t kBottleBlue = 19;
inline constexpr int32_t kBottleCrateGreen = 20; ///< Stands upright; 12 bottles.
inline constexpr int32_t kDrum = 21;
inline constexpr int32_t kApple = 22;
inline constexpr int32_t kLemon = 23;
inline constexpr int32_t kOrange = 24;
inline constexpr int32_t kLime = 25;
inline constexpr int32_t kPlum = 26;
inline constexpr int32_t kPeach = 27;
inline constexpr int32_t kFruitStand = 28;
inline constexpr int32_t kPipeChair = 32;
inline constexpr int32_t kOilTank = 33;
inline constexpr int32_t kWaterTank = 34;
inline constexpr int32_t kTealWaterTank = 35;
inline constexpr int32_t kCoconut = 36;
inline constexpr int32_t kFireDrum = 37;
inline constexpr int32_t kBambooCase = 38;
inline constexpr int32_t kBurningCan = 39;
inline constexpr int32_t kRock = 40; ///< Unbreakable.
inline constexpr int32_t kBrittleRock = 41;
inline constexpr int32_t kLog = 42;
inline constexpr int32_t kBottleCrateBrown = 43;
inline constexpr int32_t kBottleCrateBlue = 44;
inline constexpr int32_t kGarlicString = 45; ///< Hangs from the point.
inline constexpr int32_t kSausageString = 46;
inline constexpr int32_t kRedSausageString = 47;
inline constexpr int32_t kPlumBunch = 48; ///< Three plums.
inline constexpr int32_t kWoodChair = 49;
inline constexpr int32_t kBambooStool = 50;
inline constexpr int32_t kCampFire = 51;
inline constexpr int32_t kOliveDrum = 52;
inline constexpr int32_t kCandleStand = 53;
inline constexpr int32_t kChemicalTank = 54;
inline constexpr int32_t kJar = 55;
inline constexpr int32_t kRustJar = 56;
inline constexpr int32_t kSandJar = 57;
inline constexpr int32_t kLeakingDrum = 64;
inline constexpr int32_t kLitJar = 66; ///< Of the cave, where the lamps light what stands.
inline constexpr int32_t kLitRustJar = 67;
inline constexpr int32_t kLitSandJar = 68;
inline constexpr int32_t kLitCandleStand = 69;
/// The pedestals of the ruin with one to four steps left; 137 and 138 are the pillar and the whole
/// pedestal (`kPlacePillar`, `kPlacePedestal`).
inline constexpr int32_t kWornPedestals[] = {139, 140, 141, 142};

/// An effect that plays where it stands, by its kind.
enum class Ambient : int32_t {
    WaterDrops = 0,
    SandFall = 1,
    Smoke = 2,
    Waterfall = 3,
    GreySmoke = 4,
    PaleSmoke = 5,
    Splashes = 6,
    SeaHaze = 7,
    SeaGlints = 8,
    SeaSparkles = 10,
    SeaShimmer = 13,
    SeaFlecks = 14,
    SeaSpray = 17,
};
constexpr int32_t ambient(Ambient kind) {
    return 76 + static_cast<int32_t>(kind);
}

/// What breaking a coin container releases.
enum class Coins : int32_t {
    None = 0,
    OneGold = 1,
    TwoSilver = 2,
    FourBronze = 3,
    OneOrTwoBronze = 4,
    TwoBronze = 5,
};

/// The containers, in blocks of six numbers, one for each `Coins`; the lit ones are the cave's.
enum class Container : int32_t {
    Jar = 97, ///< Its block begins one early: `Coins::None` is number 135.
    RustJar = 103,
    WoodenBox = 110,
    LitJar = 116,
    LitRustJar = 122,
    LitWoodenBox = 129,
};
constexpr int32_t coinContainer(Container container, Coins coins) {
    const int32_t number = static_cast<int32_t>(container) + static_cast<int32_t>(coins);
    return number == static_cast<int32_t>(Container::Jar) ? 135 : number;
}

/// The coins that breaking the container of that number releases, the fewest where that may vary;
/// 0 for any other number.
constexpr int32_t coinsReleased(int32_t number) {
    constexpr int32_t kByCoins[] = {0, 1, 2, 4, 1, 2};
    for (const Container container :
         {Container::Jar, Container::RustJar, Container::WoodenBox, Container::LitJar,
          Container::LitRustJar, Container::LitWoodenBox}) {
        const int32_t first = static_cast<int32_t>(container);
        if (number >= first && number < first + 6) {
            return kByCoins[number - first];
        }
    }
    return 0;
}

/// One of `numbers`, by a draw from `random` (a `kit::Random`).
template <class Random, size_t N>
int32_t oneOf(Random& random, const int32_t (&numbers)[N]) {
    return numbers[random.below(int(N))];
}

} // namespace content::props
