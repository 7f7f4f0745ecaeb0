#pragma once

#include "game/enemy/enemy.h"

#include <string>

/// The water bug: it surfaces near the ride and leaps at the camera, lunges at it swimming, or
/// rises right in front of it; then it dives and surfaces somewhere else. Every attack of its group
/// that reaches the players slows the group's later ones.
class TEnemyLethocerus : public EnemyTask<TEnemyLethocerus> {
public:
    enum AIMode : int32_t {
        kLurk = 1,
        kPoised = 2,
        kRetreat = 3,
        kCloseLunge = 4,
        kLeap = 5,
        kSwimLunge = 7,
        kDead = 8,
    };

    enum ActionType : int32_t { kLeapType = 3, kSwimType = 4, kCloseType = 5 };

    enum Sequence : int32_t {
        kShow01,
        kShow02,
        kWait01,
        kWait02A,
        kWait02R,
        kWait02B,
        kSwim01,
        kReturn01,
        kReturn02,
        kAttack01A,
        kAttack01B,
        kAttack01C,
        kAttack01D,
        kAttack02A,
        kAttack02B,
        kAttack02C,
        kAttack02D,
        kAttack03A,
        kAttack03B,
        kAttack03C,
        kAttack09A,
        kAttack09B,
        kAttack09C,
        kDamage01,
        kDamage02,
        kDamage03,
        kDead01,
        kDead02,
        kDead03,
        kDead04,
        kDead05,
        kDead06,
    };

    static constexpr int32_t kGroupKind = kEnemyLethocerus;

    // Set by the stage's order before each bug is made; the bug takes them in its constructor.
    static inline _sVector3d vpos;
    static inline int32_t enecon_id = 0;
    static inline int32_t app_side_now = -1;
    static inline int32_t debug_flag = -1;
    static inline bool hit_count_reset = false;

    // Tuning.
    static inline float hosei_frame_limit = 2.0f;
    static inline float hosei_frame_degree = 0.5f;
    static inline float return_motion_speed = 2.0f;
    static inline float attack_motion_speed_C = 0.7f;
    static inline float attack_motion_speed_B = 0.7f;
    static inline float attack_time_bias_A = 1.5f;
    static void resetStatics();

    TEnemyLethocerus(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemyLethocerus() override;

    void calc();
    void draw() { modules.draw(); }

    /// Surfaces again. A negative `mode` is a reappearance.
    void reinit(int32_t type, int32_t mode);
    void set_effect_water(bool atPelvis);
    /// `value` times, or divided by, the slow-down of the group's successes.
    float get_hosei(float value, bool multiply, float limit) const;

    int32_t getAIMode() const { return mode_; }
    int32_t getStep() const { return step_; }
    int32_t getActionType() const { return actionType_; }
    int32_t getNextActionType() const { return nextActionType_; }
    int32_t getMemberIndex() const { return member_; }
    int32_t getLungeFrames() const { return lungeFrames_; }
    bool isRunning() const { return running_; }
    float getWaterHeight() const { return waterHeight_; }

private:
    void ready();
    void wait();
    void init();

    void beginDeathFunc() override;
    void decLifeFunc(float& damage) override;
    void beginDamageFunc() override;
    void beginTerminateFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void ebProcessAIFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessTransformPreFunc() override;
    void ebAnimLoopFunc() override;

    void ebProcessAIFunc02_FAR();
    void ebProcessAIFunc02_TEST();
    void set_attack_sequence_AIFunc02_FAR();
    void set_attack_sequence_AIFunc02_TEST();
    void strike(HVZEnemyAttackModule::ATTACK_TYPE type, float roll);
    void retreat();
    void leaveGroup();
    float successFactor() const;
    bool isOnScreen() const;
    /// Whether a close lunge would come up before the eyes, rather than under what the camera
    /// rides on.
    bool closeLungeInFront() const;
    bool starts(int32_t sequence) const;
    bool crosses(int32_t sequence, float frame) const;
    _sVector3d targetPoint() const;
    /// Where a swim lunge takes the bug: the target offset in the camera's frame, or, where the
    /// water lies far below the eye, in front of it level and farther out.
    _sVector3d swimLungePoint() const;
    /// Whether the camera is so high over the water where the bug is that the water before the
    /// eyes lies under what it rides on.
    bool isEyeHighOverWater() const;
    _sVector3d spawnPoint(int32_t type);

    _sMatrix34 placement_;
    HVZEnemyOptionData options_;
    std::string optionText_;
    bool running_ = false;

    int32_t groupKind_ = kGroupKind;
    int32_t member_ = -1;
    int32_t mode_ = kLurk;
    int32_t previousMode_ = kLurk;
    int32_t step_ = 0;
    int32_t previousStep_ = 0;
    int32_t actionType_ = kLeapType;
    int32_t nextActionType_ = kLeapType;
    bool freePlacement_ = false;
    int32_t sidePull_ = 0;
    int32_t offScreenFrames_ = 0;
    bool absolutePlacement_ = false;
    _sVector3d spawnReference_;
    _sVector3d position_;
    float heading_ = 0;
    int32_t previousSequence_ = -1;
    float previousFrame_ = -1;
    int32_t currentSequence_ = -1;
    float currentFrame_ = -1;
    float savedSpeed_ = 0;
    float swimSpeed_ = 0;
    _sVector3d velocity_;
    int32_t lungeFrames_ = 0;
    int32_t framesLeft_ = 0;
    bool sinking_ = false;
    float sinkStep_ = -0.0125f;
    float sinkOffset_ = -0.5f;
    bool endTimerOn_ = false;
    float endTimer_ = 0;
    float endTimerLimit_ = 0;
    float waterHeight_ = 0;
    _sVector3d targetOffset_;
    /// Where the point that a leap or a swim lunge aims at stood in the frame before.
    _sVector3d lungeTarget_;
    int32_t rippleFrames_ = 0;
    _sMatrix34 localRotation_;
};

extern const EnemyData EnemyLethocerusData;

HVZEnemyBase* new_EnemyLethocerus(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemyLethocerus(const _sVector3d& position, const HVZEnemyOptionData* options);
