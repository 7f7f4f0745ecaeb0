/*
 * Turns coins into credits in the backup and spends them on starts. `receive` closes both sides
 * every frame and `check` reopens those that may start, so `updateLamps` finds a side open only if
 * `check` ran in between. Outside a game a press is only noted in `startWanted_`, and `beginGame`
 * pays for it.
 */
#include "game/core/coin.h"

#include "engine/runtime/interface_jvs.h"
#include "game/core/application.h"
#include "game/core/backup.h"
#include "game/core/outputs.h"
#include "game/core/players.h"
#include "game/sound/cues.h"

#include <utility>

namespace {

constexpr int32_t kLampBlinkFrames = 30;

bool isStartPressed(int32_t side) {
    return _sInterfaceJvs::checkTrgOn(_sInterfaceJvs::portOfSide(side),
                                      _sInterfaceJvs::kSwitchStart);
}

bool canStart(const acpPlayer& player) {
    return player.getStatus() == kPlayerIdle || player.getStatus() == kPlayerContinue;
}

} // namespace

void gsysCoin::receive() {
    const uint32_t coins = _sInterfaceJvs::takeCoins();
    coinIn_ = coins != 0;
    if (coinIn_) {
        acpBackup::addCoins(coins);
        hvzAudio_request_add_base(kCueCoin, 0, true);
    }
    open_[kSide1P] = open_[kSide2P] = false;
}

void gsysCoin::check() {
    for (const Side side : kSides) {
        acpPlayer& player = *playerOf(side);
        open_[side] = !inGame_ || canStart(player);
        if (!open_[side] || !isStartPressed(side)) {
            continue;
        }
        if (!inGame_) {
            noteStart(side);
        } else if (acpBackup::useCredit()) {
            player.setStartReq();
            hvzAudio_request_add_base(kCueStart, 0, true);
        }
    }
}

void gsysCoin::noteStart(int32_t side) {
    // The other side's note already claims a credit. With one credit, 1 > 1 fails and this side is
    // not noted; with two, both can be.
    const uint32_t promised = startWanted_[otherSide(side)] ? 1 : 0;
    startWanted_[side] = acpBackup::getCredits() > promised;
}

void gsysCoin::beginGame() {
    setIngame();
    for (const Side side : kSides) {
        // The note is cleared first, even if no credit is left to pay for it, so it cannot carry
        // over into a later game.
        if (std::exchange(startWanted_[side], false) && acpBackup::useCredit()) {
            playerOf(side)->setStartReq();
        }
    }
    hvzAudio_request_add_base(kCueStart, 0, true);
}

void gsysCoin::endGame() {
    setIngame(false);
    OffWait(kSide1P);
    OffWait(kSide2P);
}

// The lamp of a player in the game belongs to the prompts, so it is switched off only once.
void gsysCoin::updateLamps() {
    // Frames 0 to 29 light the lamp and 30 to 59 leave it dark, in step for both sides.
    const bool lit = gameFrame() / kLampBlinkFrames % 2 == 0;
    for (const Side side : kSides) {
        const bool inviting = open_[side] && acpBackup::getCredits() > 0;
        if (std::exchange(inviting_[side], inviting) || inviting) {
            (inviting && lit ? setJvsOutputOn : setJvsOutputOff)(kOutputStartLamp[side]);
        }
    }
}
