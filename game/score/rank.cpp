/*
 * Runs the ranking sequence as a state machine: name entry, record, board, close. `exec` is called
 * once a frame and sets `ended` when all is over; without an entry the sequence starts at the
 * board. The result is gathered as the entry opens and written once the names are complete. The
 * model files are requested beforehand and given back after the entry, or by `finish` if it is cut
 * short.
 */
#include "game/score/rank.h"

#include "game/core/backup.h"
#include "game/core/game_state.h"
#include "game/score/ranking/name_entry.h"
#include "game/score/ranking/ranking_board.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr const char* kModelFiles[] = {kEntrySceneryFile, kAlphabetFile};

} // namespace

acpRank::acpRank() : rankingFont(std::make_unique<ScreenFont>(hvzFont::kRankingFont)) {}

acpRank::~acpRank() {
    finish();
}

void acpRank::NameEntryStart(bool twoPlayerGame, int32_t position) {
    twoPlayer = twoPlayerGame;
    rankIn = position;
    mode = Mode::Entry;
}

void acpRank::request_load_stage_zfo() {
    modelsRequested = true;
    for (const char* file : kModelFiles) {
        if (g_pBankManager) {
            g_pBankManager->loadRequest(file);
        }
    }
}

bool acpRank::is_load_stage_zfo() const {
    const bool isBusy =
        g_pBankManager && (g_pBankManager->isLoading() || g_pBankManager->isSetInitData());
    // False until a request has been made, so that an idle bank manager is not mistaken for
    // finished loading.
    return modelsRequested && !isBusy;
}

void acpRank::exec() {
    switch (phase) {
    case Phase::Start:
        if (mode != Mode::Entry) {
            twoPlayer = mode == Mode::TwoPlayerBoard;
        }
        // Each screen is drawn from the frame it opens in.
        phase = mode == Mode::Entry ? Phase::OpenEntry : Phase::OpenBoard;
        // The phase has just changed, so this calls itself only once.
        exec();
        break;
    case Phase::OpenEntry:
        entry_ = std::make_unique<NameEntry>(twoPlayer);
        stage = currentStage();
        total = g_pScoreManager->totalScoreAll;
        // For a single player this is 1 if only the second side played, otherwise 0.
        tableValue = twoPlayer ? g_pScoreManager->getCompatibilityAverageAllStage()
                               : (!WasPlayerInGame(kSide1P) && WasPlayerInGame(kSide2P));
        phase = Phase::Entry;
        [[fallthrough]];
    case Phase::Entry:
        if (entry_->name_entry_loop()) {
            phase = Phase::Record;
        }
        break;
    case Phase::Record:
        // Must come before `name_entry_dest`, which destroys the entry that holds the names.
        writeRecord();
        name_entry_dest();
        phase = Phase::OpenBoard;
        [[fallthrough]];
    case Phase::OpenBoard:
        // Only after an entry is there a position to pass on; a board shown on its own gets -1.
        board_ = std::make_unique<RankingBoard>(twoPlayer, mode == Mode::Entry ? rankIn : -1);
        phase = Phase::Board;
        [[fallthrough]];
    case Phase::Board:
        if (board_->exec()) {
            phase = Phase::CloseBoard;
        }
        break;
    case Phase::CloseBoard:
        finish();
        break;
    case Phase::Over:
        ended = true;
        break;
    }
}

// Also runs from the destructor, in whatever phase the sequence was left, and may be repeated.
void acpRank::finish() {
    name_entry_dest();
    board_.reset();
    phase = Phase::Over;
}

void acpRank::writeRecord() const {
    const ScoreManager& scores = *g_pScoreManager;
    if (twoPlayer) {
        acpBackup::setRankBoth(stage, total, tableValue, scores.averageStageRank[kSide1P],
                               scores.averageStageRank[kSide2P], entry_->name(kSide1P).c_str(),
                               entry_->name(kSide2P).c_str());
        return;
    }
    const Side side = WasPlayerInGame(kSide1P) ? kSide1P : kSide2P;
    // Here the table value stands before the total, the other way round from `setRankBoth`.
    acpBackup::setRank1P(stage, tableValue, total, scores.averageStageRank[side],
                         entry_->name(side).c_str());
}

void acpRank::name_entry_dest() {
    // Clearing the request and the entry makes the release happen once: later calls find neither
    // and delete no files. The exchange stands first so that the flag is cleared in either case.
    const bool holdsModels = std::exchange(modelsRequested, false) || entry_;
    entry_.reset();
    for (const char* file : kModelFiles) {
        if (holdsModels && g_pBankManager) {
            g_pBankManager->del(file);
        }
    }
}
