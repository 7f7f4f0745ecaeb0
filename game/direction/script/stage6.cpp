/*
 * Pairs the last stage's script entries with functions that start its subtitles, talk, gestures
 * and closing scenes. The entries keep nothing themselves: kEntryLastShot changes the guns and
 * tells the players, and kEntryEnding later reads the verdict from the action sequence to choose
 * between two endings. Stage 6's table is reached from outside through the span at the end.
 */
#include "game/core/game_state.h"
#include "game/direction/action_sequence.h"
#include "game/direction/script/script.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"

namespace direction_script {
namespace {

/// Behind the last prompt's scene, if that is still playing.
void queueScenes(std::initializer_list<int32_t> scenes) {
    for (const int32_t scene : scenes) {
        // Without a scene player the numbers are dropped, not kept for later. Otherwise they are
        // added in list order.
        if (g_pFDScene) {
            g_pFDScene->add(scene);
        }
    }
}

// clang-format off
constexpr Entry kEntries[] = {
    {kEntrySkyOpening, [] {
        subtitles({{260, 1.8f}, {397, 2}, {261, 1.8f}, {262, 2}, {399, 2}, {263, 1.8f}, {400, 2},
                   {117, 1.8f}}, 1);
    }},
    {kEntryHoldFire, [] { call(PlayerToOrtha); }},
    {kEntryButterflySighted, [] {
        talk({{401, 2.2f}, {402, 2.2f}}, 0.6f);
        call(PlayerReturnOrtha, 5.4f);
    }},
    {kEntryButterflyFalters, [] {
        LastStageContinueStop();
        arms(kSide1P, kArmBothHands, {11, 9}, 0.1f);
        arms(kSide2P, kArmBothHands, {11, 9}, 0.2f);
        voice(441, 1, 0.3f);
        voice(443, 1, 0.5f);
        cameraPath("si_cam_st6_b.oxa", 200);
    }},
    {kEntryLastShotScene, [] {
        subtitles({{123, 2.2f}, {269, 2.4f}, {125, 1.8f}, {271, 2.6f}, {126, 2.4f}, {127, 2.4f},
                   {272, 2.4f}, {129, 2.4f}, {273, 2}}, 1);
    }},
    {kEntryLastShot, [] {
        changeGunModes(kGunModeSlingshot, true);
        for (const Side side : kSides) {
            // A side without a player is skipped, so the last shot also starts with one player.
            if (acpPlayer* player = playerOf(side)) {
                player->setStartLastShoot();
            }
        }
    }},
    {kEntryEnding, [] {
        // Only a failed verdict leads to the first ending. A missing action sequence takes the
        // other branch, with scenes 107, 109, 110 and 113.
        if (g_pActionSequence && g_pActionSequence->getResult() == kVerdictFailed) {
            queueScenes({108, 115, 111, 112, 114});
            subtitles({{132, 2}, {133, 2.2f}, {277, 2.2f}, {278, 2.4f}, {280, 2.2f}, {403, 2.4f},
                       {404, 2.4f}}, 4);
        } else {
            queueScenes({107, 109, 110, 113});
            subtitles({{133, 2.2f}, {277, 2.2f}, {278, 2.4f}, {279, 2.4f}, {134, 2.6f}}, 7);
        }
    }},
    {kEntryFadeOut, [] { fadeIntoScene("ok_auth_fadeout.fdr", 1.1f); }},
};
// clang-format on

} // namespace

const std::span<const Entry> kStage6Entries = kEntries;

} // namespace direction_script
