#pragma once

// What the plant boss's arms and flowers have in common: they hang on the boss, sleep until it
// wakes them, never lose life of their own, and pass every hit on their sights to the boss.

#include "game/enemy/enemy.h"
#include "game/enemy/sight.h"

#include <memory>
#include <span>
#include <vector>

class TEnemyBossPlant;

/// What the boss keeps of each child, refreshed from the child every frame.
struct __child_status {
    int32_t state = -1; ///< -1 while the child sleeps.
    bool sight_timer = false;
    bool sight_on = false;
};

/// One timed sight of a child: a joint of its model and a point in the joint's axes.
struct PlantSightRecord {
    const char* joint;
    _sVector3d offset;
    float size; ///< Not read.
};

/// The shared frame. A kind derives through `PlantChildTask` and fills in the hooks at the end.
class PlantChild : public HVZEnemyBase {
public:
    /// Which slot table of the boss a child belongs to, as the boss's joint query takes it.
    enum PartKind : int32_t { kPartArmA = 0, kPartFlowerL = 1, kPartFlowerS = 2, kPartArmB = 3 };

    static constexpr uint32_t kWhite = 0xFFFFFFFF;
    static constexpr uint32_t kDyingTint = 0xFFFF7F7F;

    // The boss's view of the child.
    void fillStatus(__child_status& status, bool withSightOn) const;
    /// Answers 0 when nothing changes.
    int32_t requestSight(int32_t time, bool on);
    void setSightTime(int32_t time) {
        if (time >= 0)
            sight_time = time;
    }
    void setSightLife(float life);
    bool debugSightPos(_sVector3d& out) const;
    bool debug_get_sight_pos(_sVector3d& out) override { return debugSightPos(out); }
    /// The boss, while it lives; null otherwise.
    TEnemyBossPlant* findBoss() const;
    int32_t get_boss_phase() const;

    bool isActive() const { return active; }
    bool isSleeping() const { return sleeping; }
    int32_t getState() const { return state; }
    int32_t getIndex() const { return index; }
    bool isSightRunning() const { return sight != nullptr; }
    bool isSightRequested() const { return sight_on; }
    int32_t getSightTime() const { return sight_time; }
    int32_t getSightResult() const { return sight_result; }
    HVZSightTimeModule* getSight() const { return sight.get(); }
    const _sVector3d& getPlace() const { return position; }

    // The parts of a wake-up that every kind does alike.
    /// Wakes a sleeping child: answers false when it was awake.
    bool wakeUp();
    void relink();
    void unlink();

    bool next = false;

protected:
    PlantChild() = default;
    ~PlantChild() override;

    /// The constructor's and `init`'s shared steps, after the modules are bound.
    void setUpChild(const EnemyData& data, const _sMatrix34* parent, TaskHandle boss, int32_t slot,
                    size_t sightMatrixCount);
    /// Answers false when the child has ended or sleeps, so that the caller stops.
    bool beginFrame();
    void endFrame(bool scaleFromBattle);
    void beginTerminateFunc() override;
    void TerminateNow();

    void trackFrames();
    bool check_frame_step_over(int32_t sequence, float frame) const {
        return cur_sequence == sequence && prev_frame < frame && frame <= cur_frame;
    }
    /// The same, counting a loop in this frame from the animation's start.
    bool check_frame_step_over_2(int32_t sequence, float frame) const {
        const float previous = prev_frame > cur_frame ? -1.0f : prev_frame;
        return cur_sequence == sequence && previous < frame && frame <= cur_frame;
    }
    int32_t category() const { return getModules().so.getSequenceCategory(cur_sequence); }

    /// Negative times pass unchanged; others as the difficulty stretches them.
    static int32_t get_sight_time(int32_t time);
    /// Starts a sight period on the current records, unless one runs.
    bool startSight(int32_t time, int32_t warning, float radius, int32_t type, bool quiet);
    /// Places the markers, reads the shots at them and ends the period.
    void calc_sight();
    void deleteSight();
    /// The world matrix that the transform step gives the model.
    void placeModel(const _sMatrix34& base);
    void requestNow(int32_t sequence);
    void queue(int32_t sequence) { getModules().so.enqueueSequence(sequence); }
    void setFrameSpeed(float speed) { getModules().so.setFrameSpeed(speed); }
    void cueAt(CueId cue, const char* joint);
    _sVector3d jointPoint(const char* joint, const _sVector3d& offset = {});

