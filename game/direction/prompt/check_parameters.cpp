/*
 * Turns a set number into the finished parameters of one prompt. A constant table holds a row for
 * each set; fromRow copies the row and moves time from the wait to the answer window, and
 * checkParameters then applies the row's variation, which may draw a random number or retime the
 * sign. checkKindOf reads the same table without drawing. Nothing is kept here between calls, so
 * the one choice that has to outlive a call lives in the caller's randomPick.
 */
#include "game/direction/prompt/check_parameters.h"

#include "engine/math/random.h"
#include "game/core/console.h"

namespace {

constexpr int32_t kMeterLead = 2;

/// What a set decides when its check is built.
enum Variation {
    kPlain,
    kEarlyCaution, ///< Its sign is timed from the end of the wait.
    kFixedWait,    ///< Its wait is the same at every difficulty.
    kFixedTimes,   ///< So is its answer window.
    kSwerve,       ///< Right as the table says, or at random left, with the next two scenes.
    kFirstSwerve,  ///< The same, and remembered.
    kSwerveBack,   ///< The other way from the remembered one.
    kSplitOrJump,  ///< As the table says, or at random the start button.
};

// The table fills its rows by position, so a field added or moved here shifts the columns of kSets
// with it.
struct Row {
    CheckKind kind;
    int32_t wait, window, result;
    std::array<int32_t, 2> intro;
    int32_t success, failure, after;
    int32_t penalty, penaltyDelay;
    int32_t cautionStart, cautionEnd;
    bool instruction;
    std::array<PromptDirection, kSideCount> directions;
    float speedChange; ///< 0 for none.
    Variation variation;
};

constexpr auto kAim = kCheckDirection, kRapid = kCheckRapid, kTiming = kCheckTiming;
constexpr auto R = kPromptRight, D = kPromptDown, L = kPromptLeft, B = kPromptButton;
constexpr int32_t _ = CheckParameters::kNoScene;

// clang-format off
constexpr Row kSets[kCheckSetCount] = {
    //        wait window result  intro    win lose after  penalty   caution   instr.  way  speed
    {kAim,     184,  55,   99, {  7,  _},   8,  9, 10,   10,  35,     0,    0, true,  {L, L}, 0, kPlain},
    {kAim,      33,  55,   99, {  _,  _},  11, 12, 13,   10,  30,     0,    0, false, {R, R}, 0, kPlain},
    {kAim,      33,  55,   99, {  _,  _},  14, 15,  _,   15,  35,     0,    0, false, {D, D}, 0, kPlain},
    {kRapid,   770, 240,  240, { 16, 17},  18, 19,  _,   20, 100,  -420, -240, true,  {B, B}, 0, kEarlyCaution},
    {kTiming,  719, 120,  615, { 20, 21},  22, 23, 24,   25, 140,   180,  290, true,  {B, B}, 0, kPlain},

    {kAim,     184,  55,   99, { 28,  _},  29, 30, 31,   25,  30,     0,  120, false, {R, L}, 0, kPlain},
    {kAim,      33,  55,   99, {  _,  _},  32, 33, 36,   25,  30,     0,    0, false, {R, R}, 0, kSwerve},
    {kTiming,   58, 120,  799, {  _,  _},  37, 38, 39,   30, 130,     0,    0, false, {B, B}, 6, kPlain},

    {kRapid,  1336, 240,  239, { 45, 46},  47, 48,  _,   30,  35,  1159, 1338, false, {L, L}, 0, kPlain},
    {kTiming,  189,  90, 2033, { 50,  _},  51, 52, 53,   30,  35,     1,  120, false, {L, L}, 0, kPlain},
    {kAim,     213,  55,   99, { 54, 55},  56, 57, 60,   25,  35,     1,  170, false, {R, R}, 0, kFirstSwerve},
    {kAim,      33,  55,   99, {  _,  _},  56, 57, 61,   25,  35,     0,    0, false, {R, R}, 0, kSwerveBack},
    {kAim,     152,  55,  179, {  _, 62},  63, 64,  _,   32,  35,     0,    0, false, {L, R}, 0, kSplitOrJump},

    {kTiming,  240, 120,  100, { 71, 72},  73, 74, 75,   25,  35,     5,  115, false, {L, L}, 9, kPlain},
    {kTiming,   29, 120,  100, {  _,  _},  76, 77, 78,   30,  35,     0,    0, false, {L, L}, 9, kPlain},
    {kTiming,   59,  60,  180, {  _,  _},  79, 80,  _,   30,  35,     0,    0, false, {L, L}, 0, kPlain},
    {kRapid,   730, 230,  990, { 82, 83},  84, 85, 86,   25,  35,   600,  710, false, {L, L}, 0, kPlain},

    {kTiming, 1594, 180,  120, {106,  _},   _,  _,  _,    5, 240,  1470, 1591, false, {L, L}, 2, kFixedWait},

    {kAim,      35,  55,  100, {  _,  _},   _,  _,  _,    5,  35,     0,    0, false, {R, R}, 0, kPlain},
    {kAim,      35,  55,  100, {  _,  _},   _,  _,  _,    5,  35,     0,    0, false, {R, R}, 0, kPlain},
    {kRapid,   120,   0,    0, {  _,  _},   _,  _,  _,    0,   0,     5,  105, false, {R, R}, 0, kFixedTimes},
};
// clang-format on

bool isSet(int32_t set) {
    // The number is signed, so both ends are tested before it may index kSets: 0 to 20 pass, -1
    // and 21 do not.
    return set >= 0 && set < kCheckSetCount;
}

// Each call draws anew, so an answer that is needed twice has to be kept.
bool randomBit() {
    return (_sRandom::getRandMT_U32() & 1) != 0;
}

// True leaves the row as it stands, which is right for the rows that use this. False turns both
// players left and skips two scenes: success 32 and failure 33 become 34 and 35, while afterScene
// stays.
void swerve(CheckParameters& check, bool toTheRight) {
    if (!toTheRight) {
        check.requiredDirection = {kPromptLeft, kPromptLeft};
        check.successScene += 2;
        check.failureScene += 2;
    }
}

// With a timeRate of 10, a wait of 184 and a window of 55 become 174 and 65, so their sum stays
// 239. A kFixedWait row still gains the longer window; only kFixedTimes keeps both. The designated
// initializers have to follow the order of the members in CheckParameters.
CheckParameters fromRow(const Row& row, int32_t timeRate) {
    const bool isWindowFixed = row.variation == kFixedTimes;
    const bool isWaitFixed = isWindowFixed || row.variation == kFixedWait;
    return {.kind = row.kind,
            .waitFrames = row.wait - (isWaitFixed ? 0 : timeRate),
            .answerWindow = row.window + (isWindowFixed ? 0 : timeRate),
            .resultFrames = row.result,
            .introScene = row.intro,
            .successScene = row.success,
            .failureScene = row.failure,
            .afterScene = row.after,
            .lifePenalty = row.penalty,
            .penaltyDelay = row.penaltyDelay,
            .cautionStart = row.cautionStart,
            .cautionEnd = row.cautionEnd,
            .showInstruction = row.instruction,
            .requiredDirection = row.directions,
            .meterLead = row.kind == kCheckTiming ? kMeterLead : 0,
            .gSpeedChange = row.speedChange != 0,
            .gTimingMulSpeed = row.speedChange != 0 ? row.speedChange : 1};
}

} // namespace

