// The attract sequence: its steps and their order, and its demonstrations, on the default data.

#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"
#include "game/core/attract_loop.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/core/views.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/vehicle.h"
#include "game/score/rank.h"
#include "game/sound/sound_files.h"
#include "game/sound/voices.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/horizon.h"
#include "tests/support/running_game.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A failure shows the steps by their numbers.
static std::ostream& operator<<(std::ostream& out, usrAdvLoop::Step step) {
    return out << static_cast<int>(step);
}

namespace {

using Step = usrAdvLoop::Step;
using testing::ElementsAre;

/// Before the loop's first frame, the title.
Step stepNow() {
    return pAdvLoop != nullptr ? pAdvLoop->step() : Step::Title;
}

bool isMusicPlaying(const char* name) {
    return test_get_playtime(name) >= 0;
}

// Every second pass of the logo advances the counter, which counts to four and starts again; an
// odd count shows the two-player table. The n-th ranking comes just before the logo's pass n + 1.
TEST(AttractCycle, TheRankingTablesTakeTurnsTwoRoundsEach) {
    struct Pass {
        int32_t counter;
        bool twoPlayerRanking;
    };
    constexpr Pass kAfterPass[] = {
        {0, false}, {1, true}, {1, true},  {2, false}, {2, false},
        {3, true},  {3, true}, {0, false}, {0, false}, {1, true},
    };
    AttractCycle cycle;
    for (const Pass& expected : kAfterPass) {
        cycle.passLogo();
        SCOPED_TRACE(cycle.logoPasses());
        EXPECT_EQ(cycle.counter(), expected.counter);
        EXPECT_EQ(cycle.showsTwoPlayerRanking(), expected.twoPlayerRanking);
    }
}

// From start-up through two rounds: the warning comes once, then the logo, the rating and the
// notice before each title; the ranking goes on to the logo, whose second pass turns the next
// ranking to the two-player table. The front screens are silent, the ranking and the title that
// comes back after the how-to have their music.
TEST(Attract, TheStepsComeInTheirOrderAndEachRankingShowsTheTableOfItsCycle) {
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    std::vector<Step> steps;
    std::vector<bool> twoPlayerTables;
    bool frontScreensSilent = true;
    bool rankingHasMusic = true;
    bool titleAfterHowToHasMusic = true;
    bool howToSeen = false;
    int32_t framesInStep = 0;
    const auto note = [&] {
        if (pAdvLoop == nullptr) {
            return;
        }
        const Step step = pAdvLoop->step();
        ++framesInStep;
        if (steps.empty() || steps.back() != step) {
            framesInStep = 0;
            steps.push_back(step);
            if (step == Step::Ranking) {
                twoPlayerTables.push_back(pAdvLoop->cycle().showsTwoPlayerRanking());
            }
        }
        howToSeen = howToSeen || step == Step::HowTo;
        switch (step) {
        case Step::Warning:
        case Step::Logo:
        case Step::Rating:
        case Step::Notice:
            frontScreensSilent =
                frontScreensSilent && !isMusicPlaying(kBgmTitle) && !isMusicPlaying(kBgmRanking);
            break;
        case Step::Ranking:
            // Music comes in with the sound's next update.
            if (framesInStep > 1) {
                rankingHasMusic = rankingHasMusic && isMusicPlaying(kBgmRanking);
            }
            break;
        case Step::Loading:
            if (howToSeen && framesInStep > 1) {
                titleAfterHowToHasMusic = titleAfterHowToHasMusic && isMusicPlaying(kBgmTitle);
            }
            break;
        default:
            break;
        }
    };
    const auto secondRankingOver = [&] {
        note();
        return twoPlayerTables.size() == 2 && steps.back() == Step::Title;
    };
    ASSERT_TRUE(game.runUntil(secondRankingOver, 4 * test::RunningGame::kPatienceFrames));
    EXPECT_THAT(steps,
                ElementsAre(Step::Warning, Step::Logo, Step::Rating, Step::Notice, Step::Title,
                            Step::LoadingHowTo, Step::HowTo, Step::Loading, Step::Demonstration,
                            Step::Ranking, Step::Logo, Step::Rating, Step::Notice, Step::Title,
                            Step::Loading, Step::Demonstration, Step::Ranking, Step::Logo,
                            Step::Rating, Step::Notice, Step::Title));
    EXPECT_THAT(twoPlayerTables, ElementsAre(false, true));
    EXPECT_TRUE(frontScreensSilent);
    EXPECT_TRUE(rankingHasMusic);
    EXPECT_TRUE(titleAfterHowToHasMusic);
}

// The ranking board takes the picture over in the frame the demonstration leaves it.
TEST(Attract, TheRankingFollowsTheDemonstrationWithoutAnEmptyFrame) {
    constexpr int kFramesSeen = 10;
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.runUntil([] { return stepNow() == Step::Demonstration; },
                              2 * test::RunningGame::kPatienceFrames));
    game.runFrames(usrAdvLoop::kDemonstrationFrames - kFramesSeen);
    std::vector<test::Look> looks;
    int framesOfRanking = 0;
    ASSERT_TRUE(game.runUntil([&] {
        looks.push_back(test::lookAt(game.draw()));
        framesOfRanking += stepNow() == Step::Ranking ? 1 : 0;
        return framesOfRanking == kFramesSeen;
    }));
    EXPECT_THAT(test::flickersIn(looks), testing::IsEmpty());
}

