#include "effect/kernel/fdk_trunk.h"
#include "game/core/application.h"
#include "game/core/attract_loop.h"
#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/loop_manager.h"
#include "game/core/stage_select.h"
#include "game/player/player.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_slot.h"
#include "game/score/rank.h"
#include "game/score/ranking/letter_grid.h"
#include "game/score/ranking/name_entry.h"
#include "game/score/ranking/ranking_board.h"
#include "game/score/score_manager.h"
#include "game/stage/stage_definition.h"
#include "tests/game/core/picture_looks.h"
#include "tests/support/small_stage.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAreArray;

/// The scenes that close each stage of the route taken, after which the stage ends.
constexpr std::pair<int32_t, int32_t> kClosingScenes[] = {
    {kStage1, 22}, {kStage3, 40}, {kStage2, 41}, {kStage5, 69}, {kStage6, 110}};
constexpr int32_t kPoints = 50;
constexpr char kName[] = "ACE";
constexpr int kTitleFramesSeen = 10;

struct Moment {
    GamePhase phase;
    int32_t stage;
    bool operator==(const Moment&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << static_cast<int>(moment.phase) << "@" << moment.stage;
}

/// The whole program on a scripted cabinet, from the attract sequence on. Every stage is the same
/// field of the test's own, which plays the stage's closing scene as soon as its opening is over.
class Cabinet {
public:
    /// The last stage closes with `lastScenes` scenes from its closing one on.
    explicit Cabinet(const std::string& state, int32_t lastScenes = 1)
        : game(kStage1, {.stateDirectory = state}) {
        game.addArea(kPart).plan.script().waitForCutScenes().cutScenes(kClosingScenes[0].second);
        game.install();
        for (const auto& [stage, scene] : std::span(kClosingScenes).subspan(1)) {
            StageDefinition& definition = others_.emplace_back();
            StageBuilder(kStage4, definition)
                .area(kPart)
                .script()
                .waitForCutScenes()
                .cutScenes(scene, stage == kLastStage ? lastScenes : 1);
            replaceStageDefinition(stage, &definition);
        }
        g_pAcpMain->getLoopManager().setMode(mtrLoopManager::kAttract);
    }

    ~Cabinet() {
        for (const auto& [stage, scene] : std::span(kClosingScenes).subspan(1)) {
            replaceStageDefinition(stage, nullptr);
        }
    }

    /// Plays as each player would: a coin, the start button, a few points in the first
    /// stage, the cave at the stage select and the name at the end.
    /// Every stage's opening plays whole; the first one's lasts as long as its radio talk.
    bool playUntil(GamePhase target, int frameLimit = 2 * test::RunningGame::kPatienceFrames) {
        return game.runUntil(
            [&] {
                note();
                if (watch) {
                    watch();
                }
                if (g_Progress.phase == target) {
                    return true;
                }
                act();
                return false;
            },
            frameLimit);
    }

    test::SmallStage game;
    std::vector<Moment> moments;
    int coins = 1;
    int players = 1;
    bool skipsBoards = false;    ///< the start buttons hurry the final boards on
    std::function<void()> watch; ///< after every frame played

private:
    void note() {
        const Moment now{g_Progress.phase, currentStage()};
        if (moments.empty() || !(moments.back() == now)) {
            moments.push_back(now);
        }
    }

