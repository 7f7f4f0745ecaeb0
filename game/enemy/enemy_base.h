#pragma once

#include "engine/math/matrix34.h"
#include "engine/runtime/id_manager.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/sound_module.h"
#include "game/score/effect_kinds.h"

#include <optional>

class HVZCollisionGridModule;
class HVZEnemyModules;
class HVZEnemyOptionData;
struct SAnimOptionData;

/// What every enemy is to the rest of the game, and the hooks through which its modules call it.
/// To write an enemy, derive from `EnemyTask` in enemy.h.
class HVZEnemyBase : public EnemyView {
public:
    /// The steps of `beginDeath` that an enemy can leave out.
    enum DeathCtrl : uint32_t {
        kDeathNoSound = 0x01,
        kDeathKeepsHitShapes = 0x02,
        kDeathKeepsBody = 0x04,
        kDeathNoSequence = 0x08,
        kDeathNoScore = 0x10,
        kDeathNotCounted = 0x20,
        kDeathNoEffect = 0x40,
    };
    /// No hit flash and no damage sequence.
    static constexpr uint32_t kDamageNoReaction = 0x01;

    static constexpr int32_t kDefaultAttackLimit = 2;
    // What enemies that are made now take as their own limits.
    static inline int32_t s_iMaxInAttackNumCurrent = kDefaultAttackLimit;
    static inline int32_t s_iMaxToAttackNumCurrent = kDefaultAttackLimit;

    HVZEnemyBase() { init(); }
    virtual ~HVZEnemyBase() { terminate(); }
    HVZEnemyBase(const HVZEnemyBase&) = delete;
    HVZEnemyBase& operator=(const HVZEnemyBase&) = delete;

    // The hooks of a frame, in their order.

    virtual void ebProcessPrevFunc() {}
    /// This frame's shots are in the life module's `pendingDamage`, and not yet applied.
    virtual void append_damage_func() {}
    virtual void ebProcessAIFunc() {}
    virtual void ebProcessActionFunc() {}
    virtual void ebProcessSequenceFunc() {}
    /// The animation has set the local matrices.
    virtual void ebProcessMotion_postUpdateLocalMatrixFunc() {}
    virtual void ebProcessMotionFunc() {}
    /// For every option of the current step, in every frame.
    virtual void ebProcessAnimOptionDataFunc(const SAnimOptionData*) {}
    virtual void ebProcessTransformPreFunc() {}
    virtual void ebProcessTransformPostFunc() {}
    /// The enemy has gone below a water surface, or come out. Needs `checksWater`.
    virtual void shiftDiveFunc(bool /*diving*/) {}
    /// The animation has reached its end, looped or not.
    virtual void ebAnimLoopFunc() {}
    virtual void ebProcessPostFunc() {}

    // The hooks of events.

