#pragma once

#include "game/core/backup_records.h"

/// The settings, the bookkeeping, the credits and the two ranking tables. Every change is handed
/// to the backup memory at the next `exec`. Before `initialize` all reads give the defaults.
class acpBackup {
public:
    static constexpr int32_t kNotRanked = -1;

    /// Reads both records; one that is absent or damaged starts from its defaults.
    static void initialize();

    /// Stores what has changed; once per frame.
    static void exec();

    /// Stores what has changed and returns to the defaults.
    static void terminate();

    static const AnalogAdjustRecord& getEEPROM_analog_adjust();

    /// The cabinet's shape, 0 to 2.
    static int32_t getEEPROM_body_kind();

    static const Bookkeeping& getBookkeeping();

    static uint32_t getCredits() { return getBookkeeping().credits; }

    /// One coin is one credit.
    static void addCoins(uint32_t count);

    /// Takes one credit; false when there is none.
    static bool useCredit();

    /// Times are in milliseconds.
    static void add_play_time(int32_t time, int32_t side);
    static void add_totalplay_time(int32_t time);
    static void add_play_num_separate(int32_t side);
    static void add_continue_num_separate(int32_t side);
    static void add_play_num_togather();

    /// Counts a death in the area that the players are in.
    static void add_set_playerdead_area();
    static void addDeath(int32_t stage, int32_t area);

    /// Counts an action prompt's rank, -1 to 4.
    static void add_act_rank(int32_t stage, int32_t rank);

    /// Counts a stage's compatibility rating, 0 to 100.
    static void add_aishou_num(int32_t rating);

    /// The first of a table's `kRankEntryCount` entries, best first.
    static const RankEntry* getRankDataAddr(bool twoPlayer);

    /// The index that `total` would take, or `kNotRanked`. It ranks below an equal total.
    static int32_t getRankIn(bool twoPlayer, int32_t total);

    /// Each inserts an entry at `getRankIn`, if there is such a place; the last entry drops out.
    static void setRank1P(int32_t stage, int32_t character, int32_t total, int32_t averageRank,
                          const char* name);
    static void setRankBoth(int32_t stage, int32_t total, int32_t compatibility,
                            int32_t averageRank1, int32_t averageRank2, const char* name1,
                            const char* name2);
};
