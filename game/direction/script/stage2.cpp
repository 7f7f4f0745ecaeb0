#include "engine/math/random.h"
#include "game/direction/script/script.h"
#include "game/direction/script/spilled_weapons.h"
#include "game/player/player.h"
#include "game/sound/voices.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stage_ratio.h"

namespace direction_script {
namespace {

constexpr __dir_sound_data dir_sound_data_stage2_boat[] = {{39, kRoutingRear}};
constexpr __dir_sound_data dir_sound_data_stage2_crash[] = {
    {40, kRoutingAll}, {41, kRoutingAll}, {42, kRoutingAll}};

constexpr CueId kCueUnfoldMap = 0x04160b18;
constexpr CueId kCueRustle = 0x00ff2b00;
constexpr CueId kCueSplash = 0x00ff230c;
constexpr CueId kCueFalls = 0x3f005600;
constexpr CueId kCueBubbles = 0x04142308;

/// Where the view is thrown as the oars are taken up, in its own axes: to the left and a little
/// ahead, some eighty off the eye.
constexpr _sVector3d kThrownAside = _sVector3d(-18, 0, -10) * 4;

/// Where the view turns at the raft as they look round for what is under them, in its own axes:
/// up ahead, a little over the trees' feet, and then a little down to the water off the bow on the
/// left, with the raft and the bank beyond it: any steeper, and the bow fills a quarter of the
/// picture.
constexpr _sVector3d kUpAhead = _sVector3d(0, 10, -50) * 4;
constexpr _sVector3d kDownByTheBow = _sVector3d(-15, -12, -50) * 4;

void readMap(const ArmMotions& motions) {
    arms(kSide2P, kArmGuideMap, motions, 0.1f);
    if (g_pPlayer2 && g_pPlayer2->getStatus() == kPlayerInPlay) {
        cue(kCueUnfoldMap, 1, 1);
    }
}

/// Something moves in the reeds, in five places.
void rustleReeds() {
    constexpr int32_t kNearest = 8;
    _sMatrix34 reeds;
    for (int i = 0; i < 5 && HVZEnemyArrange_getMatrix(&reeds, "nrm__lee", kNearest) != 0; ++i) {
        const _sVector3d offset = randomPoint({-10, 0, -10}, {10, 5, 10});
        const float delay = _sRandom::range(0, 0.4f);
        cueAt(kCueRustle, reeds * _sMatrix34::fromTranslation(offset), 5, delay);
    }
}

/// Three random noises, about a second apart.
void crash() {
    constexpr uint32_t kSpread = 30;
    const std::span noises = dir_sound_data_stage2_crash;
    for (const uint32_t earliest : {0u, 60u, 120u}) {
        const size_t noise = _sRandom::getRandMT_U32() % noises.size();
        const auto delay = static_cast<int32_t>(earliest + _sRandom::getRandMT_U32() % kSpread);
        new TDirectionSoundEnv(TDirectionSoundEnv::kPlain, noises.subspan(noise, 1), delay);
    }
}

void splashAstern() {
    for (int i = 0; i < 20; ++i) {
        const _sVector3d offset = randomPoint({-50, 0, -50}, {50, 5, 50});
        const float delay = _sRandom::range(0, 0.5f);
        cueAt(kCueSplash, nearRide(offset + _sVector3d(0, 0, -20)), 10, delay);
    }
}

void reportProgress(float percent) {
    if (g_pStageRatio) {
        g_pStageRatio->setStageRatio(percent);
    }
}

// clang-format off
constexpr Entry kEntries[] = {
    {kEntryRiverOpening, [] {
        subtitles({{40, 2.2f}, {177, 2.2f}, {41, 2}, {42, 2.2f}, {178, 2}, {43, 1.8f}}, 1);
    }},
    {kEntryOnTheBank, [] {
        talk({{44, 1.4f}, {179, 1.8f}});
        scriptedView(3.2f);
        readMap({15, 13, 13});
    }},
    {kEntryFleas, [] {
        say(180, 1.6f);
        voice(45, 1, 1.7f);
    }},
    {kEntryBoatSighted, [] {
        lookAt({60, 0, -50}, 4.2f, 0, 3);
        talk({{46, 1.8f}, {181, 2}});
        arms(kSide1P, kArmReach, {15}, 0.2f);
    }},
    {kEntryNearTheJetty, [] { say(182, 1.8f); }},
    {kEntryReedsRustle, rustleReeds},
    {kEntryGasp, [] { voice(45, 1); }},
    {kEntryBoardingScene, [] {
        subtitles({{48, 1.6f}, {183, 1.8f}, {49, 1.8f}, {184, 1.6f}, {50, 1.4f}}, 0.5f);
    }},
    {kEntryBowWave, [] {
        new TDirectionSoundEnv(TDirectionSoundEnv::kBySpeed, dir_sound_data_stage2_boat, 0);
    }},
    {kEntryUnderway, [] { say(185, 2); }},
    {kEntryStriders, [] { say(52, 2); }},
    {kEntryRiverTalk, [] {
        say(53, 2);
        sayByMood(186, 2.4f, 2.2f);
    }},
    {kEntryCrash, crash},
    {kEntryScream, [] { subtitle(297, 1); }},
    {kEntryReedsRustleAgain, [] {
        rustleReeds();
        voice(54, 1, 0.5f);
    }},
    {kEntryRapids, [] { say(191, 2); }},
    {kEntrySplashesAstern, splashAstern},
    {kEntryRiverWarning, [] { say(166, 1.4f); }},
    {kEntryRiverPrompts, [] { prompts(kSequence2_1); }},
    {kEntryRocksScene, [] { subtitles({{55, 1.3f}, {192, 1.3f}}, 0.2f); }},
    {kEntryFallsScene, [] { subtitles({{56, 1}, {193, 1}}); }},
    {kEntryDeckScene, [] {
        subtitles({{194, 1.6f}, {57, 1.6f}, {58, 1.8f}, {195, 1.8f}, {59, 1.4f}}, 0.4f);
    }},
    {kEntryAdrift, [] {
        changeGunModes(kGunModeNone);
        say(196, 2.4f, 0.5f);
        readMap({16, 14, 14});
        cueAt(kCueFalls, nearRide({-100, 0, 200}), 240);
    }},
    {kEntryTakeUpOars, [] {
        changeGunModes(kGunModeNone);
        say(61, 1.3f);
        say(62, 1, 1.7f);
        arms(kSide1P, kArmBothHands, {17, 13}, 0.1f);
        arms(kSide2P, kArmBothHands, {17, 15}, 0.15f);
        subtitle(296, 0.8f, 3.2f);
        // "Whoa!" throws the view aside. The point is far off on its line: the eyes move along the
        // boat to the end that the view looks out of, and the boat drifts on, and they came up to
        // a point some twenty off, which pulled the view down into the planks or up into the
        // trees.
        lookAt(kThrownAside, 1, 3);
        say(197, 2, 4.5f);
        call(DirChangeOar, 4.2f);
        arms(kSide1P, kArmGunSet, {}, 5.3f);
        arms(kSide2P, kArmGunSet, {}, 5.1f);
        instruct(kOarInstruction, 4, 6.5f);
    }},
    {kEntryStillWater, [] {
        talk({{63, 2.2f}, {198, 2.4f}}, 0.8f);
        arms(kSide2P, kArmPerform, {18, 16, 15}, 3);
        new TDirectionAudioEnv(kCueBubbles, TDirectionAudioEnv::kByListener, 120, 100, 0);
        scriptedView(6.7f);
    }},
    {kEntryRaftSighted, [] {
        talk({{64, 1.8f}, {199, 1.8f}});
        arms(kSide1P, kArmPerform, {18, 14, 13}, 0.1f);
        arms(kSide2P, kArmPerform, {21, 17, 16}, 1.9f);
    }},
    {kEntryFrogBossBegins, [] {
        reportProgress(90);
        spillWeapons();
        talk({{65, 1.6f}, {200, 1.6f}, {66, 1.6f}}, 1.5f);
        subtitle(297, 1.1f, 0.2f);
        voice(440, 1, 0.2f);
        voice(442, 1, 0.3f);
        arms(kSide1P, kArmPerform, {20, 15, 14}, 0.1f);
        arms(kSide2P, kArmPerform, {22, 18, 17}, 0.2f);
        arms(kSide1P, kArmGesture, {19}, 2.8f);
        arms(kSide1P, kArmPerform, {21, 16, 15}, 5);
        arms(kSide2P, kArmPerform, {23, 19, 18}, 5.1f);
        // They look round for what is under them: up ahead, then down at the water by the bow, each
        // turn from where the view looks as it comes. The points are far off on their lines: the
        // eyes move along the boat to the end that the view looks out of, and the boat drifts on,
        // and they came up to points some fifty off, which tipped the view up into the trees and
        // then down over the bow until it filled the picture.
        lookAt(kUpAhead, 1.2f, 0.2f);
        lookAt(kDownByTheBow, 1.5f, 1.5f);
        lookAt({30, 0, -50}, 1.6f, 3.2f);
        // On "Look out!" the view turns on to what jumped out, on the water a little to the right,
        // and not up into the trees, which left it below the picture.
        lookAt({10, 0, -50}, 1.8f, 5);
        call(PlayerPachinkoSet, 4.9f);
        scriptedView(7.2f);
        call(PlayerGunset, 7);
    }},
    {kEntryFrogBossTalk, [] {
        say(67, 2);
        sayByMood(201, 2.2f, 2.2f);
    }},
    {kEntryFrogBossWounded, [] {
        reportProgress(95);
        say(159, 1.6f);
        arms(kSide2P, kArmReach, {19});
    }},
    {kEntryRiverEnd, [] {
        playScenes({isFirstOfThePair() ? 40 : 41});
        call(PlayerReturnOrtha, 0.2f);
    }},
    {kEntryRiverEndScene, [] {
        subtitles({{205, 1.8f}, {383, 2}, {384, 2.2f}, {206, 1.8f}, {69, 1.6f}}, 1);
    }},
    {kEntryRiverEndSceneSecond, [] {
        subtitles({{205, 1.6f}, {385, 1.6f}, {386, 1.6f}, {387, 1.6f}, {206, 1.6f}, {69, 1.4f}}, 1);
    }},
};
// clang-format on

} // namespace

const std::span<const Entry> kStage2Entries = kEntries;

} // namespace direction_script
