/*
 * Checks how the backup ranks entries and what it keeps in its state directory. Each test holds a
 * PoweredBackup for as long as the power is on; two in turn on one directory make a restart.
 */
#include "game/core/backup.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

namespace {

/// The backup from power-on to power-off.
class PoweredBackup {
public:
    explicit PoweredBackup(const std::string& directory = {}) : cabinet_(2, directory) {
        acpBackup::initialize();
    }
    ~PoweredBackup() { acpBackup::terminate(); }

private:
    // Built before the constructor's body and destroyed after the destructor's, so the backup
    // starts and ends with the cabinet installed. installed_ is made from cabinet_ and must stay
    // below it.
    platform::ScriptedCabinet cabinet_;
    platform::ScopedCabinet installed_{cabinet_};
};

TEST(Backup, AnEntryGoesBelowItsEqualsAndPushesTheLastOneOut) {
    const PoweredBackup backup;
    const RankEntry* table = acpBackup::getRankDataAddr(false);
    // A copy, because table shows the live entries: the insertion at index 10 moves this one into
    // the last place.
    const RankEntry nextToLast = table[kRankEntryCount - 2];
    const int32_t total = table[9].total;
    EXPECT_EQ(acpBackup::getRankIn(false, total), 10);

    acpBackup::setRank1P(3, kSide2P, total, 2, "TOOLONG");
    EXPECT_STREQ(table[10].name[0], "TOO");
    EXPECT_EQ(table[10].value, kSide2P);
    EXPECT_EQ(table[kRankEntryCount - 1].total, nextToLast.total);

    EXPECT_EQ(acpBackup::getRankIn(false, nextToLast.total), acpBackup::kNotRanked);
    acpBackup::setRank1P(1, kSide1P, nextToLast.total, 5, "LOW");
    EXPECT_STREQ(table[kRankEntryCount - 1].name[0], nextToLast.name[0]);
}

TEST(Backup, RankingsCreditsAndBooksSurviveARestart) {
    const test::TemporaryDirectory state;
    {
        const PoweredBackup backup(state.path());
        acpBackup::setRankBoth(6, 900000, 87, 0, 1, "ADA", "BOB");
        acpBackup::addCoins(3);
        EXPECT_TRUE(acpBackup::useCredit());
        acpBackup::add_aishou_num(-30);
        acpBackup::add_aishou_num(100);
        acpBackup::add_act_rank(2, -1);
    }
    // With the power off no credits are read, so the 2 below, 3 coins less 1 used, come from the
    // directory.
    EXPECT_EQ(acpBackup::getCredits(), 0u);

    const PoweredBackup backup(state.path());
    const RankEntry& best = *acpBackup::getRankDataAddr(true);
    EXPECT_STREQ(best.name[kSide2P], "BOB");
    EXPECT_EQ(best.value, 87);
    EXPECT_LT(acpBackup::getRankDataAddr(false)->total, best.total);
    EXPECT_EQ(acpBackup::getCredits(), 2u);
    const Bookkeeping& books = acpBackup::getBookkeeping();
    // The -30 was counted in the first slot, the 100 in the last.
    EXPECT_EQ(books.ratings[0], 1u);
    EXPECT_EQ(books.ratings[Bookkeeping::kRatingSlots - 1], 1u);
    EXPECT_EQ(books.actionRanks[2][0], 1u);
}

} // namespace
