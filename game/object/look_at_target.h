#pragma once

#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

/// An invisible, short-lived object that hands the automatic camera a point every frame: its
/// body's position, which stays where it was put or follows a matrix. The camera weight is the
/// body's collision radius, which collides with nothing.
class TObjLookAtTarget : public TObjBase {
public:
    enum eLOOKATTYPE : int32_t {
        LOOKATTYPE_NORMAL = 0,
        LOOKATTYPE_ENEMY = 2, ///< Ends once no enemy is alive.
    };

    static inline int32_t s_iCount = 0;
    static inline int32_t s_iCountSum = 0;

    /// Follows `matrix` while the task `target` lives; `kNoTask` and null leave the body free. It
    /// gives no point until the creator sets a camera group.
    TObjLookAtTarget(TaskHandle target, const _sMatrix34* matrix, eLOOKATTYPE type);
    /// Stays at the matrix, and feeds camera group 3 with the weight 0.
    TObjLookAtTarget(const _sMatrix34& matrix, eLOOKATTYPE type);
    TObjLookAtTarget(const TObjLookAtTarget&) = delete;
    ~TObjLookAtTarget() override;

    static TObjLookAtTarget* s_Create(TaskHandle target, const _sMatrix34* matrix, eLOOKATTYPE type,
                                      float life);
    static TObjLookAtTarget* s_Create(_sMatrix34 matrix, eLOOKATTYPE type, float life);

    void calc() override;
    void finish() {}
    void setForcedAttachOff() { body.setForcedAttachOff(); }

    HvzObjModulePhysicsCore body;
    eLOOKATTYPE lookAtType = LOOKATTYPE_NORMAL;

private:
    void setUp(eLOOKATTYPE type);
};
