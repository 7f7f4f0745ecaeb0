#pragma once

#include "game/enemy/enemy.h"
#include "game/enemy/model_pattern.h"

#include <deque>
#include <memory>

class TEnemyHorseflyGroup;

/// The horsefly, one of a swarm (horsefly_swarm.h). A fly of no group steers for what its aim type
/// names; a group's member keeps its place in the formation. Every fly dodges shots that pass
/// close, attacks by flying into the screen, and leaves along the swarm's direction when the stage
/// sends the swarm away. Flies are drawn together as copies of four wing-beat models.
///
/// Lengths are per frame. A screen point is pixels from the top left, with a view depth as z.
class TEnemyHorsefly : public SphereEnemyTask<TEnemyHorsefly> {
public:
    /// How an aim is given. A fly keeps two: its aim type, fixed at its creation, and its aim
    /// state, the aim that it is carrying out, which also takes `PLAYER` and `FLYAWAY`.
    enum AIMPOS_TYPE : int32_t {
        AIMPOS_NONE = 0,         ///< The group's place for the fly; without one, the aim type's.
        AIMPOS_2D = 1,           ///< A screen point at the standard distance.
        AIMPOS_3D = 2,           ///< A world point that rides along with the aim type's frame.
        AIMPOS_3DOFFSET_ABS = 3, ///< Keeps the target.
        AIMPOS_3DOFFSET_CAM = 4, ///< Keeps the target.
        AIMPOS_MOUSE = 5,
        AIMPOS_VEHICLE = 6, ///< Above and behind the ally's jeep.
        AIMPOS_ENEMY = 7,   ///< Above another enemy.
        AIMPOS_PLAYER = 8,  ///< The attack: a screen point at its own depth.
        AIMPOS_BACK = 9,    ///< Behind the players, at the first attack position.
        AIMPOS_FLYAWAY = 10,
    };

    /// The motion limits' states.
    enum State : int32_t { kStateNormal = 0, kStateAttack = 1, kStateEscape = 2, kStateCount };

    struct Range {
        float minimum;
        float maximum;
    };
    /// A goal is drawn in each range, the steering first.
    struct Limits {
        Range steering;
        Range speed;
    };

    /// The placement options of a horsefly; the stage's set-up fills them.
    class SOptionData : public HVZEnemyOptionData {
    public:
        AIMPOS_TYPE aimType = AIMPOS_NONE;
        _sVector3d vector;
        float param = 0; ///< Kept, never read.
    };
    class SOptionDataNone : public SOptionData {
    public:
        SOptionDataNone() { aimType = AIMPOS_NONE; }
    };
    class SOptionDataVehicle : public SOptionData {
    public:
        SOptionDataVehicle() { aimType = AIMPOS_VEHICLE; }
    };

    static constexpr const char* kModel = "ny_horsefly.zfo";
    static constexpr int32_t kPatternCount = 4;
    static constexpr float kHitRadius = 10;
    static constexpr float kModelScale = 0.2f;
    static constexpr int32_t kAttackFrames = 30;
    static constexpr int32_t kDyingFrames = 60;
    static constexpr CueId kCueHit = 0x04131802;
    static constexpr CueId kCueDeath = 0x00FF4817;
    static constexpr CueId kCueLastOfGroup = 0x006F0100;

    // Tuning, which the stage may change; `EnemyHorsefly_resetStaticParam` restores some of it.
    static inline Limits s_fParam[kStateCount] = {
        {{0.2f, 0.3f}, {1.7f, 2.5f}},
        {{0.12f, 0.13f}, {0.8f, 0.6f}}, // the speed's range runs downward
        {{0.5f, 0.6f}, {2.0f, 2.5f}},
    };
    static inline float s_fParamItpRatio = 0.1f;
    static inline float s_fDistToBulletToEscape = 10;
    static inline int32_t s_iEscapeItvlTimer = 30;
    static inline float s_fDistToTgtPosNext = 10;
    static inline float s_fDistToGroupPrev = 10;
    static inline float s_fBrakeToGroupPrev = 0.1f;
    /// The attack point's view depth, and how near the near plane an attack hits.
    static inline float s_fAttackZ = 8;
    static inline float s_fAttackRegionSX = 100;
    static inline float s_fAttackRegionSY = 100;
    static inline float s_fAttackRegionEX = 1260;
    static inline float s_fAttackRegionEY = 668;
    /// The view depth of screen-point aims and of the groups' paths.
    static inline float s_fPosTgtZ = 80;
    static inline float s_fPosTgtZDefault = 80;
    // Radians per frame of the groups' circling and attack paths.
    static inline float s_fDeltaX = 0.05f;
    static inline float s_fDeltaY = 0.04f;
    static inline float s_fDeltaAttackX = 0.05f;
    static inline float s_fDeltaAttackY = 0.04f;
    static inline bool s_bPtnChg = true;
    static inline CueId s_soundMoveGroup = 0x04232A04;
    static inline CueId s_soundMoveGroupSource = 0x04232A03;
    static inline CueId s_soundMoveUnitAttack = 0x04222902;
    // What flies made without horsefly options take.
    static inline AIMPOS_TYPE s_AimTypeUser = AIMPOS_NONE;
    static inline float s_fOptionParam = 0;
    static inline _sVector3d s_vecOptionParam;

