#pragma once

#include "engine/math/matrix34.h"
#include "game/player/arms/arm_module.h"

class acpPlayer;

/// What a player's arms are up to, as the rest of the player needs to know it.
struct Stance {
    static constexpr int32_t kRaiseFrames = 20;
    static constexpr int32_t kStrokeFrames = 20;

    bool aims = false; ///< The sight is shown.
    bool mayShoot = false;
    bool armsOut = false;  ///< Up, or on their way up.
    int32_t raiseLeft = 0; ///< Frames until they are all the way up, or down.
    int32_t raiseLength = 0;
    int32_t stroke = 0;      ///< Rises as the weapon makes way for the left arm.
    int32_t transition = 0;  ///< While positive, the left arm eases to its pose.
    bool followsAim = false; ///< The left arm goes with the weapon, not with the view.
    int32_t reload = 0;      ///< Frames of trigger until the next shot.

    void setArmed(bool armed) { aims = mayShoot = armed; }

    /// A weapon fires a little before it is all the way up.
    bool isRaised() const { return armsOut && raiseLeft < raiseLength / 5; }
};

/// A player's arms and held item: the sequences of motions that they go through, and their place
/// in front of the camera.
class PlayerArms {
public:
    explicit PlayerArms(acpPlayer& player);

    // arms/player_arms.cpp

    /// Loads the current stage's arms, with the gun in them.
    void load();
    /// Lets go of the models; the arms vanish at once.
    void unload();
    bool isLoaded() const { return isLoaded_; }
    /// Forgets the item and all that was going on. The models stay.
    void reset();

    GunMode getGunMode() const { return gunMode_; }
    /// Exchanges the held item, which starts out of view.
    void hold(GunMode mode);

    /// Starts the motions in which the held item is at the ready.
    void setKamae();
    /// Raises the weapon.
    void OnSight();
    /// Lowers it, and breaks off a running mode.
    void OffSight();
    /// Takes the arms out of the picture at once.
    void hide();
    void endMode();
    void dropRequest() { request_ = kArmNone; }
    /// Both of those.
    void clearMode();
    void play(const ArmMotions& motions, bool force);
    void stopMotions();
    bool hasLeftEnded() const { return parts_[kLeftArm].isMotionEnd(); }
    void setUdeDepthBias(int32_t on);
    void resetOffset();

    // arms/arm_modes.cpp

    /// False, with a line on the console, when the running mode does not give way.
    bool setUdeModeReq(int32_t request, const ArmMotions& motions);
    /// Asks for the motion that goes with a blow or a shot, which gives way to nothing.
    void requestAction(ArmMode mode);
    ArmMode getMode() const { return mode_; }
    bool hasRequest() const { return request_ != kArmNone; }
    /// A reach starts only once the weapon may shoot: it cannot raise the weapon itself.
    bool waitsForTheWeapon() const {
        return (request_ & kArmModeBits) == kArmReach && !stance.mayShoot;
    }
    bool getUdeMotEnd() const { return mode_ == kArmNone && step_ == Step::Idle; }
    void UdeExec();

    // arms/arm_placement.cpp

    /// Poses and draws the arms, and writes the side's muzzle and shot start. False, doing nothing,
    /// when they are out of the picture.
    bool put();

    const acpUdeAnimMod& part(ArmPart part) const { return parts_[part]; }

    Stance stance;

private:
    enum class Step {
        Idle,
        SmallHit,
        SmallHitRecovery,
        LargeHit,
        LargeHitRecovery,
        ReachOut,
        ReachBack,
        Stroke,
        Release,
        Reload,
        BothHands,
        Perform,
        Gesture,
        BorrowedItem,
        GuideMap,
        GunSet,
        Grabbed,
    };

    void takeRequest();
    void begin(ArmMode mode, Step step);
    void beginAction(ArmMode mode);
    void beginInterlude(ArmMode mode);
    void beginGunSet();
    void StartYarareS();
    void StartYarareL();
    void easeLeftArm(bool followsAim);

    // arms/arm_steps.cpp
    bool yieldsToHit();
    void runStep();
    void countDownToCue(uint32_t cue);
    void finishStep();
    void finishMode();
    void finishInterlude(Step last, ArmMode mode);
    void takeAim();

    _sVector3d raiseOffset() const;
    _sVector3d strokeOffset() const;
    _sMatrix34 turnLeftArm(const _sMatrix34& aimPose, const _sMatrix34& camera);
    void addWeaponMotion(_sMatrix34& weapon, _sMatrix34& left) const;

    acpPlayer& player_;
    const int32_t side_;
    std::array<acpUdeAnimMod, kArmPartCount> parts_;
    bool isLoaded_ = false;
    GunMode gunMode_ = kGunModeNone;

    ArmMode mode_ = kArmNone;
    Step step_ = Step::Idle;
    int32_t request_ = kArmNone;
    ArmMotions motions_; ///< Of the request, and then of the running mode.
    int32_t cueCountdown_ = 0;

    _sVector3d offset_; ///< From the eye to the grip, in camera space.
    _sVector3d leftAngles_;
};

/// Moves the pitch and yaw of `angles` by the fraction `t` of the shorter way to `goal`. Either may
/// be lowered by a full turn.
_sVector3d* SettleRadYX(_sVector3d* angles, _sVector3d* goal, float t);