    virtual void parseOptionDataFunc(const HVZEnemyOptionData*) {}
    /// Called from within the shot's query, so it must not start one.
    virtual void setHitFunc() {}
    virtual void decLifeFunc(float& /*damage*/) {}
    /// The enemy has lost life and lives on.
    virtual void beginDamageFunc() {}
    virtual void beginDeathFunc() {}
    /// The task ends after this frame.
    virtual void beginTerminateFunc() {}
    virtual void beginToAttackFunc() {}
    virtual void endToAttackFunc() {}
    virtual void beginAttackFunc() {}
    virtual void hitAttackFunc() {}
    virtual void endAttackFunc() {}
    /// For the automatic player: writes the place of a marker that is on, other than a boss's own.
    /// The plant's parts answer with theirs, the frog with its gas cylinder's and the plant with
    /// its drum's.
    virtual bool debug_get_sight_pos(_sVector3d& /*position*/) { return false; }
    virtual CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE) { return kNoCue; }
    /// Before every change of sequence; it may choose another.
    virtual void ebSetSequenceFunc(int32_t& /*sequence*/, int32_t& /*step*/) {}
    virtual void ebSetActionFunc(int32_t /*action*/, int32_t /*priority*/) {}
    /// Nothing was queued, so the default sequence has begun.
    virtual void ebSetDefaultSequenceFunc() {}

    // Identity

    HVZEnemyModules& getModules() const { return *modules_; }
    /// The hit shapes and the record of the last shot; null until they are bound.
    HVZCollisionGridModule* getHitShapes() const;
    EnemyKind getKind() const;
    const char* getName() const { return getEnemyName(getKind()); }
    /// "unknown" for what is no kind.
    static const char* getEnemyName(int32_t kind);
    /// Counts the enemies of its kind in this stage, from 0.
    int32_t getID() const { return serial_; }
    void setTaskID(TaskHandle task) { task_ = task; }
    TaskHandle getTaskID() const { return task_; }
    void setGroupID(int32_t group) { group_ = group; }
    int32_t getGroupID() const { return group_; }
    /// Either may be "any".
    bool matches(int32_t kind, int32_t group) const {
        return (kind == kAnyEnemyKind || kind == getKind()) &&
               (group == kAnyEnemyGroup || group == group_);
    }
    /// Enemies that are made in between belong to that group, all others to group 0.
    static void beginGroupID(int32_t group) { currentGroup_ = group; }
    static void endGroupID() { currentGroup_ = 0; }

    // Place

    const _sVector3d& getPosition() const;
    /// The centre bone, or without a model the position. It lives as long as the enemy.
    const _sVector3d* getCenterPos() const;
    /// How far the last frame has moved the enemy.
    const _sVector3d& getDisplacement() const;
    /// From the centre to the game camera.
    float getDistToCamera() const;
    float getSqDistToCamera() const;
    /// Turns the model toward the camera by at most `step`, in 65536ths of a turn.
    void directToPlayerPos(int32_t step);

    // Life

    float getLife() const;
    float getLifeMax() const;
    bool isAlive() const { return getLife() > 0; }
    /// Whether `beginDeath` has run.
    bool isDead() const { return dead_; }
    /// Shows and sounds a hit. `hitVector` is the shot's flight in this frame.
    void setHit(HitEffectType type, const _sVector3d& hitVector);
    /// Whether the last hit was on one of a boss's sights.
    bool wasHitOnSight() const { return hitOnSight_; }
    void beginDamage();
    void beginDeath();
    /// With true, the task ends in the enemy's next frame.
    void setTerminate(bool on);
    void setNoDamageMode(bool on) { noDamage_ = on; }
    bool isNoDamageMode() const { return noDamage_; }
    void setBeginDeathCtrlBit(uint32_t bits) { deathCtrl_ = bits; }
    void setBeginDamageCtrlBit(uint32_t bits) { damageCtrl_ = bits; }

    // This enemy is admitted only while fewer than so many, of any kind, attack or approach.
    void setMaxInAttackNum(int32_t count) { maxInAttack_ = count; }
    int32_t getMaxInAttackNum() const { return maxInAttack_; }
    void setMaxToAttackNum(int32_t count) { maxToAttack_ = count; }
    int32_t getMaxToAttackNum() const { return maxToAttack_; }
    static int32_t getInAttackNum();

    /// Starts the sequence that the options name, and calls `parseOptionDataFunc`. Takes null.
    void parseOptionData(const HVZEnemyOptionData* options);
    void ebProcessCheckWaterSurface();

    bool drawEnabled = true;
    bool checksWater = false;
    /// Where the water check looks, when not at the move module's position.
    std::optional<_sVector3d> publishedPosition;
    /// Prints damage and death on the console.
    bool reportsToConsole = false;

private:
    friend class HVZEnemyModules;

    void init();
    /// Leaves the manager.
    void terminate();
    bool doesAtDeath(DeathCtrl omission) const { return (deathCtrl_ & omission) == 0; }

    static inline int32_t currentGroup_ = 0;

    HVZEnemyModules* modules_ = nullptr;
    int32_t serial_ = 0;
    TaskHandle task_ = kNoTask;
    int32_t group_ = 0;
    int32_t maxInAttack_ = 0;
    int32_t maxToAttack_ = 0;
    uint32_t damageCtrl_ = 0;
    uint32_t deathCtrl_ = 0;
    std::optional<bool> underWater_;
    bool dead_ = false;
    bool noDamage_ = false;
    bool hitOnSight_ = false;
};
