#pragma once

#include <cstdint>

/// The arcade board as the game sees it: its region and each side's play status.
class acpSystem {
public:
    /// Any other region is an export region.
    static constexpr int32_t kHomeRegion = 1;

    enum PlayStatus : int32_t { kPlayFirstCredit = 0, kPlayContinue = 1, kPlayOver = 2 };

    /// Puts both sides to `kPlayFirstCredit`.
    static void initialize();

    /// 1, 2 or 3.
    static int32_t getRegion();
    static bool isHomeRegion() { return getRegion() == kHomeRegion; }

    /// `side1` is true for the right player.
    static void setGameContinue(bool side1) { playStatus_[side1] = kPlayContinue; }
    static void setGameOver(bool side1) { playStatus_[side1] = kPlayOver; }
    static void setGameEnd(bool side1) { playStatus_[side1] = kPlayFirstCredit; }
    static PlayStatus getPlayerGamePlay(uint8_t side) { return playStatus_[side != 0]; }

private:
    static inline PlayStatus playStatus_[2] = {};
};
