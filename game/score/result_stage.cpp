/*
 * Runs the result board as a chain of phases, one exec() a frame. init() takes the standings
 * before and after the stage from the score manager, the first exec() builds the board with the
 * old standing, and the following phases roll numbers over it until they settle. Both the gauge
 * running out and a start button lead to skip2d(), which writes every final value, so the board
 * ends the same either way. The board exists from the end of the Building phase until Closing
 * destroys it, and the methods that draw rely on that.
 */
#include "game/score/result_stage.h"

#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/core/arcade_system.h"
#include "game/core/game_param.h"
#include "game/score/effect_bridge.h"
#include "game/score/effect_pair.h"
#include "game/score/player_points.h"
#include "game/score/screens/board_layout.h"
#include "game/score/screens/screen_parts.h"

using namespace result_board;

namespace {

constexpr int32_t kOpeningFrames = 30;
constexpr int32_t kStepFrames = 60;
constexpr int32_t kGaugeFrames = 190;
constexpr int32_t kGaugeLead = 30;     ///< Frames left to it once the life has been given.
constexpr int32_t kGaugePatience = 90; ///< Further frames in which the swing may find the rating.
constexpr int32_t kSwingTolerance = 5;
constexpr int32_t kFinalFrames = 240;

/// The gauge rests at multiples of ten.
int32_t restingLevel(int32_t rating) {
    // Integer division drops the units: 87 rests at 80.
    return rating / 10 * 10;
}

int32_t valueOf(int32_t side, Value value) {
    // The values of side 1 come first, then those of side 2 in the same order.
    return side * kValuesPerSide + value;
}

bool isLifeUpPending(Side side) {
    // A side without a player object has nothing pending, so runGauge does not wait for it.
    return playerOf(side) && playerOf(side)->isLifeUpPending();
}

void endLifeUp() {
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->setLifeUpEnd();
        }
    }
}

} // namespace

// The order of the members matters. The effects are started from the files, so the files must be
// built first, and as destruction runs backwards, the effects go before the files and numbers they
// use.
struct ResultStage::Board {
    void setGrandTotal(int32_t total) {
        // Both panels get the total; runOpening shows just one of them.
        numbers.set(kPairTotal, total * kPointsPerScore);
        numbers.set(kSoloTotal, total * kPointsPerScore);
    }

    ScreenFont font;
    EffectPair files = EffectPair::board(acpSystem::isHomeRegion() ? kHomeFile : kExportFile);
    EffectPair comments = EffectPair::board(kCommentFile);
    BoardNumbers<kValueCount> numbers;

    OwnedEffect title = startBoardEffect(files.dataNo(), kTitle);
    OwnedEffect panels[kSideCount] = {startBoardEffect(files.dataNo(), kPlayerPanel, false),
                                      startBoardEffect(files.dataNo(), kPlayerPanel + 1, false)};
    OwnedEffect pair = startBoardEffect(files.dataNo(), kPairPanel, false);
    // Moved by hand: setHeart places it at a level.
    OwnedEffect gauge = startBoardEffect(files.dataNo(), kGauge, false, hvzFandrell::MOVE_MANUAL);
    OwnedEffect high = startBoardEffect(files.dataNo(), kHighEffect, false);
    OwnedEffect low = startBoardEffect(files.dataNo(), kLowEffect, false);
    OwnedEffect solo = startBoardEffect(files.dataNo(), kSoloPanel, false);
    OwnedEffect comment;

    ScreenSound drumRoll;
    ScreenSound hearts;
};

// Defined here because the unique_ptr needs the complete Board, which the header only declares.
ResultStage::ResultStage() = default;
ResultStage::~ResultStage() = default;

ResultStage::Standing ResultStage::standingAfter(int32_t stage) {
    ScoreManager& scores = *g_pScoreManager;
    // This overwrites the manager's totals, and the lines below read them, so it has to come
    // first.
    scores.setTotalScore(g_Progress.twoPlayerGame, stage);
    const int32_t rating = scores.getCompatibility(stage);
    return {scores.totalScoreAll,
            g_GameParam.getScoreRankByFixRanknig(scores.totalScoreAll, stage) + 1,
            rating >= 0 && rating <= 100 ? rating : 0};
}

