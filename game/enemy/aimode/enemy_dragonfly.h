#pragma once

#include "game/enemy/aimode/ai_mode_enemy.h"
#include "game/enemy/aimode/ai_mode_options.h"

/// A dragonfly: it flies in before the camera, hovers, darts at the players to bite once and flies
/// off over their heads. Variety 0 comes from ahead of the camera, variety 1 hovers at an
/// arrangement point.
class TEnemyDragonfly : public AiModeEnemy<TEnemyDragonfly> {
public:
    enum AIMODE : int32_t {
        AIMODE_NONE = 0,
        AIMODE_FRAMEIN = 1,
        AIMODE_WAIT = 2, ///< WaitCamera in variety 1.
        AIMODE_DAMAGE = 3,
        AIMODE_TOATTACK = 6,
        AIMODE_ATTACK = 7,
        AIMODE_ESCAPE = 8,
        AIMODE_DEATH = 9,
    };

    enum Sequence : int32_t {
        Sequence_DAM01,
        Sequence_DEAD01,
        Sequence_DEAD02,
        Sequence_FLY01,
        Sequence_FLY02,
        Sequence_FLY03,
        Sequence_FLY04,
        Sequence_ATTACK01,
        Sequence_ATTACK02,
        Sequence_ATTACK03,
        Sequence_ATTACK04,
        Sequence_ATTACK05,
        Sequence_ATTACK05_R,
    };

    using Options = AiModeOptions<TEnemyDragonfly>;
    using SOptionData = Options::SOptionData;
    using SOptionDataNone = Options::SOptionDataNone;
    using SOptionDataPos = Options::SOptionDataPos;

    static constexpr int32_t kModeFirst = AIMODE_FRAMEIN;
    static constexpr int32_t kModeDeath = AIMODE_DEATH;
    static constexpr int32_t kAttackNumMax = 3;
    static bool isAttackMode(int32_t mode) {
        return mode == AIMODE_TOATTACK || mode == AIMODE_ATTACK;
    }

    static constexpr const char* kModel = "ny_snakefeeder.zfo";

    // Start-up values.
    static inline _sVector3d s_vCreateCameraOffsetPos{40, 30, 5};
    static inline float s_fLengthHoverHight = 5;
    static inline float s_fCollisionSqueezeR = 12;
    static inline float s_fDefAeY = -49;
    static inline float s_fFrameInDepth = -200;
    static inline float s_fWaitTimeHover = 0.8f;
    static inline float s_fWaitV = 50;
    static inline float s_fWaitR = 40;
    static inline float s_fAttackWaitTime = 0.03f;
    static inline float s_fAttackNeerLength = 20;
    static inline float s_fAttackNeerSpeed = 60;
    static inline float s_fAttackMidLength = 30;
    static inline float s_fAttackMidSpeed = 5;
    static inline float s_fAttackFarLength = 100;
    static inline float s_fAttackFarSpeed = 30;
    static inline float s_fAttackStartSpeed = 100;
    static inline float s_fAttackHitDepth = -15;
    static inline float s_fScreenRecoverSpeed = 30;
    static inline float s_fDamageVeloPow = 120;
    static inline float s_fDamageTime = 0.005f;
    static inline float s_fDeathVeloPow = 100;

    TEnemyDragonfly(const char* model, const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                    float radius);

    void calc();
    void draw() { modules.draw(); }

    /// The mode's target: camera-relative but in WaitCamera, where it is in the world.
    _sMatrix34 placement;
    bool climbing = false; ///< Not sinking; picks the flight animations.
    int32_t waitState = 0; ///< -1 on entering Wait, 0 after hovering, 1 after moving.
    _sVector3d ridePositionBefore;
    int32_t framesWithoutLand = 0;

private:
    friend AiModeEnemy;

    void ebProcessPrevFunc() override;
    void ebProcessAIFunc() override { runModeMachine(); }
    void ebProcessPostFunc() override;
    void beginDamageFunc() override { requestMode(AIMODE_DAMAGE); }
    void beginDeathFunc() override { requestMode(AIMODE_DEATH); }
    void beginTerminateFunc() override { setTerminate(true); }
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    void resetForMode() {}
    void procGimick(const _sVector3d& stepMovement);

    // The modes; enemy_dragonfly_modes.cpp.
    void procAiMode();
    void procAiModeFrameIn();
    void procAiModeWait();
    void procAiModeWaitCamera();
    /// Hovers with the camera (or at a point of the world) for a while, then flies back to the
    /// hover point.
    void hoverOrReturn(bool inWorld);
    /// Wait's last step, which WaitCamera reaches after its own delay.
    void tryAttackStart();
    void procAiModeDamage();
    void procAiModeTOAttack();
    void procAiActScreenRecover(float speed);
    void procAiModeAttack();
    void procAiModeEscape();
    void procAiModeDeath();

    int32_t flightSequence() const { return climbing ? Sequence_FLY01 : Sequence_FLY02; }
    /// Velocity along `direction`, plus half the ride's.
    void flyAlong(const _sVector3d& direction, float speed);
    _sVector3d awayFromCamera() const;
};

HVZEnemyBase* new_Dragonfly(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Dragonfly(const _sVector3d& position, const HVZEnemyOptionData* options);

extern const EnemyData EnemyDragonflyData;