/// How lit the title's controls panel and the picture beside it are, each as a share of how they
/// look once the title stands.
struct PanelLight {
    float text;    ///< the panel's bright pixels: its text
    float picture; ///< the mean of the picture to the left and right of the panel
};

/// In window pixels: the panel, and the bands of picture beside it, clear of the logo.
constexpr int kPanelLeft = 290;
constexpr int kPanelRight = 1070;
constexpr int kPanelTop = 548;
constexpr int kPanelBottom = 720;

PanelLight panelLightIn(const test::Screenshot& shot) {
    constexpr int kBright = 200;
    const int text = shot.countIn(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, [](_sColor8 c) {
        return std::max({c.r, c.g, c.b}) >= kBright;
    });
    int64_t sum = 0;
    int samples = 0;
    for (int y = kPanelTop; y < kPanelBottom; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (x < kPanelLeft || x >= kPanelRight) {
                const _sColor8 pixel = shot.at(x, y);
                sum += pixel.r + pixel.g + pixel.b;
                ++samples;
            }
        }
    }
    return {float(text), float(sum) / float(3 * samples)};
}

// The title's controls panel comes in with the title's picture, whichever way the title comes
// up: after the notice has gone dark, or when a coin cuts the notice short while it goes. In none
// of the title's first frames is the panel's text lit more than the picture beside it.
TEST(Attract, TheTitlesControlsPanelComesInWithItsPicture) {
    constexpr int kTitleFramesSeen = 40;
    constexpr float kLeeway = 0.2f;
    struct Way {
        const char* name;
        int coinFramesBeforeNoticeEnds; ///< none when 0
    };
    constexpr Way kWays[] = {{"after the notice", 0}, {"on a coin in the notice", 10}};
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        test::RunningGame game;
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(game.runUntil([] { return stepNow() == Step::Notice; }));
        constexpr int kNoticeFramesSkipped = usrAdvLoop::kNoticeFrames - 20;
        game.runFrames(kNoticeFramesSkipped);
        std::vector<PanelLight> lights;
        constexpr int kLastFrame = usrAdvLoop::kNoticeFrames + 2 * kTitleFramesSeen;
        for (int frame = kNoticeFramesSkipped;
             frame < kLastFrame && lights.size() < size_t(kTitleFramesSeen); ++frame) {
            if (way.coinFramesBeforeNoticeEnds > 0 &&
                frame == usrAdvLoop::kNoticeFrames - way.coinFramesBeforeNoticeEnds) {
                game.cabinet.insertCoin();
            }
            ASSERT_TRUE(game.runFrames(1));
            const test::Screenshot shot = game.draw();
            if (stepNow() == Step::Title) {
                if (lights.empty()) {
                    test::keepScreenshot(shot, "title_first_picture");
                }
                lights.push_back(panelLightIn(shot));
            }
        }
        ASSERT_EQ(lights.size(), size_t(kTitleFramesSeen))
            << "the title came up late or not at all";
        const PanelLight standing = lights.back();
        ASSERT_GT(standing.text, 0);
        ASSERT_GT(standing.picture, 0);
        for (size_t frame = 0; frame < lights.size(); ++frame) {
            const float text = lights[frame].text / standing.text;
            const float picture = lights[frame].picture / standing.picture;
            EXPECT_LE(text, picture + kLeeway)
                << "title frame " << frame << ": the panel's text is lit " << text
                << " of its full, the picture beside it " << picture;
        }
    }
}

