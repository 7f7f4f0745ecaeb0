#pragma once

#include <cstdint>
#include <memory>

class NameEntry;
class RankingBoard;
class ScreenFont;

/// The ranking: after a game the name entry, the new record and the board with that record; in the
/// attract sequence only a board. Choose which, then call `exec` once a frame until `ended`.
class acpRank {
public:
    acpRank();
    ~acpRank();

    /// `position` is the row that the game's total takes.
    void NameEntryStart(bool twoPlayerGame, int32_t position);
    void setRanking1PMode() { mode = Mode::OnePlayerBoard; }
    void setRanking2PMode() { mode = Mode::TwoPlayerBoard; }

    /// Asks for the name entry's models, and tells whether they are there: poll once a frame.
    void request_load_stage_zfo();
    bool is_load_stage_zfo() const;

    void exec();
    /// Takes down whatever it shows.
    void finish();

    /// Each is null while it is not shown.
    const NameEntry* nameEntry() const { return entry_.get(); }
    const RankingBoard* board() const { return board_.get(); }

    bool ended = false;

private:
    enum class Mode { NotSet, Entry, OnePlayerBoard, TwoPlayerBoard };
    enum class Phase { Start, OpenEntry, Entry, Record, OpenBoard, Board, CloseBoard, Over };

    void writeRecord() const;
    void name_entry_dest();

    Mode mode = Mode::NotSet;
    Phase phase = Phase::Start;
    bool twoPlayer = false;
    int32_t rankIn = -1;
    // Where the game stood when the entry began; the record takes these.
    int32_t stage = 0;
    int32_t total = 0;
    int32_t tableValue = 0; ///< The pair's compatibility, or the side that played alone.
    bool modelsRequested = false;
    std::unique_ptr<ScreenFont> rankingFont;
    std::unique_ptr<NameEntry> entry_;
    std::unique_ptr<RankingBoard> board_;
};

/// Set by the loop that shows it.
inline acpRank* g_pRank = nullptr;
