/*
 * Turns a side's gun into an aim point, a sight position and a trigger state, and answers whether
 * trigger or start is held or newly pressed. Outside a coin game, `input` hands a player in play
 * to the automatic player unless `isManualInput` is set. That player's start press travels through
 * `input_.recorded.trigger`, which plcheckTrgOnStartB reads back.
 */
#include "game/core/coin.h"
#include "game/player/camera/camera.h"
#include "game/player/player.h"

void acpPlayer::input() {
    isTriggerHeld_ = false;
    gunPoint_ = input_.aimPoint();
    if (!isCoinGame() && !isManualInput) {
        if (isInPlay()) {
            autoPlayer();
        }
        return;
    }
    const _sVector2d half = windowSize() / 2;
    // Gun y points up and pixel y down, hence the minus. In a 1280 by 720 window, (0.5, 0.5)
    // becomes (960, 180).
    sightPoint_ = {half.x + half.x * gunPoint_.x, half.y - half.y * gunPoint_.y};
    if (!input_.isBuffered && lastShot_ == LastShot::Off) {
        isTriggerHeld_ = plcheckStsOnShotB(false);
    }
}

void acpPlayer::autoPlayer() {
    isAutomatic_ = true;
    const AutoPlayer::Controls controls = autoPlayer_.run(side_, canShoot(), sightPoint_);
    isTriggerHeld_ = controls.trigger;
    input_.recorded.trigger = controls.start;
}

bool acpPlayer::plcheckStsOnShotB(bool always) const {
    // The recorded trigger answers while buffered, and also for a player out of play when `always`
    // is off.
    return !input_.isBuffered && (always || isInPlay()) ? input_.isTriggerHeld()
                                                        : input_.recorded.trigger;
}

bool acpPlayer::plcheckTrgOnShotB(bool always) const {
    return !input_.isBuffered && (always || isInPlay()) && input_.isTriggerPressed();
}

bool acpPlayer::plcheckStsOnStartB(bool always) const {
    return (always || isInPlay()) && input_.isStartHeld();
}

bool acpPlayer::plcheckTrgOnStartB(bool always) const {
    return (always || isInPlay()) &&
           (isAutomatic_ ? input_.recorded.trigger : input_.isStartPressed());
}

void setPlayerInputBuffer(bool on) {
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        if (player) {
            player->plsetInputBuffer(on);
            player->plsetStickX(0);
            player->plsetShotB(false);
        }
    }
}

bool checkPlayerTrgOnStartB(int32_t side) {
    return playerOf(side) && playerOf(side)->plcheckTrgOnStartB(false);
}

bool checkPlayerTrgOnShotB(int32_t side) {
    return playerOf(side) && playerOf(side)->plcheckTrgOnShotB(false);
}

bool checkPlayerTrgOnStartBOrtha() {
    for (const acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        // An entering player is not in play yet, so only that status is asked with `always`.
        if (player && player->plcheckTrgOnStartB(player->getStatus() == kPlayerEntering)) {
            return true;
        }
    }
    return false;
}
