// The player's frame, and its way through the statuses.

#include "game/player/player.h"

#include "game/core/coin.h"
#include "game/core/game_param.h"
#include "game/core/outputs.h"
#include "game/player/aim.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/hud/player_hud.h"
#include "game/score/cut_scene_player.h"

namespace {

// Stops at 0, so a timer that has run out stays there and never turns negative.
void countDown(int32_t& frames) {
    if (frames > 0) {
        --frames;
    }
}

} // namespace

acpPlayer::acpPlayer(int32_t side)
    : side_(side), input_(side), arms_(std::make_unique<PlayerArms>(*this)),
      hud_(std::make_unique<PlayerHud>(side)), finalShot_(std::make_unique<OwnedEffect>()) {
    gan_v[side] = muzzleOf(side) = barrelOf(side) = shotStartOf(side) = _sVector3d::zero;
    GunInput::loadCalibration();
    init();
}

acpPlayer::~acpPlayer() = default;

void acpPlayer::exec() {
    // In a coin game the player keeps calculating during the continue pause; otherwise the pause
    // skips calc. Drawing goes on either way.
    if (isCoinGame() || !g_bContinuePause) {
        calc();
    }
    draw();
}

void acpPlayer::draw() {
    isGunPut_ = false;
    if (isInPlay()) {
        put_sight();
        // The sight's look follows the weapon a frame late, and a scene takes the weapon down in
        // its first frame: a sight that still shows it raised is not drawn over the scene.
        if (hud_->showsAim() && isCutScenePlaying()) {
            hud_->showSight(false);
        }
    }
}

void acpPlayer::put_sight() {
    hud_->placeSight(gan_v[side_].x, gan_v[side_].y);
    // The compound assignment does not short-circuit, so the arms are put in every case.
    isGunPut_ |= arms_->put();
}

void acpPlayer::calc() {
    isAutomatic_ = false;
    // Taken out before it is acted on, so a request runs once, and ahead of the input and status
    // steps of the same frame.
    if (const auto request = std::exchange(gunModeRequest_, std::nullopt)) {
        changeGmode(request->mode, request->force);
    }
    // Kept from before the steps below can change the stance; runStatus passes this older value to
    // the sight.
    const bool aimed = arms_->stance.aims;
    input();
    StatusManage();
    countDown(invulnerableFrames_);
    countDown(voiceFrames_);
    countDown(arms_->stance.raiseLeft);
    updateAimVector();
    LastShootExec();

    // Cleared before the status and arm steps, so that the test after them concerns this frame
    // alone.
    hasFired_ = false;
    runStatus(aimed);
    arms_->UdeExec();
    if (!hasFired_) {
        dropCasings();
    }
}

void acpPlayer::updateAimVector() {
    const _sVector2d half = windowSize() / 2;
    if (const acpCameraGame* camera = gameCamera()) {
        // Moves the origin to the window's centre and turns y upwards. The depth is where one unit
        // spans one pixel: in a 1280 by 720 window with a right-angle view, a sight at (960, 180)
        // gives (320, 180, -360). Without a camera the last vector stays.
        gan_v[side_] = {sightPoint_.x - half.x, half.y - sightPoint_.y,
                        -half.y / _sMath::tan(camera->getFov() / 2)};
    }
}

void acpPlayer::StatusManage() {
    switch (status_) {
    case kPlayerEntering:
        if (mayEnter()) {
            enter();
        }
        break;
    case kPlayerInPlay:
        if (isCutScenePlaying()) {
            g_GameStatus = kGameStatusCutScene;
        }
        // The range test depends on the order of the game statuses: whatever lies between these
        // two takes the weapon down.
        if (g_GameStatus >= kGameStatusHeld && g_GameStatus <= kGameStatusWithdrawn) {
            status_ = kPlayerHeld;
            resetCombo();
            arms_->OffSight();
        }
        break;
    case kPlayerHeld:
        // Only the status set for a cut scene is undone here; any other hold lasts until something
        // else sets play. The test below then resumes in the same frame.
        if (g_GameStatus == kGameStatusCutScene && !isCutScenePlaying()) {
            g_GameStatus = kGameStatusPlay;
        }
        if (g_GameStatus == kGameStatusPlay) {
            resume();
        }
        break;
    default:
        break;
    }
}

// Nobody joins while the other player's weapon is down for a scene.
bool acpPlayer::mayEnter() const {
    if (isCutScenePlaying() || g_GameStatus != kGameStatusPlay) {
        return false;
    }
    const acpPlayer& other = partner();
    // While the partner is idle or also entering, there is nobody to wait for, and only the arms
    // have to be loaded. Two players who enter together therefore do not block each other.
    if (other.status_ == kPlayerIdle || other.status_ == kPlayerEntering) {
        return arms_->isLoaded();
    }
    return other.canShoot() || other.status_ == kPlayerContinue ||
           g_GameParam.gunSetPending[other.side_];
}

void acpPlayer::enter() {
    arms_->hide();
    arms_->stance.followsAim = true;
    arms_->dropRequest();
    arms_->setKamae();
    if (g_pCoin) {
        g_pCoin->OffWait(side_);
    }
    if (isCoinGame()) {
        hud_->gauge.OnHpGauge();
        hud_->OnScore2D();
    }
    // Set before changeGmode, which without force returns at once when the player is not in play.
    status_ = kPlayerInPlay;
    if (getGunMode() != g_DefaultGunMode) {
        changeGmode(g_DefaultGunMode, false);
    }

    if (g_GameParam.gunSetPending[side_] && getGunMode() == kGunModeGun) {
        // The pending flag stays set on this path, which lets the partner enter meanwhile;
        // resume() clears it.
        arms_->setUdeModeReq(kArmGunSet, {});
    } else {
        g_GameParam.gunSetPending[side_] = false;
        arms_->OnSight();
        arms_->setKamae();
    }
}