    void act() {
        toggle_ = !toggle_;
        switch (g_Progress.phase) {
        case GamePhase::Title:
            for (; coins > 0; --coins) {
                game.cabinet.insertCoin();
            }
            for (int side = 0; side < players; ++side) {
                game.cabinet.setStart(side, toggle_ && acpBackup::getCredits() > 0);
            }
            break;
        case GamePhase::Stage:
            if (!std::exchange(paid_, true)) {
                g_pScoreManager->set_score_oso_hit(kSide1P, kPoints);
            }
            break;
        case GamePhase::StageSelect: {
            const _sVector2d card = StageSelect::cardCentre(kStage3);
            game.cabinet.aim(kSide1P, card.x, card.y);
            game.cabinet.setTrigger(kSide1P, toggle_);
            break;
        }
        case GamePhase::FinalResult:
            for (int side = 0; side < players; ++side) {
                game.cabinet.setStart(side, toggle_ && skipsBoards);
            }
            break;
        case GamePhase::NameEntry:
            for (int side = 0; side < players; ++side) {
                typeName(Side(side));
            }
            break;
        default:
            for (int side = 0; side < players; ++side) {
                game.cabinet.setStart(side, false);
                game.cabinet.setTrigger(side, false);
            }
            break;
        }
    }

    // A key is taken once while the trigger is held, and flies in again.
    void typeName(Side side) {
        const NameEntry* entry = g_pRank != nullptr ? g_pRank->nameEntry() : nullptr;
        if (entry == nullptr) {
            return;
        }
        const size_t typed = entry->name(side).size();
        const int32_t cell = typed < std::size(kName) - 1 ? kName[typed] - 'A' : kEndCell;
        const _sVector3d pixel = LetterGrid::project(gridPosOf(cell));
        game.cabinet.aim(side, pixel.x, pixel.y);
        game.cabinet.setTrigger(side, toggle_);
    }

    static constexpr char kPart[] = "field";

