/*
 * Turns a life value into two bars, a frame and a popup. Each frame calcHpGauge compares the life
 * with the last one it saw, lets noteChange record a loss or a gain, then drains and places the
 * bars. After a loss the front bar drops at once while trailing_ waits and then follows; after a
 * gain the second bar shows the new life and the front bar grows up to it.
 */
#include "game/player/hud/hp_gauge.h"

#include "engine/math/matrix34.h"
#include "engine/runtime/system.h"
#include "game/player/hud/hud_trunks.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

namespace {

constexpr int32_t kLossFrames = 80;
constexpr int32_t kDrainFrames = 20;
constexpr float kLossPerPopupSize = 10;
constexpr float kGrowthPerFrame = 0.1667f;
constexpr float kLowLife = 25;
constexpr uint32_t kWarningInterval = 20;
constexpr float kScalePerLife = 0.01f;

void place(const OwnedEffect& effect, float x, float scaleX) {
    effect.setMatrix(_sMatrix34::fromScale({scaleX, 1, 1}).withTranslation({x, 0, 0}));
    effect.exec();
}

} // namespace

void HpGauge::initHpGauge() {
    const int32_t data = bankEffect(kGameEffectFile);
    bar_ = OwnedEffect(data, hud::kLifeBar[side_], hvzFandrell::MOVE_MANUAL);
    lostBar_ = OwnedEffect(data, hud::kLostLifeBar, hvzFandrell::MOVE_MANUAL);
    popup_ = OwnedEffect(data, hud::kDamagePopup, hvzFandrell::MOVE_MANUAL);
    frame_ = OwnedEffect(data, hud::kLifeFrame[side_]);
    for (const OwnedEffect* part : {&bar_, &lostBar_, &popup_, &frame_}) {
        part->setPauseWithGame(false);
    }
    frame_.sleepBranch(hud::kBranchLowLife);
    OffHpGauge();
}

void HpGauge::delHpGauge() {
    for (OwnedEffect* part : {&bar_, &lostBar_, &popup_, &frame_}) {
        part->reset();
    }
}

// With lastLife_ equal to the new life, the next calcHpGauge sees no change, so nothing pops up,
// drains or grows.
void HpGauge::jumpTo(float life) {
    lastLife_ = trailing_ = life;
    loss_ = gain_ = 0;
    lossFrames_ = 0;
}

void HpGauge::calcHpGauge(float& life) {
    if (life != lastLife_) {
        if (life > 0 && life < 1) {
            // Raised before noteChange, so that lastLife_ holds the same value as the caller's
            // variable and the next frame sees no second change.
            life = 1;
        }
        noteChange(life);
    }
    drainLoss(life);
    placeBars(life);
    if (life >= kLowLife) {
        frame_.sleepBranch(hud::kBranchLowLife);
    } else if (_sSystem::ulCount % kWarningInterval == 0) {
        frame_.startBranch(hud::kBranchLowLife);
    }
}

void HpGauge::noteChange(float life) {
    if (life > lastLife_) {
        gain_ = life - lastLife_;
    }
    lastLife_ = life;
    lossFrames_ = kLossFrames;
    // Measured from the second bar, not from the last life, so quick blows add up: 100 to 80, then
    // to 65, is a loss of 35, and popup branch 4.
    loss_ = trailing_ - life;
    if (loss_ > 0) {
        const int32_t size = _sMath::toInt(std::ceil(loss_ / kLossPerPopupSize));
        for (int32_t branch = 1; branch <= hud::kPopupSizes; ++branch) {
            popup_.showBranch(branch, branch == std::min(size, hud::kPopupSizes));
        }
    }
    if (life > 0 && isOn_) {
        popup_.setVisible(true);
    }
}

// The count of 80 is first a wait; at 21 the popup goes, and from 20 down to 1 the loss drains in
// equal steps, 1.5 a frame for a loss of 30.
void HpGauge::drainLoss(float life) {
    if (lossFrames_ < 1) {
        trailing_ = life;
    } else {
        if (lossFrames_ <= kDrainFrames) {
            trailing_ -= loss_ / kDrainFrames;
        } else if (lossFrames_ == kDrainFrames + 1) {
            popup_.sleepBranches(1, hud::kPopupSizes);
            popup_.setVisible(false);
        }
        --lossFrames_;
    }
    trailing_ = std::max(trailing_, 0.0f);
}

// Each side has a bar of its own, but shares the other two, which are mirrored for the right.
void HpGauge::placeBars(float life) {
    const float inward = side_ == kSide1P ? 1 : -1;
    const float end = -inward * hud::kGaugeEndX;
    // A blow while the bar still grows leaves less life than the growth to come: the bar is then
    // empty, not turned out past its end.
    place(bar_, end, std::max(life - gain_, 0.0f) * kScalePerLife);
    // The clamp ends on exactly 0, which the next line and isGrowing() test for. A gain of 30
    // takes about 180 frames.
    gain_ = std::max(gain_ - kGrowthPerFrame, 0.0f);
    place(lostBar_, end, inward * kScalePerLife * (gain_ == 0 ? trailing_ : life));
    // The popup stands at the tip of the remaining life: at 50, x is -585 + 235 = -350 for the
    // first side, and 350 for the other.
    place(popup_, end + inward * hud::kGaugeLength * kScalePerLife * life, inward);
}

void HpGauge::OnHpGauge() {
    isOn_ = true;
    if (!isHeldBack_) {
        show();
    }
}

void HpGauge::OffHpGauge() {
    isOn_ = false;
    hide();
}

void HpGauge::holdBack() {
    isHeldBack_ = true;
    hide();
}

void HpGauge::release() {
    isHeldBack_ = false;
    if (isOn_) {
        show();
    }
}

// The popup is left out, because noteChange brings it up when life changes.
void HpGauge::show() {
    for (const OwnedEffect* part : {&bar_, &lostBar_, &frame_}) {
        part->setVisible(true);
    }
}

void HpGauge::hide() {
    for (const OwnedEffect* part : {&bar_, &lostBar_, &popup_, &frame_}) {
        part->setVisible(false);
    }
}
