#include "game/sound/sound_files.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Mixer = platform::audio::Mixer;

const std::string kData = std::string(test::runDirectory()) + "/data";

/// No loop of the stages reaches this high: what is heard above it when one stops is a click.
constexpr double kClickHertz = 12000;

/// Hears a frame: its highest peak, and its highest above the click pitch through a high-pass
/// filter on each speaker.
class ClickMeter {
public:
    ClickMeter() {
        const double w = 2 * std::numbers::pi * kClickHertz / Mixer::kCaptureRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double a0 = 1 + alpha;
        b0_ = (1 + std::cos(w)) / 2 / a0;
        b1_ = -(1 + std::cos(w)) / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }

    struct Peaks {
        double whole = 0;
        double clicks = 0;
    };

    /// Runs a frame of the sound system and hears what it played.
    Peaks runFrame() {
        std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
        g_pSoundSystem->mixer.finishLoading();
        hvzSound_update();
        g_pSoundSystem->mixer.capture(mix);
        Peaks peaks;
        for (size_t i = 0; i < mix.size(); ++i) {
            Filter& f = filters_[i % Mixer::kCaptureChannels];
            const double x = mix[i];
            const double y = b0_ * x + b1_ * f.x1 + b0_ * f.x2 - a1_ * f.y1 - a2_ * f.y2;
            f = {x, f.x1, y, f.y1};
            peaks.whole = std::max(peaks.whole, std::abs(x));
            peaks.clicks = std::max(peaks.clicks, std::abs(y));
        }
        return peaks;
    }

private:
    struct Filter {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    double b0_, b1_, a1_, a2_;
    std::array<Filter, Mixer::kCaptureChannels> filters_;
};

/// A loop of the stages, how it starts and how the game stops it at once.
struct Loop {
    const char* what;
    void (*start)();
    void (*stop)();
};

int32_t reservedVoice = -1;

void startFile(const char* name) {
    reservedVoice = test_get_adx_handle();
    test_request_adx_locked(reservedVoice, name, kLoopAsFile, 0, 0);
}

const Loop kLoops[] = {
    // The water under the river's result, which its closing scene holds until the next stage.
    {"the river's water", [] { test_request_aix(hvzSoundGetAIXFileName(43)); },
     [] { test_request_aix(""); }},
    {"the cave's rumble", [] { test_request_aix(hvzSoundGetAIXFileName(61)); },
     [] { test_request_aix(""); }},
    // The wind of the cave's climb, at the end of its long sequence of prompts.
    {"the climb's wind", [] { test_request_aix(hvzSoundGetAIXFileName(66)); },
     [] { test_request_aix(""); }},
    {"the helicopter's rotor", [] { test_request_aix(hvzSoundGetAIXFileName(94)); },
     [] { test_request_aix(""); }},
    // Everything, as when a stage ends.
    {"a stage's loops", [] { startFile(get_adx_filename(kAmbienceCave)); }, hvzSound_stopAll},
};

class StoppedLoop : public test::SoundTest, public testing::WithParamInterface<Loop> {
protected:
    void SetUp() override { start(kData); }
};

// A loop that the game stops at once falls silent within a frame or two, and without the click that
// cutting it off in the middle of its wave gives.
TEST_P(StoppedLoop, FallsSilentWithoutAClick) {
    const Loop& loop = GetParam();
    ClickMeter meter;
    loop.start();
    for (int frame = 0; frame < 60; ++frame) {
        meter.runFrame();
    }
    ClickMeter::Peaks playing; // the loop's own
    for (int frame = 0; frame < 30; ++frame) {
        const ClickMeter::Peaks peaks = meter.runFrame();
        playing = {std::max(playing.whole, peaks.whole), std::max(playing.clicks, peaks.clicks)};
    }
    ASSERT_GT(playing.whole, 0.01) << loop.what << " is not heard";
    loop.stop();
    double stopping = 0;
    for (int frame = 0; frame < 3; ++frame) {
        stopping = std::max(stopping, meter.runFrame().clicks);
    }
    EXPECT_LT(stopping, 1.5 * playing.clicks) << loop.what;
    EXPECT_LT(meter.runFrame().whole, kInaudible) << loop.what;
}

INSTANTIATE_TEST_SUITE_P(Stages, StoppedLoop, testing::ValuesIn(kLoops),
                         [](const testing::TestParamInfo<Loop>& info) {
                             std::string name = info.param.what;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

} // namespace
