#include "content/kit/clip_builder.h"
#include "game/core/console.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/enemy_view.h"
#include "game/player/vehicle.h"
#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"
#include "game/sound/voices.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_ratio.h"
#include "tests/support/small_stage.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr const char* kProbe = "probe";

/// A stage whose module "probe" notes the frame and the first parameter of each event.
class ScriptTest : public testing::Test, public test::SmallStage {
protected:
    ScriptTest() {
        everyFrame = [this] {
            ++frame;
            if (probe && listening && probe->take() == kEventNormal) {
                heard.emplace_back(frame, probe->param(0));
            }
        };
    }

    /// The scripts' first area is entered at frame 0.
    void begin() {
        start();
        probe.emplace(kProbe);
        g_pStageManager->nextArea();
        frame = 0;
    }

    Area lobby = addArea("lobby");
    Area first = addArea("first");
    Area second = addArea("second");
    std::optional<HVZEventModule> probe;
    std::vector<std::pair<int, int>> heard;
    int frame = 0;
    bool listening = true;
};

TEST_F(ScriptTest, StepsRunOneAFrameAndWaitForLateReplies) {
    first.plan.script()
        .send(kProbe, {1})
        .send("nobody", {0})
        .sendAndWait(kProbe, {2})
        .send(kProbe, {3})
        .waitForSignal()
        .send(kProbe, {4})
        .progress(35);
    begin();
    runFrames(10);
    probe->complete();
    runFrames(10);
    set_advance();
    runFrames(10);
    EXPECT_THAT(heard, ElementsAre(Pair(1, 1), Pair(3, 2), Pair(11, 3), Pair(21, 4)));
    EXPECT_EQ(g_pStageRatio->getStageRatio(), 35);
    EXPECT_EQ(g_pStageManager->getStepCount(), 0);
    EXPECT_EQ(g_pStageManager->getHeldEventCount(), 0);
}

// A row sent aside comes with the step after it, and the steps keep the frames that they had
// without it; with no step after it, it comes once those before it are complete.
TEST_F(ScriptTest, ARowSentAsideTakesNoStep) {
    first.plan.script()
        .send(kProbe, {1})
        .sendAndWait(kProbe, {2})
        .sendAside(kProbe, {3})
        .waitForSignal()
        .send(kProbe, {4})
        .sendAndWait(kProbe, {5})
        .sendAside(kProbe, {6});
    begin();
    runFrames(10);
    probe->complete();
    runFrames(10);
    set_advance();
    runFrames(10);
    probe->complete();
    runFrames(10);
    EXPECT_THAT(heard, ElementsAre(Pair(1, 1), Pair(2, 2), Pair(11, 3), Pair(21, 4), Pair(22, 5),
                                   Pair(31, 6)));
    EXPECT_EQ(g_pStageManager->getStepCount(), 0);
    EXPECT_EQ(g_pStageManager->getHeldEventCount(), 0);
}

TEST_F(ScriptTest, ABusyModuleGetsItsRowsLaterAndInOrder) {
    first.plan.script().passing(0).send(kProbe, {1}).send(kProbe, {2}).at(0).send(kProbe, {3});
    begin();
    listening = false;
    runFrames(5);
    listening = true;
    runFrames(5);
    EXPECT_THAT(heard, ElementsAre(Pair(6, 1), Pair(7, 2), Pair(8, 3)));
}

TEST_F(ScriptTest, RowsFireWhereTheRidePassesThem) {
    first.plan.script()
        .speed(216 * 4, 0)
        .at(10.5f)
        .sendAndWait(kProbe, {1})
        .at(20.5f)
        .send(kProbe, {2})
        .passing(30.5f)
        .send(kProbe, {3});
    begin();
    for (const auto& [count, percent] : {std::pair{1u, 10.5f}, {2u, 30.5f}}) {
        ASSERT_TRUE(runUntil([this, count = count] { return heard.size() == count; }));
        const float trigger = kAreaLength * percent / 100;
        EXPECT_LE(g_pVehicle->getPrevFrame(), trigger);
        EXPECT_GE(g_pVehicle->getFrame(), trigger);
    }
    EXPECT_EQ(heard.back().second, 3);
}

