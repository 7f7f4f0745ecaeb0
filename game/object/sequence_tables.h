#pragma once

// The constant tables that tell a sequencer what to play:
//
//     constexpr SAnimationTable kClips[] = {{"wait.oxa"}, {"hop.oxa"}, {"hop.oxa", kMirrored}};
//     constexpr SSequence kSequences[] = {
//         {0, 0, {playLoop(0)}},                       // category, priority, steps
//         {0, 0, {playOnce(1, kCut), playOnce(2)}},
//     };

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

inline constexpr bool kMirrored = true;

struct SAnimationTable {
    const char* file = nullptr;
    bool turned = false; ///< Bound with left and right exchanged.
};

/// Something that belongs to a step, and that the owner acts on while the step plays.
struct SAnimOptionData {
    float value = 0; ///< Often a frame.
    int32_t kind = 0;
    uint32_t parameter = 0;
    const void* data = nullptr; ///< For kinds whose parameter is a table.
};

// Blend frames
inline constexpr int32_t kDefaultBlend = -1;
inline constexpr int32_t kCut = 0;

struct SSequenceStep {
    int32_t animation = 0; ///< An index of the animation table.
    float speed = 1;
    int32_t blendFrames = kDefaultBlend;
    std::span<const SAnimOptionData> options;
    bool loop = false;
};

constexpr SSequenceStep playOnce(int32_t animation, int32_t blendFrames = kDefaultBlend,
                                 std::span<const SAnimOptionData> options = {}) {
    return {animation, 1, blendFrames, options, false};
}

constexpr SSequenceStep playLoop(int32_t animation, int32_t blendFrames = kDefaultBlend,
                                 std::span<const SAnimOptionData> options = {}) {
    return {animation, 1, blendFrames, options, true};
}

/// Steps that play one after the other.
struct SSequence {
    static constexpr size_t kMaxSteps = 6;

    constexpr SSequence() = default;
    /// In a constant table, too many steps do not compile.
    constexpr SSequence(int32_t category, int32_t priority,
                        std::initializer_list<SSequenceStep> list)
        : category(category), priority(priority) {
        for (const SSequenceStep& step : list)
            steps.at(stepCount++) = step;
    }

    int32_t category = 0;
    int32_t priority = 0; ///< A request with a lower one does not interrupt it.
    int32_t stepCount = 0;
    std::array<SSequenceStep, kMaxSteps> steps{};
};
