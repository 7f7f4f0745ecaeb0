#pragma once

#include "engine/math/random.h"
#include "game/enemy/enemy.h"
#include "game/enemy/sight.h"

#include <algorithm>
#include <deque>

/// What a walking spider's kind takes from its type: the files, the tables and the names.
struct SpiderTypeData {
    EnemyKind kind;
    const char* model;
    std::span<const SSequence> sequences;
    std::span<const SAnimationTable> animations;
    std::span<const HVZEnemyCollisionModelModule::SDataTable> collisions;
    const char* const* sequenceNames;
    const char* const* actionNames;

    EnemyData enemyData() const {
        return {kind, model, sequences, animations, collisions, sequenceNames};
    }
};

/// The cues of a spider kind for the events of its life; `kNoCue` where it has none.
struct SpiderCues {
    CueId appear, attackStart, attackHit, hitLight, hitHeavy, death;

    /// A medium hit sounds as a heavy one.
    CueId of(HVZEnemySoundModule::ITEM_SE item) const;
};

/// The body that every walking spider shares. The walk animations move it (root motion), the
/// surface under its legs tilts it, and much of its attack, its damage and its death is written
/// into the option records of its sequence tables. The variants map actions to their own
/// sequences and chain the steps of an attack.
///
/// A spider is set up over its first frames unless `s_bInitAtOnce` is set: until then it is
/// neither drawn nor does it act.
class TEnemySpiderBase : public EnemyTask<TEnemySpiderBase> {
public:
    enum TYPE : int32_t {
        TYPE_COMMON = 0,
        TYPE_WATER_A = 1,
        TYPE_WATER_B = 2,
        TYPE_360 = 3,
        TYPE_360P = 4,
        TYPE_CAVE = 5,
        TYPE_STAGE5 = 6,
        TYPE_COUNT
    };

    /// What the spider asks its scene object for; each variant maps them to its own sequences.
    enum Action : int32_t {
        ACT_NOTHING = 0,
        ACT_BASE = 1,
        ACT_NORMAL_WALK_FORWARD = 2,
        ACT_NORMAL_WALK_BACKWARD = 3,
        ACT_NORMAL_TURN_RIGHT = 4,
        ACT_NORMAL_TURN_LEFT = 5,
        ACT_NORMAL_RUN = 6,
        ACT_NORMAL_MAX = 7,
        ACT_ATTACK01 = 8,
        ACT_JUMP = 9,
        ACT_DAMAGE01 = 10,
        ACT_DAMAGE_POSE = 11,
        ACT_DAMAGE_JC01 = 12,
        ACT_DAMAGE_SC01 = 13,
        ACT_DAMAGE_MS02 = 20,
        ACT_DAMAGE_MAX = 21,
        ACT_DEATH = 22,
    };

    enum AIMode : int32_t {
        AI_NONE,
        AI_TO_WAIT,
        AI_MOVE_TO_TARGET,
        AI_TO_ATTACK,
        AI_ATTACK_WAIT,
        AI_ATTACK,
        AI_DEATH,
        AI_WALKAWAY,
        AI_APPEAR,
        AI_APPEARATTACK,
        AI_WAIT,
        AI_MISSILE_WAIT,
        AI_MISSILE,
    };

    /// The kinds of the option records of the sequence tables.
    enum OptionKind : int32_t {
        OPT_NONE = 0,
        OPT_ATTACK_JUMP = 1,
        OPT_HOLD_TO_CAMERA = 2,
        OPT_RIDE_VEHICLE = 3,
        OPT_FALL_OFF_VEHICLE = 4,
        OPT_RELEASE = 5,
        OPT_WALK_PUSH = 6,
        OPT_RUN_MARK = 7,
        OPT_JUMP_IMPULSE = 8,
        OPT_DAMAGE_MARK = 9,
        OPT_WAIT_FOR_LANDING = 10,
        OPT_COAST = 11,
        OPT_HIT_SLIDE = 12,
        OPT_DEATH_TUMBLE = 13,
        OPT_HIT_PLAYER_NOW = 14,
        OPT_HIT_PLAYER_AT = 15,
        OPT_FACE_PLAYER = 16,
        OPT_FACE_CAMERA = 17,
        OPT_SNAP_TO_CAMERA = 18,
        OPT_FORCE_LANDING = 19,
        OPT_SIDE_DAMPING = 20,
        OPT_SOUND = 21,
        OPT_MUSIC = 22,
        OPT_HOLD_UNTIL_SEEN = 23,
        OPT_WALK_SWAY = 24,
        OPT_WALK_LEFT_RIGHT = 25,
        OPT_END = 26,
        OPT_SET_LIFE = 27,
    };

