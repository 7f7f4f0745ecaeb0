#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/entries.h"
#include "game/direction/items/environments.h"
#include "game/direction/items/timed_items.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/camera/spline_camera.h"
#include "game/player/ride/seats.h"
#include "game/player/vehicle.h"
#include "game/sound/sound.h"
#include "game/sound/sound_files.h"
#include "game/stage/stage_manager.h"
#include "tests/game/direction/directed_stage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

/// Whether a live subtitle item shows that line.
bool showsLine(int32_t line) {
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        if (auto* subtitle = dynamic_cast<TDirectionFandrell*>(item);
            subtitle && subtitle->line() == line) {
            return true;
        }
    }
    return false;
}

bool consoleHas(const std::string& text) {
    const std::vector<std::string> lines = g_dbgConsole.getLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

TEST(DirectionStageEvents, AnEntryThatTheStageAwaitsRunsAtOnceAndCountsItsStepDownOnce) {
    test::DirectedStage stage;
    // The direction joins the stage after its first frames.
    stage.addArea("field")
        .plan.script()
        .stop(1)
        .waitFrames(60)
        .directAndWait(kEntryRaftSighted, 1)
        .speed(216);
    stage.start(2);
    ASSERT_TRUE(stage.runUntil([] { return showsLine(64); }, 90));
    const int32_t steps = g_pStageManager->getStepCount();
    EXPECT_GT(steps, 0);
    // A second later the item ends, and the stage goes on.
    stage.runFrames(58);
    EXPECT_EQ(g_pStageManager->getStepCount(), steps);
    ASSERT_TRUE(stage.runUntil([&] { return g_pStageManager->getStepCount() < steps; }, 10));
    const int32_t after = g_pStageManager->getStepCount();
    stage.runFrames(60);
    EXPECT_LE(g_pStageManager->getStepCount(), after); // counted down once, not again
}

TEST(DirectionStageEvents, AnEntryThatWaitsForTheEnemiesRunsWhenTheLastHasDied) {
    test::DirectedStage stage;
    test::SmallStage::Area field = stage.addArea("field");
    field.set.point("nrm__nest", _sMatrix34::fromTranslation({0, 0, -80}));
    field.plan.script()
        .stop(1)
        .spawn({.kind = kEnemySample}, "nest")
        .waitFrames(60)
        // This form takes its counter flag for a second of life, and its duration for the delay.
        .send(event_module::kDirectionStage, {int32_t(kEntryRaftSighted), 1, 0, 0, 0.0f},
              HvzDirectionManager::kEventAfterEnemies);
    stage.start(2);
    stage.runFrames(60);
    ASSERT_FALSE(gEnemyManager_isNoEnemyAlive());
    EXPECT_FALSE(showsLine(64));
    EXPECT_GT(TDirection::s_iCount, 0); // the stage item waits
    gEnemyManager_killEnemyAll();
    EXPECT_TRUE(stage.runUntil([] { return showsLine(64); }, 120));
}

TEST(DirectionStageEvents, SoundEnvironmentsFadeShapeAndStop) {
    test::DirectedStage stage;
    stage.start(2);
    constexpr int32_t kFile = 160;
    const char* name = get_adx_filename(kFile);

    // A file that fades in, from silence to its volume in 60 frames.
    new TDirectionSoundEnv(kFile, kRoutingFront, 60, -30);
    EXPECT_EQ(test_get_volume(name), kVolumeSilent);
    stage.runFrames(59);
    EXPECT_GT(test_get_volume(name), -30 - 20);
    EXPECT_NE(test_get_volume(name), -30);
    stage.runFrames(1);
    EXPECT_EQ(test_get_volume(name), -30);

    // A fade-out of one frame stops it at once, and its item ends.
    const int32_t items = TDirection::s_iCount;
    new TDirectionSoundEnv(kFile, 1, 0);
    stage.runFrames(1);
    EXPECT_EQ(test_get_playtime(name), -1);
    stage.runFrames(2);
    EXPECT_LT(TDirection::s_iCount, items + 1);

    // A negative delay starts at once; the clearing releases what plays.
    static constexpr __dir_sound_data kPair[] = {{147, kRoutingFront}, {148, kRoutingRear}};
    new TDirectionSoundEnv(TDirectionSoundEnv::kQuietPair, kPair, -5);
    stage.runFrames(1);
    EXPECT_EQ(test_get_volume(get_adx_filename(147)), -60);
    // A table-built fade-out, or one without entries, is invalid and ends on its first frame.
    const int32_t live = TDirection::s_iCount;
    new TDirectionSoundEnv(TDirectionSoundEnv::kFadeOut, kPair, 0);
    new TDirectionSoundEnv(TDirectionSoundEnv::kPlain, std::span<const __dir_sound_data>(), 0);
    stage.runFrames(2);
    EXPECT_EQ(TDirection::s_iCount, live);
    TDirection::AllClear();
    EXPECT_EQ(test_get_playtime(get_adx_filename(147)), -1);
}

// The surroundings that the stage scripts send: each file plays, and goes on playing; the cue plays
// at its place until it is stopped, and its item then ends.
TEST(DirectionStageEvents, TheScriptsSurroundingsPlayTheirFilesAndTheirCue) {
    constexpr uint32_t kCueStream = 0x041E0405;
    constexpr int32_t kFiles[] = {kAmbienceWind, kAmbienceCave, kAmbienceForest};
    test::DirectedStage stage;
    Script script = stage.addArea("bank").plan.script();
    // The direction joins the stage after its first frames.
    script.stop(1).waitFrames(60);
    for (const int32_t file : kFiles) {
        script.surroundings(file);
    }
    script.soundAt(kCueStream, 70, -150).waitFrames(60).soundOff(kCueStream).waitFrames(60);
    stage.start(2);
    const int32_t held = hvzSound_getHeldCount();
    stage.runFrames(90);
    for (const int32_t file : kFiles) {
        EXPECT_GE(test_get_playtime(get_adx_filename(file)), 0) << file;
    }
    // A voice for each file, and the cue's handle.
    const auto files = static_cast<int32_t>(std::size(kFiles));
    EXPECT_EQ(hvzSound_getHeldCount(), held + files + 1);
    stage.runFrames(60);
    EXPECT_EQ(hvzSound_getHeldCount(), held + files);
    for (const int32_t file : kFiles) {
        EXPECT_GE(test_get_playtime(get_adx_filename(file)), 0) << file;
    }
}

TEST(DirectionStageEvents, ACueEnvironmentOfAnUnknownTypeIsReportedAndPlaysInTheWorld) {
    test::DirectedStage stage;
    stage.start(2);
    const int32_t held = hvzSound_getHeldCount();
    new TDirectionAudioEnv(0x00ff2b00, -3, -2, 0, -10);
    EXPECT_TRUE(consoleHas("DirectionAudioEnv type error [-3]"));
    EXPECT_EQ(hvzSound_getHeldCount(), held + 1);
    TDirection::AllClear();
    EXPECT_EQ(hvzSound_getHeldCount(), held);
}

} // namespace

