#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "tests/support/run_directory.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::audio::Channel;
using platform::audio::Mixer;

constexpr size_t kFrameSamples = Mixer::kCaptureRate / 60;

/// What each speaker gives over some frames, after a moment of silence.
std::vector<std::vector<float>> hear(Mixer& mixer, int frames) {
    std::vector<float> mix(kFrameSamples * Mixer::kCaptureChannels);
    std::vector<std::vector<float>> heard(Mixer::kCaptureChannels, std::vector<float>(1, 0.0f));
    for (int frame = 0; frame < frames; ++frame) {
        mixer.update();
        mixer.capture(mix);
        for (size_t i = 0; i < mix.size(); ++i) {
            heard[i % Mixer::kCaptureChannels].push_back(mix[i]);
        }
    }
    return heard;
}

float largestStep(const std::vector<float>& sound, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    }
    return largest;
}

std::optional<platform::audio::Sound> read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return platform::audio::Sound::parse(std::make_shared<const std::vector<uint8_t>>(
        std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// A loop of the engines, the rotor, the air of a stage or a scene's surroundings starts as softly
// as it goes on: its first moment steps no further from silence than its own wave steps from one
// sample to the next, which the speakers would give as a click where it starts.
TEST(SoundStarts, EveryLoopStartsWithoutAStep) {
    const platform::audio::ScopedOutput capture(platform::audio::Output::Capture);
    Mixer mixer;
    constexpr int kFramesHeard = 30;
    constexpr int kFramesToFallSilent = 6;
    constexpr size_t kStart = Mixer::kCaptureRate / 1000; // The first millisecond.
    int loops = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(test::runDirectory()) + "/data/adx")) {
        const std::optional<platform::audio::Sound> sound = read(entry.path());
        ASSERT_TRUE(sound) << entry.path();
        if (!sound->format().loops()) {
            continue;
        }
        ++loops;
        const std::shared_ptr<const platform::audio::Clip> clip = mixer.load(*sound);
        mixer.finishLoading();
        Channel channel(mixer);
        channel.play(clip, true);
        const std::vector<std::vector<float>> heard = hear(mixer, kFramesHeard);
        bool heardAnywhere = false;
        for (size_t speaker = 0; speaker < heard.size(); ++speaker) {
            const std::vector<float>& own = heard[speaker];
            const auto first = std::ranges::find_if(own, [](float sample) { return sample != 0; });
            if (first == own.end()) {
                continue;
            }
            heardAnywhere = true;
            const auto start = static_cast<size_t>(first - own.begin());
            const float wavesOwn = largestStep(own, start + kStart, own.size());
            EXPECT_LE(largestStep(own, start, start + kStart), wavesOwn)
                << entry.path().filename().string() << " starts with a step on speaker " << speaker
                << "; its own steps reach " << wavesOwn;
        }
        EXPECT_TRUE(heardAnywhere) << entry.path().filename().string() << " is not heard";
        channel.stop();
        hear(mixer, kFramesToFallSilent);
    }
    EXPECT_GT(loops, 0);
}

} // namespace
