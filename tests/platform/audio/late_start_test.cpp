#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"
#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "tests/support/steps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

using test::largestStep;

constexpr int kFramesPerSecond = 60;
constexpr size_t kFrameSamples = Mixer::kCaptureRate / kFramesPerSecond;

/// A steady tone that stands at its crest 0.3 s in, where the late start below joins it.
constexpr float kHertz = (120 + 0.25f) / 0.3f;
constexpr float kSeconds = 0.5f;

/// How the channel that is heard came by the sound.
enum class Given {
    Played,
    Traded,   ///< Played on another channel and swapped, for a waiting sound of the other kind.
    LoopLeft, ///< Played as a loop and let run to its end before it was decoded.
};

/// The front left speaker over whole game frames of a channel that plays the sound. Its decoded
/// data is held back for the first `late` frames; each frame the channel is told how late it is,
/// as the game tells it.
std::vector<float> hear(const Pcm& decoded, bool loop, Given given, int late, int frames) {
    const ScopedOutput capture(Output::Capture);
    Mixer mixer;
    Channel channel(mixer);
    Channel other(mixer);
    const auto clip = std::make_shared<Clip>();
    if (given == Given::Traded) {
        channel.play(std::make_shared<Clip>(), !loop);
        other.play(clip, loop);
        channel.swap(other);
    } else {
        channel.play(clip, loop);
    }
    if (given == Given::LoopLeft) {
        channel.leaveLoop();
    }
    std::vector<float> mix(kFrameSamples * Mixer::kCaptureChannels);
    std::vector<float> heard;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == late) {
            clip->fill(decoded);
        }
        channel.resume(static_cast<float>(frame) / kFramesPerSecond);
        mixer.update();
        mixer.capture(mix);
        for (size_t i = 0; i < mix.size(); i += Mixer::kCaptureChannels) {
            heard.push_back(mix[i]);
        }
    }
    return heard;
}

struct Lateness {
    bool loop;
    Given given;
    int frames; ///< How long the decoded sound is held back.
    bool keepsTime;
};

class LateClip : public testing::TestWithParam<Lateness> {};

// A sound whose data comes late starts without a step. A one-shot sound, an effect or a spoken
// line, is heard whole from its beginning, the attack or the first syllable, only later; a loop, a
// stage's air or a scene's surroundings, keeps time with the game as if it had started on time,
// once it is late enough to matter, and rises from silence where it joins in. Which of the two it
// is goes with the sound when channels trade it, and a loop let run to its end is a one-shot.
TEST_P(LateClip, StartsWithoutAStepAndWhole) {
    kit::Wave wave = kit::synthesize({{.from = kHertz, .seconds = kSeconds, .decay = 0}});
    if (GetParam().loop) {
        wave.loopStart = 0;
    }
    const std::optional<Sound> sound =
        Sound::parse(std::make_shared<const kit::SoundBytes>(kit::encodeAdx(wave)));
    ASSERT_TRUE(sound);
    const Pcm decoded = sound->decode();
    const int late = GetParam().frames;
    const int frames = late + static_cast<int>(kSeconds * kFramesPerSecond) + 12;

    const std::vector<float> onTime = hear(decoded, GetParam().loop, GetParam().given, 0, frames);
    const std::vector<float> heard = hear(decoded, GetParam().loop, GetParam().given, late, frames);

    const size_t joins = late * kFrameSamples;
    const float wavesOwn = largestStep(onTime, 2 * kFrameSamples, 8 * kFrameSamples);
    ASSERT_GT(wavesOwn, 0.01f) << "nothing was heard on time";
    EXPECT_LT(largestStep(heard, joins - kFrameSamples, joins + 6 * kFrameSamples), 1.5f * wavesOwn)
        << "it starts with a step";

    // Once it has risen, a one-shot sound is what was heard on time, from its beginning; a loop is
    // heard as on time.
    const size_t shift = GetParam().keepsTime ? 0 : joins;
    double both = 0;
    double heardSquares = 0;
    double onTimeSquares = 0;
    for (size_t i = joins + 6 * kFrameSamples; i < heard.size(); ++i) {
        both += double(heard[i]) * onTime[i - shift];
        heardSquares += double(heard[i]) * heard[i];
        onTimeSquares += double(onTime[i - shift]) * onTime[i - shift];
    }
    EXPECT_GT(both / std::sqrt(heardSquares * onTimeSquares), 0.95) << "it is not heard as on time";
}

INSTANTIATE_TEST_SUITE_P(Lateness, LateClip,
                         testing::Values(Lateness{false, Given::Played, 18, false},
                                         Lateness{true, Given::Played, 18, true},
                                         Lateness{false, Given::Played, 3, false},
                                         Lateness{true, Given::Played, 3, false},
                                         Lateness{false, Given::Traded, 18, false},
                                         Lateness{true, Given::Traded, 18, true},
                                         Lateness{true, Given::LoopLeft, 18, false}));

} // namespace
} // namespace platform::audio
