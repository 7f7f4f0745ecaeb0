/*
 * Counts up the pair's rating for one played stage after another, then the average, and closes
 * with a verdict on that average. The constructor asks for the cut scene and starts the effects
 * hidden; each call of `calcNum_aisho` then runs one step, paced by `pace_`, which holds the frame
 * count and the skip. The steps move the values in `shown_`, and the end of each call writes these
 * to the gauge and the text. `average_` is fetched once, so that scene, gauge and verdict agree.
 */
#include "game/score/screens/compatibility_board.h"

#include "effect/kernel/fdk_trunk.h"
#include "game/core/arcade_system.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/screens/verdicts.h"

using namespace compatibility_board;

namespace {

constexpr CueId kCueWorstVerdict = 0x000F1500;

constexpr int32_t kColumnFrames = 45;
constexpr float kFullAverageFrames = 240;
constexpr int32_t kFramesBeforeVerdict = 480;
constexpr int32_t kVerdictFrames = 300;
constexpr int32_t kRatingPerGrade = 20;
constexpr int32_t kDigits = 3;

// Does nothing without a scene player or without an effect in its slot. The constructor is too
// early for this, as the scene has not begun by then.
void startSceneCast() {
    if (const SEffectSlot* scene = g_pFDScene ? effectSlot(g_pFDScene->sceneSlot) : nullptr) {
        scene->trunk->StartBranch(kVerdictCastBranch, 1);
    }
}

void putShadowed(const char* text, int32_t y, _sColor8 color, float scale) {
    constexpr int32_t kShadowOffset = 3;
    constexpr int32_t kShadowAlpha = 250;
    const auto put = [&](int32_t offset, _sColor8 ink, int32_t alpha) {
        if (hvzFont::Entry* entry = g_pHVZFont->putCentred(text, offset, y + offset, ink, scale)) {
            entry->box.databaseSlot = hvzFont::kVerdictFont;
            entry->alpha = alpha;
        }
    };
    if (g_pHVZFont) {
        put(kShadowOffset, _sColor8::black, kShadowAlpha);
        put(0, color, hvzFont::Entry::kDefaultAlpha);
    }
}

} // namespace

CompatibilityBoard::CompatibilityBoard()
    : files_(EffectPair::board(acpSystem::isHomeRegion() ? kHomeFile : kExportFile)),
      // Both are shown with the scene: see `calcNum_aisho`.
      board_(startBoardEffect(files_.dataNo(), kBoard, false)),
      gauge_(startBoardEffect(files_.dataNo(), kGauge, false)),
      low_(startBoardEffect(files_.dataNo(), kLowEffect, false)),
      high_(startBoardEffect(files_.dataNo(), kHighEffect, false)),
      average_(g_pScoreManager->getCompatibilityAverageAllStage()) {
    init2d_aisho();
    setStr2d_aisho();
    if (g_pFDScene) {
        g_pFDScene->start(verdictSceneOf(average_), 1);
    }
}

// The scene lasts as long as the board that asked for it.
CompatibilityBoard::~CompatibilityBoard() {
    if (g_pFDScene) {
        g_pFDScene->del();
    }
}

void CompatibilityBoard::init2d_aisho() {
    board_.bindText(findTextTable(files_.dataNo(), kTextTable), numbers_.variants);
    sleepColumns();
    board_.sleepBranches(kFirstSpareBranch, kLastSpareBranch);
    board_.startBranch(kTableBranch);
    board_.startBranch(kAverageBranch);
}

void CompatibilityBoard::sleepColumns() {
    for (int32_t column = 0; column < kColumnCount; ++column) {
        board_.sleepBranch(ratingBranch(column));
        board_.sleepBranches(gradeBranch(column, 0), gradeBranch(column, kGradeCount - 1));
    }
}

