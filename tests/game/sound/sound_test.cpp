/*
 * Checks the game's sound calls by what comes out of the speakers and by how many frames it lasts.
 * The fixture synthesizes tones of known lengths into a temporary data directory and starts the
 * sound system on it; the tests then request cues, files or music, advance frame by frame and
 * compare levels, play times and handles. Time passes only through the fixture's stepping, so the
 * counts are exact. The last test instead runs in a child process, where no audio device can be
 * opened.
 */
#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"
#include "tests/support/temporary_directory.h"

#include <ctime>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

namespace {

using platform::audio::Output;
using test::Levels;
using testing::HasSubstr;

// The upper byte is the number of the sheet and the lower one the cue in it: 0x0102 is cue 2 of
// sheet 1, as SetUp builds it.
constexpr CueId kHum = 0x0100;        // Loops after 30 frames.
constexpr CueId kBeep = 0x0101;       // 30 frames; two at a time.
constexpr CueId kAnyOfThree = 0x0102; // 6, 12 or 18 frames.
constexpr CueId kFirstOfMany = 0x0110;

const _sVector3d kLeft(-50, 0, 0);
const _sVector3d kRight(50, 0, 0);

// Lengths are given in frames of a sixtieth of a second: tone(30) lasts 0.5 s.
kit::SoundBytes tone(int frames, bool loops = false) {
    const float seconds = static_cast<float>(frames) / 60;
    const kit::Patch patch = {{.from = 600, .seconds = seconds, .decay = 0, .gain = 0.5f}};
    return kit::encodeAdx(loops ? kit::synthesizeLoop(patch, seconds, {.rate = 24000})
                                : kit::synthesize(patch, {.rate = 24000}));
}

class Sound : public test::SoundTest {
protected:
    void SetUp() override {
        kit::CueSheetBuilder sheet(1);
        sheet.add(0, {tone(30, true)});
        sheet.add(1, {tone(30)}, {.limit = 2});
        sheet.add(2, {tone(6), tone(12), tone(18)});
        // These 80 cues are as many as the channel test asks for, 20 in each of four frames, so
        // that no cue comes up twice there.
        for (uint8_t cue = 0x10; cue < 0x60; ++cue) {
            sheet.add(cue, {tone(30)});
        }
        write("csb/one.csb", sheet.bytes());
        write("adx/hum.adx", tone(30, true));
        write("adx/DUN_001.adx", tone(60));
        write("adx/DUN_002.adx", tone(60));
        write("adx/scene.aix", kit::encodeMultiTrack({{tone(90), platform::audio::Routing::Rear}}));
        start(data.path());
    }

    // Tests that add a file after SetUp call start again before they request it.
    void write(const std::string& name, const kit::SoundBytes& bytes) {
        std::filesystem::create_directories(std::filesystem::path(data / name).parent_path());
        std::ofstream(data / name)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }

    // Counts the frames that a handle still plays, so a cue of 6 frames gives 6. The bound of 1000
    // ends the count for a cue that loops.
    static int framesUntilOver(SoundHandle handle) {
        int frames = 0;
        for (; hvzAudio_check_playing_handle(handle) && frames < 1000; ++frames) {
            run(1);
        }
        return frames;
    }

