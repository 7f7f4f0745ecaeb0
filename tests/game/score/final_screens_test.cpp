#include "game/score/cut_scene/scene_table.h"
#include "game/score/rank.h"
#include "game/score/score_over.h"
#include "tests/game/score/cast_boxes.h"
#include "tests/game/score/screen_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A game of two after its last stage, in a quiet one.
class FinalScreens : public test::ScreenTest {
protected:
    FinalScreens() : ScreenTest(kStage1) {}

    void SetUp() override {
        ScreenTest::SetUp();
        const int32_t played[] = {kStage1, kStage2, kStage3, kStage5, kStage6};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t number = played[i];
            scores().setPlayStage(number);
            scores().stageScore[number] = {1000 + 311 * i, 800 + 97 * i};
            scores().stageBonus[number] = {40 + i, 30};
            scores().stageRank[number] = {i % 6, (i + 2) % 6};
            scores().stageCompatibility[number] = 35 + 12 * i;
        }
        scores().averageStageRank = {1, 3};
    }

    /// Runs the boards in the game's loop, as the game does, from the frame in which they begin;
    /// draws the pictures from `first` to `last` (counted from 1) and keeps them under `name`.
    std::vector<test::Screenshot> drawBoards(ScoreOver& screen, int first, int last,
                                             const char* name) {
        std::vector<test::Screenshot> shots;
        stage.everyFrame = [&] { screen.exec(true, 3); };
        for (int picture = 1; picture <= last; ++picture) {
            stage.runFrames(1);
            if (picture >= first) {
                shots.push_back(stage.draw());
                test::keepScreenshot(shots.back(),
                                     (std::string(name) + "_" + std::to_string(picture)).c_str());
            }
        }
        stage.everyFrame = {};
        return shots;
    }

    void runToEnd(ScoreOver& screen) {
        run(
            3000, [&] { screen.exec(true, 3); }, [&] { return screen.isEnd(); });
        EXPECT_TRUE(screen.isEnd());
    }

    /// The pixels of the verdict's red title, in the band above the middle of the screen in which
    /// it stands.
    static int titleInk(const test::Screenshot& shot) {
        constexpr int kBandTop = 190; // above the middle, as is its foot
        constexpr int kBandFoot = 110;
        return shot.countIn(shot.width() / 4, shot.height() / 2 - kBandTop, shot.width() * 3 / 4,
                            shot.height() / 2 - kBandFoot, [](_sColor8 pixel) {
                                return pixel.r > 190 && pixel.g < 70 && pixel.b < 70;
                            });
    }

    static constexpr float kMostChanged = 0.03f;
};

// The board is built in the frame in which its cut scene is asked for, which the cut-scene player
// begins as the next frame begins. Every picture is still the stage as it was, or already the board
// over its scene as it stands a few frames on: none shows the board without the scene.
TEST_F(FinalScreens, TheCompatibilityBoardIsFirstSeenOverItsScene) {
    constexpr int kStageFrames = 30; // drawn, so that the exposure settles as in a game
    constexpr int kPicturesSeen = 6;
    for (int frame = 0; frame < kStageFrames; ++frame) {
        stage.runFrames(1);
        stage.draw();
    }
    const test::Screenshot before = stage.draw();
    ScoreOver screen;
    screen.init();
    const std::vector<test::Screenshot> shots =
        drawBoards(screen, 1, kPicturesSeen, "board_opening");
    const test::Screenshot& steady = shots.back();
    for (int picture = 1; picture <= kPicturesSeen; ++picture) {
        const float fromBefore = test::changedShare(before, shots[picture - 1]);
        const float fromSteady = test::changedShare(steady, shots[picture - 1]);
        EXPECT_TRUE(fromBefore < kMostChanged || fromSteady < kMostChanged)
            << "picture " << picture << " differs by " << fromBefore << " from the stage and by "
            << fromSteady << " from the board's picture " << kPicturesSeen;
    }
    EXPECT_GT(test::changedShare(before, steady), kMostChanged) << "the board is never seen";
    runToEnd(screen);
}

// The table of ratings goes in the frame in which the verdict comes: the first picture without the
// table already holds the verdict's two lines, its red title among them, and so is nearly the next.
TEST_F(FinalScreens, TheVerdictIsInItsFirstPicture) {
    constexpr int kFirstSeen = 476; // a few before the wait for the verdict ends
    constexpr int kPicturesSeen = 16;
    ScoreOver screen;
    screen.init();
    const std::vector<test::Screenshot> shots =
        drawBoards(screen, kFirstSeen, kFirstSeen + kPicturesSeen - 1, "verdict_opening");
    const auto withoutTable = [&](const test::Screenshot& shot) {
        return test::changedShare(shots.front(), shot) > kMostChanged;
    };
    const auto first = std::find_if(shots.begin(), shots.end(), withoutTable);
    ASSERT_NE(first, shots.end()) << "the table stays";
    ASSERT_LT(first + 1, shots.end()) << "the table goes only in the last picture seen";
    const auto picture = kFirstSeen + (first - shots.begin());
    constexpr int kTitleInk = 500; // of some 4,000
    EXPECT_EQ(titleInk(shots.front()), 0) << "the title stands over the table";
    EXPECT_GT(titleInk(*first), kTitleInk)
        << "picture " << picture << ", the first without the table";
    EXPECT_LT(test::changedShare(*first, *(first + 1)), kMostChanged)
        << "pictures " << picture << ", the first without the table, and " << picture + 1;
    runToEnd(screen);
}

