#pragma once

#include <cstdint>

/// What the game has to say about a pair, in EUC-JP.
struct Verdict {
    const char* title;
    const char* comment;
};

inline constexpr int32_t kVerdictCount = 20;

/// From an average compatibility rating: 0 for the worst pairs.
int32_t verdictIndexOf(int32_t average);
const Verdict& verdictOf(int32_t index, bool japanese);

/// The cut scene that plays behind it.
int32_t verdictSceneOf(int32_t average);
