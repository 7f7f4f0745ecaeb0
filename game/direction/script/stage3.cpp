/*
 * Holds the table of events for this stage, which new_DirectionStageEvent searches by number. Each
 * entry sets up its speech, arm motions, views and sounds in one go, and the delays alone put them
 * in order, so a changed line duration can upset other timings in the same entry. Some effects
 * span entries: looping water started by one is faded or stopped by another, and a view taken by
 * one is given back by another.
 */
#include "game/direction/script/script.h"
#include "game/enemy/enemy_setup.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/render/backdrop.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound.h"
#include "game/stage/enemy_arrange.h"

namespace direction_script {
namespace {

constexpr int32_t kWaterFront = 147;
constexpr int32_t kWaterRear = 148;
constexpr int32_t kChuteLeft = 61;
constexpr int32_t kChuteRight = 62;

constexpr __dir_sound_data dir_sound_data_stage3_waterfall[] = {{kWaterFront, kRoutingFront},
                                                                {kWaterRear, kRoutingRear}};
constexpr __dir_sound_data dir_sound_data_stage3_side[] = {{kChuteLeft, kRoutingLeft},
                                                           {kChuteRight, kRoutingRight}};
// The same pair under a second name, so the chute plays files 147 and 148 just as the waterfall
// does.
constexpr std::span dir_sound_data_stage3_water = dir_sound_data_stage3_waterfall;

constexpr CueId kCueRolling = 0x00ff2d00;

// Looks up places named with the endings 01 to 08 and hangs a stalactite at each one found, then
// does the same for a single larger name. A place that isn't found is skipped, so an arrangement
// may hold fewer.
void hangStalactites() {
    _sMatrix34 place;
    for (char number = '1'; number <= '8'; ++number) {
        const std::string name = std::string("parts02c__esp__shounyu0") + number;
        if (HVZEnemyArrange_getMatrix(&place, name.c_str()) != 0) {
            new_OsoShounyuM(place);
        }
    }
    if (HVZEnemyArrange_getMatrix(&place, "parts02c__esp__dainyu01") != 0) {
        new_OsoDainyuM(place);
    }
}

// clang-format off
constexpr Entry kEntries[] = {
    {kEntryCaveOpening, [] {
        subtitles({{207, 2}, {70, 2.2f}, {208, 2}, {73, 2.2f}, {211, 2}, {74, 1.8f}}, 1);
    }},
    {kEntryIntoTheCave, [] { say(212, 2); }},
    {kEntryCaveTalk, [] { say(213, 2); }},
    {kEntryWaterfall, [] {
        new TDirectionSoundEnv(TDirectionSoundEnv::kQuietPair, dir_sound_data_stage3_waterfall, 0);
    }},
    {kEntryWaterfallFades, [] { fadeOutFiles({kWaterFront, kWaterRear}, 60); }},
    {kEntryRumble, [] {
        for (int i = 0; i < 3; ++i) {
            // In the ride's axes z counts ahead, unlike the camera's axes in lookAt: the three
            // cues sound 70 to 130 ahead and up to 30 to either side.
            cueAt(kCueRolling, nearRide(randomPoint({-30, 0, 70}, {30, 30, 130})), 10);
        }
    }},
    {kEntryChamberScene, [] {
        subtitles({{333, 1.6f}, {303, 1.8f}, {305, 1.8f}, {324, 2}, {307, 1.8f}, {78, 1.6f},
                   {334, 1.6f}}, 0.5f);
    }},
    {kEntryDoorScene, [] { subtitles({{215, 1.8f}, {80, 2}}, 0.3f); }},
    {kEntryChamberAhead, [] {
        talk({{311, 1.3f}, {312, 1.3f}});
        // The talk ends at 1.3 + 0.15 + 1.3 = 2.75, just before the view is given back.
        scriptedView(2.8f);
    }},
    {kEntryDeadEnd, [] {
        say(82, 2.2f, 1);
        arms(kSide1P, kArmBothHands, {14, 12}, 1);
        scriptedView(5.5f);
    }},
    {kEntryDraught, [] {
        say(217, 2.2f);
        arms(kSide2P, kArmGesture, {14});
    }},
    {kEntryChuteAhead, [] {
        talk({{336, 2.2f}, {337, 2.2f}}, 0.6f);
        lookAt({-8, -5, -35}, 4, 0.5f);
        scriptedView(6);
        load("ok_auth_fadeout.fdd");
        load("ok_auth_fadeout.fdr");
    }},
    {kEntryChuteScene, [] { subtitles({{328, 1.8f}, {329, 1.8f}}, 0.4f); }},
    {kEntryDownTheChute, [] {
        say(83, 1.8f);
        sayByMood(218, 2.2f, 2);
        new TDirectionSoundEnv(TDirectionSoundEnv::kPairByHeading, dir_sound_data_stage3_side, 0);
        new TDirectionSoundEnv(TDirectionSoundEnv::kQuietPair, dir_sound_data_stage3_water, 0);
    }},
    {kEntryStalactites, hangStalactites},
    {kEntryYelp, [] {
        // Not say, because the subtitle and the voice have different numbers here.
        subtitle(296, 0.8f);
        voice(54, 1);
    }},
    {kEntryChuteFallsSilent, [] {
        // Has to name every file that kEntryDownTheChute starts, from both of its pairs. They are
        // stopped by file name, without the 60 frames of fading that the waterfall gets.
        for (const int32_t file : {kChuteLeft, kChuteRight, kWaterFront, kWaterRear}) {
            test_stop_se(get_adx_filename(file));
        }
    }},
    {kEntryValleyScene, [] {
        set_event_sound_effect(0, 0);
        if (g_pStage) {
            g_pStage->propsCastShadow = true;
        }
        subtitles({{84, 2}, {222, 2.2f}, {330, 2.2f}, {85, 2}, {331, 2.4f}, {223, 2}, {86, 2},
                   {332, 2.4f}, {87, 2}, {335, 2.4f}, {88, 1.8f}, {338, 2}}, 1);
        // The mode changes at once, while the arms wait for the scene's talk. Its twelve lines
        // last 25.4 seconds, and with eleven breaths and the first delay of 1 they end at 28.05,
        // just short of 29.
        changeGunModes(kGunModeSlingshot);
        arms(kSide1P, kArmGunSet | kArmOnlyInPlay, {}, 29);
        arms(kSide2P, kArmGunSet | kArmOnlyInPlay, {}, 29);
    }},
    {kEntrySlingshotInstruction, [] { instruct(kSlingshotInstruction, 4); }},
    {kEntryValleyView, [] {
        talk({{89, 2.4f}, {225, 2.6f}}, 1.5f);
        arms(kSide2P, kArmPerform, {14, 12, 12}, 4);
        scriptedView(8.5f);
    }},
    {kEntryValleyScream, [] { subtitle(297, 1); }},
    {kEntryClimb, [] {
        say(90, 2.4f, 1);
        scriptedView(10);
    }},
    {kEntryRustling, [] { talk({{226, 1.8f}, {94, 1.6f}}); }},
    {kEntryMantisArrives, [] {
        if (isFirstOfThePair()) {
            playScenes({65, 67});
        } else {
            playScenes({66, 68});
        }
        // playScenes tests the scene player for itself, but this direct use needs a test of its
        // own.
        if (g_pFDScene) {
            g_pFDScene->setStartWait(true);
        }
        call(PlayerGunset, 1);
    }},
    {kEntryLandingScene, [] {
        subtitles({{227, 1.6f}, {92, 1.6f}, {388, 1.8f}, {389, 2}, {393, 1.8f}, {394, 1.8f},
                   {228, 1.6f}, {93, 1.4f}}, 0.5f);
        // The last line runs from 13.75 to 15.15, so the arms change just after it begins. The
        // delay is a fixed number and doesn't follow the lines.
        arms(kSide1P, kArmGunSet | kArmOnlyInPlay, {}, 14);
        arms(kSide2P, kArmGunSet | kArmOnlyInPlay, {}, 14);
    }},
    {kEntryLandingSceneSecond, [] {
        // Nine lines instead of eight, but shorter ones: the last begins at 13.9, so the same
        // delay of 14 still fits.
        subtitles({{227, 1.5f}, {92, 1.4f}, {388, 1.6f}, {391, 1.6f}, {392, 1.5f}, {393, 1.6f},
                   {394, 1.6f}, {228, 1.4f}, {93, 1.2f}}, 0.5f);
        arms(kSide1P, kArmGunSet | kArmOnlyInPlay, {}, 14);
        arms(kSide2P, kArmGunSet | kArmOnlyInPlay, {}, 14);
    }},
    {kEntryMantisScene, [] { subtitles({{229, 1.6f}, {230, 1.8f}}, 1); }},
    {kEntryMantisSceneSecond, [] { subtitles({{231, 1.6f}, {232, 1.8f}}, 1); }},
    {kEntryMantisHint, [] { say(233, 2.4f); }},
    {kEntryMantisWounded, [] { say(234, 1.8f); }},
    {kEntryMantisHides, [] {
        // No return is timed here, as scriptedView would do: it comes from kEntryMantisReturns,
        // however long that takes to run.
        call(PlayerToOrtha, 0.2f);
        say(94, 1.6f, 0.4f);
        sayByMood(235, 2.2f, 2.2f);
    }},
    {kEntryMantisReturns, [] {
        say(224, 1.4f);
        call(PlayerReturnOrtha, 1.5f);
    }},
    {kEntryCaveEnd, [] { playScenes({69}); }},
    {kEntryCaveEndScene, [] { subtitle(239, 2.4f, 2); }},
};
// clang-format on

} // namespace

// A const at namespace scope is private to its source file unless declared extern before, as
// script.h does, so the dispatcher can link to this table only with that header included.
const std::span<const Entry> kStage3Entries = kEntries;

} // namespace direction_script
