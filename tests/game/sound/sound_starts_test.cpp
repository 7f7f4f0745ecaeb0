#include "platform/audio/cue_sheet.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "tests/support/run_directory.h"
#include "tests/support/steps.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using test::largestStep;

using platform::audio::Channel;
using platform::audio::Mixer;
using platform::audio::Sound;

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

platform::audio::SharedFile read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(file),
                                                        std::istreambuf_iterator<char>());
}

struct Named {
    std::string name;
    Sound sound;
};

/// The sound files, and the sounds of the cue sheets, that go round a loop.
std::vector<Named> loopsOfTheData() {
    const std::string data = std::string(test::runDirectory()) + "/data";
    std::vector<Named> all;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/adx")) {
        const std::optional<Sound> sound = Sound::parse(read(entry.path()));
        EXPECT_TRUE(sound) << entry.path();
        if (sound) {
            all.push_back({entry.path().filename().string(), *sound});
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(data + "/csb")) {
        const std::optional<platform::audio::CueSheet> sheet =
            platform::audio::CueSheet::parse(read(entry.path()));
        EXPECT_TRUE(sheet) << entry.path();
        for (size_t i = 0; sheet && i < sheet->sounds.size(); ++i) {
            all.push_back(
                {entry.path().filename().string() + " #" + std::to_string(i), sheet->sounds[i]});
        }
    }
    std::erase_if(all, [](const Named& named) { return !named.sound.format().loops(); });
    return all;
}

// A loop of the engines, the rotor, the swarm, the meters, the air of a stage, a scene's
// surroundings or the music starts as softly as it goes on: its first moment steps no further from
// silence than its own wave steps from one sample to the next, or the speakers would give a click
// where it starts.
TEST(SoundStarts, EveryLoopStartsWithoutAStep) {
    const platform::audio::ScopedOutput capture(platform::audio::Output::Capture);
    Mixer mixer;
    constexpr int kFramesHeard = 30;
    constexpr int kFramesToFallSilent = 6;
    constexpr size_t kStart = Mixer::kCaptureRate / 1000; // The first millisecond.
    const std::vector<Named> loops = loopsOfTheData();
    ASSERT_FALSE(loops.empty());
    for (const auto& [name, sound] : loops) {
        const std::shared_ptr<const platform::audio::Clip> clip = mixer.load(sound);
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
                << name << " starts with a step on speaker " << speaker;
        }
        EXPECT_TRUE(heardAnywhere) << name << " is not heard";
        channel.stop();
        hear(mixer, kFramesToFallSilent);
    }
}

} // namespace
