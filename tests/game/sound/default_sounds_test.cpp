#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"

#include <gmock/gmock.h>

namespace {

class DefaultSounds : public test::SoundTest {
protected:
    void SetUp() override { start(std::string(test::runDirectory()) + "/data"); }
};

TEST_F(DefaultSounds, HoldEveryFileOfTheTables) {
    EXPECT_STREQ(hvzSoundGetADXFileName(149), "VEL_012.adx");
    EXPECT_STREQ(hvzSoundGetADXFileName(298), "CRWc_000.adx");
    EXPECT_STREQ(hvzSoundGetADXFileName(323), "DOR_000.adx");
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
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(DefaultSounds, ABusyFightDoesNotClip) {
    constexpr CueId kImpacts[] = {0xFF3300,  0xFF4802,   0xFF440E, 0x4131800,
                                  0x9511709, 0x1F71540D, 0xFF230C};
    test_request_bgm(hvzSoundGetStageBGMFileName(1));
    test_request_adx("car_highspeed.adx", -1, kRoutingRear);
    float peak = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 5 == 0) {
            EXPECT_TRUE(hvzAudio_request_add_gun_ics(1000, 0)) << frame;
            EXPECT_TRUE(hvzAudio_request_add_gun_ics(frame * 3, 1)) << frame;
        }
        hvzAudio_request3d_add_base(kImpacts[frame % std::ssize(kImpacts)], 0,
                                    _sVector3d(-20, 0, -20));
        test_request_adx(frame % 30 == 0 ? hvzSoundGetADXFileName(frame) : "");
        peak = std::max(peak, run(1).peak);
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

} // namespace
