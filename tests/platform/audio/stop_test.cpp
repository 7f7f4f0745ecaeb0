#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

constexpr size_t kFrameSamples = Mixer::kCaptureRate / 60;

/// The front left speaker over some frames, as the game's frames would let the mixer along.
std::vector<float> hear(Mixer& mixer, int frames) {
    std::vector<float> mix(kFrameSamples * Mixer::kCaptureChannels);
    std::vector<float> heard;
    for (int frame = 0; frame < frames; ++frame) {
        mixer.update();
        mixer.capture(mix);
        for (size_t i = 0; i < mix.size(); i += Mixer::kCaptureChannels) {
            heard.push_back(mix[i]);
        }
    }
    return heard;
}

/// The largest step from one sample to the next.
float largestStep(const std::vector<float>& sound, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    }
    return largest;
}

float peak(const std::vector<float>& sound, size_t from) {
    float largest = 0;
    for (size_t i = from; i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i]));
    }
    return largest;
}

enum class Ending { Stop, Replace, Destroy };

class StoppedChannel : public testing::TestWithParam<Ending> {};

// A loop that is stopped, replaced or dropped in the middle of its wave falls silent over a moment
// rather than in one step, which the speakers would give as a click; within a few frames it is
// gone.
TEST_P(StoppedChannel, FallsSilentWithoutAClick) {
    const ScopedOutput capture(Output::Capture);
    Mixer mixer;
    // Whole frames leave it at three quarters of a turn, near its crest, when it stops.
    kit::Wave wave = kit::synthesize({{.from = 405, .seconds = 1, .decay = 0, .gain = 0.9f}});
    wave.loopStart = 0;
    const std::optional<Sound> sound =
        Sound::parse(std::make_shared<const kit::SoundBytes>(kit::encodeAdx(wave)));
    ASSERT_TRUE(sound);
    const std::shared_ptr<const Clip> clip = mixer.load(*sound);
    mixer.finishLoading();

    auto channel = std::make_unique<Channel>(mixer);
    channel->play(clip, true);
    std::vector<float> heard = hear(mixer, 10);
    const size_t end = heard.size();
    switch (GetParam()) {
    case Ending::Stop:
        channel->stop();
        break;
    case Ending::Replace:
        // Silent, so that only the one before is heard.
        channel->setGain(0);
        channel->play(clip, true);
        break;
    case Ending::Destroy:
        channel.reset();
        break;
    }
    const std::vector<float> after = hear(mixer, 8);
    heard.insert(heard.end(), after.begin(), after.end());

    const float wavesOwn = largestStep(heard, end - kFrameSamples, end);
    ASSERT_GT(wavesOwn, 0.01f) << "nothing was heard to stop";
    EXPECT_LT(largestStep(heard, end - 1, end + 3 * kFrameSamples), 1.5f * wavesOwn);
    EXPECT_LT(peak(heard, end + 3 * kFrameSamples), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Endings, StoppedChannel,
                         testing::Values(Ending::Stop, Ending::Replace, Ending::Destroy));

} // namespace
} // namespace platform::audio
