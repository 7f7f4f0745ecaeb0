#pragma once

#include "game/enemy/enemy.h"

#include <string>

/// The water strider: it skates in strokes round the ride, and the member of its group that is
/// nearest to the camera leaps at the screen, strikes and skates back.
class TEnemyGerris : public EnemyTask<TEnemyGerris> {
public:
    enum Mode : int32_t {
        kSkating = 1,
        kBackToSkating = 2,
        kAttacking = 4,         ///< Patterns 1 and 2.
        kAttackingStraight = 6, ///< Pattern 3.
        kDead = 8,
    };

    /// The first of each pair; the strider adds its variant, which picks the mirrored one.
    enum Sequence : int32_t {
        kWait = 0,
        kWait2 = 2,
        kRewait = 4,
        kJump1 = 6,
        kAttack1A = 8,
        kAttack1B = 10,
        kAttack1C = 12,
        kAttack2A = 14,
        kAttack2B = 16,
        kAttack2C = 18,
        kAttack3A = 20,
        kAttack3B = 22,
        kAttack3C = 24,
        kAttack4A = 26,
        kAttack4B = 28,
        kAttack4C = 30,
        kDamage1 = 32,
        kDamage2 = 34,
        kDamage3 = 36,
        kDamage4 = 38,
        kDead1 = 40,
        kDead2 = 42,
    };

    static constexpr int32_t kGroupKind = kEnemyGerris;

    // Tuning; a stage may change them before it makes striders.
    static inline int32_t type_attack = 2;
    static inline float fraud_recovery = 0.67f;
    static inline int32_t attack_hokan_pos_time = 24;
    static inline int32_t attack_hokan_ang_time = 16;
    static inline float attack_frame_1p = 27.0f;
    static inline float attack_frame_2p = 22.0f;
    static inline float hosei_frame_degree = 0.5f;
    static inline float hosei_frame_limit = 2.0f;
    static void resetStatics();

    TEnemyGerris(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemyGerris() override;

    void calc();
    void draw() { modules.draw(); }

    /// The heading from `position` to a target point, which `pattern` and `base` choose; the
    /// horizontal distance to it goes into `distance`.
    float get_angleY_with_distance(const _sVector3d& position, int32_t pattern, float& distance,
                                   int32_t base, float lateral) const;
    /// `value` slowed by the group's successes.
    float get_hosei(float value, float limit) const;
    float get_attack_speed() const;

    int32_t getMode() const { return mode_; }
    int32_t getAttackPhase() const { return phase_; }
    int32_t getMemberIndex() const { return member_; }
    int32_t getVariant() const { return variant_; }
    bool isAhead() const { return ahead_; }
    bool isLeaving() const { return leaving_; }
    float getHeading() const { return angles_.y; }
    const _sVector3d& getVelocity() const { return velocity_; }
    /// Whether the set-up has finished and the strider runs.
    bool isRunning() const { return running_; }

private:
    void init_2nd();
    void init();

    void beginDeathFunc() override;
    void decLifeFunc(float& damage) override;
    void beginDamageFunc() override;
    void beginAttackFunc() override;
    void endAttackFunc() override;
    void beginTerminateFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void ebProcessAIFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessTransformPreFunc() override;
    void ebProcessPostFunc() override;
    void ebAnimLoopFunc() override;

    void ebProcessStartFunc();
    void check_hakan_angle();
    bool check_frame_step_over(int32_t sequence, float frame) const;
    bool isSequence(int32_t sequence) const { return currentSequence_ == sequence + variant_; }
    int32_t own(int32_t sequence) const { return sequence + variant_; }
    void leaveGroup();
    void checkArea();
    bool isAheadArea() const;
    void relocateAhead();
    void attackFrame();
    void chase(bool blend);
    void strike();
    void stroke(int32_t sequence);
    void setDamping(float value) { damping_ = targetDamping_ = value; }
    void beginAttackPattern();

    _sMatrix34 placement_;
    HVZEnemyOptionData options_;
    std::string optionText_;
    bool running_ = false;

    int32_t groupKind_ = kGroupKind;
    int32_t member_ = -1;
    int32_t mode_ = kSkating;
    int32_t phase_ = 0;
    int32_t pattern2_ = 0;
    bool ahead_ = false;
    bool leaving_ = false;
    int32_t leaveTimer_ = 600;
    _sVector3d position_;
    _sVector3d angles_;
    float moveHeading_ = 0;
    float targetHeading_ = 0;
    _sVector3d velocity_;
    float damping_ = 1;
    float targetDamping_ = 1;
    float lateral_ = 0;
    float lateralDrift_ = 0;
    _sMatrix34 orientation_;
    int32_t previousSequence_ = -1;
    float previousFrame_ = -1;
    int32_t currentSequence_ = -1;
    float currentFrame_ = -1;
    int32_t positionBlend_ = 0;
    int32_t headingBlend_ = 0;
    int32_t recovery_ = 0;
    SoundHandle sound_ = kNoSound;
    float approachShift_ = 0;
    int32_t effectCountdown_ = 0;
    int32_t attackType_ = 2;
    int32_t variant_ = 0;
};

extern const EnemyData EnemyGerrisData;

HVZEnemyBase* new_EnemyGerris(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemyGerris(const _sVector3d& position, const HVZEnemyOptionData* options);
