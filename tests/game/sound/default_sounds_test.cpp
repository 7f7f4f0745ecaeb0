#include "game/sound/cue_tables.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <tuple>

#include <gmock/gmock.h>

namespace {

const std::string kData = std::string(test::runDirectory()) + "/data";

class DefaultSounds : public test::SoundTest {
protected:
    void SetUp() override { start(kData); }
};

TEST_F(DefaultSounds, HoldEveryFileOfTheTables) {
    for (const auto& [line, name] : {std::pair(149, "VEL_012.adx"),
                                     {150, "VEL_013.adx"},
                                     {298, "CRWc_000.adx"},
                                     {301, "FES_000.adx"},
                                     {323, "DOR_000.adx"}}) {
        EXPECT_STREQ(hvzSoundGetADXFileName(line), name);
    }
    EXPECT_STREQ(hvzSoundGetAIXFileName(3), "AIX_fly_mv_appear.aix");

    SoundLibrary& library = g_pSoundSystem->library;
    for (int32_t line = 0; line < kSpokenLineCount; ++line) {
        library.findFile(hvzSoundGetADXFileName(line));
    }
    for (const int32_t file : {29, 39, 40, 41, 42, 61, 62, 68, 147, 148, 160, 161, 203}) {
        library.findFile(get_adx_filename(file));
    }
    for (int32_t track = 11; track <= 94; ++track) {
        library.findFile(hvzSoundGetAIXFileName(track));
    }
    for (const int32_t stage : {1, 2, 3, 5, 6}) {
        const SoundLibrary::File* music = library.findFile(hvzSoundGetStageBGMFileName(stage));
        EXPECT_TRUE(music != nullptr && music->second->format().loops());
    }
    // The endings play once, from the last scenes of the game until its results take over.
    constexpr uint32_t kEndingSeconds = 90;
    for (const char* ending : {"s00_bgmsrge_m.adx", "s00_bgmsrbe_m.adx"}) {
        const platform::audio::SoundFormat& format = library.findFile(ending)->second->format();
        EXPECT_GE(format.length / format.sampleRate, kEndingSeconds) << ending;
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(DefaultSounds, HoldEveryRandomGroupAndNamedSheetOfTheTables) {
    for (const RandomCueGroup& group : randomCueGroups()) {
        const SoundLibrary::Cue* cue = g_pSoundSystem->library.findCue(group.cue);
        ASSERT_NE(cue, nullptr) << group.name;
        EXPECT_EQ(std::ssize(cue->variants), group.alternatives) << group.name;
    }
    const std::string folder = kData + "/csb/";
    for (int32_t number = 0; number <= UINT8_MAX; ++number) {
        if (const std::string name = cueSheetFileName(number); !name.empty()) {
            std::ifstream file(folder + name, std::ios::binary);
            const auto sheet =
                platform::audio::CueSheet::parse(std::make_shared<const std::vector<uint8_t>>(
                    std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
            ASSERT_TRUE(sheet) << name;
            EXPECT_EQ(sheet->number, number) << name;
        }
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

// Both players shoot as fast as their guns allow and hit with every shot, among cries, blasts, the
// music, the ride's engine and the talk. The captured mix has no limiter to hide behind.
TEST_F(DefaultSounds, ABusyFightDoesNotClip) {
    struct Repeated {
        int interval; // Frames.
        int phase;
        CueId cue;
        std::optional<_sVector3d> position;
    };
    const Repeated kFight[] = {
        {5, 1, 0xFF4802, _sVector3d(-20, 0, -20)},     {5, 1, 0xFF3300, _sVector3d(30, 0, -40)},
        {20, 3, 0xFF440E, _sVector3d(-10, 0, -30)},    {40, 13, 0xFF230C, _sVector3d(20, 0, -30)},
        {60, 7, 0x9511709, _sVector3d(10, 0, -30)},    {100, 9, 0x4131800, std::nullopt},
        {150, 11, 0x1F71540D, _sVector3d(0, 20, -60)},
    };
    test_request_bgm(hvzSoundGetStageBGMFileName(1));
    test_request_adx("car_highspeed.adx", -1, kRoutingRear);
    float peak = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 5 == 0) {
            EXPECT_TRUE(hvzAudio_request_add_gun_ics(1000, 0)) << frame;
            EXPECT_TRUE(hvzAudio_request_add_gun_ics(frame * 3, 1)) << frame;
        }
        for (const Repeated& sound : kFight) {
            if (frame % sound.interval == sound.phase) {
                EXPECT_TRUE(sound.position
                                ? hvzAudio_request3d_add_base(sound.cue, 0, *sound.position)
                                : hvzAudio_request_add_base(sound.cue))
                    << frame;
            }
        }
        test_request_adx(frame % 30 == 0 ? hvzSoundGetADXFileName(frame) : "");
        peak = std::max(peak, run(1).peak);
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

/// A filter of the captured mix, one sample at a time, given by its coefficients at 48 kHz.
class Filter {
public:
    using Coefficients = std::vector<double>;

    Filter(Coefficients b, Coefficients a)
        : b_(std::move(b)), a_(std::move(a)), in_(b_.size()), out_(a_.size()) {}

    /// As an ear weighs loudness (A-weighting).
    static Filter earWeighed() {
        return {{0.234301792299513, -0.468603584599026, -0.234301792299513, 0.937207168598053,
                 -0.234301792299513, -0.468603584599026, 0.234301792299513},
                {1, -4.113043408775871, 6.553121752655047, -4.990849294163381, 1.785737302937573,
                 -0.246190595319487, 0.011224250033231}};
    }

    /// What lies below the frequency, falling off by 12 decibels an octave above it.
    static Filter below(double hertz) {
        const double w = 2 * std::numbers::pi * hertz / 48000;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return {{(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0},
                {1, -2 * c / a0, (1 - alpha) / a0}};
    }

    double operator()(double in) {
        std::rotate(in_.rbegin(), in_.rbegin() + 1, in_.rend());
        std::rotate(out_.rbegin(), out_.rbegin() + 1, out_.rend());
        in_[0] = in;
        double out = 0;
        for (size_t k = 0; k < b_.size(); ++k) {
            out += b_[k] * in_[k];
        }
        for (size_t k = 1; k < a_.size(); ++k) {
            out -= a_[k] * out_[k];
        }
        out_[0] = out;
        return out;
    }

private:
    Coefficients b_, a_, in_, out_;
};

/// Decibels of full scale of the mix over some frames through a chain of filters, each speaker's
/// own; `eachFrame(frame)` runs before each frame is mixed.
double levelOver(int frames, const std::function<void(int)>& eachFrame,
                 const std::function<std::vector<Filter>()>& chain) {
    using Mixer = platform::audio::Mixer;
    static_assert(Mixer::kCaptureRate == 48000);
    std::vector<std::vector<Filter>> speakers(Mixer::kCaptureChannels, chain());
    std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
    double squares = 0;
    for (int frame = 0; frame < frames; ++frame) {
        eachFrame(frame);
        g_pSoundSystem->mixer.finishLoading();
        hvzSound_update();
        g_pSoundSystem->mixer.capture(mix);
        for (size_t i = 0; i < mix.size(); ++i) {
            double sample = mix[i];
            for (Filter& filter : speakers[i % Mixer::kCaptureChannels]) {
                sample = filter(sample);
            }
            squares += sample * sample;
        }
    }
    const double samples = static_cast<double>(mix.size()) * frames;
    return 10 * std::log10(std::max(squares / samples, 1e-12));
}

double earWeighedOver(
    int frames, const std::function<void(int)>& eachFrame = [](int) {}) {
    return levelOver(frames, eachFrame, [] { return std::vector{Filter::earWeighed()}; });
}

// Two players hold their triggers down: a line is heard over their guns, and the music under them
// is not lost.
TEST_F(DefaultSounds, ALineIsHeardOverTwoPlayersFiring) {
    constexpr int kShotFrames = 4;
    const auto fire = [](int frame) {
        if (frame % kShotFrames == 0) {
            hvzAudio_request_add_gun_ics(300 + frame % 400, 0);
            hvzAudio_request_add_gun_ics(700 - frame % 400, 1);
        }
    };
    const double guns = earWeighedOver(240, fire);
    hvzSound_stopAll();
    std::vector<double> lines;
    for (int32_t line = 0; line < 40; line += 4) {
        const char* name = hvzSoundGetADXFileName(line);
        test_request_adx_check_voice(name);
        const platform::audio::SoundFormat& format =
            g_pSoundSystem->library.findFile(name)->second->format();
        lines.push_back(
            earWeighedOver(static_cast<int>(int64_t{format.length} * 60 / format.sampleRate)));
    }
    hvzSound_stopAll();
    test_request_bgm(hvzSoundGetStageBGMFileName(1), 0);
    const double music = earWeighedOver(600);
    const double quietestLine = *std::min_element(lines.begin(), lines.end());
    RecordProperty("guns_dbfs", std::to_string(guns));
    RecordProperty("quietest_line_dbfs", std::to_string(quietestLine));
    RecordProperty("music_dbfs", std::to_string(music));
    printf("guns %.1f dBFS, lines %.1f to %.1f, music %.1f\n", guns, quietestLine,
           *std::max_element(lines.begin(), lines.end()), music);
    EXPECT_GT(quietestLine, guns + 2);
    EXPECT_GT(music, guns - 9);
    EXPECT_LT(music, quietestLine - 3);
}

// The ride's engines are heard on small speakers: most of what they sound lies above the deep
// bass, and the loops of one engine, between which the ride changes with its speed, are as loud
// as each other.
TEST_F(DefaultSounds, EnginesCarryOnSmallSpeakers) {
    const std::vector<std::vector<const char*>> kEngines = {
        {"car_lowspeed.adx", "car_midspeed.adx", "car_highspeed.adx", "car_hillclimb.adx",
         "car_downhill.adx", "car_downhill2.adx"},
    };
    constexpr int kFrames = 120;
    for (const auto& engine : kEngines) {
        std::vector<double> levels;
        for (const char* loop : engine) {
            SCOPED_TRACE(loop);
            test_request_adx(loop, kLoopAsFile, kRoutingRear);
            run(4);
            const double all = levelOver(
                kFrames, [](int) {}, [] { return std::vector<Filter>(); });
            const double deep = levelOver(
                kFrames, [](int) {},
                [] {
                    return std::vector{Filter::below(150), Filter::below(150)};
                });
            levels.push_back(earWeighedOver(kFrames));
            hvzSound_stopAll();
            const double deepShare = std::pow(10, (deep - all) / 10);
            printf("%s: %.0f%% below 150 Hz, %.1f dBFS (A)\n", loop, 100 * deepShare,
                   levels.back());
            EXPECT_LT(deepShare, 0.5);
        }
        const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_LT(*loudest - *quietest, 2.5);
    }
}

/// The mix of the rear speakers, which carry the ride's engine, over some frames.
std::vector<float> rearMixOver(int frames) {
    using Mixer = platform::audio::Mixer;
    std::vector<float> mix(Mixer::kCaptureRate / 60 * Mixer::kCaptureChannels);
    std::vector<float> rear;
    for (int frame = 0; frame < frames; ++frame) {
        g_pSoundSystem->mixer.finishLoading();
        hvzSound_update();
        g_pSoundSystem->mixer.capture(mix);
        for (size_t i = 0; i < mix.size(); i += Mixer::kCaptureChannels) {
            rear.push_back(mix[i + 2] + mix[i + 3]);
        }
    }
    return rear;
}

/// Decibels of full scale of a stretch of samples.
double levelOf(std::span<const float> samples) {
    double squares = 0;
    for (const float sample : samples) {
        squares += sample * sample;
    }
    return 10 * std::log10(std::max(squares / static_cast<double>(samples.size()), 1e-12));
}

/// Decibels of full scale of one frequency in a stretch of samples, through a Hann window.
double toneOf(std::span<const float> samples, double hertz) {
    const double w = 2 * std::numbers::pi * hertz / platform::audio::Mixer::kCaptureRate;
    const double n = static_cast<double>(samples.size());
    double re = 0, im = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i);
        const double weighed = samples[i] * (1 - std::cos(2 * std::numbers::pi * t / n)) / 2;
        re += weighed * std::cos(w * t);
        im -= weighed * std::sin(w * t);
    }
    return 20 * std::log10(std::max(4 * std::hypot(re, im) / n, 1e-12));
}

// The ride changes the loop of its engine as it speeds up or slows down, on the one voice that it
// holds. The note that it leaves is still heard under the next as that comes in, and the engine's
// loudness neither drops nor jumps on the way, even when it is asked back before the change is
// over.
TEST_F(DefaultSounds, AnEngineGlidesFromOneLoopToTheNext) {
    // The third harmonics of the jeep's body at low and at middle speed, which lie clear of each
    // other's and of the sidebands of the firing.
    constexpr double kLow = 3 * 52 * 0.9, kMiddle = 3 * 52 * 1.05;
    constexpr int kSamplesPerFrame = platform::audio::Mixer::kCaptureRate / 60;
    constexpr int kWindowFrames = 12; // Long enough to part the two notes, and to hold a firing.

    const int32_t voice = test_get_adx_handle();
    const auto ask = [&](const char* loop) {
        ASSERT_TRUE(test_request_adx_locked(voice, loop, kLoopAsFile, kRoutingRear));
    };
    std::vector<float> heard;
    const auto listen = [&](int frames) {
        const std::vector<float> mix = rearMixOver(frames);
        heard.insert(heard.end(), mix.begin(), mix.end());
        return std::vector<float>(heard.end() - std::ssize(mix), heard.end());
    };
    ask("car_lowspeed.adx");
    rearMixOver(30);
    const std::vector<float> low = listen(kWindowFrames);
    ask("car_midspeed.adx");
    const std::vector<float> change = listen(2 * kWindowFrames);
    listen(30);
    const std::vector<float> middle = listen(kWindowFrames);
    ask("car_lowspeed.adx");
    listen(9);
    ask("car_midspeed.adx");
    listen(2 * kWindowFrames);
    const std::vector<float> after = listen(kWindowFrames);

    // Each note stands clear of the other's place when it plays alone, and both are heard just
    // after the change.
    const std::span<const float> early(change.data() + 2 * kSamplesPerFrame,
                                       kWindowFrames * kSamplesPerFrame);
    for (const auto& [alone, own, other] :
         {std::tuple(&low, kLow, kMiddle), {&middle, kMiddle, kLow}, {&after, kMiddle, kLow}}) {
        SCOPED_TRACE(own);
        EXPECT_GT(toneOf(*alone, own), toneOf(*alone, other) + 12);
    }
    for (const auto& [alone, own] : {std::pair(&low, kLow), {&middle, kMiddle}}) {
        EXPECT_GT(toneOf(early, own), toneOf(*alone, own) - 9) << own;
    }

    // Windows of about one firing, a frame apart.
    const double steady = (levelOf(low) + levelOf(middle)) / 2;
    constexpr int kWindow = 5 * kSamplesPerFrame;
    for (size_t start = 0; start + kWindow <= heard.size(); start += kSamplesPerFrame) {
        const double level = levelOf(std::span(heard).subspan(start, kWindow));
        EXPECT_NEAR(level, steady, 2) << "frame " << start / kSamplesPerFrame;
    }
    test_release_adx_handle(voice);
}

/// The largest step from one sample to the next.
float steepestOf(const std::vector<float>& wave) {
    float steepest = 0;
    for (size_t i = 1; i < wave.size(); ++i) {
        steepest = std::max(steepest, std::abs(wave[i] - wave[i - 1]));
    }
    return steepest;
}

// Stopped where its wave is far from silence, the engine dies away in a few frames and does not
// click: the wave goes on from its last sample no more steeply than it does while it plays.
TEST_F(DefaultSounds, AnEngineStopsWithoutAClick) {
    const int32_t voice = test_get_adx_handle();
    ASSERT_TRUE(test_request_adx_locked(voice, "car_lowspeed.adx", kLoopAsFile, kRoutingRear));
    std::vector<float> playing = rearMixOver(30);
    const float steepest = steepestOf(playing);
    for (int frame = 0; frame < 120 && std::abs(playing.back()) < steepest; ++frame) {
        playing = rearMixOver(1);
    }
    ASSERT_GE(std::abs(playing.back()), steepest);
    ASSERT_TRUE(test_request_adx_locked(voice, ""));
    const std::vector<float> stopping = rearMixOver(4);
    EXPECT_LE(std::abs(stopping.front() - playing.back()), steepest);
    EXPECT_EQ(rearMixOver(1), std::vector<float>(stopping.size() / 4));
    test_release_adx_handle(voice);
}

// The ride stops its engine as it changes its kind, and may stop it again or ask for a loop in the
// frames that follow: the note that dies away then goes on from where it is instead of being cut.
TEST_F(DefaultSounds, AnEngineAskedForAgainAsItDiesAwayDoesNotClick) {
    const int32_t voice = test_get_adx_handle();
    const auto ask = [&](const char* loop) {
        ASSERT_TRUE(test_request_adx_locked(voice, loop, kLoopAsFile, kRoutingRear));
    };
    float steepest = 0;
    for (const char* loop : {"car_lowspeed.adx", "car_midspeed.adx"}) {
        ask(loop);
        steepest = std::max(steepest, steepestOf(rearMixOver(30)));
        ask("");
        rearMixOver(30);
    }
    // What follows the stop, and how many frames after it.
    for (const auto& [next, late] : {std::pair("", 1),
                                     {"car_lowspeed.adx", 1},
                                     {"car_midspeed.adx", 1},
                                     {"car_midspeed.adx", 2}}) {
        SCOPED_TRACE(testing::Message() << next << " " << late);
        // A stop after which the dying wave is far from silence, where a cut is heard.
        std::vector<float> dying;
        for (int frames = 30; frames < 150; ++frames) {
            ask("car_lowspeed.adx");
            rearMixOver(frames);
            ask("");
            dying = rearMixOver(late);
            if (std::abs(dying.back()) >= 2 * steepest) {
                break;
            }
            rearMixOver(4);
        }
        ASSERT_GE(std::abs(dying.back()), 2 * steepest);
        ask(next);
        EXPECT_LE(std::abs(rearMixOver(1).front() - dying.back()), steepest);
        ask("");
        rearMixOver(30);
    }
    test_release_adx_handle(voice);
}

} // namespace
