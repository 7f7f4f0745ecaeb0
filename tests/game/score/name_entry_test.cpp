#include "game/core/backup.h"
#include "game/score/rank.h"
#include "game/score/ranking/key_layout.h"
#include "game/score/ranking/letter_grid.h"
#include "game/score/ranking/name_entry.h"
#include "game/score/ranking/ranking_board.h"
#include "tests/game/score/screen_fixture.h"

#include <string>

namespace {

/// The end of a game of two, whose total takes the top of the ranking.
class NameEntryScreen : public test::ScreenTest {
protected:
    NameEntryScreen() : ScreenTest(kStage1) {}

    void SetUp() override {
        ScreenTest::SetUp();
        scores().setPlayStage(kStage1);
        scores().totalScoreAll = 9'000'000;
        rank.NameEntryStart(true, acpBackup::getRankIn(true, scores().totalScoreAll));
        rank.request_load_stage_zfo();
        ASSERT_TRUE(stage.runUntil([&] { return rank.is_load_stage_zfo(); }, 600));
    }

    void runRank(int frames) {
        run(
            frames, [&] { rank.exec(); }, [&] { return rank.ended; });
    }

    /// Aims at the key of the cell and pulls the trigger once.
    void shoot(int side, int32_t cell) {
        const _sVector3d pixel = LetterGrid::project(gridPosOf(cell));
        stage.cabinet.aim(side, pixel.x, pixel.y);
        runRank(20);
        stage.cabinet.setTrigger(side, true);
        runRank(2);
        stage.cabinet.setTrigger(side, false);
        runRank(60); // the key flies in anew
    }

    void write(int side, const std::string& name) {
        for (const char character : name) {
            shoot(side, static_cast<int32_t>(std::string(entry_char_ascii).find(character)));
        }
        shoot(side, kEndCell);
    }

    acpRank rank;
};

TEST_F(NameEntryScreen, ANameShotOnTheGridIsRecordedAndTheBoardStopsOnIt) {
    runRank(80); // the keys fly in
    snap("name_entry", [&] { rank.exec(); });
    write(kSide1P, "BOB");
    write(kSide2P, "ANT");
    ASSERT_TRUE(stage.runUntil(
        [&] {
            rank.exec();
            return rank.board() != nullptr;
        },
        600));
    const RankEntry& top = acpBackup::getRankDataAddr(true)[0];
    EXPECT_STREQ(top.name[kSide1P], "BOB");
    EXPECT_STREQ(top.name[kSide2P], "ANT");
    EXPECT_EQ(top.total, 9'000'000);

    // The board rolls up from its bottom, and stops on the new row at the top.
    ASSERT_TRUE(stage.runUntil(
        [&] {
            rank.exec();
            return rank.board() && rank.board()->isShowingNewRow();
        },
        3000));
    EXPECT_EQ(rank.board()->getScroll(), 0);
    snap("ranking_new_record", [&] { rank.exec(); });
    runRank(3000);
    EXPECT_TRUE(rank.ended);
}

TEST_F(NameEntryScreen, EndingInTheMiddleOfTheEntryLeavesNoDisplayBehind) {
    runRank(120);
    ASSERT_NE(rank.nameEntry(), nullptr);
    rank.finish();
    stage.runFrames(2);
}

} // namespace