    TEnemyHorsefly(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemyHorsefly() override;

    void calc();
    void draw();

    /// The attack region for the window's size.
    static void initStaticValue();

    const _sVector3d& getPos() const { return position_; }
    TEnemyHorseflyGroup* getGroupPtr() const { return group_; }
    void setGroupPtr(TEnemyHorseflyGroup* group) { group_ = group; }
    bool isEscape() const { return escaping_; }
    float getMaxSpd() const { return speedLimit_; }
    float getSteeringLimit() const { return steeringLimit_; }
    AIMPOS_TYPE getAimState() const { return aimState_; }
    AIMPOS_TYPE getAimType() const { return aimType_; }
    const _sVector3d& getAimPoint() const { return aimPoint_; }
    const _sVector3d& getTarget() const { return target_; }
    size_t getAimListSize() const { return aims_.size(); }
    void clearAims() { aims_.clear(); }
    bool hasAttackSound() const { return attackSound_ > kNoSound; }
    bool isDying() const { return dying_; }
    const _sMatrix34& getModelMatrix() const { return changer_->matrix; }

    /// New goals for the motion limits; with `now` the limits jump to them.
    void setParamByState(int32_t state, bool now);
    void initParam() { setParamByState(kStateNormal, true); }
    /// The limits close a share of the gap to their goals.
    void calcParam();

    bool isReadyToEscape(_sVector3d& dir);
    /// `dir` points from the fly to the shot's line.
    void beginEscape(const _sVector3d& dir);
    void endEscape();

    /// Starts the run into the screen.
    void setAttack();
    void beginSound();
    void endSound();

    /// Whether the fly is near enough to its target to take its next aim.
    bool isTargetNext() const;
    /// How the frame in which a fly of that aim type flies moves in a frame.
    void getOffsetSpd(AIMPOS_TYPE type, _sVector3d* out) const;
    /// What the fly aims at, and its motion toward it.
    void calcTarget();

    /// For the spider boss's command: steer for a point above another enemy.
    void aimAtEnemy(TaskHandle enemy, const _sVector3d& offset);

private:
    void init(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    void calcAlive();
    void calcDead();
    void setPose();

    // The aim step.
    void takeNextAim();
    void followFlyAway();
    void calcTargetByAimState();
    void calcTargetByAimType();
    bool aimAtTargetEnemy();
    void calcDrift();
    _sVector3d traceDrift(bool scaledByAge);
    void keepFormation();
    _sVector3d bounceOffScenery(const _sVector3d& from, _sVector3d to);
    void calcAttackRun();

    bool isAttacking() const { return modules.attack.isInAttack(); }
    _sVector3d screenPoint(float x, float y, float depth) const;
    static _sVector3d jitter();

    void parseOptionDataFunc(const HVZEnemyOptionData* options) override;
    void beginDeathFunc() override;
    void endAttackFunc() override { endSound(); }
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    struct Aim {
        AIMPOS_TYPE type;
        _sVector3d point;
    };

    std::unique_ptr<HVZModelPtnChg> changer_;
    _sSerial::_sSceneDatabase* database_ = nullptr;
    std::deque<Aim> aims_; ///< Entered at the front, taken from the back.
    _sVector3d target_, previousTarget_;
    _sVector3d position_, previousPosition_;
    _sVector3d velocity_, previousVelocity_;
    _sVector3d drift_, previousDrift_;
    _sVector3d steering_, previousSteering_;
    int32_t frames_ = 0; ///< Alive, then dying.
    float steeringLimit_ = 0;
    float speedLimit_ = 0;
    float steeringGoal_ = 0;
    float speedGoal_ = 0;
    bool escaping_ = false;
    bool dying_ = false;
    int32_t framesSinceEscape_ = 0;
    AIMPOS_TYPE aimState_ = AIMPOS_NONE;
    AIMPOS_TYPE aimType_ = AIMPOS_NONE;
    _sVector3d aimPoint_;
    _sVector3d attackStart_; ///< Screen x and y, and view depth.
    int32_t attackFrames_ = kAttackFrames;
    TEnemyHorseflyGroup* group_ = nullptr;
    float nextTargetDistance_ = 0;
    SoundHandle attackSound_ = kNoSound;
    float optionParam_ = 0;
    _sVector3d optionVector_;
    _sVector3d ally_, previousAlly_;
    _sVector3d flyAwayDirection_ = _sVector3d::unitPY;
    int32_t traceIndex_ = 0;
    TaskHandle targetEnemy_ = kNoTask;
    _sVector3d targetEnemyOffset_;
};

HVZEnemyBase* new_Horsefly(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Horsefly(const _sVector3d& position, const HVZEnemyOptionData* options);
