#pragma once

#include <cstdint>
#include <string>

/// What a "__ssp__" point places. The numbers in between are props; see prop_table.cpp.
enum ArrangeNumber : int32_t {
    kPlaceNothing = 0,
    kPlaceGrass = 1,
    kPlaceAsh = 2,
    kPlaceReed = 3,
    kPlaceBanana = 4,
    kPlaceLipstickPalm = 5,
    kPlaceFern = 6,
    kPlaceRope = 7,
    kPlaceVine = 8,
    kPlaceSugarPalm = 9,
    kPlacePowerboat = 11,
    kPlaceStatue = 12,
    kPlacePillar = 137,
    kPlacePedestal = 138,
    kLastArrangeNumber = 142,
};

// A code is a group digit and two more digits, which count from the group's offset.
inline constexpr char kLastStageGroup = '5';
inline constexpr char kLastCutSceneGroup = '4';

/// The number that the code after a bone name's "__ssp__" gives; `kPlaceNothing` without a valid
/// one.
int32_t decodeArrangeNumber(const char* boneName, char lastGroup);

/// A code for a number from 1 to 142, which stages and cut scenes both accept.
std::string arrangeCodeOf(int32_t number);