// A stop written where the ride is to stand starts where the ride's own ramp runs out there: a
// sudden stop where it stands, and one from a course frame a frame over 100 frames about 49.5
// frames before, which is 9.9% of a course of 500. Run frame by frame, the ride comes to rest
// there and stays.
TEST_F(ScriptTest, AStopStartsWhereTheRideHasRoomToSlowToItsStand) {
    EXPECT_EQ(slowsFrom({.standsAt = 50, .speed = 216, .frames = 0, .courseFrames = 250}), 50);
    EXPECT_NEAR(slowsFrom({.standsAt = 50, .speed = 216, .frames = 100, .courseFrames = 500}),
                40.1f, 1e-4f);
    constexpr Stand kStand = {
        .standsAt = 60, .speed = 216 * 2, .frames = 90, .courseFrames = kAreaLength};
    EXPECT_LT(slowsFrom(kStand), 50);
    Script script = first.plan.script();
    stopAt(script.speed(kStand.speed, 0), kStand).send(kProbe, {1});
    begin();
    ASSERT_TRUE(runUntil([] { return g_pVehicle->getFrame() > 0; }));
    ASSERT_TRUE(runUntil([] { return g_pVehicle->getFrame() == g_pVehicle->getPrevFrame(); }));
    // The stop starts on the frame that passes its start, so the ride may stand up to one frame's
    // way beyond the point.
    const float oneFrame = kStand.speed / 216 / kAreaLength * 100;
    const float standsAt = g_pVehicle->getFrame() / kAreaLength * 100;
    EXPECT_GE(standsAt, kStand.standsAt - 0.05f);
    EXPECT_LE(standsAt, kStand.standsAt + oneFrame);
    runFrames(30);
    EXPECT_EQ(g_pVehicle->getFrame() / kAreaLength * 100, standsAt);
    EXPECT_THAT(heard, ElementsAre(Pair(testing::_, 1)));
}

TEST_F(ScriptTest, LeavingEarlyFlushesTheRestAndALoopRepeatsNothing) {
    first.plan.script().at(50).send(kProbe, {1}).sendAndWait(kProbe, {2}).at(80).send(kProbe, {3});
    second.plan.leadsTo(first.plan).script().send(kProbe, {4});
    begin();
    runFrames(2);
    g_pStageManager->nextArea();
    runFrames(5);
    probe->complete();
    probe->complete();
    for (int lap = 0; lap < 4; ++lap) {
        runFrames(5);
        g_pStageManager->nextArea();
    }
    EXPECT_THAT(heard, ElementsAre(Pair(3, 1), Pair(4, 2), Pair(8, 3), Pair(9, 4)));
    EXPECT_EQ(g_pStageManager->getStepCount(), 0);
}

TEST_F(ScriptTest, ACompletionThatNobodyAwaitsIsDropped) {
    second.plan.script().waitForSignal().send(kProbe, {1});
    begin();
    set_advance();
    runFrames(2);
    g_pStageManager->nextArea();
    runFrames(5);
    EXPECT_THAT(heard, testing::IsEmpty());
}

struct MusicAsked {
    const char* name;
    void (*ask)(Script& script);
    std::string plays; ///< Once the prompts' scenes are over; empty for nothing.
};

const MusicAsked kMusicAsked[] = {
    {"Nothing", [](Script&) {}, hvzSoundGetStageBGMFileName(kStage1)},
    {"StageMusic", [](Script& s) { s.bossMusic().stageMusic(); },
     hvzSoundGetStageBGMFileName(kStage1)},
    {"BossMusic", [](Script& s) { s.bossMusic(); }, kBgmBoss},
    {"Silence", [](Script& s) { s.bossMusic().musicOff(0); }, ""},
};

