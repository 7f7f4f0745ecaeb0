/*
 * Lets tests measure what the game's sound plays. A test starts the sound system on a data
 * directory, makes requests and steps it frame by frame; each step updates the sound, captures a
 * sixtieth of a second and adds it to a level per speaker. Diagnoses raised meanwhile gather in a
 * list that the constructor empties.
 */
#pragma once

#include "foundation/platform.h"
#include "game/sound/sound.h"
#include "game/sound/sound_system.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

/// The level of each speaker over some frames.
struct Levels {
    float frontLeft = 0, frontRight = 0, rearLeft = 0, rearRight = 0; // Root mean square.
    float peak = 0;

    float left() const { return frontLeft + rearLeft; }
    float right() const { return frontRight + rearRight; }
    float front() const { return frontLeft + frontRight; }
    float rear() const { return rearLeft + rearRight; }
};

/// A sound system whose mix is captured and whose complaints are collected.
class SoundTest : public testing::Test {
protected:
    using Mixer = platform::audio::Mixer;

    static constexpr float kInaudible = 1e-4f;

    SoundTest() {
        complaints.clear();
        previousHandler_ = kiv::Platform::setDiagnosisHandler(
            [](kiv::Platform::Severity, const char* text) { complaints.emplace_back(text); });
    }

    // The system goes first, so that a complaint made while it closes still reaches the list.
    ~SoundTest() override {
        delete_SoundSystem();
        hvzSound_setCutSceneProbe(nullptr);
        kiv::Platform::setDiagnosisHandler(previousHandler_);
    }

    static void start(const std::string& data,
                      platform::audio::Output output = platform::audio::Output::Capture) {
        const platform::audio::ScopedOutput selected(output);
        new_SoundSystem(data.c_str());
        g_pSoundSystem->mixer.finishLoading();
    }

    static Levels run(int frames) {
        std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
        double squares[Mixer::kCaptureChannels] = {};
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Waits for decoding, so that the levels do not depend on how fast files load.
            g_pSoundSystem->mixer.finishLoading();
            hvzSound_update();
            g_pSoundSystem->mixer.capture(mix);
            for (size_t i = 0; i < mix.size(); ++i) {
                squares[i % Mixer::kCaptureChannels] += mix[i] * mix[i];
                peak = std::max(peak, std::abs(mix[i]));
            }
        }
        const auto level = [&](int speaker) {
            // A speaker gets kCaptureRate / 60 samples a frame, so the mean divides by that and by
            // the frames, which must be above zero.
            return static_cast<float>(
                std::sqrt(squares[speaker] * 60 / Mixer::kCaptureRate / frames));
        };
        return {level(0), level(1), level(2), level(3), peak};
    }

    /// The levels once the mixer has glided to a change.
    static Levels settled() {
        run(4);
        return run(6);
    }

    // Static, because the handler is a lambda without captures and has no test object to write to.
    static inline std::vector<std::string> complaints;

private:
    kiv::Platform::DiagnosisHandler previousHandler_;
};

} // namespace test
