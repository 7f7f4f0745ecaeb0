#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "tests/support/steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

using test::largestStep;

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

/// A looping tone.
std::shared_ptr<const Clip> loopAt(Mixer& mixer, float hertz) {
    kit::Wave wave = kit::synthesize({{.from = hertz, .seconds = 1, .decay = 0, .gain = 0.9f}});
    wave.loopStart = 0;
    const std::optional<Sound> sound =
        Sound::parse(std::make_shared<const kit::SoundBytes>(kit::encodeAdx(wave)));
    return sound ? mixer.load(*sound) : nullptr;
}

using Levels = std::array<double, Mixer::kCaptureChannels>;

/// Each speaker's level over some frames, after a few for what was stopped to fall silent.
Levels levels(Mixer& mixer, int frames) {
    constexpr int kFramesToSettle = 4;
    std::vector<float> mix(kFrameSamples * Mixer::kCaptureChannels);
    Levels squares = {};
    for (int frame = 0; frame < kFramesToSettle + frames; ++frame) {
        mixer.update();
        mixer.capture(mix);
        for (size_t i = 0; frame >= kFramesToSettle && i < mix.size(); ++i) {
            squares[i % Mixer::kCaptureChannels] += double(mix[i]) * mix[i];
        }
    }
    for (double& level : squares) {
        level = std::sqrt(level / static_cast<double>(frames * kFrameSamples));
    }
    return squares;
}

float peak(const std::vector<float>& sound, size_t from) {
    float largest = 0;
    for (size_t i = from; i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i]));
    }
    return largest;
}

enum class Ending { Stop, Replace, Destroy };

struct Stopping {
    Ending ending;
    /// Frames that the game runs before the device mixes again, as when it catches up after a
    /// slow one.
    int framesAhead;
};

class StoppedChannel : public testing::TestWithParam<Stopping> {};

// A loop that is stopped, replaced or dropped in the middle of its wave falls silent over a moment
// rather than in one step, which the speakers would give as a click, however fast the frames come;
// within a few frames it is gone.
TEST_P(StoppedChannel, FallsSilentWithoutAClick) {
    const ScopedOutput capture(Output::Capture);
    Mixer mixer;
    // Whole frames leave it at three quarters of a turn, near its crest, when it stops.
    const std::shared_ptr<const Clip> clip = loopAt(mixer, 405);
    ASSERT_TRUE(clip);
    mixer.finishLoading();

    auto channel = std::make_unique<Channel>(mixer);
    channel->play(clip, true);
    std::vector<float> heard = hear(mixer, 10);
    const size_t end = heard.size();
    switch (GetParam().ending) {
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
    for (int frame = 0; frame < GetParam().framesAhead; ++frame) {
        mixer.update();
    }
    const std::vector<float> after = hear(mixer, 8);
    heard.insert(heard.end(), after.begin(), after.end());

    const float wavesOwn = largestStep(heard, end - kFrameSamples, end);
    ASSERT_GT(wavesOwn, 0.01f) << "nothing was heard to stop";
    EXPECT_LT(largestStep(heard, end - 1, end + 3 * kFrameSamples), 1.5f * wavesOwn);
    EXPECT_LT(peak(heard, end + 3 * kFrameSamples), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Endings, StoppedChannel,
                         testing::Values(Stopping{Ending::Stop, 0}, Stopping{Ending::Replace, 0},
                                         Stopping{Ending::Destroy, 0}, Stopping{Ending::Stop, 4},
                                         Stopping{Ending::Replace, 4},
                                         Stopping{Ending::Destroy, 4}));

// What a channel plays next, while what it played before still falls silent, and on what other
// channels let go of, is heard as the channel is set: at its level and from its side, as from a
// channel of its own.
TEST(ReplacedChannel, WhatPlaysNextIsHeardAsTheChannelIsSet) {
    const ScopedOutput capture(Output::Capture);
    Mixer mixer;
    const std::array clips = {loopAt(mixer, 405), loopAt(mixer, 610)};
    ASSERT_TRUE(clips[0] && clips[1]);
    mixer.finishLoading();
    const auto setUp = [](Channel& channel) {
        channel.setRouting(Routing::Left);
        channel.setGain(0.5f);
    };
    std::array<Levels, clips.size()> alone;
    for (size_t i = 0; i < clips.size(); ++i) {
        Channel own(mixer);
        setUp(own);
        own.play(clips[i], true);
        alone[i] = levels(mixer, 6);
    }
    ASSERT_GT(alone[0][0], 10 * alone[0][1]) << "the left is not heard on the left";

    Channel channel(mixer);
    setUp(channel);
    channel.play(clips[0], true);
    for (size_t round = 1; round <= 4; ++round) {
        const size_t playing = round % clips.size();
        channel.play(clips[playing], true);
        const Levels heard = levels(mixer, 6);
        for (size_t speaker = 0; speaker < heard.size(); ++speaker) {
            EXPECT_NEAR(heard[speaker], alone[playing][speaker], 0.02 * alone[playing][0])
                << "round " << round << ", speaker " << speaker;
        }
    }
}

} // namespace
} // namespace platform::audio
