#include "engine/math/random.h"
#include "engine/render/scene/scene.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/game_state.h"
#include "game/core/launch.h"
#include "game/core/outputs.h"
#include "game/player/player.h"
#include "platform/audio/mixer.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "platform/clock/clock.h"
#include "tests/support/archive.h"
#include "tests/support/run_directory.h"
#include "tests/support/temporary_directory.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// The whole game, as `test::RunningGame` runs it, from a run directory whose data is missing: it
/// has the shaders, and archives with no files, and no sounds.
class GameWithoutData {
public:
    GameWithoutData() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(test::runDirectory())) {
            if (entry.path().filename() != "data") {
                fs::create_symlink(entry.path(), directory_ / entry.path().filename().string());
            }
        }
        fs::create_directory(directory_ / "data");
        for (const char* bank : {"system", "common", "stage1", "stage2", "stage3", "stage5",
                                 "stage6", "arrange", "extra"}) {
            EXPECT_TRUE(
                test::writeArchive(directory_ / "data" + "/bank_" + bank + ".xaf", bank, {}));
        }
        setenv("KIV_DIR", directory_.path().c_str(), 1);
        EXPECT_EQ(chdir(directory_.path().c_str()), 0);
        tovel::ThreadPool::setDeterministic(true);
        _sRandom::initRandMT(_sRandom::kDefaultSeed);
        _sScene::setDrawEnabled(false);
        started = _sSystem::boot(gameHooks());
    }

    ~GameWithoutData() {
        _sSystem::shutDown();
        _sScene::setDrawEnabled(true);
        tovel::ThreadPool::setDeterministic(false);
        EXPECT_EQ(chdir(test::runDirectory()), 0);
    }

    bool runFrames(int count) {
        while (count > 0 && _sSystem::runFrame()) {
            --count;
        }
        return count == 0;
    }

    template <class Condition>
    bool runUntil(Condition holds, int limit) {
        while (!holds()) {
            if (limit-- == 0 || !runFrames(1)) {
                return false;
            }
        }
        return true;
    }

    void press(void (platform::ScriptedCabinet::*set)(int, bool), int side) {
        for (const bool held : {true, false}) {
            (cabinet.*set)(side, held);
            runFrames(1);
        }
    }

    test::TemporaryDirectory directory_;
    platform::VirtualClock clock;
    platform::ScriptedCabinet cabinet;
    bool started = false;

private:
    platform::audio::ScopedOutput silence_{platform::audio::Output::Silent};
    platform::ScopedClock scopedClock_{clock};
    platform::ScopedCabinet scopedCabinet_{cabinet};
};

TEST(PlayerWithoutData, PlaysDiesContinuesAndLeavesWithNothingToShow) {
    GameWithoutData game;
    ASSERT_TRUE(game.started);
    game.cabinet.insertCoin();
    game.press(&platform::ScriptedCabinet::setStart, 0);
    ASSERT_TRUE(game.runUntil([] { return isPlayerInPlay(0); }, 60 * 60));
    acpPlayer& player = *g_pPlayer1;

    // It aims, fires, is hurt and flinches, all without models, clips, effects or sounds.
    game.cabinet.aim(0, 300, 300);
    game.cabinet.setTrigger(0, true);
    game.runFrames(90);
    player.decLife(5, false);
    player.decLife(1, true);
    player.setUdeModeReq(kArmGesture, 9, 0, 0);
    game.runFrames(120);
    player.changeGmodeReq(kGunModeSlingshot, true);
    game.runFrames(60);
    player.initXShot2D(kCrossShared);
    player.startKidnap();
    game.runFrames(30);
    player.endKidnap(10);
    game.runFrames(60);

    player.decLife(200, false);
    ASSERT_TRUE(game.runUntil([&] { return player.getStatus() == kPlayerContinue; }, 120));
    game.cabinet.setTrigger(0, false);
    game.runFrames(200);
    game.press(&platform::ScriptedCabinet::setTrigger, 0); // hurries the countdown
    ASSERT_TRUE(game.runUntil([&] { return player.getStatus() == kPlayerIdle; }, 2000));
    game.runFrames(60);
    EXPECT_EQ(game.cabinet.outputs() & kOutputGunMotors, 0);
}

} // namespace
