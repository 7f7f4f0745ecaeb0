#include "game/core/backup.h"
#include "game/core/game_param.h"
#include "game/core/game_state.h"
#include "game/core/players.h"
#include "game/player/player.h"
#include "game/score/rank.h"
#include "game/score/ranking/key_layout.h"
#include "game/score/ranking/letter_grid.h"
#include "game/score/ranking/name_entry.h"
#include "game/score/ranking/ranking_board.h"
#include "tests/game/score/screen_fixture.h"

#include <string>
#include <vector>

namespace {

/// The end of a game of two, whose total takes the top of the ranking.
class NameEntryScreen : public test::ScreenTest {
protected:
    explicit NameEntryScreen(bool twoPlayerGame = true)
        : ScreenTest(kStage1), twoPlayerGame(twoPlayerGame) {}

    void SetUp() override {
        ScreenTest::SetUp();
        scores().setPlayStage(kStage1);
        scores().totalScoreAll = 9'000'000;
        rank.NameEntryStart(twoPlayerGame,
                            acpBackup::getRankIn(twoPlayerGame, scores().totalScoreAll));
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

    void shoot(int side, const std::string& keys) {
        for (const char character : keys) {
            shoot(side, static_cast<int32_t>(std::string(entry_char_ascii).find(character)));
        }
    }

    /// The top of the table, once the entry is over and written.
    const RankEntry& recorded() {
        EXPECT_TRUE(stage.runUntil(
            [&] {
                rank.exec();
                return rank.board() != nullptr;
            },
            600));
        return acpBackup::getRankDataAddr(twoPlayerGame)[0];
    }

    bool twoPlayerGame;
    acpRank rank;
};

/// A game of one, in which the second player came in after the first had gone.
class OnePlayerNameEntry : public NameEntryScreen {
protected:
    OnePlayerNameEntry() : NameEntryScreen(false) {}

    void SetUp() override {
        NameEntryScreen::SetUp();
        g_Progress.twoPlayerGame = false;
        g_GameParam.setTookPart(kSide1P);
        g_GameParam.setTookPart(kSide2P);
    }
};

TEST_F(NameEntryScreen, ANameShotOnTheGridIsRecordedAndTheBoardStopsOnIt) {
    runRank(80); // the keys fly in
    const test::Screenshot shot = snap("name_entry", [&] { rank.exec(); });
    // Each name stands on a plate edged in its player's colour, as in play.
    EXPECT_TRUE(test::sameColor(shot.at(380, 584), _sColor8(0xFF8FD0F5), 8));
    EXPECT_TRUE(test::sameColor(shot.at(980, 584), _sColor8(0xFFEE3B2F), 8));
    write(kSide1P, "BOB");
    write(kSide2P, "ANT");
    const RankEntry& top = recorded();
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

TEST_F(NameEntryScreen, TwoNamesThatSpellAWordTogetherBothBecomeTheDefaults) {
    runRank(80);
    write(kSide1P, "SH");
    write(kSide2P, "IT");
    const RankEntry& top = recorded();
    EXPECT_STREQ(top.name[kSide1P], "DUN");
    EXPECT_STREQ(top.name[kSide2P], "VLA");
    runRank(3000);
}

TEST_F(NameEntryScreen, TheClockEndsItWithTheNamesAsTheyStand) {
    runRank(80);
    shoot(kSide1P, "AB");
    // Thirty seconds from the start of the entry, then the keys burst and a pause.
    const int frames = run(
        2000, [&] { rank.exec(); }, [&] { return rank.nameEntry() == nullptr; });
    EXPECT_GT(frames, 1500);
    EXPECT_LT(frames, 2000);
    const RankEntry& top = recorded();
    EXPECT_STREQ(top.name[kSide1P], "AB");
    EXPECT_STREQ(top.name[kSide2P], "VLA");
    runRank(3000);
}

// The game's loop opens the entry in the frame in which the last board goes, when that frame's
// views and lights have already been set for the screen before: here the stage, seen through the
// game's camera in the stage's light. Before the keys fly in the entry's picture only settles
// slowly into its exposure, so each of its first pictures is nearly the next.
TEST_F(NameEntryScreen, ItsFirstPicturesAreSeenThroughItsOwnCameraInItsOwnLight) {
    constexpr int kStageFrames = 10; // drawn, so that the exposure runs as it does in a game
    constexpr int kPicturesSeen = 4;
    constexpr float kMostChanged = 0.03f;
    forBothPlayers(&acpPlayer::toOver); // as the game has them go before its last boards
    taken = g_pFandrell->countTakenSlots();
    for (int frame = 0; frame < kStageFrames; ++frame) {
        stage.runFrames(1);
        stage.draw();
    }
    std::vector<test::Screenshot> shots;
    stage.everyFrame = [&] { rank.exec(); };
    for (int frame = 0; frame < kPicturesSeen; ++frame) {
        stage.runFrames(1);
        shots.push_back(stage.draw());
        test::keepScreenshot(shots.back(), ("name_entry_opening_" + std::to_string(frame)).c_str());
    }
    stage.everyFrame = {};
    ASSERT_NE(rank.nameEntry(), nullptr);
    for (int picture = 1; picture < kPicturesSeen; ++picture) {
        EXPECT_LT(test::changedShare(shots[picture - 1], shots[picture]), kMostChanged)
            << "pictures " << picture << " and " << picture + 1 << " of the entry";
    }
    rank.finish();
    stage.runFrames(2);
}

TEST_F(NameEntryScreen, EndingInTheMiddleOfTheEntryLeavesNoDisplayBehind) {
    runRank(120);
    ASSERT_NE(rank.nameEntry(), nullptr);
    rank.finish();
    stage.runFrames(2);
}

TEST_F(OnePlayerNameEntry, EitherPlayerEndsItAndTheFirstPlayersNameIsRecorded) {
    runRank(80);
    // A fourth character pushes out the first; the back key takes the last away.
    shoot(kSide1P, "ABCD");
    ASSERT_EQ(rank.nameEntry()->name(kSide1P), "BCD");
    shoot(kSide1P, kBackCell);
    ASSERT_EQ(rank.nameEntry()->name(kSide1P), "BC");

    // The second player finishes with no name at all, which ends the entry for both.
    shoot(kSide2P, kEndCell);
    EXPECT_EQ(rank.nameEntry()->name(kSide2P), "VLA");
    const RankEntry& top = recorded();
    EXPECT_STREQ(top.name[kSide1P], "BC");
    EXPECT_EQ(top.value, kSide1P);
    EXPECT_EQ(top.total, 9'000'000);
    runRank(3000);
    EXPECT_TRUE(rank.ended);
}

TEST_F(OnePlayerNameEntry, AnEmptyNameBecomesTheDefault) {
    runRank(80);
    // The record keeps the total that the game ended with.
    scores().totalScoreAll = 1;
    shoot(kSide1P, kEndCell);
    const RankEntry& top = recorded();
    EXPECT_STREQ(top.name[kSide1P], "DUN");
    EXPECT_EQ(top.total, 9'000'000);
    runRank(3000);
    EXPECT_TRUE(rank.ended);
}

} // namespace
