#pragma once

#include "game/core/side.h"

#include <cstdint>

class gsysCoin;

/// Null outside the game's lifetime.
inline gsysCoin* g_pCoin = nullptr;

/// The coin watcher: it turns coins into credits, and credits into starts and continues.
class gsysCoin {
public:
    gsysCoin() { g_pCoin = this; }
    ~gsysCoin() { g_pCoin = nullptr; }
    gsysCoin(const gsysCoin&) = delete;
    gsysCoin& operator=(const gsysCoin&) = delete;

    /// The game flag: a game that was started with a credit is running.
    void setIngame(bool inGame = true) { inGame_ = inGame; }
    bool isIngame() const { return inGame_; }

    /// Whether a coin was counted this frame.
    bool isCoinIn() const { return coinIn_; }

    /// A side that has paid waits until the stage lets its player enter.
    void OnWait(int32_t side) { waiting_[side] = true; }
    void OffWait(int32_t side) { waiting_[side] = false; }
    bool isWaiting(int32_t side) const { return waiting_[side]; }

    /// Counts this frame's coins; once per frame, before the loops.
    void receive();

    /// Answers the start buttons; the loops call it just before the players' frame, whenever a
    /// player may start. In a game, a press by an idle or continuing side costs a credit and starts
    /// that player. Outside one it is only noted, so that nothing is paid before the game exists.
    void check();

    /// Whether a start was noted outside a game.
    bool isStartWanted() const { return startWanted_[kSide1P] || startWanted_[kSide2P]; }

    /// Sets the game flag and starts the noted sides, for a credit each.
    void beginGame();
    void endGame();

    /// Whether a start button would start that side's player now, given a credit.
    bool isOpen(int32_t side) const { return open_[side]; }

    /// Blinks the start lamp of every side that could start; once per frame, after the loops.
    void updateLamps();

private:
    void noteStart(int32_t side);

    bool startWanted_[kSideCount] = {};
    bool open_[kSideCount] = {};
    bool inviting_[kSideCount] = {};
    bool inGame_ = false;
    bool coinIn_ = false;
    bool waiting_[kSideCount] = {};
};

/// False in the attract sequence, its demonstrations included.
inline bool isCoinGame() {
    return g_pCoin != nullptr && g_pCoin->isIngame();
}

inline bool wasCoinInserted() {
    return g_pCoin != nullptr && g_pCoin->isCoinIn();
}
