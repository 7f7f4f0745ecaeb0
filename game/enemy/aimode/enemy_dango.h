#pragma once

#include "game/enemy/aimode/ai_mode_enemy.h"
#include "game/object/physics/line_tree.h"
#include "game/object/physics/msd.h"

/// A rolling bug: it crawls on a springy spine, rolls itself up into a ball, jumps at the screen,
/// sticks there to hurt the players, is flung back and tries again. Variety 2 is the big white
/// one; variety 4 comes from arrangement points.
class TEnemyDango : public AiModeEnemy<TEnemyDango, HVZEnemyCollisionModelModule> {
public:
    enum AIMODE : int32_t {
        AIMODE_NONE = 0,
        AIMODE_NORMAL = 1,
        AIMODE_ENTRY = 2,
        AIMODE_GATHER = 4,
        AIMODE_PROVOKE = 5,
        AIMODE_TOATTACK = 6,
        AIMODE_ATTACK = 7,
        AIMODE_DAMAGE =
            9, ///< Never entered; a knock-back of a rolled bug marks it as the previous.
        AIMODE_DEATH = 11,
    };

    enum Sequence : int32_t { Sequence_MOVE, Sequence_GURURU, Sequence_MANMARU, Sequence_HIRAKU };

    using Options = AiModeOptions<TEnemyDango>;
    using SOptionData = Options::SOptionData;
    using SOptionDataNone = Options::SOptionDataNone;
    using SOptionDataPos = Options::SOptionDataPos;

    static constexpr int32_t kModeFirst = AIMODE_NORMAL;
    static constexpr int32_t kModeDeath = AIMODE_DEATH;
    static constexpr int32_t kAttackNumMax = 6;
    static bool isAttackMode(int32_t mode) {
        return mode == AIMODE_TOATTACK || mode == AIMODE_ATTACK;
    }

    static constexpr int32_t kVarietyWhite = 2;
    static constexpr int32_t kVarietyPoint = 4;
    static constexpr const char* kSpineJoint = "i_spine_7_mass_02";
    static constexpr const char* kPelvisJoint = "i_pelvis_mass_01";
    static constexpr const char* kAntennaJoint = "j_dango_mass_04";
    static constexpr float kOpenRadius = 2;

    /// The files of a variety.
    struct Look {
        const char* model;
        const char* antenna;
        const char* parts;
    };
    static const Look& lookOf(int32_t variety);

    static inline _sVector3d s_vCreateOffset;

    // Start-up values.
    static inline float s_fScaleWhite = 1.8f;
    static inline float s_fMarumariR = 11;
    static inline float s_fCollisionSqueezeR = 13;
    static inline float s_fDefAeY = -98;
    static inline float s_fAttackAeY = -160;
    static inline float s_fAttackAeYC = -200;
    static inline float s_fUkNormal = 0.7f;
    static inline float s_fE_Normal = 0.05f;
    static inline float s_fE_Manmaru = 0.4f;
    static inline float s_fUkManmaru = 0;
    static inline float s_fWritheSwing = 0.002f;
    static inline float s_fWritheTime = 0.2f;
    static inline float s_fHightStick = 3;
    static inline float s_fGatherVelocity = 50;
    static inline float s_fGatherVelocityE = 60;
    static inline float s_fGatherLookAtV = 0.05f;
    static inline float s_fGatherLookAtTrg = 0.12f;
    static inline float s_fGatherLength_A = 50;
    static inline float s_fGatherLength_B = 50;
    static inline float s_fGatherLength_E = 100;
    static inline float s_fGatherLengthMarumariForced = 80;
    static inline float s_fGatherLengthMarumariForcedE = 30;
    static inline float s_fGatherTime = 30;
    static inline float s_fManmaruLevel = 100;
    static inline float s_fAttackWaitTime = 0.4f;
    static inline float s_fAttackOffsetDepth = -80;
    static inline float s_fAttackOffsetDepthE = -30;
    static inline float s_fAttackOffsetYtop = 10;
    static inline float s_fAttackHitDepth = -25;
    static inline float s_fAttackWindLength = -100;
    static inline float s_fAttackWindPow = 20;
    static inline float s_fAttackWindPow_C = 20;
    static inline float s_fAttackWindMaxV_A = 60;
    static inline float s_fAttackWindMaxV_B = 40;
    static inline float s_fAttackWindMaxV_C = 70;
    static inline float s_fAttackWindMaxV_E = 70;
    static inline float s_fAttackSoundDist = 100;
    static inline float s_fScreenCenter = 15;
    static inline float s_fDamageVeloPowNormal = 90;
    static inline float s_fDamageVeloPowManmaru = 200;
    static inline float s_fDamageVeloPowY = 30;
    static inline float s_fApperRandomMax = 100;
    static inline float s_fAliveTime = 30;
    static inline bool s_bFlagDeathOso = true;