void ResultStage::init() {
    board_.reset();
    enter(Phase::Building);
    ended = lifeUpDone_ = false;
    swingFrames_ = swingLevel_ = 0;
    nowStage = currentStage();
    // The earlier standing has to be taken first: each call leaves its totals in the manager, and
    // those of the current stage must be the ones that remain. At the first stage the defaults
    // stand in, a total of 0 and position 100.
    before_ =
        nowStage > kStage1 ? standingAfter(g_pScoreManager->getPlayBeforeStage()) : Standing{};
    now_ = standingAfter(nowStage);
    twoPlayers_ = g_Progress.twoPlayerGame;
    for (const Side side : kSides) {
        playerStageRank[side] = g_pScoreManager->getPlayerStageRank(side, nowStage);
        // A two-player game shows both panels, even if one of the players has dropped out.
        shown_[side] = twoPlayers_ || IsPlayerInGame(side);
    }
    // A line of the scene that closed the stage would stand, held with the game, over the board's
    // own comment.
    if (g_pFandrell != nullptr) {
        g_pFandrell->serihuDispOFF();
    }
}

void ResultStage::init2d() {
    board_ = std::make_unique<Board>();
    Board& board = *board_;
    // Gives every number a value before the texts are bound; the old standing then replaces some
    // of the zeros.
    for (int32_t value = 0; value < kValueCount; ++value) {
        board.numbers.set(value, 0);
    }
    board.numbers.set(kPairPosition, before_.position);
    board.numbers.set(kSoloPosition, before_.position);
    board.numbers.set(kRating, before_.compatibility);
    board.setGrandTotal(before_.total);

    for (int32_t column = 0; column < kColumnCount; ++column) {
        board.title.showBranch(column, column == columnOfStage(nowStage));
    }
    DelvinTextTable* textTable = findTextTable(board.files.dataNo(), kTextTable);
    for (const OwnedEffect& panel : board.panels) {
        panel.bindText(textTable, board.numbers.variants);
        // Ranks and hearts sleep until showRanks and runLifeUp start the branch they need.
        panel.sleepBranches(0, kLastPlayerBranch);
    }
    for (const OwnedEffect* panel : {&board.pair, &board.solo}) {
        panel->bindText(textTable, board.numbers.variants);
        panel->sleepBranches(0, kLastOrdinalBranch);
        panel->sleepBranch(kFinalMarkBranch);
    }
    // The suffix belongs to the old position. runOpening puts it to sleep before the position
    // starts to roll.
    board.solo.startBranch(ordinalSuffixOf(before_.position));
    setHeart(restingLevel(before_.compatibility));
}

void ResultStage::enter(Phase next) {
    phase = next;
    // Each phase counts its frames from 0, so phases must be changed through here.
    frame_ = 0;
}

bool ResultStage::isOver(int32_t frames) {
    // Counts as well as tests, so a phase must call it exactly once a frame. With 30 it is true on
    // the 31st call.
    return ++frame_ > frames;
}

void ResultStage::exec() {
    // Relies on the order of the enum. During Building there is no board to settle yet, and from
    // Final on it is settled already.
    if (phase > Phase::Opening && phase < Phase::Final && checkPlayerTrgOnStartBOrtha()) {
        skip2d();
        return;
    }
    switch (phase) {
    case Phase::Building:
        init2d();
        enter(Phase::Opening);
        break;
    case Phase::Opening:
        runOpening();
        break;
    case Phase::Scores:
        runScores();
        break;
    case Phase::Ranks:
        runRanks();
        break;
    case Phase::LifeUp:
        runLifeUp();
        break;
    case Phase::Gauge:
        runGauge();
        break;
    case Phase::Final:
        runFinal();
        break;
    case Phase::Closing:
        // The screen ends in the step that takes the board away: a frame more would show the
        // stage, dark and without the board, between the result and what follows it.
        board_.reset();
        enter(Phase::Over);
        ended = true;
        break;
    case Phase::Over:
        ended = true;
        break;
    }
}