    test::TemporaryDirectory data;
};

TEST_F(Sound, AKeptCueIsHeardWhereItIsUntilReleased) {
    const SoundHandle handle = hvzAudio_request3d_keep_add_base(kHum, 0, kLeft, false, false);
    const Levels left = settled();
    EXPECT_GT(left.left(), 3 * left.right());

    hvzAudio_update3d_keep_add_base(handle, kRight);
    run(60);
    const Levels right = settled();
    EXPECT_GT(right.right(), 3 * right.left());

    // Behind the listener is towards positive z, and at eight times the distance the hum must fall
    // below a third of its peak.
    hvzAudio_update3d_keep_add_base(handle, _sVector3d(0, 0, 400));
    const Levels farBehind = settled();
    EXPECT_GT(farBehind.rear(), 3 * farBehind.front());
    EXPECT_LT(farBehind.peak, right.peak / 3);

    hvzAudio_release3d_keep_add_base(handle, false);
    EXPECT_LT(settled().peak, kInaudible);
}

TEST_F(Sound, OnlyAFollowingCueInTheWorldTurnsWithTheListener) {
    // The pairs are follow and local. After the half turn, a sound on the left is heard on the
    // right only if it follows and its position is in the world; otherwise it keeps the side it
    // was requested on.
    for (const auto& [follow, local] : {std::pair(true, false), {false, false}, {true, true}}) {
        hvzSound_setListener(_sMatrix34());
        const SoundHandle handle = hvzAudio_get3d_keep_add_base();
        if (local) {
            hvzAudio_change3d_id_type_3d_pan_local(handle);
        }
        ASSERT_TRUE(hvzAudio_request3d_id_add_base(handle, kHum, 0, kLeft, false, follow));
        hvzSound_setListener(_sMatrix34::rotationY(_sMath::PI));
        const Levels levels = settled();
        EXPECT_EQ(levels.right() > levels.left(), follow && !local) << follow << local;
        hvzAudio_release3d_keep_add_base(handle, false);
    }
}

TEST_F(Sound, AStaleHandleTouchesNothing) {
    const SoundHandle stale = hvzAudio_request_keep_add_base(kHum);
    // Released with true, the hum plays its pass of 30 frames to the end but does not go round
    // again, and the handle is stale from here on. The 10 frames of settled and 30 more take it
    // past that end.
    hvzAudio_release_keep_add_base(stale, true);
    EXPECT_GT(settled().peak, 0.1f) << "it may finish";
    run(30);
    EXPECT_LT(settled().peak, kInaudible) << "but not loop for ever";

    // Cue 0 takes a handle without a sound, which the next call then fills.
    const SoundHandle fresh = hvzAudio_request_keep_add_base(0);
    ASSERT_TRUE(hvzAudio_request_channel_add_base(fresh, kHum));
    for (const SoundHandle none : {stale, kNoSound, -1}) {
        EXPECT_FALSE(hvzAudio_check_playing_handle(none));
        EXPECT_FALSE(hvzAudio_request_channel_add_base(none, kBeep));
        hvzAudio_stop_keep_add_base(none);
        hvzAudio_release_keep_add_base(none, false);
    }
    // The flag decides whether sounds on held handles are stopped too: the fresh hum outlives the
    // first call but not the second. Stopping does not release the handle, so one is still held at
    // the end.
    test_audio_stop_cue_id(kHum, false);
    EXPECT_TRUE(hvzAudio_check_playing_handle(fresh));
    test_audio_stop_cue_id(kHum, true);
    EXPECT_FALSE(hvzAudio_check_playing_handle(fresh));
    EXPECT_EQ(hvzSound_getHeldCount(), 1);
}

TEST_F(Sound, RequestsAreLimitedPerCuePerFrameAndByChannels) {
    // A cue starts once a frame at most, and this one has a limit of two at a time. The second
    // beep therefore has to wait a frame, and the third is refused and leaves no handle held.
    EXPECT_TRUE(hvzAudio_request_add_base(kBeep));
    EXPECT_FALSE(hvzAudio_request_add_base(kBeep));
    run(1);
    EXPECT_TRUE(hvzAudio_request_add_base(kBeep));
    run(1);
    EXPECT_EQ(hvzAudio_request3d_keep_add_base(kBeep, 0, kLeft), kNoSound);
    EXPECT_EQ(hvzSound_getHeldCount(), 0);
    // With this bit the request is granted although two beeps are still playing.
    EXPECT_TRUE(hvzAudio_request_add_base(kBeep | kCueStopFirstBit));
    // Lets the beeps end, so that they take no channels from the count below.
    run(30);

    std::vector<int> started;
    for (CueId cue = kFirstOfMany; started.size() < 4; run(1)) {
        started.push_back(0);
        for (int i = 0; i < 20; ++i) {
            started.back() += hvzAudio_request_add_base(cue++) ? 1 : 0;
        }
    }
    // A frame starts 16 cues at most. After three frames 48 are playing, none of them over yet as
    // each lasts 30 frames, and the fourth frame finds no channel free.
    EXPECT_THAT(started, testing::ElementsAre(16, 16, 16, 0));
}

TEST_F(Sound, OnlyARandomIdPicksAmongTheAlternatives) {
    const SoundHandle handle = hvzAudio_get3d_keep_add_base();
    const auto lengthsOf = [&](CueId cue) {
        std::set<int> lengths;
        // If the three are equally likely, 40 draws miss one of them less than once in a million
        // runs.
        for (int i = 0; i < 40; ++i) {
            hvzAudio_request_channel_add_base(handle, cue);
            lengths.insert(framesUntilOver(handle));
        }
        return lengths;
    };
    // The upper half must be exactly 0x00FF for a random pick. 0x1FFF has the same low byte but
    // still gives the first alternative, the one of 6 frames.
    for (const CueId single : {0x04130000u, 0x00800000u, 0x1FFF0000u}) {
        EXPECT_THAT(lengthsOf(single | kAnyOfThree), testing::ElementsAre(6)) << single;
    }
    EXPECT_THAT(lengthsOf(0xFF0000 | kAnyOfThree), testing::ElementsAre(6, 12, 18));
}

TEST_F(Sound, GatesHoldRequestsBack) {
    // While a cut scene is reported, the cue in the world, the first hum and the file are refused;
    // the hum with the other flags and the multi-track file get through.
    hvzSound_setCutSceneProbe([] { return true; });
    EXPECT_FALSE(hvzAudio_request3d_add_base(kBeep, 0, kLeft, false, false));
    EXPECT_EQ(hvzAudio_request_keep_add_base(kHum, 0, true, false), kNoSound);
    EXPECT_FALSE(test_request_adx("hum.adx"));
    EXPECT_GT(hvzAudio_request_keep_add_base(kHum, 0, false, true), 0);
    test_request_aix("scene.aix");
    EXPECT_EQ(test_get_playtime("scene.aix"), 0);

    hvzSound_setCutSceneProbe(nullptr);
    // Turning voices off stops only requests that check for it: the same file still plays through
    // the plain call.
    hvzSound_setVoicesEnabled(false);
    EXPECT_FALSE(test_request_adx_check_voice("DUN_001.adx"));
    EXPECT_TRUE(test_request_adx("DUN_001.adx"));
    hvzSound_setAllowed(false);
    EXPECT_FALSE(hvzAudio_request_add_base(kBeep, 0, true));
}

// Lines of 60 frames each. The next waits for the line before it to end, but not so long that it
// falls behind its subtitle: after 0.4 s the line before gives way to it.
TEST_F(Sound, SpokenLinesWaitForEachOther) {
    // 0.4 s at 60 frames a second.
    constexpr int32_t kWait = 24;
    ASSERT_TRUE(test_request_adx_check_voice("DUN_001.adx"));
    run(50);
    ASSERT_TRUE(test_request_adx_check_voice("DUN_002.adx"));
    EXPECT_TRUE(test_request_adx("hum.adx")); // Other files do not wait.
    EXPECT_EQ(test_get_playtime("hum.adx"), 0);
    // A waiting line was accepted but reports -1, the same as a file that is not playing.
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), -1);
    run(9);
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), -1);
    // The first line ends at its 60th frame, 10 after the second was requested, and the second
    // starts in that same frame.
    run(1);
    EXPECT_EQ(test_get_playtime("DUN_001.adx"), -1);
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), 0);
    run(59);
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), 59);
    run(1);

    ASSERT_TRUE(test_request_adx_check_voice("DUN_001.adx"));
    run(12);
    ASSERT_TRUE(test_request_adx_check_voice("DUN_002.adx"));
    // The second line is asked for at frame 12 of the first. After 23 more frames the first is at
    // 35 and still playing; the 24th cuts it off and starts the second.
    run(kWait - 1);
    EXPECT_EQ(test_get_playtime("DUN_001.adx"), 12 + kWait - 1);
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), -1);
    run(1);
    EXPECT_EQ(test_get_playtime("DUN_001.adx"), -1);
    EXPECT_EQ(test_get_playtime("DUN_002.adx"), 0);
    run(60);

    // The hum has looped since the start of the test and would be counted among the playing
    // voices.
    test_stop_se("hum.adx");
    run(1);
    const auto playing = [] {
        int32_t count = 0;
        for (int32_t voice = 0; voice < kVoiceCount; ++voice) {
            count += test_adx_check_play(voice) ? 1 : 0;
        }
        return count;
    };
    // A line on a held voice, as a character says it where it stands, takes its turn too; other
    // files on held voices do not.
    const int32_t holder = test_get_adx_handle();
    const int32_t other = test_get_adx_handle();
    ASSERT_TRUE(test_request_adx_check_voice("DUN_001.adx"));
    ASSERT_TRUE(test_request_adx_locked(holder, "DUN_002.adx"));
    ASSERT_TRUE(test_request_adx_locked(other, "hum.adx"));
    EXPECT_FALSE(test_adx_check_play(holder));
    EXPECT_TRUE(test_adx_check_play(other));
    // An empty name stops what the held voice plays but keeps the voice reserved.
    test_request_adx_locked(other, "");
    // The held line takes over after 24 of these frames and is at its 36th when they end, so one
    // voice is playing.
    run(60);
    EXPECT_TRUE(test_adx_check_play(holder));
    EXPECT_EQ(playing(), 1);
    run(60);
    // A line that waits is forgotten when its voice is released, or the line stopped.
    ASSERT_TRUE(test_request_adx_check_voice("DUN_001.adx"));
    ASSERT_TRUE(test_request_adx_locked(holder, "DUN_002.adx"));
    test_release_adx_handle(holder);
    test_release_adx_handle(other);
    ASSERT_TRUE(test_request_adx_check_voice("DUN_002.adx"));
    test_stop_se("DUN_002.adx");
    run(200);
    EXPECT_EQ(playing(), 0);

    ASSERT_TRUE(test_request_adx_check_voice("DUN_001.adx"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(test_request_adx_check_voice("DUN_002.adx"));
    }
    int32_t secondLineFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        EXPECT_LE(playing(), 1) << frame;
        secondLineFrames += test_get_playtime("DUN_002.adx") >= 0 ? 1 : 0;
        run(1);
    }
    // Each waits its own turn behind the one before it, and only the last is heard in full.
    EXPECT_EQ(secondLineFrames, 2 * kWait + 60);
}

