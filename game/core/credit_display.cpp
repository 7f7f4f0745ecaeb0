/*
 * Draws the credit count in the middle and a notice for each side, and offers the same strings to
 * the effects through `g_pFandrell`.
 */
#include "game/core/credit_display.h"

#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/front_draw.h"
#include "game/core/game_state.h"
#include "game/score/effect_bridge.h"

#include <cstdio>

namespace {

constexpr float kLineY = 748;
constexpr float kSideX[kSideCount] = {200, 1160};
constexpr float kTextScale = 0.75f;

const char* noticeFor(int32_t side) {
    // `isCoinGame` is false while `g_pCoin` is null, so the uses of that pointer below depend on
    // this early return.
    if (!isCoinGame() || g_Progress.phase != GamePhase::Stage) {
        return "";
    }
    if (g_pCoin->isWaiting(side)) {
        return "GET READY";
    }
    const bool invited = g_pCoin->isOpen(side) && !IsPlayerInGame(side);
    return invited && front::isBlinkOn() ? startInvitation() : "";
}

} // namespace

const char* startInvitation() {
    return acpBackup::getCredits() > 0 ? "PRESS START" : "INSERT COIN";
}

void CreditDisplay::draw() {
    if (g_Progress.phase == GamePhase::None) {
        return;
    }
    // The label's 8 characters, up to 10 digits and the terminator take 19 of the 24 bytes.
    std::snprintf(creditText_, sizeof creditText_, "CREDITS %u", acpBackup::getCredits());
    front::drawText(creditText_, {front::kScreenCentre.x, kLineY}, _sColor8::white, kTextScale);
    g_pFandrell->creditValues[0] = creditText_;
    for (const Side side : kSides) {
        const char* notice = noticeFor(side);
        front::drawText(notice, {kSideX[side], kLineY}, front::kSideColors[side], kTextScale);
        // The count holds value 0, so the sides follow it.
        g_pFandrell->creditValues[1 + side] = notice;
    }
}