void ResultStage::runOpening() {
    board_->pair.setVisible(twoPlayers_);
    board_->gauge.setVisible(twoPlayers_);
    board_->solo.setVisible(!twoPlayers_);
    for (const Side side : kSides) {
        board_->panels[side].setVisible(shown_[side]);
    }
    if (isOver(kOpeningFrames)) {
        // All suffixes sleep while the position rolls; settleSolo starts the one for the new
        // position.
        board_->solo.sleepBranches(0, kLastOrdinalBranch);
        board_->drumRoll.start(kCueDrumRoll);
        enter(Phase::Scores);
    }
}

void ResultStage::runScores() {
    roll();
    for (const Side side : kSides) {
        const int32_t points = g_pScoreManager->stageScore[nowStage][side] * kPointsPerScore;
        // The frame runs from 0 to 60 here, so long numbers are still rolling at the end and
        // showScores puts in the real ones.
        board_->numbers.set(valueOf(side, kTotal), rollTowards(points, frame_));
    }
    if (isOver(kStepFrames)) {
        showScores();
        board_->drumRoll.stop();
        playOnScreen(kCueScoresSettled);
        enter(Phase::Ranks);
    }
}

void ResultStage::runRanks() {
    roll();
    if (isOver(kStepFrames)) {
        showRanks();
        playOnScreen(kCueStamp);
        enter(Phase::LifeUp);
    }
}

void ResultStage::runLifeUp() {
    roll();
    if (!isOver(kStepFrames)) {
        return;
    }
    for (const Side side : kSides) {
        // Life is compared before giveLife() below raises it; afterwards a refilled player could
        // no longer be told from a full one.
        if (IsPlayerInGame(side) && playerOf(side)->getLife() < acpPlayer::kFullLife) {
            board_->panels[side].startBranch(kHeartBranch);
            board_->hearts.start(kCueLifeUp);
        }
    }
    giveLife();
    enter(Phase::Gauge);
}

void ResultStage::runGauge() {
    roll();
    for (const Side side : kSides) {
        if (!isLifeUpPending(side)) {
            // The hearts of a side stop as soon as its own life is in, even while the other side
            // is still filling.
            board_->panels[side].sleepBranch(kHeartBranch);
        }
    }
    if (!isLifeUpPending(kSide1P) && !isLifeUpPending(kSide2P)) {
        board_->hearts.stop();
        // Jumps ahead to frame 160, leaving only the lead. The maximum keeps a later frame from
        // being set back.
        frame_ = std::max(frame_, kGaugeFrames - kGaugeLead);
    }
    // The swing takes 360 / 4 = 90 frames for a full turn, so the patience gives it one whole pass
    // over the scale.
    const bool isOverdue = frame_ > kGaugeFrames + kGaugePatience;
    const bool isAtRating = std::abs(swingLevel_ - now_.compatibility) < kSwingTolerance;
    // isOver() stands first so that it counts on every frame; behind isAtRating it would be
    // skipped by the short circuit. The swing moves less than 4 levels a frame, so it cannot jump
    // over the window around the rating.
    if ((isOver(kGaugeFrames) && isAtRating) || isOverdue) {
        skip2d();
    }
}

void ResultStage::runFinal() {
    endLifeUp();
    if (isOver(kFinalFrames)) {
        enter(Phase::Closing);
    }
}

int32_t ResultStage::getDramNumber(int32_t digits) {
    // A digit from 1 to 9, repeated by the factor: 7 gives 77 or 77777777.
    const auto digit = static_cast<int32_t>(_sSystem::ulCount % 9) + 1;
    return digit * (digits == 2 ? 11 : 11111111);
}

int32_t ResultStage::rollTowards(int32_t value, int32_t frame) {
    constexpr int32_t kDigits = 8;
    constexpr int32_t kFramesPerDigit = 3;
    int32_t length = 1;
    for (int32_t rest = value / 10; rest > 0; rest /= 10) {
        ++length;
    }
    int32_t settled = 1; // Ten to the power of the digits that stand.
    for (int32_t place = kDigits; place >= 1; --place) {
        // Each place whose time has come settles one more digit from the right, three frames
        // apart, and longer numbers start later. For 12345 the first two are due after frames 51
        // and 54, so frame 55 gives a factor of 100.
        settled *= frame > kStepFrames + kFramesPerDigit * (length - place) ? 10 : 1;
    }
    // Rolling digits above, real ones below: 12345 at a factor of 100 shows as 33333345 while the
    // rolling digit is 3. At 100000000 only the value is left.
    return getDramNumber(kDigits) / settled * settled + value % settled;
}