    /// A stage's order to a spider of the 360 family.
    struct SCommand {
        enum Type : int32_t { kGoTo = 1, kAttack = 2, kWait = 3 };
        int32_t type = 0;
        _sVector3d position;
    };

    // Stage-script settings.
    static inline bool s_bInitAtOnce = false;
    static inline bool s_bAttackCenter = false;
    static inline float s_fDispScale = 1.0f;
    static inline int32_t s_CollisionSideMode = 0;

    // The screen rectangle that attack jumps aim into, in pixels; see `initStaticValue`.
    static inline float s_fAttackPosSX = 100, s_fAttackPosSY = 100;
    static inline float s_fAttackPosEX = 1260, s_fAttackPosEY = 668;

    static inline int32_t s_iAttackFrameNumber = 45; ///< Frames of the flight of an attack jump.
    static inline float s_fAttackDstDistance = 33.0f;
    static inline float s_fAttackBezier0Y = 0, s_fAttackBezier1Y = 0;
    static inline float s_fToAttackDistBase = 80.0f;    ///< In front of or behind the camera.
    static inline float s_fToAttackDistBaseLR = 120.0f; ///< Beside it.
    static inline float s_fToAttackRotBase = 0.9424778f;
    static inline float s_fAttackDistance = 40.0f;
    static inline float s_fRatioFrontAttackInSide = 0.3f;
    static inline float s_fNextDamageStartFrameThreshold = 8.0f;
    static inline float s_fDamageSeqChangeRatio = 0.7f;
    /// 1 and 2 keep attack starts (2 also early catches) from damage, 3 all of an attack, 4 all.
    static inline int32_t s_iDamageSeqChangeMode = 2;
    static inline float s_fDeathSpdLength = 2.0f, s_fDeathSpdY = 4.0f;
    static inline float s_fDeathGravTimes = 4.0f;
    static inline float s_fDeathRotSpdMin = 0.08726646f, s_fDeathRotSpdMax = 0.2617994f;
    static inline float s_fHitSlideRatioNear = 50.0f, s_fHitSlideRatioFar = 100.0f;
    static inline float s_fSideMoveRatio = 0.5f;
    static inline float s_fJumpSpeed = 0, s_fJumpSpeedTimes = 3.0f;
    static inline int32_t s_iIKColiCheckNum = 4;

    TEnemySpiderBase(TYPE type, const _sMatrix34& placement, const HVZEnemyOptionData* options);
    ~TEnemySpiderBase() override;

    /// The attack rectangle from the window's size; once, at start-up.
    static void initStaticValue();

    void calc();
    void draw();

    TYPE getType() const { return type_; }
    const SpiderTypeData& getTypeData() const;
    /// Whether the model is set up, and the spider acts.
    bool isInitialized() const { return initialized_; }
    AIMode getAIMode() const { return aiMode_; }
    int32_t getFramesInMode() const { return framesInMode_; }
    int32_t getAttackPosIndex() const { return attackPosIndex_; }
    bool isAttackPosLocked() const { return attackPosLocked_; }
    int32_t getPoseSequence() const { return poseSequence_; }
    float getMotionSpeed() const { return motionSpeed_; }
    /// The pixel point that the last attack jump aimed at, with its depth.
    const _sVector3d& getAttackScreenTarget() const { return attackScreenTarget_; }
    const std::deque<SCommand>& getCommands() const { return commands_; }
    const HVZSightTimeModule& getSight() const { return sight_; }

    // For the stage's commands.
    void setWalkAway(bool on) { walkAway_ = on; }
    /// Ends the spider once none of it is in the picture, at once if none is now. Its legs reach
    /// far beyond its middle: with its middle past the edge of the picture it may still be seen.
    void leaveOutOfView();
    void setDeathHeight(float upper, float lower);
    void queueCommand(const SCommand& command) { commands_.push_back(command); }
    void setMissileWait(int32_t slot);
    /// Curls up and flies at the screen; it can be shot down on the way.
    void setAIModeMissile();
    bool controlsCameraPriority() const { return controlsCamera_; }
    void setCameraControl(bool on) { controlsCamera_ = on; }
    /// Only while the spider controls its camera priority itself.
    void setCameraPriority(int32_t priority);