void acpPlayer::resume() {
    status_ = kPlayerInPlay;
    g_GameParam.gunSetPending[side_] = false;
    // A reach asked for while the weapon was down would wait for it for ever, and the weapon for
    // the reach: the weapon comes up, and the reach follows.
    if (!arms_->hasRequest() || arms_->waitsForTheWeapon()) {
        arms_->setKamae();
        arms_->OnSight();
    }
}

bool acpPlayer::countersBelong() const {
    // Outside the attract sequence the gauge is shown while the side plays, and hidden in scenes.
    return isInPlay() && !hud_->gauge.isHeldBack() && (hud_->gauge.isOn() || !isCoinGame());
}

void acpPlayer::runStatus(bool aimed) {
    if (status_ != kPlayerGameOver) {
        hud_->showSight(isInPlay());
    }
    hud_->showCounters(countersBelong());
    if (isStartRequested_ && (status_ == kPlayerIdle || status_ == kPlayerContinue)) {
        setStart();
        // The rest of the status work is skipped for this frame, so the old status does not run
        // after setStart().
        return;
    }
    switch (status_) {
    case kPlayerIdle:
        break;
    case kPlayerEntering:
        hud_->calcSight(aimed);
        hud_->gauge.calcHpGauge(life_);
        break;
    case kPlayerGameOver:
        runGameOver();
        break;
    case kPlayerInPlay:
        ageCombo();
        handleWeapon();
        if (life_ <= 0) {
            // The switch has already been entered, so the displays below are still updated in the
            // frame of death and the gauge gets the final life.
            die();
        }
        // Called only in play, so the wait for a kidnap instruction stands still while the player
        // is held.
        hud_->calcKidnap2D(isKidnapped_);
        [[fallthrough]];
    case kPlayerHeld:
        hud_->calcSight(aimed);
        updateDisplays();
        hud_->calcScore2D(totalPoints());
        break;
    case kPlayerContinue:
        runContinue();
        break;
    }
}

void acpPlayer::updateDisplays() {
    // Takes life_ by reference and may raise it. This comes after the death test, so a blow that
    // leaves 0.4 does not kill but leaves a life of 1.
    hud_->gauge.calcHpGauge(life_);
    hud_->calcComboBonus2D();
    hud_->calcCombo2D(combo_.count);
}

GunMode acpPlayer::getGunMode() const {
    return arms_->getGunMode();
}

void acpPlayer::changeGmodeReq(int32_t mode, bool force) {
    // A negative mode withdraws a request that has not been carried out; otherwise the latest
    // request replaces the one before.
    gunModeRequest_ = mode >= 0 ? std::optional(GunModeRequest{mode, force}) : std::nullopt;
}

void acpPlayer::changeGmode(int32_t mode, bool force) {
    if (!force && !isInPlay()) {
        return;
    }
    invulnerableFrames_ = voiceFrames_ = 0;
    arms_->hold(GunMode(mode));
    // Modes outside this range are held without becoming the default, so the next enter() goes
    // back to the last one inside it.
    if (mode >= kGunModeNone && mode <= kGunModeSlingshot) {
        g_DefaultGunMode = GunMode(mode);
    }
}

bool acpPlayer::isSightOn() const {
    return arms_->stance.aims;
}

bool acpPlayer::canShoot() const {
    return arms_->stance.mayShoot;
}

bool acpPlayer::setUdeModeReq(int32_t mode, int32_t left, int32_t right, int32_t item) {
    // Out of play the request is refused before the arms see it, and the caller gets false.
    return isInPlay() && arms_->setUdeModeReq(mode, {left, right, item});
}

bool acpPlayer::getUdeMotEnd() const {
    return arms_->getUdeMotEnd();
}

void acpPlayer::setUdeDepthBias(int32_t on) {
    arms_->setUdeDepthBias(on);
}

void acpPlayer::GunMotorOnReq() const {
    setJvsOutputOn(kOutputGunMotor[side_]);
}

void acpPlayer::GunMotorOffReq() const {
    setJvsOutputOff(kOutputGunMotor[side_]);
}

void acpPlayer::setGunOffset(int32_t which) {
    if (which == 0) {
        arms_->resetOffset();
    }
}

void acpPlayer::setHpGaugeBack(bool back) {
    // The argument reads the other way round from holdBack(): false hides the gauge, and true lets
    // it return.
    if (!back) {
        hud_->gauge.holdBack();
        hud_->OffScore2D();
        // Held back in the middle of a frame, by a prompt, the counters go in the same picture.
        hud_->showCounters(false);
        return;
    }
    // Released first, because countersBelong() below reads the held-back flag.
    hud_->gauge.release();
    if (hud_->gauge.isOn()) {
        hud_->OnScore2D();
    }
    // Let go by a prompt, the counters come back in the picture in which the gauges do.
    hud_->showCounters(countersBelong());
}

void acpPlayer::setLifeUpEnd() {
    // Dropping the gain makes the bar stand at the full new life when it is next placed, without
    // growing there.
    hud_->gauge.setLifeUpEnd();
}

bool acpPlayer::isLifeUpPending() const {
    return hud_->gauge.isGrowing();
}

void acpPlayer::initXShot2D(int32_t type) {
    // Clears both players' notices first, since a shared one may cover this side from the
    // partner's display.
    delXShot2D();
    hud_->initXShot2D(type);
}

void acpPlayer::delXShot2D() {
    hud_->delXShot2D();
    partner().hud_->delXShot2D();
}
