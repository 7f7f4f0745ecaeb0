/*
 * Runs a set of sight markers on one shared countdown: each frame calc plays the cues, advances
 * counter_, then places, links, colours and shows the sights. counter_ drives the pop-up scale,
 * the blink and the percentage, and reinit starts it over at zero. Collision is optional:
 * collisionScales_ stays empty when init is told to do without it, and the collision methods read
 * that emptiness as their answer.
 */
#include "game/enemy/sight.h"
#include "game/sound/cues.h"

#include <algorithm>

namespace {

constexpr CueId kCueAppear = 0x31000;
constexpr CueId kCueHit = 0x4061A01;
constexpr CueId kCueBreak = 0x4071B01;

constexpr int32_t kPopUpFrames = 10;
constexpr float kPopUpScale = 4;
constexpr int32_t kEndScaleFrames = 20;
constexpr int32_t kTickInterval = 30;
constexpr int32_t kBlinkFrames = 4;

} // namespace

void HVZSightTimeModule::init(const _sMatrix34* matrices, int32_t timeUp, int32_t warning,
                              int32_t count, bool collision, int32_t type) {
    initStruct(count);
    matrix_ = matrices;
    position_ = nullptr;
    setSightType(type);
    reinit(timeUp, warning);
    // One entry per sight turns collision on and none turns it off; get_colli_nomodel_mod uses the
    // size as that flag. With collision, matrices must hold one matrix for each sight.
    collisionScales_.assign(collision ? sights_.size() : 0, 1);
    for (size_t i = 0; i < collisionScales_.size(); ++i) {
        sights_[i].collision.init({sights_[i].radius, colli::kEnemy});
        sights_[i].collision.initMatrixPtr(&matrices[i], 0);
    }
}

void HVZSightTimeModule::reinit(int32_t timeUp, int32_t warning) {
    setTime(timeUp, warning);
    counter_ = 0;
}

void HVZSightTimeModule::setTime(int32_t timeUp, int32_t warning) {
    timeUp_ = timeUp;
    warning_ = warning;
}

void HVZSightTimeModule::calc() {
    if (!on_)
        return;
    // The cues come before the increment, so the appear cue still finds counter_ at 0 on the first
    // frame after reinit.
    playCues();
    if (!isTimeUp())
        ++counter_;

    const float percent = timeUp_ > 0 ? 100 * float(counter_) / float(timeUp_) : 0;
    for (int32_t i = 0; i < int32_t(sights_.size()); ++i) {
        place(i);
        linkCollision(i);
        // The colour changes every 4 frames: counts 8 to 11 are yellow, 12 to 15 red.
        if (isWarning())
            sights_[i].color = counter_ / kBlinkFrames % 2 ? _sColor8::red : _sColor8::yellow;
        show(sights_[i], markerScale(), percent);
    }
}

void HVZSightTimeModule::setOFF() {
    HVZSightBase::setOFF();
    // calc returns early while the module is off and no longer refreshes the shapes, so they are
    // unlinked here.
    for (SSight& sight : sights_)
        sight.collision.unlink();
}

// Ticks fall where the frames left divide by 30: with timeUp_ at 100 those are counts 10, 40, 70
// and 100, as far as the warning covers them.
void HVZSightTimeModule::playCues() const {
    if (counter_ == 0)
        hvzAudio_request_add_base(kCueAppear);
    else if (isWarning() && isValid() && (timeUp_ - counter_) % kTickInterval == 0)
        hvzAudio_request_add_base(kCueTick);
}

float HVZSightTimeModule::markerScale() const {
    if (counter_ < kPopUpFrames)
        return _sMath::lerp(kPopUpScale, 1.0f, float(counter_) / kPopUpFrames);
    if (!scalesAtEnd_ || timeUp_ < 0)
        return 1;
    // Runs from 0 at 20 frames left to 1 at none: with 5 left it is 0.75, which gives a scale of
    // 0.25 when shrinking and 1.75 when growing.
    const float end = _sMath::clamp01(1 - float(timeUp_ - counter_) / kEndScaleFrames);
    return shrinks_ ? 1 - end : 1 + end;
}

void HVZSightTimeModule::linkCollision(int32_t index) {
    if (HVZCollisionNoModelModule* shape = get_colli_nomodel_mod(index)) {
        shape->setRadius(sights_[index].radius * collisionScales_[index]);
        shape->m_bEnable = sights_[index].on;
        shape->calc();
    }
}

HVZCollisionNoModelModule* HVZSightTimeModule::get_colli_nomodel_mod(int32_t index) {
    SSight* sight = getSight(index);
    return sight && uint32_t(index) < collisionScales_.size() ? &sight->collision : nullptr;
}

HVZCollisionNoModelModule* HVZSightTimeModule::checkCollisionNoModel(int32_t index) {
    HVZCollisionNoModelModule* shape = get_colli_nomodel_mod(index);
    return shape && shape->m_bHit && sights_[index].on ? shape : nullptr;
}

bool HVZSightTimeModule::decLife(float power, int32_t index) {
    SSight* sight = getSight(index);
    // A sight already at zero answers false, so a break is reported once: value 5 hit with power 7
    // gives 0 and true, and the next hit false.
    if (!sight || sight->value <= 0)
        return false;
    sight->value = std::max(sight->value - power, 0.0f);
    const bool broke = sight->value <= 0;
    if (broke) {
        sight->on = false;
        sight->collision.unlink();
    }
    if (soundsHits_)
        hvzAudio_request_add_base(broke ? kCueBreak : kCueHit);
    return broke;
}

bool HVZSightTimeModule::check_hit_in_sight(int32_t index, _sVector3d screen) const {
    const SSight* sight = getSight(index);
    return sight && sight->on &&
           std::hypot(screen.x - sight->screenPos.x, screen.y - sight->screenPos.y) <
               sight->screenRadius;
}

int32_t HVZSightTimeModule::get_sight_type(int32_t index) const {
    return getSight(index) ? getSight(index)->type : kSightPlain;
}

bool HVZSightTimeModule::debug_get_pos(int32_t index, _sVector3d& out) const {
    const SSight* sight = getSight(index);
    if (!sight || !sight->on || counter_ == 0)
        return false;
    out = sight->position;
    return true;
}

void HVZSightTimeModule::setSightColliMatrixPointer(const _sMatrix34* matrix, int32_t index) {
    if (HVZCollisionNoModelModule* shape = get_colli_nomodel_mod(index))
        shape->setMatrixPtr(matrix, 0);
}

void HVZSightTimeModule::setSightColliScale(float scale, int32_t index) {
    if (get_colli_nomodel_mod(index))
        collisionScales_[index] = scale;
}
