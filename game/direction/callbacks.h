#pragma once

#include <cstdint>

/// How things are going, which decides what the two say to each other.
enum Mood : int32_t {
    kMoodBad,
    kMoodGood,
    kMoodSecondLeads, ///< For a lone player: less than half a life left.
    kMoodFirstLeads,  ///< For a lone player: at least half.
    kMoodCount,
};

/// By the pair's compatibility so far, or else by the life of whoever plays.
Mood g_GetPlayerAISHOU();

// What the script has happen at a set moment.

/// Both players take up the gun, the oar or the slingshot.
void PlayerGunset();
void DirChangeOar();
void PlayerPachinkoSet();

/// The players lower their weapons for a scripted view, and get them back.
void PlayerToOrtha();
void PlayerReturnOrtha();

void PlayerHPGaugeON();
void PlayerHPGaugeOFF();

/// The elephant's trumpeting, from the left and from the right.
void SetElephantSE_L();
void SetElephantSE_R();

/// Asks both players to take up a `GunMode`.
void changeGunModes(int32_t mode, bool force = false);
