#pragma once

#include "game/enemy/enemy.h"
#include "game/enemy/model_pattern.h"

#include <memory>

class FleaGroup;

/// One flea of a swarm. It never acts by itself: its group (flea_group.h) gives it a leg to jump,
/// and at the end of the route sends it at the screen, where it strikes, slides down and leaves.
/// A shot flea hops aside and is removed. It has no animated model: it shows one of four poses and
/// places itself every frame.
class TEnemyFlea : public SphereEnemyTask<TEnemyFlea> {
public:
    enum Mode : int32_t {
        kCreated = 1,
        kJumping = 2,
        kAboutToJump = 3,
        kHolding = 4, ///< The group gives the next leg.
        kStrikeStart = 5,
        kStriking = 6,
        kShotDead = 7, ///< The group starts the hop.
        kDeathHopStart = 8,
        kDeathHop = 9,
        kStruck = 10,
        kSliding = 11,
        kLeaving = 12,
        kEnded = 13, ///< The group ends the task.
    };

    /// The models of the flea's scene, in order.
    enum Pose : int32_t { kStanding = 0, kInTheAir = 1, kStrikingPose = 2, kDying = 3, kPoseCount };

    /// The cave's fleas have the model of `EnemyFleaData`, all others this one.
    static constexpr const char* kModelElsewhere = "su_flea_5.zfo";
    static constexpr float kHitRadius = 4.4f;
    static constexpr CueId kCueJump = 0xFF2704;
    static constexpr CueId kCueHit = 0xFF2708;
    static constexpr CueId kCueLastOfGroup = 0x6F0100;

    /// The options are not read.
    TEnemyFlea(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemyFlea() override;

    void draw();

    // What the group drives it with.
    void setFleaGroup(FleaGroup* group) { group_ = group; }
    FleaGroup* getFleaGroup() const { return group_; }
    void setEndPos(const _sVector3d& at) { endPosition_ = at; }
    void setMoveFrame(int32_t frames) { moveFrames_ = frames; }
    void setJumpNum(int32_t jumps) { jumpsPerLeg_ = float(jumps); }
    void setJumpHight(float height) { jumpHeight_ = height; }
    void setDestination(int32_t index) { destination_ = index; }
    int32_t getDestination() const { return destination_; }
    int32_t getLegsMade() const { return legsMade_; }
    void setLegsMade(int32_t legs) { legsMade_ = legs; }
    int32_t getLegsNeeded() const { return legsNeeded_; }
    void setLegsNeeded(int32_t legs) { legsNeeded_ = legs; }
    Mode getMode() const { return mode_; }
    const _sVector3d& getPos() const { return position_; }
    bool isEnd() const { return mode_ == kEnded; }
    bool isStriking() const { return strikes_; }
    float getJumpHeight() const { return jumpHeight_; }
    const _sMatrix34& getModelMatrix() const { return changer_->matrix; }
    int32_t getPose() const { return changer_->pattern; }

    /// Sends it at a screen point (x and y in pixels, z as a share of the depth range).
    void attack(const _sVector3d& target);
    void reset_attack() { strikes_ = false; }
    void startMove();
    void startDeath();
    void deleteEnemy() { setTerminate(true); }

private:
    void ebProcessPrevFunc() override { ++modeFrames_; }
    void ebProcessAIFunc() override;
    void ebProcessMotionFunc() override;
    void ebProcessPostFunc() override;
    void beginDeathFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    void enter(Mode mode);
    void startJump(int32_t remaining);
    void setUpStrike();
    void setUpDeathHop();
    void jumpArc();
    void strikeArc();
    void deathHop();
    /// Turns the model; its place is set after the motion.
    void turnModel(const _sMatrix34& rotation);
    float headingTo(const _sVector3d& point) const;

    std::unique_ptr<HVZModelPtnChg> changer_;
    int32_t modeFrames_ = 0;
    Mode mode_ = kCreated;
    _sVector3d endPosition_;
    _sVector3d previousPosition_;
    _sVector3d position_;
    _sVector3d strikeStart_; ///< Also of the death hop.
    _sVector3d strikeEnd_;
    _sVector3d strikeScreen_;
    _sVector3d spin_; ///< Radians about x, y and z.
    bool strikes_ = false;
    int32_t moveFrames_ = 0;
    float jumpsPerLeg_ = 10;
    float jumpHeight_ = 10;
    int32_t jumpFrames_ = 0;
    int32_t jumpsMade_ = 0;
    int32_t waitFrames_ = 10;
    _sVector3d jumpStart_;
    _sVector3d jumpEnd_;
    int32_t strikeFrames_ = 40;
    int32_t destination_ = 0;
    float yaw_ = 0;
    FleaGroup* group_ = nullptr;
    _sVector3d strikeTarget_;
    int32_t legsMade_ = 0;
    int32_t legsNeeded_ = 4;
};

/// Only its model is read.
extern const EnemyData EnemyFleaData;

HVZEnemyBase* new_EnemyFlea(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemyFlea(const _sVector3d& position, const HVZEnemyOptionData* options);