bool CompatibilityBoard::calcNum_aisho() {
    // The board is built in the frame in which its scene is asked for, which the cut-scene
    // player begins only as the next frame begins: drawn at once, the board would stand over
    // black for a frame. It shows itself in the scene's first frame.
    if (++aishoFrames == 0) {
        startSceneCast();
        board_.setVisible(true);
        gauge_.setVisible(true);
    }
    pace_.beginFrame();
    // `nextColumn` has set the frame back to 0 and `beginFrame` has made it 1, so the average
    // still gets its first frame in this same call.
    if (step == Step::Columns && !pace_.column()) {
        step = Step::Average;
    }
    switch (step) {
    case Step::Columns:
        countColumn(*pace_.column());
        break;
    case Step::Average:
        countAverage();
        break;
    case Step::Wait:
        // The limit runs from the board's first step, not from the start of the wait. Five columns
        // of 45 frames and an average of 80, which takes 192, use up 417 of the 480 frames and
        // leave about 63 to wait.
        if (pace_.isSkipping() || aishoFrames >= kFramesBeforeVerdict) {
            step = Step::Clear;
        }
        break;
    // The verdict comes in the frame in which the table goes, so that no picture is left without
    // either.
    case Step::Clear:
        clearForVerdict();
        [[fallthrough]];
    case Step::Verdict:
        putVerdict();
        if (pace_.isDue(kVerdictFrames)) {
            step = Step::Done;
        }
        break;
    case Step::Done:
        break;
    }
    pace_.endFrame();
    setGauge(gauge_, shown_[kAverageValue]);
    setStr2d_aisho();
    return step == Step::Done;
}

void CompatibilityBoard::countColumn(int32_t column) {
    if (pace_.isFirstFrame()) {
        board_.startBranch(ratingBranch(column));
    }
    const int32_t rating = g_pScoreManager->getCompatibility(kColumnStages[column]);
    pace_.count(shown_[column], rating, kColumnFrames);
    if (pace_.isDue(kColumnFrames)) {
        // Ratings of 0 to 19 get grade 0 and 60 to 79 get grade 3. A full 100 would give 5, which
        // the clamp brings down to 4, the last grade there is.
        const int32_t grade = std::clamp(rating / kRatingPerGrade, 0, kGradeCount - 1);
        board_.startBranch(gradeBranch(column, grade));
        pace_.nextColumn();
    }
}

void CompatibilityBoard::countAverage() {
    if (pace_.isFirstFrame()) {
        averageSound_.start(kCueGaugeRising);
    }
    // The time grows with the average, so the gauge rises at the same speed for every pair: 50
    // takes 120 frames, 100 takes 240. An average of 0 takes no frames and is due at once, which
    // keeps `count` from dividing by zero.
    const int32_t averageFrames =
        _sMath::toInt(static_cast<float>(average_) * kFullAverageFrames / 100);
    pace_.count(shown_[kAverageValue], average_, averageFrames);
    if (pace_.isDue(averageFrames)) {
        judgeAverage();
        averageSound_.stop();
        // A press that hurried the count is spent here; left standing, it would end the wait in
        // its first frame too.
        pace_.useUpSkip();
        step = Step::Wait;
    }
}

// Below 20 the low effect takes the gauge's place and the settling sound is left out. From 20 to
// 89 there is only that sound, and from 90 the high effect and its cue come on top of it.
void CompatibilityBoard::judgeAverage() {
    if (average_ < kLowRating) {
        gauge_.setVisible(false);
        reveal(low_);
        playOnScreen(kCueLowRating);
        return;
    }
    playOnScreen(kCueGaugeSettled);
    if (average_ >= kHighRating) {
        reveal(high_);
        playOnScreen(kCueHighRating);
    }
}

// Runs once. The average's own branch is left awake, so the figure stays beside the verdict.
// Spending the skip and restarting the frame count give the verdict its full time, even when a
// press ended the wait.
void CompatibilityBoard::clearForVerdict() {
    board_.sleepBranch(kTableBranch);
    sleepColumns();
    if (verdictIndexOf(average_) == 0) {
        playOnScreen(kCueWorstVerdict);
    }
    pace_.useUpSkip();
    pace_.nextStep();
    step = Step::Verdict;
}

void CompatibilityBoard::putVerdict() const {
    constexpr int32_t kTitleY = -150;
    constexpr int32_t kCommentY = 30;
    const Verdict& verdict = verdictOf(verdictIndexOf(average_), acpSystem::isHomeRegion());
    // The inner sine takes 180 frames for a cycle and swings the outer angle between -360 and 360
    // degrees, so the title pulses unevenly: quickly around frame 90, slowly around frame 45. The
    // scale stays between 2.45 / 3 and 2.55 / 3.
    const float throb = sinDegrees(360 * sinDegrees(static_cast<float>(2 * pace_.frame % 360)));
    putShadowed(verdict.title, kTitleY, _sColor8::red, (throb * 0.05f + 2.5f) / 3);
    putShadowed(verdict.comment, kCommentY, _sColor8::white, 2.0f / 3);
}

void CompatibilityBoard::setStr2d_aisho() {
    for (int32_t value = 0; value <= kAverageValue; ++value) {
        numbers_.set(value, shown_[value], kDigits);
    }
}