    TEnemyDango(const char* model, const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                const char* spineJoint);
    ~TEnemyDango() override;

    void calc();
    void draw() { modules.draw(); }

    /// Rolls up (true) or opens (false); answers whether the bug has that form yet.
    bool gimicMarumari(bool roll);
    void gimicMoveWrithe();
    void funcGimicAntenna();
    /// Whether it is a closed ball.
    bool isRolled() const;
    bool isWhite() const { return variety == kVarietyWhite; }
    /// Every body of the bug leaves the body registry; the body, and the spine if asked, come back.
    void reregister(bool withSpine);

    HvzObjModuleMSD spine;
    HvzObjModuleLineTree spineTree;
    _sMatrix34 target; ///< Camera-relative.
    TaskHandle loopSound = kNoTask;
    TaskHandle bumpSound = kNoTask;
    int32_t framesWithoutContact = 0;
    int32_t framesKnockedOut = 0;
    int32_t framesAside = 0;
    float writhePhase = 0;
    float rolledRadius = 11;
    int32_t effectCooldown = 0; ///< Frames.
    _sMatrix34 antenna1;
    _sMatrix34 antenna2;

private:
    friend AiModeEnemy;

    void ebProcessAIFunc() override;
    void ebProcessPostFunc() override;
    void beginDamageFunc() override;
    void beginDeathFunc() override { requestMode(AIMODE_DEATH); }
    void beginTerminateFunc() override { beginDeathFunc(); }
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    void resetForMode();
    void initDecoration();

    // Entering, gathering and the two gimmicks; enemy_dango_modes.cpp.
    void procAiMode();
    void procAiModeEntry();
    void procAiModeGather();
    bool rollUp();
    bool open();
    void crawl();
    /// Whether the bug was hit hard by a rolled one this frame.
    bool bumpedByBall() const;
    bool isFreeSlot() const { return isAttackSlotOpen(); }
    void takeSlot() { takeAttackSlot(s_fAttackWaitTime); }
    void faceCamera();
    void stopLoopSound();
    /// Keeps a sound of `cue` playing for `life` seconds, started anew when it has ended.
    void keepLoopSound(CueId cue, float life, bool renew);
    _sVector3d targetPoint() const;

    // The attack, damage and death; enemy_dango_attack.cpp.
    void procAiModeTOAttack();
    /// Sets off at the point before the eyes, where it rolls at the screen from.
    void jumpAtTheScreen();
    void procAiModeAttack();
    void procAiModeDeath();
    void bumpEffects(float distance);
    float windPush(float depth) const;
    float stallPush() const;
    float speedCap() const;
    void noDamageWindows(float depth);
    void scatterPieces();
    /// 100 or `push` to the side of the screen away from the last hit.
    float awayFromHit(float push) const;
};

HVZEnemyBase* new_Dango(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Dango(const _sVector3d& position, const HVZEnemyOptionData* options);

extern const EnemyData EnemyDangoData;