CheckKind checkKindOf(int32_t set) {
    return isSet(set) ? kSets[set].kind : kCheckDirection;
}

// In here randomPick is written for kFirstSwerve alone and read for kSwerveBack alone. The caller
// must therefore build set 10 before set 11 and hand both the same variable, unchanged in between.
CheckParameters checkParameters(int32_t set, int32_t timeRate, bool& randomPick) {
    if (!isSet(set)) {
        g_dbgConsole.printf("hvzActionSqBase setData No Error\n");
        return {};
    }
    CheckParameters check = fromRow(kSets[set], timeRate);
    switch (kSets[set].variation) {
    case kEarlyCaution:
        // waitFrames is already shortened by timeRate here, so the sign keeps its distance from
        // the answer phase: with a wait of 770 and a timeRate of 20, -420 and -240 become 330 and
        // 510.
        check.cautionStart += check.waitFrames;
        check.cautionEnd += check.waitFrames;
        break;
    case kSwerve:
        swerve(check, randomBit());
        break;
    case kFirstSwerve:
        randomPick = randomBit();
        swerve(check, randomPick);
        break;
    case kSwerveBack:
        // Both remembered sets name scenes 56 and 57, so the negation also makes the second one
        // show the pair that the first did not.
        swerve(check, !randomPick);
        break;
    case kSplitOrJump:
        if (!randomBit()) {
            check.requiredDirection = {kPromptButton, kPromptButton};
        }
        break;
    default:
        break;
    }
    return check;
}