// The demonstration begins under the title, in the frame in which its stage has loaded, and the
// game camera follows the ride only a frame behind, from where the ride stood when the frame
// began: no picture shows the stage from anywhere but the ride, which at first has no place.
TEST(Attract, TheDemonstrationIsSeenOnlyFromTheRide) {
    constexpr int kPicturesSeen = 4;
    constexpr float kFarthestFromRide = 4.0f;
    constexpr float kMostChanged = 0.03f;
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.runUntil([] { return stepNow() == Step::Demonstration; },
                              2 * test::RunningGame::kPatienceFrames));
    const test::Screenshot title = game.draw();
    bool isTitleUp = true;
    for (int picture = 1; picture <= kPicturesSeen; ++picture) {
        ASSERT_TRUE(game.runFrames(1));
        ASSERT_EQ(stepNow(), Step::Demonstration);
        const float fromRide = (mainView()->getCameraPosition() - g_pVehicle->getEyePos()).length();
        const test::Screenshot shot = game.draw();
        test::keepScreenshot(shot, ("demonstration_opening_" + std::to_string(picture)).c_str());
        isTitleUp = test::changedShare(title, shot) < kMostChanged;
        EXPECT_TRUE(isTitleUp || fromRide < kFarthestFromRide)
            << "picture " << picture << " shows the stage from " << fromRide
            << " away from the ride";
    }
    EXPECT_FALSE(isTitleUp) << "the demonstration is not seen by its picture " << kPicturesSeen;
}

// The how-to opens on its first lesson: from its first picture the view looks down the stretch
// to the range whose targets the caption speaks of, over the sand, rather than at the sky behind
// the players as it turns ahead. It is watched as it first comes and as it comes again, after a
// demonstration, in the third round. On the default data the sky fills at most 52 hundredths of
// the first one and a half seconds' pictures; a view that turns ahead from behind the players
// fills 86 with it, and has the range in the middle of the picture only from its 89th.
TEST(Attract, TheHowToOpensOnItsRangeInEveryRound) {
    constexpr int kHowTosSeen = 2;
    constexpr int kOpeningPictures = 90;
    constexpr float kMostSky = 0.6f;
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    for (int howTo = 1; howTo <= kHowTosSeen; ++howTo) {
        SCOPED_TRACE(howTo);
        ASSERT_TRUE(game.runUntil([] { return stepNow() != Step::HowTo; },
                                  4 * test::RunningGame::kPatienceFrames));
        ASSERT_TRUE(game.runUntil([] { return stepNow() == Step::HowTo; },
                                  4 * test::RunningGame::kPatienceFrames));
        // The how-to begins under the title, which stays up over its first picture as over the
        // demonstration's: it has no sky, and the range is put up from the next one.
        float mostSky = 0;
        int firstWithoutRange = -1;
        for (int picture = 0; picture <= kOpeningPictures; ++picture) {
            ASSERT_TRUE(game.runFrames(1));
            const test::Screenshot shot = game.draw();
            if (picture == 1) {
                test::keepScreenshot(shot, ("how_to_opening_" + std::to_string(howTo)).c_str());
            }
            constexpr int kStride = 4;
            int sky = 0;
            int samples = 0;
            for (int y = 0; y < shot.height(); y += kStride) {
                for (int x = 0; x < shot.width(); x += kStride) {
                    sky += horizon::isSky(shot.at(x, y)) ? 1 : 0;
                    ++samples;
                }
            }
            mostSky = std::max(mostSky, float(sky) / float(samples));
            const _sTree* range = pAdvLoop->howTo().range();
            ASSERT_NE(range, nullptr);
            const acpCamera& camera = cameraManager()->current();
            const _sVector3d seen = camera.mtxView.transformPoint(range->mtxRoot.translation());
            const _sVector3d at = camera.mtxProj.project(seen);
            const bool isRangeInView = seen.z < 0 && std::fabs(at.x) < 0.5f && std::fabs(at.y) < 1;
            if (picture > 0 && !isRangeInView && firstWithoutRange < 0) {
                firstWithoutRange = picture;
            }
        }
        EXPECT_LT(mostSky, kMostSky);
        EXPECT_EQ(firstWithoutRange, -1);
    }
}

