/*
 * Keeps the machine's settings and its history, which is the bookkeeping and two ranking tables,
 * in memory and copies them to the board's backup. Queries read the copies in memory. Changes to
 * the history only raise a flag, and exec, called every frame, writes the whole record when the
 * flag is up. initialize must come first to load the stored records, and terminate writes a
 * pending change before it returns the copies to their defaults.
 */
#include "game/core/backup.h"

#include "engine/board/backup_region.h"
#include "game/core/game_param.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr BackupRegion kSettingsRegion{platform::BackupBank::Eeprom, "HVZSET1"};
constexpr BackupRegion kHistoryRegion{platform::BackupBank::Sram, "HVZHIS1"};

constexpr int32_t kBestRating = 100;
constexpr int32_t kWorstRank = _cGameParam::kWorstStageRank;

// Limits before narrowing: 300 with a highest of 100 gives 100, where a bare cast would give 44.
// The highest must itself fit a byte.
uint8_t limitedByte(int32_t value, int32_t highest) {
    return static_cast<uint8_t>(std::clamp(value, 0, highest));
}

// Limits every field but the total. A name is cut at kNameLength and copied without its
// terminator, and strnlen keeps the read within that length even if the source has none.
RankEntry makeEntry(int32_t stage, int32_t total, int32_t value,
                    std::array<int32_t, kSideCount> ranks,
                    std::array<const char*, kSideCount> names) {
    RankEntry entry;
    entry.total = total;
    entry.stage = limitedByte(stage, kLastStage);
    entry.value = limitedByte(value, kBestRating);
    for (size_t side = 0; side < kSideCount; ++side) {
        entry.averageRank[side] = limitedByte(ranks[side], kWorstRank);
        std::memcpy(entry.name[side], names[side], strnlen(names[side], RankEntry::kNameLength));
    }
    return entry;
}

/// Totals fall steeply from a fair whole game to a single point, so that anyone can get in.
RankTable defaultTable(bool twoPlayer) {
    constexpr const char* kNames[] = {"HVZ", "ANT", "BEE", "FLY", "BUG",
                                      "WEB", "SAP", "IVY", "FIG"};
    constexpr int32_t kStages[] = {kStage6, kStage5, kStage3, kStage2, kStage1, kStage1};
    constexpr int32_t kNameCount = std::size(kNames);
    RankTable table;
    for (int32_t place = 0; place < kRankEntryCount; ++place) {
        const int32_t fromBottom = kRankEntryCount - 1 - place;
        // In whole numbers: fromBottom 0 gives 0, 10 gives 6 + 10 = 16 and 20 gives 50 + 20 = 70.
        // The added term keeps neighbours apart low down, where the cube's share is still 0.
        const int32_t total = fromBottom * fromBottom * fromBottom / 160 + fromBottom;
        // Spreads the ranks evenly from 0 at the top to kWorstRank at the bottom. It also indexes
        // kStages, which therefore needs an entry for each rank.
        const int32_t rank = place * (kWorstRank + 1) / kRankEntryCount;
        // A rating for two players; for one player the character, taking turns from place to
        // place.
        const int32_t value = twoPlayer ? 30 + fromBottom / 2 : place % kSideCount;
        // Four names further on among nine, so nobody is paired with himself: place 0 pairs HVZ
        // with BUG.
        const char* partner = twoPlayer ? kNames[(place + 4) % kNameCount] : "";
        table[static_cast<size_t>(place)] = makeEntry(kStages[rank], total, value, {rank, rank},
                                                      {kNames[place % kNameCount], partner});
    }
    return table;
}

HistoryRecord defaultHistory() {
    return {.bookkeeping = {}, .onePlayer = defaultTable(false), .twoPlayers = defaultTable(true)};
}

SettingsRecord settings;
HistoryRecord history = defaultHistory();
// Several changes between two calls of exec cost a single write.
bool historyChanged = false;

/// The screens index tables with what an entry holds.
void limitEntries(RankTable& table, int32_t highestValue) {
    // The new entry is complete before it replaces the old one, so its names can be read from the
    // entry being replaced.
    for (RankEntry& entry : table) {
        entry =
            makeEntry(entry.stage, entry.total, std::min<int32_t>(entry.value, highestValue),
                      {entry.averageRank[0], entry.averageRank[1]}, {entry.name[0], entry.name[1]});
    }
}

// Every change to the bookkeeping goes through here, as one made directly would not be written.
Bookkeeping& changeBookkeeping() {
    historyChanged = true;
    return history.bookkeeping;
}

RankTable& tableOf(bool twoPlayer) {
    return twoPlayer ? history.twoPlayers : history.onePlayer;
}

void insert(bool twoPlayer, const RankEntry& entry) {
    const int32_t place = acpBackup::getRankIn(twoPlayer, entry.total);
    if (place == acpBackup::kNotRanked) {
        return;
    }
    RankTable& table = tableOf(twoPlayer);
    // Moves the entries from this place down by one, and the last drops out. At the last place the
    // shift does nothing and the entry is simply replaced.
    std::shift_right(table.begin() + place, table.end(), 1);
    table[static_cast<size_t>(place)] = entry;
    historyChanged = true;
}

