#include "game/sound/cue_tables.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/support/run_directory.h"

#include <fstream>
#include <iterator>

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
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(DefaultSounds, HoldEveryRandomGroupAndNamedSheetOfTheTables) {
    for (const RandomCueGroup& group : randomCueGroups()) {
        const SoundLibrary::Cue* cue = g_pSoundSystem->library.findCue(group.cue);
        ASSERT_NE(cue, nullptr) << group.name;
        EXPECT_EQ(std::ssize(cue->variants), group.alternatives) << group.name;
    }
    for (int32_t number = 0; number <= UINT8_MAX; ++number) {
        if (const std::string name = cueSheetFileName(number); !name.empty()) {
            std::ifstream file(kData + "/csb/" + name, std::ios::binary);
            const auto sheet =
                platform::audio::CueSheet::parse(std::make_shared<const std::vector<uint8_t>>(
                    std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
            ASSERT_TRUE(sheet) << name;
            EXPECT_EQ(sheet->number, number) << name;
        }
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