void ResultStage::roll() {
    constexpr int32_t kSwingDegreesPerFrame = 4;
    board_->numbers.set(twoPlayers_ ? kRating : kSoloPosition, getDramNumber(2));
    if (twoPlayers_) {
        // The remainder keeps the angle small. The count runs on through all phases, so the heart
        // does not jump when the phase changes.
        const int32_t degrees = kSwingDegreesPerFrame * (++swingFrames_ % 360);
        // Maps the sine to 0 to 100, starting from the middle.
        swingLevel_ = _sMath::toInt(sinDegrees(static_cast<float>(degrees)) * 50 + 50);
        setHeart(swingLevel_);
    }
}

void ResultStage::setHeart(int32_t level) {
    setGauge(board_->gauge, level);
}

void ResultStage::showScores() {
    for (const Side side : kSides) {
        const int32_t score = g_pScoreManager->stageScore[nowStage][side] * kPointsPerScore;
        const int32_t bonus = g_pScoreManager->stageBonus[nowStage][side] * kPointsPerScore;
        board_->numbers.set(valueOf(side, kScore), score);
        board_->numbers.set(valueOf(side, kBonus), bonus);
        board_->numbers.set(valueOf(side, kTotal), std::min(score + bonus, kMaxShownPoints));
    }
}

void ResultStage::showRanks() {
    for (const Side side : kSides) {
        // The branch number is the rank itself.
        board_->panels[side].startBranch(playerStageRank[side]);
    }
}

void ResultStage::giveLife() {
    // Both runLifeUp and skip2d come here; the flag lets only the first call give life, so a skip
    // neither loses nor doubles it.
    if (!std::exchange(lifeUpDone_, true)) {
        g_GameParam.StageLifeUp();
    }
}

void ResultStage::skip2d() {
    // May be reached from any phase from Scores to Gauge, so it repeats steps that may already be
    // done and stops sounds that may not be playing.
    board_->drumRoll.stop();
    board_->hearts.stop();
    showRanks();
    giveLife();
    showScores();
    board_->setGrandTotal(now_.total);
    if (twoPlayers_) {
        settlePair();
        startComment();
    } else {
        settleSolo();
    }
    for (const OwnedEffect& panel : board_->panels) {
        panel.sleepBranch(kHeartBranch);
    }
    endLifeUp();
    enter(Phase::Final);
}

void ResultStage::settlePair() {
    const int32_t rating = now_.compatibility;
    board_->numbers.set(kPairPosition, now_.position);
    board_->numbers.set(kRating, rating);
    // A low rating replaces the gauge with an effect of its own.
    board_->gauge.setVisible(rating >= kLowRating);
    if (rating < kLowRating) {
        reveal(board_->low);
    } else if (rating >= kHighRating) {
        reveal(board_->high);
        // Sounds along with the final cue below, not in place of it.
        playOnScreen(kCueHighRating);
    }
    playOnScreen(rating < kLowRating ? kCueLowRating : kCueResultFinal);
    setHeart(restingLevel(rating));
}

void ResultStage::settleSolo() {
    board_->numbers.set(kSoloPosition, now_.position);
    board_->solo.startBranch(ordinalSuffixOf(now_.position));
    board_->solo.startBranch(kFinalMarkBranch);
    playOnScreen(kCueResultFinal);
}

void ResultStage::startComment() {
    const auto variant = static_cast<int32_t>(_sRandom::getRandMT_U32() % kCommentVariants);
    int32_t ratingClass = 0;
    for (const int32_t threshold : kCommentThresholds) {
        // Counts the thresholds reached; the count is the class.
        ratingClass += now_.compatibility >= threshold;
    }
    const int32_t column = columnOfStage(nowStage);
    // A stage without a column of comments uses those of column 0.
    const int32_t trunk =
        commentTrunk(acpSystem::isHomeRegion(), column >= 0 && column < kCommentStages ? column : 0,
                     ratingClass, variant);
    board_->comment = startBoardEffect(board_->comments.dataNo(), trunk);
}
