/*
 * Pairs stage 5's script entries with small functions that start its talk, subtitles, sounds,
 * views and arm movements through the shared script helpers. The functions capture nothing, so
 * whatever must last from one entry to the next lives in the globals or in what was started. Some
 * entries therefore belong together: kEntryRiverFades ends the two sounds that kEntryRiverSound
 * began, and a PlayerToOrtha in one entry is often answered by PlayerReturnOrtha in a later one.
 * Only the span at the end leaves the file.
 */
#include "game/direction/script/script.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/player/ride/elephant.h"
#include "game/player/vehicle.h"
#include "game/render/backdrop.h"
#include "game/sound/voices.h"
#include "game/stage/enemy_arrange.h"

namespace direction_script {
namespace {

// These numbers both start the river sounds and name them to fadeOutFiles later, so the two uses
// must stay the same.
constexpr int32_t kRiverFront = 160;
constexpr int32_t kRiverRear = 161;
constexpr int32_t kRiverVolume = -30;

constexpr CueId kCueVineSnaps = 0x00693d04;
constexpr CueId kCueVineTears = 0x00693d03;
constexpr CueId kCueCollapse = 0x09511704;

void letTheRiverIn() {
    _sMatrix34 place;
    // The stage is tested first, so no lookup is made without one, and `place` is read only when
    // the lookup reports a find. The sounds below start in either case.
    if (g_pStage && HVZEnemyArrange_getMatrix(&place, "parts07a__ssp__103riv") != 0) {
        g_pStage->setFarModelMat(place);
    }
    // No pointer is kept here; the fade entry reaches both sounds by their file numbers.
    new TDirectionSoundEnv(kRiverFront, kRoutingFront, 60, kRiverVolume);
    new TDirectionSoundEnv(kRiverRear, kRoutingRear, 60, kRiverVolume);
}

/// Each look is a little above the one before, and the last one lingers.
void lookUpTheTower() {
    constexpr int kLooks = 20;
    for (int look = 0; look < kLooks; ++look) {
        const auto k = static_cast<float>(look);
        // With k from 0 to 19 the height climbs from 0 to 76 and the third argument from 0 to 3.8
        // in steps of 0.2. Only look 19 gets 5 in place of 0.3.
        lookAt({0, 4 * k, -180}, look == kLooks - 1 ? 5 : 0.3f, 0.2f * k, 1);
    }
}

// clang-format off
constexpr Entry kEntries[] = {
    {kEntryParkOpening, [] { subtitles({{96, 2.4f}, {241, 2.4f}, {97, 2.4f}, {242, 2}}, 1); }},
    {kEntryIntoThePark, [] { say(243, 2); }},
    {kEntryParkView, [] {
        call(PlayerToOrtha, 2);
        call(PlayerReturnOrtha, 7);
    }},
    {kEntryElephantSighted, [] {
        talk({{340, 1.6f}, {103, 1.8f}});
        call(PlayerToOrtha);
    }},
    {kEntryElephantScene, [] {
        subtitles({{247, 2}, {342, 2}, {343, 2}}, 0.5f);
        call(PlayerReturnOrtha);
    }},
    {kEntryTrumpeting, [] {
        call(SetElephantSE_L, 3.4f);
        call(SetElephantSE_R, 3.47f);
    }},
    {kEntryMountingScene, [] {
        subtitles({{344, 1.8f}, {104, 1.8f}, {345, 1.8f}, {346, 1.8f}, {347, 1.6f}}, 0.5f);
    }},
    {kEntryElephantRises, [] {
        new_OsoKanban();
        // Without a vehicle only the change of kind is dropped; the elephant's two acts are still
        // asked for.
        if (g_pVehicle) {
            g_pVehicle->setKind(kRideElephant);
        }
        elephant(Elephant::kActRise, 1);
        elephant(Elephant::kActAttack, 3, 3.8f);
    }},
    {kEntryElephantRams, [] { elephant(Elephant::kActOnce, 8, 0.6f); }},
    {kEntryRiverAhead, [] {
        talk({{351, 2.2f}, {352, 2.2f}, {353, 2.2f}}, 1);
        // Subtitle 366 and voice 439 carry the same two numbers so that text and sound go
        // together. The pair comes again in kEntryTakeOff with 2.8, so change both calls at once.
        subtitle(366, 1.2f, 9);
        voice(439, 1.2f, 9);
        scriptedView(11.5f);
    }},
    {kEntrySpores, [] {
        say(251, 2);
        arms(kSide2P, kArmReach, {10});
    }},
    {kEntryWading, [] { talk({{354, 2}, {249, 2}}); }},
    {kEntryRiverSound, letTheRiverIn},
    {kEntryTowerSighted, [] {
        say(359, 2.4f, 0.5f);
        call(PlayerToOrtha);
    }},
    {kEntryLookUpTheTower, lookUpTheTower},
    {kEntryRiverFades, [] { fadeOutFiles({kRiverFront, kRiverRear}, 60); }},
    {kEntryParkTalk, [] { sayByMood(355, 2.6f); }},
    {kEntryHeliportScene, [] {
        subtitles({{252, 2.8f}, {105, 3}, {360, 3}, {253, 3}, {361, 3}, {106, 2.6f}}, 2);
        // The sky and the prop shadows need a stage, but the subtitles and the PlayerReturnOrtha
        // call do not depend on it.
        if (g_pStage) {
            g_pStage->changeSky(kSkyNight);
            g_pStage->propsCastShadow = false;
        }
        call(PlayerReturnOrtha, 25);
    }},
    {kEntryTakeOff, [] {
        say(367, 2, 0.4f);
        subtitle(366, 1.2f, 2.8f);
        voice(439, 1.2f, 2.8f);
        call(PlayerToOrtha);
    }},
    {kEntryAirborne, [] {
        talk({{110, 2}, {368, 2}}, 2);
        voice(441, 1, 0.4f);
        voice(443, 1, 0.6f);
        arms(kSide1P, kArmBothHands, {10, 7}, 0.3f);
        arms(kSide2P, kArmBothHands, {9, 7}, 0.4f);
        call(PlayerReturnOrtha, 7);
    }},
    {kEntryPlantScene, [] { subtitles({{111, 2}, {254, 2}}, 1); }},
    {kEntryPlantGrabs, [] {
        say(369, 1.8f);
        call(PlayerToOrtha, 0.3f);
    }},
    {kEntryBreakFree, [] {
        talk({{255, 1.7f}, {370, 1.7f}, {371, 1.7f}, {112, 1.7f}, {256, 1.7f}}, 0.4f);
        arms(kSide1P, kArmGesture, {9}, 4);
        cue(kCueVineSnaps, 2, 6);
        // The five lines add up to 5 * 1.7 = 8.5, or 8.9 with the 0.4. The 9.9 is a number of its
        // own, so a longer talk does not push it back.
        call(PlayerReturnOrtha, 9.9f);
    }},
    {kEntryPlantFalls, [] {
        say(375, 1.8f, 0.4f);
        cue(kCueVineTears, 2);
        cue(kCueCollapse, 2, 0.5f);
        scriptedView(2.5f);
    }},
    {kEntryParkEnd, [] { playScenes({92, 93, 94, 95, 96, 97, 98}); }},
    // Each line shows for as long as it takes to read; the closing scenes share their time.
    {kEntryParkEndScene, [] {
        subtitles({{125, 1.4f}, {376, 1.5f}, {377, 1.6f}, {378, 1.8f}, {114, 1.4f}, {379, 1.7f},
                   {380, 1.4f}, {258, 1.4f}, {381, 1.6f}, {395, 1.6f}, {396, 1.6f}, {259, 1.4f}},
                  0.5f);
    }},
};
// clang-format on

} // namespace

// The span only points at the array, which has static storage and so outlives every user of it.
const std::span<const Entry> kStage5Entries = kEntries;

} // namespace direction_script
