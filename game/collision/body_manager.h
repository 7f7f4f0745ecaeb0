#pragma once

#include "game/collision/body_module.h"
#include "game/collision/collision_grid.h"
#include "game/core/task.h"

/// Once a frame, works out the pushes between all bodies that share a cell of its grid.
class HVZBodyCollisionManager : public _acpTask<HVZBodyCollisionManager>,
                                public HVZCollisionManagerBase {
public:
    using Body = HVZBodyCollisionModule;

    enum Comparison { kLower, kEqual, kHigher };

    /// False: no body is pushed.
    static inline bool s_bEnable = true;

    explicit HVZBodyCollisionManager(const HVZCollisionContext& context);
    ~HVZBodyCollisionManager() override;

    void calc();

    int32_t publishID() { return nextId_++; }
    void resetID() { nextId_ = 0; }
    /// Writes the cells under a body and answers their number.
    int32_t getIndexRange(const Body* body, HVZSIndexRange& range) const;

    static Comparison cmpPriority(const Body* a, const Body* b);

    // On contact, each writes what moves its second body out of its first.
    static bool chkSphereSphere(const Body* a, const Body* b, _sVector3d& push);
    static bool chkSphereCylinder(const Body* sphere, const Body* capsule, _sVector3d& push);
    static bool chkCylinderCylinder(const Body* a, const Body* b, _sVector3d& push);
    /// For upright cylinders, which no body is.
    static bool chkVCylinderVCylinder(const Body*, const Body*, _sVector3d&) { return false; }

private:
    static bool touch(const Body* a, const Body* b, _sVector3d& push);
    static void resolve(Body* a, Body* b);

    int32_t nextId_ = 0;
};

inline HVZBodyCollisionManager* g_pBodyCollisionManager = nullptr;