/// Counts into the slot, or into the nearest one that exists.
template <size_t kSlots>
void count(uint32_t (&counters)[kSlots], int32_t slot) {
    // A slot of -1 counts into the first, and kSlots or more into the last.
    ++counters[std::clamp<int32_t>(slot, 0, kSlots - 1)];
}

int32_t stageSlot(int32_t stage) {
    return std::clamp(stage, 0, Bookkeeping::kStageSlots - 1);
}

} // namespace

void acpBackup::initialize() {
    // Defaults go in before the reads, so whatever a read leaves untouched still has a usable
    // value.
    settings = {};
    history = defaultHistory();
    bxBackupReadRecord(kSettingsRegion, settings);
    bxBackupReadRecord(kHistoryRegion, history);
    if (settings.bodyKind >= SettingsRecord::kBodyKindCount) {
        settings.bodyKind = 0;
    }
    // The value is a character in this table and a rating in the other, hence the different
    // limits.
    limitEntries(history.onePlayer, kSide2P);
    limitEntries(history.twoPlayers, kBestRating);
    // The settings are written here because exec writes only the history. Limits applied to the
    // history reach the backup with its next change.
    bxBackupWriteRecord(kSettingsRegion, settings);
    historyChanged = false;
}

void acpBackup::exec() {
    if (historyChanged) {
        bxBackupWriteRecord(kHistoryRegion, history);
        historyChanged = false;
    }
}

// The defaults set here do not raise the flag, so a later exec does not write them over the stored
// history.
void acpBackup::terminate() {
    exec();
    settings = {};
    history = defaultHistory();
}

const AnalogAdjustRecord& acpBackup::getEEPROM_analog_adjust() {
    return settings.analogAdjust;
}

int32_t acpBackup::getEEPROM_body_kind() {
    return settings.bodyKind;
}

const Bookkeeping& acpBackup::getBookkeeping() {
    return history.bookkeeping;
}

// Each coin gives one credit. The coins add up for good, while useCredit takes credits away.
void acpBackup::addCoins(uint32_t count) {
    Bookkeeping& books = changeBookkeeping();
    books.coins += count;
    books.credits += count;
}

bool acpBackup::useCredit() {
    // Checked before the bookkeeping is touched, so a refused credit causes no write and the count
    // cannot pass below zero.
    if (getCredits() == 0) {
        return false;
    }
    --changeBookkeeping().credits;
    return true;
}

// The side indexes the array directly and must be a real one. A negative time counts as 0; cast to
// unsigned, -1 would add 4,294,967,295.
void acpBackup::add_play_time(int32_t time, int32_t side) {
    changeBookkeeping().playMilliseconds[side] += static_cast<uint32_t>(std::max(time, 0));
}

void acpBackup::add_totalplay_time(int32_t time) {
    changeBookkeeping().totalPlayMilliseconds += static_cast<uint32_t>(std::max(time, 0));
}

void acpBackup::add_play_num_separate(int32_t side) {
    count(changeBookkeeping().plays, side);
}

void acpBackup::add_continue_num_separate(int32_t side) {
    count(changeBookkeeping().continues, side);
}

void acpBackup::add_play_num_togather() {
    ++changeBookkeeping().playsTogether;
}

void acpBackup::addDeath(int32_t stage, int32_t area) {
    count(changeBookkeeping().deaths[stageSlot(stage)], area);
}

void acpBackup::add_act_rank(int32_t stage, int32_t rank) {
    // Moved up by one, so that rank -1 has slot 0 and rank 0 has slot 1.
    count(changeBookkeeping().actionRanks[stageSlot(stage)], rank + 1);
}

void acpBackup::add_aishou_num(int32_t rating) {
    // The division rounds down, and a rating beyond the last slot counts into the last.
    count(changeBookkeeping().ratings, rating / Bookkeeping::kRatingStep);
}

// Points into the live table, whose contents change with the next entry ranked.
const RankEntry* acpBackup::getRankDataAddr(bool twoPlayer) {
    return tableOf(twoPlayer).data();
}

// Relies on totals that fall down the table, which insert preserves. An equal total ranks below
// the older one: among 70, 50, 50, 20 a new 50 gets place 3, and a new 20 is not ranked.
int32_t acpBackup::getRankIn(bool twoPlayer, int32_t total) {
    const RankTable& table = tableOf(twoPlayer);
    const auto beaten = std::find_if(table.begin(), table.end(),
                                     [&](const RankEntry& entry) { return entry.total < total; });
    return beaten != table.end() ? static_cast<int32_t>(beaten - table.begin()) : kNotRanked;
}

void acpBackup::setRank1P(int32_t stage, int32_t character, int32_t total, int32_t averageRank,
                          const char* name) {
    // One player's rank fills both sides, and the second name stays empty.
    insert(false, makeEntry(stage, total, character, {averageRank, averageRank}, {name, ""}));
}

void acpBackup::setRankBoth(int32_t stage, int32_t total, int32_t compatibility,
                            int32_t averageRank1, int32_t averageRank2, const char* name1,
                            const char* name2) {
    insert(true,
           makeEntry(stage, total, compatibility, {averageRank1, averageRank2}, {name1, name2}));
}
