#pragma once

#include "game/core/arcade_system.h"
#include "game/direction/prompt/prompt_types.h"

// The contents of the prompts' effect files. Arrays are by side.

inline constexpr char kPromptFile[] = "ok_action.fdr";

namespace prompt_trunk {

/// The first player's, by `PromptDirection`; the second player's follows each.
inline constexpr int32_t kArrow[] = {0, 2, 4, 6, 22};
inline constexpr int32_t kIndicator[] = {8, 9};
inline constexpr int32_t kArrowTimeBar[] = {13, 14};

inline constexpr int32_t kGaugeFrame = 10;
inline constexpr int32_t kGaugeBar[] = {11, 12};
inline constexpr int32_t kGaugeTimeBar = 15;

inline constexpr int32_t kMarker[] = {16, 17};
inline constexpr int32_t kMeter = 18;
inline constexpr int32_t kPressMark = 39;

inline constexpr int32_t kCaution = 21;
/// By `ActionVerdict`.
inline constexpr int32_t kVerdict[] = {34, 19, 20};
inline constexpr int32_t kCompatibility = 35;

constexpr int32_t rank(int32_t side, int32_t actionRank) {
    return 24 + 2 * actionRank + side;
}

} // namespace prompt_trunk

/// A time bar is empty at this frame.
inline constexpr int32_t kTimeBarFrames = 100;

/// An arrow is made of three segments. Its first three branches show them dark, its last three lit.
inline constexpr int32_t kArrowSegments = 3;

/// The branch of an indicator, by `PromptDirection`.
inline constexpr int32_t kIndicatorBranch[] = {6, 4, 2, 0, 0};

enum CompatibilityBranch : int32_t { kOutOfStep, kInStep, kInUnison, kCompatibilityBranchCount };

/// A full bar of the gauge runs from here, as the first player's side sees it, to the other side.
inline constexpr float kGaugeLeft = -460;
inline constexpr float kGaugeY = -9;

/// A lone player's arrow moves this far, to the middle of the screen.
inline constexpr float kArrowX = 320;

/// A press counts within so many degrees of the meter's mark.
inline constexpr float kMeterHitRange = 21;

/// The pair of files that holds a panel of instructions.
struct InstructionFiles {
    const char* native;
    const char* resource;
};

struct Instruction {
    InstructionFiles home;
    InstructionFiles abroad;

    /// The pair for this cabinet's region.
    const InstructionFiles& files() const { return acpSystem::isHomeRegion() ? home : abroad; }
};

/// By `CheckKind`.
inline constexpr Instruction kCheckInstructions[] = {
    {{"ok_action_inst_arrow.fdd", "ok_action_inst_arrow.fdr"},
     {"ok_ENGLISH_action_inst_arrow.fdd", "ok_ENGLISH_action_inst_arrow.fdr"}},
    {{"ok_action_inst_renda.fdd", "ok_action_inst_renda.fdr"},
     {"ok_ENGLISH_action_inst_renda.fdd", "ok_ENGLISH_action_inst_renda.fdr"}},
    {{"ok_action_inst_timing.fdd", "ok_action_inst_timing.fdr"},
     {"ok_ENGLISH_action_inst_timing.fdd", "ok_ENGLISH_action_inst_timing.fdr"}},
};
inline constexpr Instruction kOarInstruction = {
    {"ok_action_inst_Owl.fdd", "ok_action_inst_Owl.fdr"},
    {"ok_ENGLISH_action_inst_Owl.fdd", "ok_ENGLISH_action_inst_Owl.fdr"}};
inline constexpr Instruction kSlingshotInstruction = {
    {"ok_action_inst_PAC.fdd", "ok_action_inst_PAC.fdr"},
    {"ok_ENGLISH_action_inst_PAC.fdd", "ok_ENGLISH_action_inst_PAC.fdr"}};
