#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"
#include "game/sound/sound_system.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/temporary_directory.h"
#include "tools/playtest/sound_watch.h"

#include <fstream>

#include <gmock/gmock.h>

namespace {

using playtest::SoundWatch;
using testing::ElementsAre;

// Lines of the spoken lines' table, a second each.
constexpr char kLineA[] = "VEL_000.adx";
constexpr char kLineB[] = "DUN_000.adx";
constexpr char kLineC[] = "PW_000.adx";
constexpr char kStageMusic[] = "s01_bgm_m.adx"; // Loops.
constexpr char kJingle[] = "s01_jsuc_m.adx";    // Half a second, once.
constexpr char kAmbience[] = "env_forest.adx";
constexpr char kSceneLoop[] = "AIX_scene_001.aix";
constexpr char kSwarm[] = "AIX_fly_mv_appear.aix";

kit::SoundBytes tone(int frames, bool loops = false) {
    const float seconds = static_cast<float>(frames) / 60;
    const kit::Patch patch = {{.from = 440, .seconds = seconds, .decay = 0, .gain = 0.5f}};
    return kit::encodeAdx(loops ? kit::synthesizeLoop(patch, seconds, {.rate = 24000})
                                : kit::synthesize(patch, {.rate = 24000}));
}

class PlaytestSoundWatch : public test::SoundTest {
protected:
    void SetUp() override {
        for (const char* line : {kLineA, kLineB, kLineC}) {
            write(line, tone(60));
        }
        write(kStageMusic, tone(30, true));
        write(kJingle, tone(30));
        write(kAmbience, tone(60));
        for (const char* multiTrack : {kSceneLoop, kSwarm}) {
            write(multiTrack, kit::encodeMultiTrack({{tone(30, true)}}));
        }
        start(data.path(), platform::audio::Output::Silent);
    }

    void write(const std::string& name, const kit::SoundBytes& bytes) {
        std::filesystem::create_directories(data / "adx");
        std::ofstream(data / ("adx/" + name))
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }

    /// Frames of the game as the playtest sees them: the sound moves on, then the watch looks.
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            hvzSound_update();
            watch.observe(moment);
        }
    }

    SoundWatch::Figures figures(int32_t stage) const { return watch.byStage().at(stage); }

    test::TemporaryDirectory data;
    SoundWatch watch;
    SoundWatch::Moment moment{.stage = 1, .inPlay = true};
};

// The watch counts what the voices play, so these lines are started on voices of their own, as
// they would be without the queue that keeps the game's lines apart.
TEST_F(PlaytestSoundWatch, CountsLinesBegunWhileAnotherLinePlays) {
    struct Request {
        int atFrame;
        const char* name;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        bool inPlay;
        int32_t overlaps;
    };
    const Case cases[] = {
        {"a line over a line", {{0, kLineA}, {30, kLineB}}, true, 1},
        {"two over one", {{0, kLineA}, {20, kLineB}, {40, kLineC}}, true, 2},
        {"two at once", {{0, kLineA}, {0, kLineB}}, true, 1},
        {"the same line twice", {{0, kLineA}, {30, kLineA}}, true, 1},
        {"after the first has ended", {{0, kLineA}, {70, kLineB}}, true, 0},
        {"a line over another sound", {{0, kAmbience}, {30, kLineA}}, true, 0},
        {"out of play", {{0, kLineA}, {30, kLineB}}, false, 0},
    };
    int32_t stage = 0;
    for (const Case& c : cases) {
        moment = {.stage = ++stage, .inPlay = c.inPlay};
        int frame = 0;
        size_t voice = 0;
        for (const Request& request : c.requests) {
            play(request.atFrame - frame);
            frame = request.atFrame;
            const SoundLibrary::File* file = g_pSoundSystem->library.findFile(request.name);
            ASSERT_NE(file, nullptr) << c.name;
            g_pSoundSystem->voices.at(voice++).playback.start(*file, false);
        }
        play(200);
        const std::map<int32_t, SoundWatch::Figures> byStage = watch.byStage();
        const int32_t counted = byStage.contains(stage) ? byStage.at(stage).voiceOverlaps : 0;
        EXPECT_EQ(counted, c.overlaps) << c.name;
    }
}

TEST_F(PlaytestSoundWatch, CountsNoOverlapWhereTheGameAsksForALineOverALine) {
    ASSERT_TRUE(test_request_adx_check_voice(kLineA));
    play(30);
    ASSERT_TRUE(test_request_adx_check_voice(kLineB));
    play(200);
    EXPECT_EQ(figures(1).voiceOverlaps, 0);
}

TEST_F(PlaytestSoundWatch, MusicThatEndsLeavesSilenceAndAScriptsStepSilencesOnPurpose) {
    test_request_bgm(kStageMusic);
    play(60);
    test_request_bgm(kJingle, 0, 0, 0);
    play(30 + 90); // the jingle, then nothing
    test_request_bgm(kStageMusic);
    play(60);
    EXPECT_NEAR(figures(1).longestSilentFrames, 90, 1);

    // The script's step fades the music out; what follows is meant, until music comes back.
    test_request_bgm("", 30);
    ++moment.musicOffSteps;
    play(200);
    test_request_bgm(kStageMusic);
    play(10);
    EXPECT_NEAR(figures(1).longestSilentFrames, 90, 1);
    EXPECT_THAT(figures(1).musicOffFrames, ElementsAre(200));

    // A silence that began by itself is cut where a step makes it meant.
    test_request_bgm("", 0);
    play(40);
    ++moment.musicOffSteps;
    play(50);
    EXPECT_NEAR(figures(1).longestSilentFrames, 90, 1);
    EXPECT_THAT(figures(1).musicOffFrames, ElementsAre(200, 50));

    // Frames out of play end a silence, and are none of it; the next stage's is its own.
    test_request_bgm(kStageMusic);
    play(10);
    moment = {.stage = 2, .inPlay = false, .musicOffSteps = moment.musicOffSteps};
    test_request_bgm("", 0);
    play(300);
    moment.inPlay = true;
    play(120);
    EXPECT_EQ(figures(2).longestSilentFrames, 120);
    EXPECT_NEAR(figures(1).longestSilentFrames, 90, 1);

    // A scene sounds its own, the stage's opening as well: its frames are none of a silence, and
    // end one.
    moment = {
        .stage = 3, .inPlay = true, .isScenePlaying = true, .musicOffSteps = moment.musicOffSteps};
    play(300);
    moment.isScenePlaying = false;
    play(50);
    moment.isScenePlaying = true;
    play(10);
    moment.isScenePlaying = false;
    play(70);
    EXPECT_EQ(figures(3).longestSilentFrames, 70);
}

TEST_F(PlaytestSoundWatch, CountsPlayWithAScenesLoopLeftRunning) {
    moment.isScenePlaying = true;
    test_request_aix(kSceneLoop);
    play(100);
    EXPECT_EQ(figures(1).sceneLoopFrames, 0);

    moment.isScenePlaying = false;
    play(80);
    moment.inPlay = false;
    play(50);
    EXPECT_EQ(figures(1).sceneLoopFrames, 80);

    moment.inPlay = true;
    test_request_aix("");
    play(30);
    test_request_aix(kSwarm);
    play(30);
    EXPECT_EQ(figures(1).sceneLoopFrames, 80);
}

} // namespace
