#pragma once

#include "engine/render/scene/scene.h"
#include "game/core/game_state.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "tests/game/core/picture_looks.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace test {

/// A game of two players in `stage`, with a score manager that the test fills. No effect slot may
/// be left taken at the end.
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(int32_t stageNumber) : stage(stageNumber) {}

    void SetUp() override {
        stage.start(2);
        if (g_pScoreManager == nullptr) {
            own = std::make_unique<ScoreManager>();
            g_pScoreManager = own.get();
        }
        g_Progress.twoPlayerGame = true;
        taken = g_pFandrell->countTakenSlots();
    }

    void TearDown() override {
        _sScene::setDrawEnabled(false);
        EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
        if (own) {
            g_pScoreManager = nullptr;
        }
    }

    /// Calls `step` and runs a frame, until `ended` holds or for that many frames; answers how
    /// many it ran.
    template <class Step, class Ended>
    int run(int frames, Step step, Ended ended) {
        int frame = 0;
        for (; frame < frames && !ended(); ++frame) {
            step();
            stage.runFrames(1);
        }
        return frame;
    }

    /// Draws one more frame, which `step` begins.
    Screenshot snap(const char* name, const std::function<void()>& step = {}) {
        _sScene::setDrawEnabled(true);
        if (step) {
            step();
        }
        stage.runFrames(1);
        Screenshot shot = Screenshot::ofWindow();
        keepScreenshot(shot, name);
        _sScene::setDrawEnabled(false);
        return shot;
    }

    ScoreManager& scores() { return *g_pScoreManager; }

    SmallStage stage;
    std::unique_ptr<ScoreManager> own;
    int32_t taken = 0;
};

} // namespace test