    /// Moves toward a world position by turning and by the forward command; true on arrival.
    bool AImoveToWorldPos(const _sVector3d& target, bool alongBaseDirection);
    void lockAttackPos();
    void unlockAttackPos();
    void endAttack();

protected:
    /// The end of every variant's constructor: sets the spider up at once, or over the next
    /// frames. `variantLifeFrames` (0: none) is the variant's own time to live, which a spider
    /// that is set up at once keeps.
    void start(int32_t variantLifeFrames = 0);
    void changeAIMode(AIMode mode);
    /// Eases the motion speed toward x / 26 plus the ride's speed, so that spiders keep up.
    void easeMotionSpeed(float x);
    bool isOnScreen() const;
    /// Whether scenery hides the spider from the camera.
    bool isViewBlocked() const;
    /// The default camera priority of the type.
    int32_t defaultCameraPriority() const;
    /// The distance of an attack jump's end in front of the camera.
    float attackDstDistance() const;
    void beginAttackNow();
    /// The modes that every machine shares: "ATTACK", "DEATH", "APPEAR" and "APPEARATTACK".
    /// Others it leaves alone.
    void runSharedAIMode();
    /// The modes "ATTACK" and "DEATH".
    void runAttackOrDeath();
    /// The modes "APPEAR" and "APPEARATTACK", which last while a sequence of `category` plays;
    /// an appearing attack is seen first.
    void runAppearing(int32_t category);
    bool isCommonSpider() const { return type_ == TYPE_COMMON; }
    bool is360Family() const { return type_ >= TYPE_360; }
    float rideSpeed() const;
    /// One frame of the missile's flight.
    void calcMissile();
    void turnToward(const _sVector3d& target, int32_t limit);
    /// The most that the move step turns the spider in this frame, in 65536ths of a turn.
    int32_t turnLimit() const;
    /// Whether `target` lies inside the bend that the spider walks at `pace` a frame with its turn
    /// at the most: walking on, it would go round the point, and past it, however it turned.
    bool bendsRound(const _sVector3d& target, float pace) const;
    float animationProgress() const;
    /// The base death with the given push; the variants use their own.
    void beginDeathWith(float pushLength, float pushUp);

    // The hooks of `HVZEnemyBase`.
    void ebProcessPrevFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessActionFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessMotionFunc() override;
    void ebProcessMotion_postUpdateLocalMatrixFunc() override;
    void ebAnimLoopFunc() override { esbAnimLoopFunc(); }
    void ebProcessAnimOptionDataFunc(const SAnimOptionData* option) override;
    void beginDamageFunc() override;
    void beginDeathFunc() override;
    void beginToAttackFunc() override;
    void endToAttackFunc() override;
    void beginAttackFunc() override;
    void endAttackFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    // What the variants add.
    virtual void ebProcessTranslationPostFunc() {}
    virtual void drawFunc() {}
    virtual void attachModelFunc() {}
    /// The sequence that an action maps to; -1 when no new action was taken this frame.
    virtual int32_t Act2Seq(int32_t action) = 0;
    virtual void esbProcessSequenceFunc(int32_t sequence) = 0;
    virtual void esbAnimLoopFunc() = 0;
    virtual void esbProcessMotionFunc() {}

    /// Where a variant's actions of movement, damage and death lead, in its own sequences.
    struct ActionTable {
        int32_t walkBackward;
        int32_t turnRight;
        int32_t turnLeft;
        int32_t run; ///< Also for "JUMP".
        int32_t damagePoseFirst, damagePoseLast;
        int32_t damageJc, damageJcCount; ///< One of so many from `damageJc`.
        int32_t death, deathCount;
    };

    /// The table of a kind whose `Seq` names its walking, damage and death sequences as the
    /// walking kinds do, with a single "DAMAGE_JC01".
    template <class Seq>
    static constexpr ActionTable walkingActions() {
        return {
            .walkBackward = Seq::kWalkBackward,
            .turnRight = Seq::kTurnRight,
            .turnLeft = Seq::kTurnLeft,
            .run = Seq::kRun,
            .damagePoseFirst = Seq::kDamagePoseFirst,
            .damagePoseLast = Seq::kDamagePoseLast,
            .damageJc = Seq::kDamageJc01,
            .damageJcCount = 1,
            .death = Seq::kDeath,
            .deathCount = Seq::kDeathCount,
        };
    }

    /// The sequence of an action that the table covers, else `HVZEnemySOModule::kNone`.
    int32_t sequenceOfAction(const ActionTable& table, int32_t action);

