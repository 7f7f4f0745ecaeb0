#include "engine/math/random.h"
#include "game/collision/check_module.h"
#include "game/core/coin.h"
#include "game/direction/script/script.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/camera/game_camera.h"
#include "game/sound/voices.h"
#include "game/stage/stage_manager.h"

namespace direction_script {
namespace {

constexpr CueId kCueStrayShot = 0x00ff3300;
constexpr CueId kCueBuzzing[] = {0x00665001, 0x00665002};

/// Kicks up the soil somewhere ahead of the ride, and draws the eye there.
void strayShot() {
    constexpr float kProbeHeight = 100;
    const float sideways = _sRandom::range(-10, 10);
    const float ahead = _sRandom::range(80, 100);
    _sMatrix34 place = nearRide({sideways, 0, ahead});
    HVZCollisionCheckModule checker;
    checker.m_iColliMask = colli::kLand;
    if (checker.getCollisionV(place.translation() + _sVector3d(0, kProbeHeight, 0)) != 0) {
        place.setTranslation(nlGetColliPos());
    }
    if (g_pFandrell) {
        g_pFandrell->setShortLived(g_pFandrell->hitDataNo[colli::kSoil], place.translation(),
                                   _sVector3d::unitPY);
    }
    cueAt(kCueStrayShot, place, 5);
    hvzSetAutoCamTarget(place.translation() + _sVector3d(0, 10, 0), 20, 0, 3);
}

// Beside the crew's jeep the view keeps to the road ahead, a little above it, and takes the jeep in
// only where both fit into the picture. The jeep asks the camera to look at it all the while that
// it drives beside the ride, and alone it was brought into the middle of the picture, close by the
// guns: it runs short of its place ahead by as much as the ride outruns its pull. Looked at a
// little over the jeep's own priority, the road comes first. Each look is made anew from the
// ride's place, so that it follows the road's bends, and for as long as the jeep is beside the
// ride: it ends when the jeep sets off on its own way at the fork, or is gone.
constexpr _sVector3d kDownTheRoad = {0, 15, 400};
constexpr int32_t kOverTheCrewsJeep = 4;
constexpr float kLookSeconds = 1;

bool theCrewsJeepIsBeside() {
    const TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
    return jeep && (jeep->iAIMode == TVehicleAlly::kModeChasePlayer ||
                    jeep->iAIMode == TVehicleAlly::kModeChaseSpline);
}

void lookDownTheRoadBesideTheJeep() {
    const acpCameraGame* camera = gameCamera();
    if (!camera || !theCrewsJeepIsBeside()) {
        return;
    }
    const _sVector3d ahead = nearRide(kDownTheRoad).translation();
    // A little more than the step, so that one look takes over from the last.
    lookAt(camera->getWorldMatrix().inverseUnmirrored().transformPoint(ahead),
           kLookSeconds + 2.0f / 60, 0, kOverTheCrewsJeep);
    call(lookDownTheRoadBesideTheJeep, kLookSeconds);
}

void raiseDust() {
    if (g_pFandrell) {
        const _sMatrix34& area = currentAreaMatrix();
        g_pFandrell->beginSpecialEffectPV(kSpecialSpiderRising, area.translation(),
                                          area.transformDirection(_sVector3d::unitPZ));
    }
}

// clang-format off
constexpr Entry kEntries[] = {
    {kEntryOpening, [] {
        subtitle(0, 1.5f, 0.02f);
        subtitle(1, 2.03f, 2.01f);
        subtitle(137, 3.51f, 4.04f);
        subtitle(138, 1.87f, 8.26f);
        subtitle(2, 3.04f, 10.27f);
        subtitle(139, 2.68f, 13.59f);
        subtitle(3, 2.09f, 16.5f);
        subtitle(4, 1.06f, 20.23f);
        subtitle(281, 1.13f, 22.3f);
        subtitle(282, 1.66f, 23.5f);
        subtitle(5, 1.89f, 25.27f);
        subtitle(7, 1.65f, 31.5f);
        subtitle(284, 1.09f, 33.15f);
        subtitle(285, 1.05f, 34.25f);
    }},
    {kEntryRadioCheck, [] {
        show("stage1_subtitle.fdr", 0, 2, 1);
        soundFile("PW_003.adx", 5, 1);
    }},
    {kEntryStrayShot, strayShot},
    {kEntrySetOff, [] { say(8, 2.2f); }},
    {kEntryTakeUpGuns, [] {
        if (isCoinGame()) {
            talk({{10, 2}, {144, 1.8f}});
            arms(kSide2P, kArmReach, {9}, 2.2f);
        }
    }},
    {kEntryFirstSpiders, [] { say(286, 1.8f); }},
    {kEntrySpiderOnTheWindow, [] {
        arms(kSide1P, kArmGesture, {9});
        arms(kSide2P, kArmPerform, {11, 7, 7});
        say(11, 1);
        say(287, 1.21f, 1);
        say(288, 1.04f, 2.25f);
        say(289, 1.08f, 3.42f);
        cameraPath("si_yokoyoko.oxa", 250);
    }},
    {kEntryAfterTheAmbush, [] {
        say(145, 1);
        say(12, 2.8f, 1.2f);
        sayByMood(290, 2.5f, 4.5f);
    }},
    {kEntryBuzzing, [] {
        cameraPath("si_cam_mister.oxa", 235);
        for (const CueId buzzing : kCueBuzzing) {
            new TDirectionAudioEnv(buzzing, TDirectionAudioEnv::kByListener, 0, 0, -10);
        }
        talk({{13, 1.5f}, {14, 1.5f}, {146, 1.6f}}, 0.3f);
        arms(kSide1P, kArmGesture, {10}, 0.1f);
        arms(kSide2P, kArmGesture, {12}, 0.2f);
        arms(kSide1P, kArmReach, {11}, 5);
        arms(kSide2P, kArmReach, {13}, 5.2f);
    }},
    {kEntryHorseflies, [] {
        talk({{15, 1.6f}, {147, 1.8f}, {16, 1.6f}, {148, 1.4f}});
        arms(kSide2P, kArmReach, {15}, 1.8f);
    }},
    {kEntryCaution, [] { show(kPromptFile, prompt_trunk::kCaution, 2); }},
    {kEntryBrake, [] { test_request_adx("car_brake01.adx"); }},
    {kEntryCrewInTrouble, [] {
        talk({{151, 1.6f}, {18, 1.6f}, {19, 1.8f}});
        arms(kSide2P, kArmReach, {17});
    }},
    {kEntryHardBrake, [] {
        test_request_adx("car_brake02.adx");
        say(20, 1.4f, 0.2f);
        arms(kSide1P, kArmReach, {13});
        arms(kSide2P, kArmReach, {19});
    }},
    {kEntryWebScene, [] { subtitles({{153, 2.2f}, {23, 2.2f}}, 0.8f); }},
    {kEntrySpiderBossRises, [] {
        test_request_adx("kariappear.adx");
        talk({{27, 1.8f}, {159, 1.6f}}, 0.6f);
        arms(kSide1P, kArmReach, {15}, 0.4f);
        arms(kSide2P, kArmReach, {21}, 0.5f);
        raiseDust();
    }},
    {kEntrySpiderBossBegins, [] {
        say(29, 2);
        arms(kSide1P, kArmReach, {11});
        sayByMood(160, 2.2f, 2.2f);
        arms(kSide2P, kArmReach, {23}, 2.2f);
    }},
    {kEntrySpiderBossHint, [] { say(164, 2.4f); }},
    {kEntrySpiderBossWounded, [] { say(31, 1.8f); }},
    {kEntrySpiderBossFalls, [] {
        say(165, 1.6f);
        call(PlayerToOrtha, 1);
    }},
    {kEntrySpiderBossCharges, [] {
        arms(kSide1P, kArmBothHands, {17, 7});
        arms(kSide2P, kArmBothHands, {25, 8});
        say(32, 2, 0.5f);
        prompts(kSequence1_3, 3);
        call(PlayerReturnOrtha, 3);
    }},
    {kEntryCliffScene, [] { subtitles({{166, 1.6f}, {34, 2.4f}}, 0.4f); }},
    {kEntryCliffCleared, [] { subtitle(36, 1.8f, 2); }},
    {kEntryCliffFumbled, [] { subtitle(170, 1.8f, 2); }},
    {kEntryMapScene, [] { subtitles({{172, 1.8f}, {37, 2}, {38, 1.6f}}, 0.3f); }},
    {kEntryAlongsideTheCrewsJeep, lookDownTheRoadBesideTheJeep},
};
// clang-format on

} // namespace

const std::span<const Entry> kStage1Entries = kEntries;

} // namespace direction_script
