#pragma once

#include "game/collision/no_model_module.h"
#include "game/enemy/enemy.h"
#include "game/object/physics/physics_core.h"

/// The small frog: it settles on the ground or the water, hops toward the camera, waits and leaps
/// at the screen, where it clings and slides off. Shot dead, it is thrown away from the camera.
class TEnemyFrog : public EnemyTask<TEnemyFrog> {
public:
    enum Type : int32_t {
        kGroupFrog = 0,      ///< Released by `FrogManager`; leaps from where it lands.
        kOarFrog = 1,        ///< The river's; alternates screen sides with two players.
        kMachineGunFrog = 3, ///< Every other stage's.
    };

    enum State : int32_t {
        kSettle = 0,
        kWait = 1,
        kLeap = 2,
        kFlightStart = 3,
        kFlight = 4,
        kBodyStart = 5,
        kBodyFall = 6,
        kBodyRest = 7,
        kHit = 8,
        kCling = 9,
        kSlideOff = 10,
        kApproach = 11,
        kHopStart = 12,
        kHop = 13,
        kEnded = 14,
    };

    enum Sequence : int32_t {
        kSeqWait,
        kSeqWait02,
        kSeqWait03,
        kSeqJump01,
        kSeqDamageP01,
        kSeqDeadSc01,
        kSeqDeadSc02,
        kSeqDeadSc03,
        kSeqDeadSc04,
        kSeqAppear01,
        kSeqAppear02,
        kSeqAttack00,
        kSeqAttack01,
        kSeqAttack02,
        kSeqAttack03,
        kSeqAttack10,
        kSeqAttack04A,
        kSeqAttack04B,
        kSeqAttack04C,
    };

    enum Medium : int32_t { kUnknown, kInWater, kOnLand, kInAir };

    /// The tuning row of a stage's order.
    class SOptionData : public HVZEnemyOptionData {
    public:
        int32_t tuningRow = -1;
    };

    struct TuningRow {
        int32_t baseWait;
        float approachDistance;
        int32_t maxAttackers;
        int32_t lastFrogFlag;
    };
    static const std::array<TuningRow, 9> frog_group_param;

    TEnemyFrog(const _sMatrix34& matrix, const HVZEnemyOptionData* options, int32_t type);
    ~TEnemyFrog() override;

    void calc() { modules.calc(); }
    void draw();

    /// Frames to wait before the leap.
    static int32_t getAttackWait(int32_t type);
    /// Between stages the leap sides and the oar frogs' streak start again.
    static void resetStatics();

    int32_t getType() const { return type_; }
    State getState() const { return state_; }
    Medium getMedium() const { return medium_; }
    int32_t getTuningRow() const { return tuningRow_; }
    int32_t getLeapFrames() const { return leapFrames_; }
    int32_t getAttackWaitFrames() const { return attackWait_; }
    void setAttackWait(int32_t frames) { attackWait_ = frames; }
    const _sVector3d& getScreenTarget() const { return screenTarget_; }
    const _sVector3d& getMoveTarget() const { return moveTarget_; }
    /// Whether its leap has lately ended: it strikes the players, clings to the screen or slides
    /// off it, or it was shot in its leap or off the screen no longer ago than a strike lasts.
    bool hasJustLeapt() const;

private:
    void init(const HVZEnemyOptionData* options);

    void beginDeathFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void ebProcessPrevFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessMotionFunc() override;
    void shiftDiveFunc(bool diving) override;

    void changeState(State state);
    const TuningRow* tuning() const;
    float approachDistance() const;
    void croak();
    void playCue(CueId cue, const _sVector3d& at) const;
    void requestSplash(const _sVector3d& at);
    void requestLandingWait();
    void queueLandingWait(bool onWater);
    void turnToCamera(int32_t step);
    /// Offers the frog to the view, or not, as the strikes of the others ask.
    void leaveTheViewToAStrike();

    // The states of the life.
    void settle();
    void waitToLeap();
    void beginLeap();
    void approach();
    void hopStart();
    void hop();

    // The leap at the screen.
    void aimLeap();
    _sVector3d screenTargetInWorld() const;
    /// Where the view looks while a river frog leaps from `start` at `target`, `t` of the way
    /// there.
    void watchLeap(const _sVector3d& start, const _sVector3d& target, float t);
    void moveLeap();

    // The death, in frog_death.cpp.
    void flightStart();
    void flight();
    void moveFlight();
    void bodyStart();
    void bodyFall();
    void bodyRest();
    void moveBody();
    void deathTail(int32_t limit, int32_t fadeStart);
    void spin(_sMatrix34& matrix) const;
    void layOnGround(const _sVector3d& normal, const _sVector3d& at, bool newHeading);

    /// Straight down through the frog's checker, for land and water. The answer is the hit.
    struct Probe {
        bool hit = false;
        bool water = false;
        _sVector3d point;
    };
    Probe probe(const _sVector3d& from, const _sVector3d& to, int32_t mask);

    int32_t lifeFrame_ = 0;
    int32_t stateFrame_ = 0;
    State state_ = kSettle;
    int32_t leapFrames_ = 60;
    int32_t baseWait_ = 60;
    bool splashPending_ = false;
    int32_t splashCooldown_ = 0;
    _sVector3d splashPosition_;
    int32_t type_ = kGroupFrog;
    _sVector3d leapStart_;
    _sVector3d leapWorldTarget_;
    /// Where the camera was as the leap was aimed: a leap at the screen keeps its target as far
    /// from the camera as it moves on, but not as it turns.
    _sVector3d leapEye_;
    _sVector3d screenTarget_;
    _sVector3d placement_;
    _sVector3d moveStart_;
    _sVector3d moveTarget_;
    float arcHeight_ = 0;
    float moveFrames_ = 0;
    int32_t landAttack_ = 0;
    int32_t tuningRow_ = -1;
    HvzObjModulePhysicsCore deathBody_;
    HVZCollisionNoModelModule deathBodyCollision_;
    bool groundedLatch_ = false;
    bool deathBodyRegistered_ = false;
    float spinX_ = 0;
    float spinY_ = 0;
    float spinZ_ = 0;
    float corpseHeading_ = 0;
    Medium medium_ = kUnknown;
    int32_t lastCroakFrame_ = 0;
    int32_t attackWait_ = 0;
    int32_t lastFrogWait_ = 60;
    bool slowLeap_ = false;
    /// Whether the frog has stopped offering itself to the view while another's strike has it.
    bool leavesTheView_ = false;
    /// The life frame in which its leap ended, by its strike or by a shot; -1 before.
    int32_t leapEndFrame_ = -1;
};

extern const EnemyData EnemyFrogData;

/// Turns direction `a` into direction `b`; the translation becomes zero.
void rotateV(_sMatrix34& matrix, const _sVector3d& a, const _sVector3d& b);

/// The oar frog on the river, the machine-gun frog elsewhere.
HVZEnemyBase* new_EnemyFrogNormal(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