TEST_F(Sound, AVoiceFollowsItsVolumeAndRouting) {
    const int32_t voice = test_get_adx_handle();
    ASSERT_TRUE(test_request_adx_locked(voice, "hum.adx", -1, kRoutingRear, 0, false));
    const Levels full = settled();
    EXPECT_GT(full.rear(), 3 * full.front());

    // Volumes are in tenths of a decibel: -60 is -6 dB, a factor of about 0.5. At -960 nothing at
    // all is left.
    test_set_volume("hum.adx", -60);
    EXPECT_EQ(test_get_volume_ch(voice), -60);
    EXPECT_NEAR(settled().rear() / full.rear(), 0.5, 0.02);
    test_set_volume_ch(voice, -960);
    EXPECT_EQ(settled().peak, 0);

    // A new request brings its own volume, so the voice is heard again after having been silenced.
    test_request_adx_locked(voice, "hum.adx", -1, kRoutingAll, 0, false);
    const Levels all = settled();
    EXPECT_NEAR(all.frontLeft / all.rearRight, 1, 0.1);
    EXPECT_GT(all.front() + all.rear(), full.rear() / 2);

    test_request_adx_locked(voice, "");
    // A positive volume is the answer for a file that is not playing.
    EXPECT_GT(test_get_volume("hum.adx"), 0);
    test_request3d_adx("hum.adx", -1, 0, false, kRight);
    const Levels right = settled();
    EXPECT_GT(right.right(), 3 * right.left());
}

