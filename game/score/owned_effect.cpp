/*
 * Holds one slot of the bridge's pool and passes the owner's calls on to the slot's fields or its
 * trunk. Each operation looks the slot up again through `effectSlot`, so a handle does nothing
 * once the bridge is gone. Position and visibility are only stored for the bridge to use, while
 * matrix, branches and time act on the trunk directly.
 */
#include "game/score/owned_effect.h"

#include "effect/kernel/delvin_text_table.h"
#include "game/score/bridge/trunk_control.h"

// Folds every negative answer of `set` into `kNoEffect`. `keep` makes the bridge hold the slot
// after the effect's end, without which the stored number would go stale.
OwnedEffect::OwnedEffect(int32_t slot) : slot_(slot < 0 ? kNoEffect : slot) {
    if (SEffectSlot* effect = effectSlot(slot_)) {
        effect->keep = true;
    }
}

OwnedEffect::OwnedEffect(int32_t dataNo, int32_t trunkNo, hvzFandrell::MOVE_TYPE move)
    : OwnedEffect(g_pFandrell ? g_pFandrell->set(dataNo, move, trunkNo) : kNoEffect) {}

OwnedEffect& OwnedEffect::operator=(OwnedEffect&& other) noexcept {
    // Moving a handle onto itself would otherwise delete its own effect.
    if (this != &other) {
        reset();
        slot_ = std::exchange(other.slot_, kNoEffect);
    }
    return *this;
}

void OwnedEffect::reset() {
    if (g_pFandrell) {
        g_pFandrell->del(slot_);
    }
    // Cleared even without a bridge, so the number cannot reach a later one.
    slot_ = kNoEffect;
}

bool OwnedEffect::isOver() const {
    // An ended effect still has its slot, so the state is asked as well as the handle.
    return !*this || slot()->state != SEffectSlot::kLive;
}

float OwnedEffect::time() const {
    return *this ? trunk()->elapsedTime() : 0;
}

void OwnedEffect::setVisible(bool visible) const {
    if (*this) {
        slot()->visible = visible;
    }
}

void OwnedEffect::setPauseWithGame(bool pauses) const {
    if (*this) {
        slot()->pauseWithGame = pauses;
    }
}

void OwnedEffect::setPosition(const _sVector3d& position) const {
    if (*this) {
        slot()->pos = position;
    }
}

void OwnedEffect::setMatrix(const _sMatrix34& matrix) const {
    if (*this) {
        placeTrunk(*trunk(), matrix);
    }
}

void OwnedEffect::setColor(_sColor8 color) const {
    if (*this) {
        slot()->color = color;
        // The slot's colour acts only with move types 1 to 5; tinting the trunk covers the others.
        tintTrunk(*trunk(), color);
    }
}

void OwnedEffect::startBranch(int32_t branch) const {
    showBranch(branch, true);
}

void OwnedEffect::sleepBranch(int32_t branch) const {
    showBranch(branch, false);
}

void OwnedEffect::sleepBranches(int32_t first, int32_t last) const {
    for (int32_t branch = first; branch <= last; ++branch) {
        sleepBranch(branch);
    }
}

void OwnedEffect::showBranch(int32_t branch, bool shown) const {
    if (*this) {
        showTrunkBranch(*trunk(), branch, shown);
    }
}

void OwnedEffect::restart() const {
    if (*this && trunk()->Restart()) {
        // An effect that had ended is marked as finished, and `isOver` would go on answering true
        // without this.
        slot()->state = SEffectSlot::kLive;
    }
}

void OwnedEffect::exec(float step) const {
    if (*this) {
        trunk()->ServerExec(step);
    }
}

void OwnedEffect::advance(int32_t count, float step) const {
    for (int32_t i = 0; i < count && *this; ++i) {
        stepTrunk(*trunk(), step);
    }
}

void OwnedEffect::bindText(DelvinTextTable* table, std::span<TextValue> values) const {
    if (*this && table) {
        table->setUserData(trunk(), values.data(), static_cast<uint32_t>(values.size()));
    }
}