namespace {

TEST(DirectionStageEvents, ACameraPathHoldsThePlayersUntilItHasBeenLeft) {
    test::DirectedStage stage;
    stage.start(2);
    new_DirectionStageEvent(kEntrySpiderOnTheWindow);
    stage.runFrames(2);
    EXPECT_EQ(cameraManager()->currentSlot, kCameraSpline);
    EXPECT_EQ(g_GameStatus, kGameStatusHeld);
    EXPECT_TRUE(cameraManager()->spline().getSplineLength() > 250);
    // The direction leaves the path at its frame 250, and the view glides back.
    ASSERT_TRUE(stage.runUntil([] { return cameraManager()->currentSlot == kCameraGame; }, 400));
    stage.runFrames(2);
    EXPECT_EQ(g_GameStatus, kGameStatusPlay);
}

/// Whether a point in the ride's axes lies in the helicopter: its cabin with the nose and the
/// engine over it, and its tail boom.
bool isInTheHelicopter(const _sVector3d& at) {
    const bool inCabin = std::fabs(at.x) < 10 && at.y > 0 && at.y < 32 && at.z > -25 && at.z < 19;
    const bool inBoom = std::fabs(at.x) < 4 && at.y > 16 && at.y < 34 && at.z > -62 && at.z <= -25;
    return inCabin || inBoom;
}

TEST(DirectionStageEvents, TheCameraDrawsBackFromTheHelicopterWithoutPassingThroughIt) {
    test::DirectedStage stage(kStage6);
    stage.start(2);
    // The players are on the rope ladder under it when the butterfly falters.
    g_pVehicle->setSubMode(kHeliBelow);
    stage.runFrames(60);
    new_DirectionStageEvent(kEntryButterflyFalters);
    stage.runFrames(2);
    ASSERT_EQ(cameraManager()->currentSlot, kCameraSpline);
    // Along the path, and gliding back to the players' eyes after it.
    for (int frames = 0; frames < 300; ++frames) {
        const _sMatrix34 toRide = g_pVehicle->getWorldMatrix().inverseUnmirrored();
        const _sVector3d eye = toRide.transformPoint(cameraManager()->current().vEye);
        ASSERT_FALSE(isInTheHelicopter(eye))
            << "frame " << frames << ": " << eye.x << ' ' << eye.y << ' ' << eye.z;
        stage.runFrames(1);
    }
    EXPECT_EQ(cameraManager()->currentSlot, kCameraGame);
}

} // namespace

namespace {

int liveCues() {
    int count = 0;
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        count += dynamic_cast<TDirectionAudio*>(item) != nullptr;
    }
    return count;
}

TEST(DirectionStageEvents, TheReedsRustleAtTheirPointsAndNowhereWithoutThem) {
    {
        test::DirectedStage stage;
        stage.addArea("field").set.point("nrm__lee", _sMatrix34::fromTranslation({20, 0, -60}));
        stage.start(2);
        new_DirectionStageEvent(kEntryReedsRustle);
        EXPECT_EQ(liveCues(), 5);
        TDirection::AllClear();
    }
    test::DirectedStage bare;
    bare.start(2);
    new_DirectionStageEvent(kEntryReedsRustleAgain);
    EXPECT_EQ(liveCues(), 0);
    EXPECT_EQ(TDirection::s_iCount, 1); // its voice
}

} // namespace
