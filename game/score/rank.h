#pragma once

#include <cstdint>

/// The name entry and the ranking board.
class acpRank {
public:
    acpRank();
    ~acpRank();

    void NameEntryStart(bool twoPlayerGame, int32_t rankIn);
    void setRanking1PMode();
    void setRanking2PMode();

    /// Asks for the name entry's models, and tells whether they are there.
    void request_load_stage_zfo();
    bool is_load_stage_zfo();

    void exec();
    void finish();

    bool ended = false;
};

/// Set by the loop that shows it.
inline acpRank* g_pRank = nullptr;
