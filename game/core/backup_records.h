#pragma once

#include "game/core/side.h"

#include <array>
#include <cstdint>

/// The operator's two calibration values for one axis of one gun.
struct AnalogAdjustPair {
    uint16_t first = 0;
    uint16_t second = 0xFFFF;
};

using AnalogAdjustRecord = std::array<AnalogAdjustPair, 4>;

/// The EEPROM record.
struct SettingsRecord {
    static constexpr uint8_t kBodyKindCount = 3;

    AnalogAdjustRecord analogAdjust{};
    uint8_t bodyKind = 0;
    uint8_t reserved[15] = {};
};

/// One row of a ranking table. The one-player table uses the first name and rank only.
struct RankEntry {
    static constexpr int kNameLength = 3;

    int32_t total = 0;
    uint8_t stage = 0; ///< The stage reached.

    /// With two players their compatibility, 0 to 100; with one, the side that was played.
    uint8_t value = 0;
    uint8_t averageRank[kSideCount] = {};
    char name[kSideCount][kNameLength + 1] = {}; ///< Always terminated.
};

inline constexpr int32_t kRankEntryCount = 99;
using RankTable = std::array<RankEntry, kRankEntryCount>;

/// What the operator can learn about how the game is played.
struct Bookkeeping {
    static constexpr int32_t kStageSlots = 8;
    static constexpr int32_t kAreaSlots = 32;
    static constexpr int32_t kActionRankSlots = 6; ///< Ranks -1 to 4.
    static constexpr int32_t kRatingStep = 5;
    static constexpr int32_t kRatingSlots = 100 / kRatingStep + 1;

    uint32_t coins = 0;
    uint32_t plays[kSideCount] = {};
    uint32_t continues[kSideCount] = {};
    uint32_t playsTogether = 0;
    uint64_t playMilliseconds[kSideCount] = {};
    uint64_t totalPlayMilliseconds = 0;
    uint32_t deaths[kStageSlots][kAreaSlots] = {};
    uint32_t actionRanks[kStageSlots][kActionRankSlots] = {};
    uint32_t ratings[kRatingSlots] = {};
    uint32_t credits = 0; ///< Paid for and not yet played.
};

/// The SRAM record.
struct HistoryRecord {
    Bookkeeping bookkeeping;
    RankTable onePlayer;
    RankTable twoPlayers;
    uint8_t reserved[1112] = {};
};

static_assert(sizeof(SettingsRecord) == 32);
static_assert(sizeof(RankEntry) == 16);
static_assert(sizeof(Bookkeeping) == 1352);
static_assert(sizeof(HistoryRecord) == 5632);
