#pragma once

#include <cstdint>

// The names of the files in "data/adx/" that stage data and scripts refer to by number.
// A number that names no file gives "".

inline constexpr int32_t kSpokenLineCount = 444;
inline constexpr int32_t kSoundFileCount = 208;
inline constexpr int32_t kMultiTrackCount = 256;

/// A spoken line, such as "VEL_012.adx": the speaker, then that speaker's own count.
const char* hvzSoundGetADXFileName(int32_t index);

/// An ambient sound.
const char* get_adx_filename(int32_t index);

/// The multi-track sound of a cut scene or a swarm.
const char* hvzSoundGetAIXFileName(int32_t index);
inline constexpr int32_t kMultiTrackSwarm = 3;

/// The background music of stage 1, 2, 3, 5 or 6.
const char* hvzSoundGetStageBGMFileName(int32_t stage);

// The background music of the other screens.
inline constexpr char kBgmTitle[] = "s00_bgmtitle_m.adx";
inline constexpr char kBgmStageSelect[] = "s00_bgmselect_m.adx";
inline constexpr char kBgmBoss[] = "s00_bgmboss_m.adx";
inline constexpr char kBgmResult[] = "s00_bgmresult_m.adx";
inline constexpr char kBgmRanking[] = "s00_bgmrank_m.adx";
inline constexpr char kJingleGameOver[] = "s00_jover_m.adx";

// Entries of `get_adx_filename` that stages can use as their backdrop.
inline constexpr int32_t kAmbienceForest = 29;
inline constexpr int32_t kAmbienceCave = 68;
inline constexpr int32_t kAmbienceRiver = 160;
inline constexpr int32_t kAmbienceWind = 203;