    std::deque<StageDefinition> others_;
    bool toggle_ = false;
    bool paid_ = false;
};

const RankEntry& onePlayerEntry(int32_t place) {
    return acpBackup::getRankDataAddr(false)[place];
}

TEST(GameFlow, ACoinGameGoesFromTheTitleThroughEveryStageToTheRankingAndTheNameIsKept) {
    const test::TemporaryDirectory state;
    int32_t place = acpBackup::kNotRanked;
    {
        Cabinet cabinet(state.path());
        constexpr uint32_t kSharing = _sSystem::kFlagShareTextures | _sSystem::kFlagReuseDatabases;
        EXPECT_EQ(_sSystem::ulFlags & kSharing, kSharing);
        cabinet.coins = 2;
        ASSERT_TRUE(cabinet.playUntil(GamePhase::Stage));
        EXPECT_TRUE(isCoinGame());
        EXPECT_EQ(acpBackup::getCredits(), 1u) << "two coins, and one start";
        EXPECT_EQ(acpBackup::getBookkeeping().coins, 2u);
        place = acpBackup::getRankIn(false, kPoints);
        ASSERT_NE(place, acpBackup::kNotRanked);

        ASSERT_TRUE(cabinet.playUntil(GamePhase::NameEntry));
        EXPECT_EQ(g_pScoreManager->totalScoreAll, kPoints);
        ASSERT_TRUE(cabinet.playUntil(GamePhase::Title));
        EXPECT_FALSE(isCoinGame());

        // The ending lasts as long as its scenes, of which the default data may have none; with
        // nothing to unload, the final result follows at once.
        std::erase(cabinet.moments, Moment{GamePhase::Ending, kStage6});
        const std::vector<Moment> expected = {
            {GamePhase::None, kStage1},        {GamePhase::Title, kStage1},
            {GamePhase::Loading, kStage1},     {GamePhase::Stage, kStage1},
            {GamePhase::StageResult, kStage1}, {GamePhase::StageSelect, kStage1},
            {GamePhase::Loading, kStage3},     {GamePhase::Stage, kStage3},
            {GamePhase::StageResult, kStage3}, {GamePhase::Loading, kStage2},
            {GamePhase::Stage, kStage2},       {GamePhase::StageResult, kStage2},
            {GamePhase::Loading, kStage5},     {GamePhase::Stage, kStage5},
            {GamePhase::StageResult, kStage5}, {GamePhase::Loading, kStage6},
            {GamePhase::Stage, kStage6},       {GamePhase::FinalResult, kStage6},
            {GamePhase::NameEntry, kStage6},   {GamePhase::Title, kStage1},
        };
        EXPECT_THAT(cabinet.moments, ElementsAreArray(expected));
        EXPECT_EQ(onePlayerEntry(place).total, kPoints);
        EXPECT_STREQ(onePlayerEntry(place).name[kSide1P], kName);

        // The credit that is left keeps the title up.
        cabinet.game.runFrames(usrAdvLoop::kTitleFrames + 60);
        EXPECT_EQ(g_Progress.phase, GamePhase::Title);
        EXPECT_EQ(cabinet.game.quit(), 0);
    }
    test::RunningGame restarted({.stateDirectory = state.path()});
    ASSERT_TRUE(restarted.started);
    EXPECT_STREQ(onePlayerEntry(place).name[kSide1P], kName);
    EXPECT_EQ(onePlayerEntry(place).total, kPoints);
    EXPECT_EQ(acpBackup::getCredits(), 1u);
}

// From the last stage's closing scene to the title, in a game of two: the compatibility board, the
// scores, the name entry and the ranking board each take over from the last in one frame. The
// ranking board's roll and its new row in between are played undrawn.
TEST(GameFlow, TheScreensAfterTheLastStageFollowEachOtherWithoutAnEmptyFrame) {
    constexpr int32_t kLastClosingScene = std::rbegin(kClosingScenes)->second;
    constexpr int kBoardFramesSeen = 10;
    const test::TemporaryDirectory state;
    Cabinet cabinet(state.path());
    cabinet.coins = 2;
    cabinet.players = 2;
    cabinet.skipsBoards = true;
    // Runs of frames drawn one after the other.
    std::vector<std::vector<test::Look>> stretches(1);
    bool closing = false;
    int boardFrames = 0;
    cabinet.watch = [&] {
        closing = closing || (currentStage() == kStage6 && isCutScenePlaying() &&
                              g_pFDScene->currentScene() == kLastClosingScene);
        const RankingBoard* board = g_pRank != nullptr ? g_pRank->board() : nullptr;
        boardFrames += board != nullptr ? 1 : 0;
        const bool boardOnItsWay = board != nullptr && boardFrames > kBoardFramesSeen &&
                                   (board->getScroll() > 0 || board->isShowingNewRow());
        if (!closing || boardOnItsWay) {
            if (!stretches.back().empty()) {
                stretches.emplace_back();
            }
            return;
        }
        stretches.back().push_back(test::lookAt(cabinet.game.draw()));
    };
    ASSERT_TRUE(cabinet.playUntil(GamePhase::NameEntry));
    ASSERT_TRUE(cabinet.playUntil(GamePhase::Title));
    for (int frame = 0; frame < kTitleFramesSeen; ++frame) {
        cabinet.game.runFrames(1);
        cabinet.watch();
    }
    const auto shown = [&](GamePhase phase) {
        std::ptrdiff_t frames = 0;
        for (const std::vector<test::Look>& looks : stretches) {
            frames += std::ranges::count_if(
                looks, [&](const test::Look& look) { return look.phase == phase && !look.isDark; });
        }
        return frames;
    };
    EXPECT_GT(shown(GamePhase::Stage), 0);
    EXPECT_GT(shown(GamePhase::FinalResult), 0);
    EXPECT_GT(shown(GamePhase::NameEntry), 0);
    EXPECT_GT(shown(GamePhase::Title), 0);
    // The board's first frames, then at least its last ones at the top before the title.
    ASSERT_GE(stretches.size(), 2u);
    for (const std::vector<test::Look>& looks : stretches) {
        EXPECT_THAT(test::flickersIn(looks), testing::IsEmpty());
    }
}

// The staff roll of the ending ends its scene, and the compatibility board's own scene comes up
// only in the frame after, which shows nothing behind the board: the ending goes dark before it
// ends, so that this frame follows the dark and does not cut a flash of black into the picture.
TEST(GameFlow, TheEndingGoesDarkBeforeTheFinalResultsWithoutAFlashOfBlack) {
    // From the closing scene the game plays on to the staff roll's.
    constexpr int32_t kStaffRollScene = kStaffRollScenes.first;
    constexpr int32_t kEndingScenes = kStaffRollScene - std::rbegin(kClosingScenes)->second + 1;
    constexpr float kLastRollFrames = 150;
    constexpr int kBoardFramesSeen = 10;
    // Below this a picture is as good as black, and a frame that falls under half the brightness
    // of the one before is a cut.
    constexpr float kDarkBrightness = 20;
    constexpr float kCut = 0.5f;
    const test::TemporaryDirectory state;
    Cabinet cabinet(state.path(), kEndingScenes);
    cabinet.coins = 2;
    cabinet.players = 2;
    std::vector<test::Look> looks;
    int boardFrames = 0;
    std::optional<test::Screenshot> firstBoard;
    cabinet.watch = [&] {
        const SEffectSlot* roll =
            isCutScenePlaying() && g_pFDScene->currentScene() == kStaffRollScene
                ? effectSlot(g_pFDScene->sceneSlot)
                : nullptr;
        const bool rollEnds = roll != nullptr && roll->trunk->elapsedTime() >
                                                     float(kStaffRollFrames) - kLastRollFrames;
        const bool boardComes =
            g_Progress.phase == GamePhase::FinalResult && ++boardFrames <= kBoardFramesSeen;
        if (rollEnds || boardComes) {
            const test::Screenshot shot = cabinet.game.draw();
            looks.push_back(test::lookAt(shot));
            if (boardFrames == 1) {
                firstBoard = shot;
            }
        }
    };
    ASSERT_TRUE(cabinet.playUntil(GamePhase::FinalResult, 4 * test::RunningGame::kPatienceFrames));
    for (int frame = 1; frame < kBoardFramesSeen; ++frame) {
        cabinet.game.runFrames(1);
        cabinet.watch();
    }
    ASSERT_GT(looks.size(), size_t(kLastRollFrames));
    EXPECT_GT(looks.front().brightness, 3 * kDarkBrightness); // the ending in full light
    EXPECT_EQ(looks.back().phase, GamePhase::FinalResult);
    EXPECT_GT(looks.back().brightness, 3 * kDarkBrightness); // the board over its scene
    // The roll's last words, in the middle of the screen, went with it.
    ASSERT_TRUE(firstBoard.has_value());
    firstBoard->savePng(::testing::TempDir() + "final_result_first.png");
    const auto isLemon = [](const _sColor8& c) { return c.r > 200 && c.g > 170 && c.b < 120; };
    EXPECT_LT(firstBoard->countIn(560, 360, 800, 410, isLemon), 20);
    for (size_t i = 1; i < looks.size(); ++i) {
        const test::Look& before = looks[i - 1];
        if (before.brightness > kDarkBrightness) {
            EXPECT_GT(looks[i].brightness, kCut * before.brightness)
                << "picture " << i << " of " << looks.size() << ", in phase "
                << static_cast<int>(looks[i].phase);
        }
    }
}

TEST(GameFlow, QuittingEndsTheProgramInOrderInEveryPhase) {
    for (const GamePhase phase :
         {GamePhase::Title, GamePhase::HowTo, GamePhase::Ranking, GamePhase::Loading,
          GamePhase::Stage, GamePhase::StageResult, GamePhase::StageSelect, GamePhase::FinalResult,
          GamePhase::NameEntry}) {
        const test::TemporaryDirectory state;
        Cabinet cabinet(state.path());
        // The how-to and the ranking come only while there is no credit.
        cabinet.coins = phase == GamePhase::Ranking || phase == GamePhase::HowTo ? 0 : 1;
        ASSERT_TRUE(cabinet.playUntil(phase)) << static_cast<int>(phase);
        EXPECT_EQ(cabinet.game.quit(), 0) << static_cast<int>(phase);
        EXPECT_EQ(g_pAcpMain, nullptr);
    }
}

} // namespace
