#include "engine/math/vector3.h"
#include "game/sound/requesters.h"
#include "game/sound/sound.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Totals {
    std::array<int64_t, kSoundRequesterCount> counts{};

    static Totals now() {
        Totals totals;
        for (int32_t family = 0; family < kSoundRequesterCount; ++family) {
            totals.counts[size_t(family)] = hvzSound_getRequestCount(SoundRequester(family));
        }
        return totals;
    }

    /// The requests since `before`, of each family.
    std::array<int64_t, kSoundRequesterCount> operator-(const Totals& before) const {
        std::array<int64_t, kSoundRequesterCount> asked{};
        for (size_t family = 0; family < asked.size(); ++family) {
            asked[family] = counts[family] - before.counts[family];
        }
        return asked;
    }
};

std::array<int64_t, kSoundRequesterCount> only(SoundRequester requester, int64_t count) {
    std::array<int64_t, kSoundRequesterCount> asked{};
    asked[size_t(requester)] = count;
    return asked;
}

TEST(SoundRequesters, TheCallersFolderNamesItsFamily) {
    const struct {
        const char* file;
        SoundRequester requester;
    } cases[] = {
        {"game/player/ride/ride_sound.cpp", SoundRequester::Ride},
        {"game/player/shots/gun_shot.cpp", SoundRequester::Player},
        {"game/direction/items/environments.cpp", SoundRequester::Direction},
        {"game/direction/script/stage1.cpp", SoundRequester::Direction},
        {"game/direction/prompt/check.cpp", SoundRequester::Prompt},
        {"game/enemy/aimode/enemy_sphere.cpp", SoundRequester::Enemy},
        {"effect/kernel/impact.cpp", SoundRequester::Effect},
        {"game/stage/placed/sound_spot.cpp", SoundRequester::Object},
        {"game/score/bridge/world_effects.cpp", SoundRequester::Effect},
        {"game/object/prop/coin.cpp", SoundRequester::Object},
        {"game/core/coin.cpp", SoundRequester::Other},
        {"/home/minigame/player/ride/x.cpp", SoundRequester::Other}, // not the game's own folder
        // Where the tree lies does not count: only the path below its root does.
        {"/srv/effect/tree/game/core/coin.cpp", SoundRequester::Other},
        {"/home/game/enemy/tree/tests/game/sound/a_test.cpp", SoundRequester::Other},
        {"tests/game/enemy/frog_test.cpp", SoundRequester::Other},
        {"", SoundRequester::Other},
        {nullptr, SoundRequester::Other},
    };
    for (const auto& [file, requester] : cases) {
        EXPECT_EQ(hvzSound_getRequesterOf(file), requester) << (file ? file : "null");
    }
    EXPECT_STREQ(hvzSound_getRequesterName(SoundRequester::Ride), "ride");
    EXPECT_STREQ(hvzSound_getRequesterName(SoundRequester::Other), "other");
}

// Only the path below the root of the tree tells, in whatever folders the tree is checked out:
// the folders that hold the root itself do not count.
TEST(SoundRequesters, TheFolderBelowTheRootOfTheTreeNamesTheFamily) {
    const struct {
        std::string below;
        SoundRequester requester;
    } cases[] = {
        {"game/enemy/frog/frog.cpp", SoundRequester::Enemy},
        {"game/player/ride/ride_sound.cpp", SoundRequester::Ride},
        {"effect/kernel/impact.cpp", SoundRequester::Effect},
        {"tests/game/enemy/frog_test.cpp", SoundRequester::Other},
        {"game/core/coin.cpp", SoundRequester::Other},
    };
    for (const auto& [below, requester] : cases) {
        for (const std::string& root :
             {std::string(HVZ_SOURCE_ROOT), std::string(HVZ_SOURCE_FROM_BUILD)}) {
            EXPECT_EQ(hvzSound_getRequesterOf((root + below).c_str()), requester) << root + below;
        }
    }
    // The file that holds the call, as the build names it.
    EXPECT_EQ(hvzSound_getRequesterOf(__builtin_FILE()), SoundRequester::Other) << __builtin_FILE();
}

const _sVector3d kSomewhere(0, 0, 0);

// Without a sound system nothing is heard, and every request is counted all the same.
TEST(SoundRequesters, EachRequestCountsOnceForWhoAsked) {
    struct Case {
        const char* what;
        void (*request)(const char* askedIn);
        int64_t count;
    };
    const Case cases[] = {
        {"a cue", [](const char* in) { hvzAudio_request_add_base(0x0101, 0, false, in); }, 1},
        {"a cue in the world",
         [](const char* in) {
             hvzAudio_request3d_add_base(0x0101, 0, kSomewhere, false, false, in);
         },
         1},
        {"cue 0, which only reserves a handle",
         [](const char* in) { hvzAudio_request_keep_add_base(0, 0, false, false, in); }, 0},
        {"a shot, through the cue that it picks",
         [](const char* in) { hvzAudio_request_add_gun_ics(500, 1, in); }, 1},
        {"a file", [](const char* in) { test_request_adx("hum.adx", -1, 0, 0, false, in); }, 1},
        {"a spoken line",
         [](const char* in) { test_request_adx_check_voice("DUN_001.adx", -1, 0, 0, false, in); },
         1},
        {"no file", [](const char* in) { test_request_adx("", -1, 0, 0, false, in); }, 0},
    };
    for (const Case& request : cases) {
        for (const char* caller : {"game/enemy/frog/frog.cpp", "game/player/shots/gun_shot.cpp"}) {
            const Totals before = Totals::now();
            request.request(caller);
            EXPECT_EQ(Totals::now() - before, only(hvzSound_getRequesterOf(caller), request.count))
                << request.what << " from " << caller;
        }
    }

    // Music counts as music whoever asks, and fading it out asks for none.
    const Totals before = Totals::now();
    test_request_bgm("s00_bgmtitle_m.adx");
    test_request_aix("scene.aix");
    test_request_bgm("");
    EXPECT_EQ(Totals::now() - before, only(SoundRequester::Music, 2));

    // By default the file that holds the call asks: this one counts as other.
    const Totals beforeOwn = Totals::now();
    hvzAudio_request_add_base(0x0101);
    EXPECT_EQ(Totals::now() - beforeOwn, only(SoundRequester::Other, 1));
}

} // namespace
