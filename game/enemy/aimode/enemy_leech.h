#pragma once

#include "game/enemy/aimode/ai_mode_enemy.h"
#include "game/object/physics/line_tree.h"
#include "game/object/physics/msd.h"

#include <array>

class TObjBase;

/// A leech: it drops in, lies in wait on the ground, on a wall or hanging in the air, crawls
/// towards the players on a springy body, hops, leaps at the screen, clings to it and bites.
/// Shot, it is knocked back; killed, it swells and bursts.
///
/// Its body joints follow a chain of masses through a line tree; each inner joint follows its
/// outer twin.
class TEnemyLeech : public AiModeEnemy<TEnemyLeech, HVZEnemyCollisionModelModule> {
public:
    enum AIMODE : int32_t {
        AIMODE_NONE = 0,
        AIMODE_NORMAL = 1,
        AIMODE_ENTRY = 2,
        AIMODE_WAIT = 3,
        AIMODE_GATHER = 4,
        AIMODE_PROVOKE = 5,
        AIMODE_TOATTACK = 6,
        AIMODE_ATTACK = 7,
        AIMODE_DAMAGE = 8,
        AIMODE_ESCAPE = 9,
        AIMODE_DEATH = 10,
    };

    enum Sequence : int32_t { Sequence_ATTACK, Sequence_WAIT };

    using Options = AiModeOptions<TEnemyLeech>;
    using SOptionData = Options::SOptionData;
    using SOptionDataNone = Options::SOptionDataNone;
    using SOptionDataPos = Options::SOptionDataPos;

    static constexpr int32_t kModeFirst = AIMODE_NORMAL;
    static constexpr int32_t kModeDeath = AIMODE_DEATH;
    static constexpr int32_t kAttackNumMax = 3;
    static bool isAttackMode(int32_t mode) {
        return mode == AIMODE_PROVOKE || mode == AIMODE_TOATTACK || mode == AIMODE_ATTACK;
    }
    /// Modes that the stage's order to escape leaves alone.
    static bool isSpared(int32_t mode) {
        return mode == AIMODE_TOATTACK || mode == AIMODE_ATTACK || mode == AIMODE_DEATH;
    }

    static constexpr const char* kModel = "tt_leech.zfo";
    static constexpr const char* kCaveModel = "su_cave_leech.zfo";
    static constexpr const char* kRootJoint = "j_body_5";
    static constexpr const char* kHeadJoint = "j_head_1";
    static constexpr int32_t kInnerJoints = 4;

    // Set by the stage's order: the variety, and an offset with its spread in w.
    static inline _sVector3d s_vCreateOffset{50, 0, -80};
    static inline float s_fCreateSpread = 10;

    // Start-up values.
    static inline float s_fAliveTime = 30;
    static inline float s_fScale = 1;
    static inline float s_fPowYbound = 0.1f;
    static inline float s_fDeathVeloPow = 80;
    static inline float s_fDeathVeloPowY = 30;
    static inline float s_fDamageVeloPow = 20;
    static inline float s_fDamageVeloPowY = 15;
    static inline float s_fDamageTime = 1;
    static inline float s_fAttackSoundDist = 30;
    static inline float s_fAttackWaitTime = 0.2f;
    static inline float s_fAttackHitDepth = -4;
    static inline float s_fAttackOffsetDepth = -4;
    static inline float s_fAttackOffsetYtop = 4;
    static inline float s_fAttackAeYc = -10;
    static inline float s_fAttackAeYa = -20;
    static inline float s_fPrvokeHight = 8;
    static inline float s_fGatherTime = 2.5f;
    static inline float s_fGatherLength = 1.5f;
    static inline float s_fGatherLookAtV = 0.2f;
    static inline float s_fGatherLookAtTrg = 0.04f;
    static inline float s_fGatherVelocity = 8;
    static inline float s_fHightStick = 0.3f;
    static inline float s_fWaitTime = 0.1f;
    static inline float s_fApperRandomMax = 0.5f;
    static inline float s_fCollisionSqueezeR = 0.1f;
    static inline float s_fDefAeY = -98;

    TEnemyLeech(const char* model, const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                const char* rootJoint);
    ~TEnemyLeech() override;

    void calc();
    void draw() { modules.draw(); }

    void setPramAll(float weight, float damping, float restitution, float friction, float stiffness,
                    float springDamping);
    /// Turns the body from side to side while it touches land, or swings its tail in the air.
    void gimicMoveWrithe(float speed, float amount);
    /// A position option moves the body; other options change nothing.
    void initOptionData(const HVZEnemyOptionData* options) { Options::applyTo(body, options); }
    /// Fills the inner joints' records from the model as it stands.
    void bindInnerJoints();
    /// The body and mass reset of a mode change, on its own.
    void funcAiModeJustChange() { resetBodyForMode(); }
    /// Counts the frames without land below a point well above the body, and ends the leech after
    /// too many; the frame itself does not run it.
    virtual void ebProcessTranslationPostFunc();

    HvzObjModuleMSD chain;
    HvzObjModuleLineTree jointLines;
    int32_t waitType = 0; ///< The variety it was made with.
    _sMatrix34 target;    ///< The goal of the mode; camera-relative, or in the world in GatherEC.
    bool secondBite = false;
    float waitThreshold = 0;
    TaskHandle soundTask = kNoTask; ///< The sound that crawling or the approach started.
    int32_t framesWithoutLand = 0;
    float writhePhase = 0; ///< Radians.

private:
    friend AiModeEnemy;

    /// An inner joint that follows its outer twin.
    struct InnerJoint {
        _sMatrix34* inner = nullptr;
        _sMatrix34* outer = nullptr;
        _sMatrix34 rest;
        _sMatrix34 extra;
    };

    void ebProcessPrevFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessPostFunc() override;
    void beginDamageFunc() override;
    void beginDeathFunc() override { requestMode(AIMODE_DEATH); }
    void beginTerminateFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    void resetForMode();
    void followInnerJoints();

    // Waiting, gathering, provoking and escaping; enemy_leech_modes.cpp.
    void procAiMode();
    void procAiModeEntry();
    /// Drifts a little on entering Wait, and sticks where it first touches.
    void settleToWait();
    void procAiModeWaitStick();
    void procAiModeWaitAdd();
    void procAiModeWaitFly();
    void procAiModeGatherCamera();
    void procAiModeGatherEC();
    void procAiModeProvoke();
    void procAiModeEscape();
    /// The crawl along the surface that Gather and Escape share.
    void clingToSurface();
    /// The crawl of both Gather modes after they have aimed; `dist` is the distance to the goal.
    void crawlTowards(const _sVector3d& goal, float turn);
    void takeSlotFor(int32_t mode);
    void startCrawlSound();
    void keepCrawlSound();
    void stopSound();
    void freeze();
    void cancelChainGravity();
    void writheBySpeed(float speed);
    bool touching() const { return body.bLand || body.bWall; }

    // The leap, the bite, damage and death; enemy_leech_attack.cpp.
    void procAiModeTOAttack();
    void procAiModeAttack();
    void procAiModeDamage();
    void procAiModeDeath();
    void knockBack(float power, float lift, bool alsoChain);
    void bite();

    std::array<InnerJoint, kInnerJoints> innerJoints_;
};

HVZEnemyBase* new_Leech(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Leech(const _sVector3d& position, const HVZEnemyOptionData* options);

extern const EnemyData EnemyLeechData;