void PrintTo(const MusicAsked& asked, std::ostream* out) {
    *out << asked.name;
}

class PromptScenes : public ScriptTest, public testing::WithParamInterface<MusicAsked> {};

// The scenes of a sequence of prompts end with the music player silent. Once they are over, the
// script plays again the music that it last asked for, in an earlier area too, or keeps silent if
// that was silence.
TEST_P(PromptScenes, BringBackTheMusicThatTheScriptLastAskedFor) {
    Script asks = first.plan.script();
    GetParam().ask(asks);
    second.plan.script().waitForSignal().waitForPromptScenes();
    begin();
    runFrames(10);
    g_pStageManager->nextArea();
    runFrames(2);
    test_request_bgm("", 0);
    runFrames(2);
    const Playback& music = g_pSoundSystem->backgroundMusic.current();
    ASSERT_FALSE(music.isPlaying());
    set_advance();
    runFrames(10);
    EXPECT_EQ(music.fileName(), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(ScriptTest, PromptScenes, testing::ValuesIn(kMusicAsked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedFight, TheRideWaitsUntilTheEnemyIsDead) {
    test::SmallStage stage;
    test::SmallStage::Area glade = stage.addArea("glade");
    glade.set.point("nrm__nest", _sMatrix34::fromTranslation({-20, 0, -90}));
    glade.plan.script()
        .waitForSignal()
        .look(0, 20)
        .spawn({.kind = kEnemySample}, "nest")
        .waitUntilCleared()
        .speed(216, 0);
    stage.start(1);
    set_advance();
    stage.runFrames(5);
    EXPECT_NEAR(gEnemyManager_getViewMatrixInv().axisZ().x, 0.3f, 0.15f);
    ASSERT_EQ(gEnemyManager_getEnemyNumAlive(), 1);
    stage.runFrames(30);
    EXPECT_EQ(g_pVehicle->getFrame(), 0);
    gEnemyManager_killEnemyAll();
    EXPECT_TRUE(stage.runUntil([] { return g_pVehicle->getFrame() > 0; }, 300));
}

TEST_F(ScriptTest, APreloadLoadsItsListAndSkipsWhatItCannotFind) {
    for (const char* name : {"later/wasp.oxa", "later/twin_a.oxa", "later/twin_b.oxa"}) {
        files.add(content::Bank::None, name, kit::ClipBuilder(name, 2).bytes());
    }
    plan().preload(3, {"later/wasp", "later/twin", "later/absent"});
    first.plan.script().preload(3).waitForCutScenes().send(kProbe, {1});
    begin();
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }));
    EXPECT_NE(g_pBankManager->getAnimDatabase("later/wasp.oxa", kLookupProbe), nullptr);
    EXPECT_EQ(g_pBankManager->getAnimDatabase("twin_a.oxa", kLookupProbe), nullptr);

    new_LoadRequestEvent(kPreloadEventCount);
    for (const char* error : {"HIT NUM = 2 [ later/twin ]", "NO HIT [ later/absent ]",
                              "can not request [ later/twin ]", "no preload event 36"}) {
        EXPECT_THAT(g_dbgConsole.getErrors(), Contains(HasSubstr(error)));
    }
}

TEST_F(ScriptTest, TheLoadCheckWaitsForTheBanks) {
    files.add(content::Bank::None, "later/wasp.oxa", kit::ClipBuilder("wasp", 2).bytes());
    first.plan.script().waitUntilLoaded().send(kProbe, {1});
    begin();
    g_pBankManager->loadWaitCount = 20;
    g_pBankManager->loadRequest("later/wasp");
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }));
    EXPECT_NE(g_pBankManager->getAnimDatabase("later/wasp.oxa", kLookupProbe), nullptr);
}

} // namespace