    void append_damage_func() override;
    void decLifeFunc(float& /*damage*/) override {}
    void beginDamageFunc() override {}
    void ebProcessMotion_postUpdateLocalMatrixFunc() override {}
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    // What a kind tells the frame.
    virtual PartKind partKind() const = 0;
    virtual CueId attackHitCue() const = 0;
    /// The small flower applies its hits plainly: no combo, effect, cue or score.
    virtual bool plainHits() const { return false; }
    /// The damage of a shot on the body inside a sight.
    virtual float bodyDamage() const;

    std::unique_ptr<HVZSightTimeModule> sight;
    std::vector<_sMatrix34> sight_matrices;
    std::span<const PlantSightRecord> sight_set;
    _sMatrix34 joint_matrix = _sMatrix34::unit;
    _sMatrix34 offset_matrix = _sMatrix34::unit;
    _sMatrix34 local_matrix = _sMatrix34::unit;
    _sVector3d position;
    TaskHandle boss_id = kNoTask;
    int32_t index = -1;
    bool active = false;
    bool sleeping = true;
    int32_t prev_sequence = -1;
    int32_t cur_sequence = -1;
    float prev_frame = -1;
    float cur_frame = -1;
    int32_t state = 0;
    int32_t wait_timer = 0;
    int32_t sub_timer = 0;
    bool sight_on = false;
    int32_t sight_time = -1;
    int32_t sight_result = 0;
    bool body_hit = false;
    float body_damage = 0;
    int32_t hold_timer = 0;
};

/// A child kind `T`, put together as every enemy is, and run directly after its boss.
template <class T, class Base = PlantChild>
class PlantChildTask : public EnemyTask<T, HVZEnemyCollisionModelModule, Base> {
protected:
    PlantChildTask(EnemyKind kind, TaskHandle boss)
        : EnemyTask<T, HVZEnemyCollisionModelModule, Base>(kind, boss > 0 ? _sIdManager::get(boss)
                                                                          : nullptr) {}
};

/// `enemy` as a child of that kind, or null.
template <class T>
T* plantChildAs(HVZEnemyBase* enemy) {
    return dynamic_cast<T*>(enemy);
}

// The boss's hold on a child of kind `T`, which the kinds' own functions pass on. Each answers 0
// for null or an enemy of another kind, and changes nothing then.

template <class T>
int32_t plantChildStatus(HVZEnemyBase* enemy, __child_status* status, bool withSightOn = true) {
    T* child = plantChildAs<T>(enemy);
    if (!child || !status)
        return 0;
    child->fillStatus(*status, withSightOn);
    return 1;
}

template <class T>
int32_t plantChildSight(HVZEnemyBase* enemy, int32_t time, bool on) {
    T* child = plantChildAs<T>(enemy);
    return child ? child->requestSight(time, on) : 0;
}

template <class T>
int32_t plantChildSightTime(HVZEnemyBase* enemy, int32_t time) {
    T* child = plantChildAs<T>(enemy);
    if (!child)
        return 0;
    child->setSightTime(time);
    return 1;
}

template <class T>
bool plantChildActive(HVZEnemyBase* enemy) {
    const T* child = plantChildAs<T>(enemy);
    return child && child->isActive();
}

template <class T>
int32_t plantChildSightLife(HVZEnemyBase* enemy, float life) {
    T* child = plantChildAs<T>(enemy);
    if (!child)
        return 0;
    child->setSightLife(life);
    return 1;
}

template <class T>
int32_t plantChildSightPos(HVZEnemyBase* enemy, _sVector3d& out) {
    T* child = plantChildAs<T>(enemy);
    return child && child->debugSightPos(out) ? 1 : 0;
}
