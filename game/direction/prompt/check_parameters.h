#pragma once

#include "game/direction/prompt/prompt_types.h"

#include <array>

/// Everything that sets one prompt apart. Times are steps, of which there is normally one a frame.
struct CheckParameters {
    static constexpr int32_t kNoScene = -1;

    CheckKind kind = kCheckDirection;
    int32_t waitFrames = 0;
    int32_t answerWindow = 0;
    int32_t resultFrames = 0;

    std::array<int32_t, 2> introScene{kNoScene, kNoScene};
    int32_t successScene = kNoScene;
    int32_t failureScene = kNoScene;
    int32_t afterScene = kNoScene; ///< Follows either.

    int32_t lifePenalty = 0;  ///< Shared between the players.
    int32_t penaltyDelay = 0; ///< Into the result phase.

    /// The steps between which the warning sign is up; no sign while the end is 0.
    int32_t cautionStart = 0;
    int32_t cautionEnd = 0;
    bool showInstruction = false;

    std::array<PromptDirection, kSideCount> requiredDirection{};

    // For a timing check.
    int32_t meterLead = 0;     ///< The meter appears so long before the answer phase.
    bool gSpeedChange = false; ///< Half-way to the mark, the markers' acceleration is multiplied
    float gTimingMulSpeed = 1; ///< by this.
};

inline constexpr int32_t kCheckSetCount = 21;

/// The parameters of a set. `timeRate` frames are moved from its wait to its answer window. Some
/// sets draw a random number; two of them share it through `randomPick`. A number that is no set is
/// reported, and gives a check that is over at once.
CheckParameters checkParameters(int32_t set, int32_t timeRate, bool& randomPick);

/// The kind of a set, without a random draw.
CheckKind checkKindOf(int32_t set);