TEST_F(Sound, TheTwelfthVoiceIsRefused) {
    // Reserved voices are taken from the top and plain requests fill from the bottom: the handle
    // gets 10, the hum 0 and the loop 1 to 9, which uses up all eleven.
    EXPECT_EQ(test_get_adx_handle(), 10);
    EXPECT_TRUE(test_request_adx("hum.adx"));
    for (int voice = 1; voice < 10; ++voice) {
        EXPECT_TRUE(test_request_adx(voice % 2 == 0 ? "DUN_001.adx" : "DUN_002.adx"));
    }
    EXPECT_FALSE(test_request_adx("hum.adx"));
    EXPECT_EQ(test_get_adx_handle(), kNoVoice);
    EXPECT_FALSE(test_request_adx_locked(0, "")) << "not reserved";
    EXPECT_FALSE(test_request_adx_locked(kNoVoice, "hum.adx"));

    // The number is how many leading characters have to match. With 0 nothing is stopped; with 4
    // every DUN_ file is, while the hum on voice 0 goes on.
    test_stop_se("DUN_", 0);
    EXPECT_TRUE(test_adx_check_play(9));
    test_stop_se("DUN_", 4);
    EXPECT_TRUE(test_adx_check_play(0));
    // 9 is now the highest free voice, since 10 stays reserved until it is released.
    EXPECT_EQ(test_get_adx_handle(), 9);
    test_release_adx_handle(10);
    EXPECT_EQ(test_get_adx_handle(), 10);
}

TEST_F(Sound, PlayTimeIsCountedInFramesWithOrWithoutADevice) {
    for (const Output output : {Output::Capture, Output::Silent}) {
        start(data.path(), output);
        test_request_aix("scene.aix");
        test_request_adx("DUN_001.adx");
        test_request_adx("hum.adx");
        // The silent output gives no level, yet the play times below must come out the same.
        EXPECT_EQ(run(59).rear() > 0.1f, output == Output::Capture);
        EXPECT_EQ(test_get_playtime("DUN_001.adx"), 59);
        run(1);
        EXPECT_EQ(test_get_playtime("DUN_001.adx"), -1);
        EXPECT_EQ(test_get_playtime("scene.aix"), 60);
        // The count does not start over with the loop, which is 30 frames long.
        EXPECT_EQ(test_get_playtime("hum.adx"), 60);
        test_request_aix("");
        EXPECT_EQ(test_get_playtime("scene.aix"), -1);
    }
}

