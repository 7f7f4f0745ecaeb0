#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/enemy/aimode/ai_mode_enemy.h"

#include <array>

namespace _sSerial {
class _sSceneDatabase;
}

/// One of a swarm of small fish in the water before the players. It waits under the surface,
/// leaps from side to side in a pattern that its variety chooses, then leaps at the screen and
/// bites, and drops back into the water. It draws one of its own model instances, by its mode.
class TEnemyFishMicro : public AiModeEnemy<TEnemyFishMicro> {
public:
    enum AIMODE : int32_t {
        AIMODE_NONE = 0,
        AIMODE_NORMAL = 1,
        AIMODE_WAIT = 2,
        AIMODE_GATHER = 3,
        AIMODE_PROVOKE = 4,
        AIMODE_TOATTACK = 5,
        AIMODE_NOATTACK = 6,
        AIMODE_ATTACK = 7,
        AIMODE_DAMAGE = 8,
        AIMODE_ESCAPE = 9,
        AIMODE_DEATH = 10,
    };

    /// The model instances; each shows the fish in one state.
    enum ModelSlot : int32_t {
        kSlotNormal = 0,
        kSlotOpen = 3,
        kSlotClosed = 4,
        kSlotDamage = 5,
        kSlotCount = 6,
    };

    using Options = AiModeOptions<TEnemyFishMicro>;
    using SOptionData = Options::SOptionData;
    using SOptionDataNone = Options::SOptionDataNone;
    using SOptionDataPos = Options::SOptionDataPos;

    static constexpr int32_t kModeFirst = AIMODE_NORMAL;
    static constexpr int32_t kModeDeath = AIMODE_DEATH;
    static constexpr int32_t kAttackNumMax = 16;
    static bool isAttackMode(int32_t mode) {
        return mode == AIMODE_TOATTACK || mode == AIMODE_ATTACK;
    }

    static constexpr const char* kModelA = "ny_enemy_fish_micro_a.zfo";
    static constexpr const char* kModelB = "ny_enemy_fish_micro_b.zfo";
    /// What the name of each slot's skeleton contains; empty for the slots that stay unloaded.
    static constexpr std::array<const char*, kSlotCount> kSlotSkeletons = {
        "lo_normal", nullptr, nullptr, "hi_open", "hi_close", "lo_damage"};

    // Start-up values; the set-up writes `s_iPrvokeNum` and `s_fApperDepth`.
    static inline float s_fAliveTime = 10;
    static inline float s_fModelScaleRandom = 0.1f;
    static inline _sVector3d s_vModelScaleRandom{0.1f, 0.1f, 0.1f};
    static inline float s_fGimickSwimFrq = 10;
    static inline float s_fGimickSwimAmp = 1.5f;
    static inline float s_fDamageVeloPow = 100;
    static inline float s_fAttackHitDepth = -10;
    static inline float s_fAttackOffsetYtop = 5;
    static inline float s_fAttackDepth = 30;
    static inline float s_fAttackAeY = -49;
    static inline int32_t s_iPrvokeNum = 3;
    static inline float s_fPrvokeWideBand = 0.5f;
    static inline float s_fPrvokeHight = 25;
    static inline float s_fPrvokeRandom = 1;
    static inline float s_fApperDepth = -60;
    static inline float s_fCollisionSqueezeR = 1.5f;
    static inline float s_fCollisionR = 3.5f;
    static inline float s_fUperUnderWater = 5;
    static inline float s_fF = 60;
    static inline float s_fCw = 0.9f;
    static inline float s_fDefAeY = -49;
    static inline int32_t s_iEffectNum = 5;

    // Shared state.
    static inline _sVector3d s_vCreateCameraOffsetPos{0, 0, -80};
    static inline float s_fWaitTime = 0;
    static inline int32_t s_iCountWaterIn = 0;
    static inline int32_t s_iCountWaterOut = 0;

    TEnemyFishMicro(const char* modelFile, const _sMatrix34& matrix,
                    const HVZEnemyOptionData* options, float radius);
    ~TEnemyFishMicro() override;

    void calc();
    void draw();

    /// The first skeleton of the database whose name contains `text` (up to its end of line), or
    /// -1; also -1 without a database.
    static int32_t getSkeletonNo(const _sSerial::_sSceneDatabase* database, const char* text);

    /// The matrix that the fish is drawn with: the body's, enlarged by its own scale.
    _sMatrix34 drawnMatrix() const;
    const _sStandardModel& currentModel() const { return models_[modelSlot]; }
    bool hasModel(int32_t slot) const { return loaded_[slot]; }

    int32_t modelSlot = kSlotNormal;
    /// The anchor: camera-relative, but a world matrix for a variety-6 fish made at an arrangement
    /// point and in ProvokeG.
    _sMatrix34 placement;
    float waitTime = 0;
    int32_t leapCount = 0; ///< Provoke leaps left.
    int32_t leapIndex = 0; ///< Leaps done in ProvokeG.
    bool rightSide = false;
    float scaleUniform = 1;
    _sVector3d scaleAxes = _sVector3d::one;

private:
    friend AiModeEnemy;

    void ebProcessAIFunc() override;
    void ebProcessPostFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void beginDeathFunc() override { requestMode(AIMODE_DEATH); }
    void beginTerminateFunc() override { beginDeathFunc(); }

    void resetForMode() {}
    void procAiMode();
    /// A splash where the fish crossed the surface, thinned out in a large swarm.
    void splashOnCrossing(int32_t& counter, int32_t effect);

    // The modes before the attack; enemy_fish_micro_modes.cpp.
    void procAiModeNormal();
    void procAiModeWaitA();
    void procAiModeWaitD();
    void procAiModeWaitG();
    void procAiModeGatherA();
    void procAiModeGatherD();
    void procAiModeProvokeStage2() { procAiModeProvokeStage(true); }
    /// As Stage2, without keeping pace with the ride.
    void procAiModeProvokeStage5() { procAiModeProvokeStage(false); }
    void procAiModeProvokeStage(bool keepsPaceWithRide);
    void procAiModeProvokeG();
    /// The leap of a Stage fish towards the other half of the screen.
    void leapAcross(bool keepsPaceWithRide);
    /// A leap at the screen while a slot is free, a harmless one otherwise.
    void askToAttack();
    void procGimickSwim(float angle);
    void swimWiggle();
    void liftUnderWater();

    // The attack and the end; enemy_fish_micro_attack.cpp.
    void procAiModeTOAttack();
    void procAiModeNOAttack();
    void procAiModeAttack();
    void procAiModeDamage();
    void procAiModeEscape();
    void procAiModeDeath();
    /// Jumps at the camera-space point, with the ride's movement along.
    void leapAtCamera(float depth);
    float cameraDepth() const;

    std::array<_sStandardModel, kSlotCount> models_;
    std::array<bool, kSlotCount> loaded_{};
};

HVZEnemyBase* new_FishMicro(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_FishMicro(const _sVector3d& position, const HVZEnemyOptionData* options);