/// Where the verdict's comment is drawn, in the picture's terms (-1 to 1 across and up): the box of
/// its white letters that have their black shadow three pixels right of and below them, in the
/// band from a little above the middle of the picture to over the gauge.
cast_boxes::Patch commentIn(const test::Screenshot& shot) {
    constexpr int kShadow = 3;
    const auto white = [](_sColor8 pixel) {
        return pixel.r > 230 && pixel.g > 230 && pixel.b > 230;
    };
    const auto black = [](_sColor8 pixel) { return pixel.r < 50 && pixel.g < 50 && pixel.b < 50; };
    const float halfWidth = float(shot.width()) / 2;
    const float halfHeight = float(shot.height()) / 2;
    cast_boxes::Patch patch;
    for (int y = shot.height() / 2 - 20; y < shot.height() / 2 + 110; ++y) {
        for (int x = 0; x + kShadow < shot.width(); ++x) {
            if (white(shot.at(x, y)) && black(shot.at(x + kShadow, y + kShadow))) {
                patch.left = std::min(patch.left, float(x) / halfWidth - 1);
                patch.right = std::max(patch.right, float(x) / halfWidth - 1);
                patch.bottom = std::min(patch.bottom, 1 - float(y) / halfHeight);
                patch.top = std::max(patch.top, 1 - float(y) / halfHeight);
            }
        }
    }
    return patch;
}

bool overlap(const cast_boxes::Patch& one, const cast_boxes::Patch& other) {
    return one.left <= other.right && other.left <= one.right && one.bottom <= other.top &&
           other.bottom <= one.top;
}

// Over each verdict's scene the pair stand clear of the verdict's comment: the box of its letters
// meets neither figure's box as the camera sees it, in any picture that shows the verdict.
TEST_F(FinalScreens, TheVerdictsCommentStandsClearOfThePair) {
    constexpr int kLastPicture = 900;
    constexpr int kEvery = 25;
    constexpr int kTitleInk = 500;
    // One for each verdict's scene.
    for (const int32_t average : {0, 20, 40, 50, 55, 60, 65, 70, 80, 95}) {
        for (const int32_t number : {kStage1, kStage2, kStage3, kStage5, kStage6}) {
            scores().stageCompatibility[number] = average;
        }
        auto screen = std::make_unique<ScoreOver>();
        screen->init();
        stage.everyFrame = [&] { screen->exec(true, 3); };
        int seen = 0;
        for (int picture = 1; picture <= kLastPicture; ++picture) {
            if (picture % kEvery != 0) {
                stage.runFrames(1);
                continue;
            }
            const test::Screenshot shot = stage.draw();
            if (titleInk(shot) < kTitleInk) {
                continue; // before the verdict, or after it
            }
            const std::string name =
                "verdict_" + std::to_string(average) + "_" + std::to_string(picture);
            test::keepScreenshot(shot, name.c_str());
            const cast_boxes::Patch comment = commentIn(shot);
            ASSERT_LT(comment.left, comment.right) << "no comment in " << name;
            for (int32_t leaf = 0; leaf < 2; ++leaf) {
                const cast_boxes::Box figure = cast_boxes::roughlyDrawnAt(kVerdictCastBranch, leaf);
                ASSERT_FALSE(figure.empty()) << name << ", figure " << leaf;
                const cast_boxes::Patch seenAt = cast_boxes::patchOf(figure);
                EXPECT_FALSE(overlap(comment, seenAt))
                    << name << ": the comment from " << comment.left << " to " << comment.right
                    << " across and " << comment.bottom << " to " << comment.top << " up; figure "
                    << leaf << " from " << seenAt.left << " to " << seenAt.right << " across and "
                    << seenAt.bottom << " to " << seenAt.top << " up";
            }
            ++seen;
        }
        // The verdict stands for 300 frames.
        EXPECT_GE(seen, 10) << average;
        stage.everyFrame = {};
        screen.reset();
        g_pFDScene->del();
        stage.runUntil([this] { return g_pFandrell->countTakenSlots() == taken; }, 600);
    }
}

TEST_F(FinalScreens, TheFinalBoardsCountUpAndEnd) {
    ScoreOver screen;
    screen.init();
    const auto step = [&] { screen.exec(true, 3); };
    const auto ended = [&] { return screen.isEnd(); };
    run(500, step, ended);
    snap("final_compatibility", step);
    run(600, step, ended);
    snap("final_scores", step);
    run(3000, step, ended);
    EXPECT_TRUE(screen.isEnd());
}

TEST_F(FinalScreens, TheRankingBoardShowsItsRows) {
    acpRank rank;
    rank.setRanking2PMode();
    const auto step = [&] { rank.exec(); };
    const auto ended = [&] { return rank.ended; };
    run(30, step, ended);
    snap("ranking_board", step);
    run(6000, step, ended);
    EXPECT_TRUE(rank.ended);
    rank.finish();
}

} // namespace