// Processor time spent so far by the calling thread, or by the whole process. Unlike the wall
// clock it does not grow while a thread waits for its turn on a busy machine.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A frame may not wait for a file to be decoded: the requests return while the work goes on.
// The decoding is counted as the processor time the other threads spend by the time it is done,
// so a loaded machine slows both sides alike.
TEST_F(Sound, StartingLongFilesDoesNotWaitForThemToBeDecoded) {
    write("adx/long.adx", tone(60 * 40));
    start(data.path());
    // The process clock is read before the thread clock here and after it at the end, so that its
    // span encloses the caller's and the difference leaves the other threads' time.
    const double processBegun = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double callerBegun = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (int voice = 0; voice < kVoiceCount; ++voice) {
        ASSERT_TRUE(test_request_adx("long.adx"));
    }
    const double requesting = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - callerBegun;
    g_pSoundSystem->mixer.finishLoading();
    const double caller = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - callerBegun;
    const double others = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBegun - caller;
    EXPECT_LT(requesting, others / 10);
    EXPECT_GT(run(1).front(), 0.1f);
}

TEST_F(Sound, BackgroundMusicLoopsAndFadesOut) {
    test_request_bgm("hum.adx", -1, 0, 1);
    run(100);
    const float full = run(2).peak;
    test_request_bgm("", -1, -1, 1);
    run(14);
    // Asking for silence again must not restart the fade. It lasts 30 frames, so the level is half
    // after 14 + 1; a restarted one would still be near full.
    test_request_bgm("", -1, -1, 1);
    EXPECT_NEAR(run(1).peak / full, 0.5, 0.1);
    run(15);
    EXPECT_LT(settled().peak, kInaudible);

    // With 0 as the second argument the looping file is played through only once.
    test_request_bgm("hum.adx", 0, 0, 0);
    run(30);
    EXPECT_EQ(test_get_playtime("hum.adx"), -1);
}

TEST_F(Sound, WhatIsMissingOrBrokenIsReportedOnceAndPlaysNothing) {
    write("adx/broken.adx", {1, 2, 3});
    start(data.path());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(test_request_adx("broken.adx"));
        EXPECT_FALSE(test_request_adx("absent.adx"));
        // An invalid file number and kNoCue are refused without a complaint, so neither appears in
        // the list below.
        EXPECT_FALSE(test_request_adx(get_adx_filename(-1)));
        EXPECT_EQ(hvzAudio_request_keep_add_base(0xFF7700), kNoSound);
        // Both cues belong to sheet 0x48, so its missing file is reported once for the two.
        EXPECT_FALSE(hvzAudio_request3d_add_base(0xFF4802, 0, kLeft));
        EXPECT_FALSE(hvzAudio_request3d_add_base(0xFF4803, 0, kLeft));
        EXPECT_FALSE(hvzAudio_request_add_base(kNoCue));
    }
    // A sheet whose file is missing is named, once for all the cues that it would hold.
    EXPECT_THAT(complaints,
                testing::ElementsAre(HasSubstr("broken.adx"), HasSubstr("absent.adx"),
                                     HasSubstr("the cue sheet numbered 0x77 is missing"),
                                     HasSubstr("the cue sheet JE_COM_ACT_HIT.csb is missing")));
    // Requests made without a sound system fail quietly, and the fixture's destructor may delete
    // it a second time.
    delete_SoundSystem();
    EXPECT_FALSE(test_request_adx("hum.adx"));
    EXPECT_EQ(test_get_adx_handle(), kNoVoice);
}

int playWithoutADevice() {
    // Has to be set before the sound system opens OpenAL, which then finds no driver by that name.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    new_SoundSystem((std::string(test::runDirectory()) + "/data").c_str());
    // The requests must be accepted even though nothing can be heard; the exit code carries the
    // result to the parent.
    const bool started = hvzAudio_request_add_base(kCueCoin) && test_request_adx("car_landing.adx");
    hvzSound_update();
    delete_SoundSystem();
    return started ? 0 : 1;
}

// In a process of its own, because OpenAL reads its settings only once.
TEST(SoundDevice, WithoutOneTheGameSaysSoOnceAndCarriesOn) {
    // In this style the child runs the test binary afresh instead of continuing a fork of this
    // process, where OpenAL may already have read its settings.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern covers the child's whole error output, so a second line of any kind fails the
    // test.
    EXPECT_EXIT(exit(playWithoutADevice()), testing::ExitedWithCode(0),
                "^[^\n]*no audio device[^\n]*\n$");
}

} // namespace