    /// Where the steps of a jumping attack begin in a variant's sequences, side 0 first.
    struct AttackSteps {
        int32_t sideStep; ///< Stepping over to the side.
        int32_t catchFirst, hit, release;
        bool pairsSides; ///< An odd side catches, hits and releases as the even one before it.
    };
    /// Enqueues the catch, the hit and the release from `side`.
    void enqueueAttack(const AttackSteps& steps, int32_t side);
    /// After the start of an attack from `side`, a third each: it steps over and attacks, attacks
    /// at once, or steps over to the other side of its pair and attacks from there.
    void enqueueAttackFrom(const AttackSteps& steps, int32_t side);
    /// After an appearing attack: the attack from side 0 or side 2, as likely.
    void enqueueAppearAttack(const AttackSteps& steps);
    /// Whether the spider is seen from the camera within 45 degrees of the ride's heading.
    bool isAlongBaseDirection() const;
    /// Whether the camera sees the spider on its own left, so to speak: the spider lies on the
    /// camera's side of its right.
    bool isSeenFromLeft() const;
    /// Water spider B's step of its walk; the option records of its walk ask for it.
    virtual void processWalkTranslation() {}
    /// The uniform choice of `repeat rule` for damage poses in [first, last].
    int32_t damagePoseOf(int32_t first, int32_t last);
    /// A random integer in [0, count - 1].
    static int32_t randomBelow(int32_t count);

    const TYPE type_;
    bool drawnByBase_ = true;
    bool initAtOnce_ = false;
    bool initialized_ = false;
    _sVector3d translationGain_{0, 0, 1};
    _sVector3d translationCommand_; ///< z: the forward speed command.
    _sVector3d rotationCommand_;    ///< y: the turn speed command.
    _sVector3d jumpSideImpulse_;
    int32_t poseSequence_ = 0;
    _sVector3d attackJumpStart_;
    float motionSpeed_ = 1.0f;
    float swayFactor_ = 1.0f;
    int32_t baseTurnLimit_ = 512;
    _sVector3d hitSlide_;
    _sVector3d tumbleVelocity_;
    _sVector3d tumbleAxis_;
    _sVector3d tumbleAngles_;
    float tumbleSpeed_ = 0;
    _sVector3d attackStartOffset_; ///< From the camera.
    _sVector3d attackScreenTarget_;
    _sVector3d attackEndOffset_;
    _sVector3d rideOffset_;
    int32_t landingWait_ = 0;
    bool attackPosLocked_ = false;
    int32_t attackPosIndex_ = kNoAttackPosition;
    _sVector3d attackOffset_; ///< The to-attack target, from the camera.
    float toAttackDistance_ = 0;
    float toAttackAngle_ = 0;
    int32_t framesInMode_ = 0;
    int32_t aiFrames_ = 0;
    AIMode aiMode_ = AI_NONE;
    float moveSpeedFactor_ = 1.0f;
    bool walkAway_ = false;
    bool leavesOutOfView_ = false;
    std::deque<SCommand> commands_;
    bool commandArrived_ = false;
    _sVector3d commandTarget_;
    _sMatrix34 placement_;
    bool hasOptions_ = false;
    HVZEnemyOptionData options_;
    std::string optionText_; ///< The options' text, kept by value.
    bool seen_ = false;
    bool released_ = false;
    float savedFrameSpeed_ = 0;
    int32_t framesSeen_ = 0;
    bool upCaptured_ = false;
    _sVector3d capturedUp_;
    bool deathHeightOn_ = false;
    float deathHeightUpper_ = 100000.0f;
    float deathHeightLower_ = -100000.0f;
    bool missileWait_ = false;
    bool missile_ = false;
    int32_t missileWaitSlot_ = 0;
    int32_t missileTimer_ = 0;
    _sVector3d missileStart_;
    _sVector3d missileTarget_;
    HVZSightTimeModule sight_;
    bool controlsCamera_ = true;

private:
    /// The model and module set-up, spread over frames unless it runs at once; true when done.
    bool initPhase2();
    void initPhase2Step();
    void placeOnGround();
    void alignToSurface();
    void runBaseAIMode();
    void runToWait(bool mayAttack);
    void runToAttack();
    void hitPlayer();
    void attackJump(const SAnimOptionData& option);
    void waitForLanding(const SAnimOptionData& option);
    void deathTumble();
    void faceCamera(const SAnimOptionData& option);
    void holdUntilSeen(const SAnimOptionData& option);
    _sVector3d attackJumpEnd() const;
    void rotateTowardCamera(const _sMatrix34& world, float gain);

    int32_t variantLifeFrames_ = 0;
    bool polling_ = false;
};

/// The types' files and tables, by `TEnemySpiderBase::TYPE`.
extern const std::array<SpiderTypeData, TEnemySpiderBase::TYPE_COUNT> SpiderData;
extern const char* const Action_Spider_NameTbl[];
extern const char* const strAIModeName[];

/// The stage-script settings back to their defaults, before every stage.
void EnemySpider_resetStaticParam();
