#pragma once

#include "game/core/task.h"
#include "game/object/physics/physics_core.h"

#include <vector>

/// The bodies that squeeze each other apart and that explosions reach. The task exists only while
/// it has any; a body leaves when its owner's task ends.
class THvzObjModulePhysicsCoreTerminal : public _acpTask<THvzObjModulePhysicsCoreTerminal> {
public:
    using Body = HvzObjModulePhysicsCore;

    static inline THvzObjModulePhysicsCoreTerminal* s_pPhysicsCoreTerminal = nullptr;
    static inline int32_t s_iCountTotal = 0; ///< Bodies ever registered.

    static void add(Body* body, TaskHandle owner);
    static void dellByTaskId(TaskHandle owner);
    /// Bodies are found by their owner alone: these two do nothing.
    static void dellById(int32_t) {}
    static int32_t getID(Body*, int32_t) { return 0; }
    static int32_t getCount();

    // Impulses on every body within `radius` of `centre`, all equally strong. The forms with Pos
    // push away from the centre.
    static void addV(const _sVector3d& velocity, const _sVector3d& centre, float radius);
    static void addVPos(float speed, const _sVector3d& centre, float radius);
    static void addA(const _sVector3d& acceleration, const _sVector3d& centre, float radius);
    static void addAPos(float amount, const _sVector3d& centre, float radius);

    ~THvzObjModulePhysicsCoreTerminal() override;

    void calc();

    // What the squeeze reports, for every registered body
    void clearbCollisionSqueezeAll(bool value);
    void clearvCollisionSqueezeAll();
    void cleariCollisionTaskIDAll();

private:
    static constexpr int32_t kNone = -1;

    struct _sCell {
        Body* pCore;
        TaskHandle iTaskID;
        int32_t nextInBucket = kNone;
    };

    THvzObjModulePhysicsCoreTerminal();

    template <class Push>
    static void pushAround(const _sVector3d& centre, float radius, Push push);
    void calcCollisionNearly();
    void fillBuckets();
    int32_t& bucketAt(const _sVector3d& position, int32_t dx = 0, int32_t dz = 0);
    const _sCell* getMostNearlyCellPre(int32_t index);
    bool hasOlderCellInRange(int32_t index) const;
    static void squeeze(const _sCell& a, const _sCell& b);

    std::vector<_sCell> cells_; ///< Newest first.
    /// A hashed grid of squares so large that touching bodies lie in neighbouring ones.
    std::vector<int32_t> buckets_;
    float squareSize_ = 1;
};