// The warning is shown once until the computer is started again: its mark is a file in the state
// folder that names the computer's start.
TEST(Attract, TheWarningLeavesItsMarkInTheStateFolder) {
    const test::TemporaryDirectory state;
    const std::string mark = state / (std::string(usrAdvLoop::kWarningMark) + ".mark");
    const auto firstStep = [&] {
        test::RunningGame game({.stateDirectory = state.path()});
        return game.started && game.runFrames(2) ? stepNow() : Step::Title;
    };
    EXPECT_EQ(firstStep(), Step::Warning);
    EXPECT_TRUE(std::filesystem::exists(mark));
    EXPECT_EQ(firstStep(), Step::Logo);

    std::ofstream(mark) << "a start of the computer long ago\n";
    EXPECT_EQ(firstStep(), Step::Warning);
    EXPECT_EQ(firstStep(), Step::Logo);
}

// A demonstration begins part of the way into its stage, where a game's ride arrives already
// moving: it sets off as that ride would, and meets the insects that wait there.
TEST(Attract, TheForestDemonstrationDrivesOnToItsFirstSpiders) {
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.runUntil(GamePhase::Demonstration));
    ASSERT_EQ(currentStage(), kStage1);
    const _sVector3d start = g_pVehicle->getWorldMatrix().translation();
    bool metSpiders = false;
    for (int frame = 0; frame < 15 * 60 && g_Progress.phase == GamePhase::Demonstration; ++frame) {
        ASSERT_TRUE(game.runFrames(1));
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            metSpiders = metSpiders || !enemy->isDead();
        }
    }
    EXPECT_TRUE(metSpiders);
    EXPECT_GT((g_pVehicle->getWorldMatrix().translation() - start).length(), 300);
}

// Halfway through the forest's second demonstration the first prompt is shown: the ride stops for
// it as in a game, so that the road ahead does not play its scenes and cameras over the prompt's.
TEST(Attract, TheRideStandsWhileTheDemonstratedPromptPlays) {
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    const auto isPromptShown = [] {
        return g_Progress.phase == GamePhase::Demonstration && currentStage() == kStage1 &&
               g_pActionSequence && !g_pActionSequence->ready;
    };
    ASSERT_TRUE(game.runUntil(isPromptShown, 30000));
    game.runFrames(60);
    const _sVector3d stopped = g_pVehicle->getWorldMatrix().translation();
    game.runFrames(300);
    ASSERT_EQ(g_Progress.phase, GamePhase::Demonstration);
    EXPECT_LT((g_pVehicle->getWorldMatrix().translation() - stopped).length(), 1);
}

} // namespace
