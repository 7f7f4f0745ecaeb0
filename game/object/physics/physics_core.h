#pragma once

#include "engine/runtime/id_manager.h"
#include "game/collision/check_module.h"
#include "game/object/physics/vector_util.h"

/// What a body collides with after a free step.
enum CollisionMode : int32_t {
    kCollidePlane = 0, ///< The plane y = 0.
    kCollideNothing = 1,
    kCollideLand = 2, ///< The land below the body.
    kCollideWater = 3,
    kCollideWaterAndLand = 4,
    kCollidePath = 5, ///< Whatever the step's movement crossed.
    kCollidePathElseLand = 6,
    kCollideWaterAndPath = 7,
    kCollideWaterAndPathElseLand = 8,
    kCollideSphere = 9, ///< Whatever lies within the collision radius.
    kCollideWaterAndSphere = 10,
};

/// The part of a push between two bodies that falls to the one whose weight is `own`.
inline float shareOfPush(float own, float other) {
    return own + other != 0 ? other / (own + other) : 0.5f;
}

/// A point body: a matrix that is moved by forces, or carried by something, and collides with the
/// stage. Its owner embeds it, uses its fields freely and calls `calc` once a frame.
///
/// Velocities are in half units: a step moves the body by `vV` * 2/60. Its front is +z.
class HvzObjModulePhysicsCore {
public:
    static constexpr float kStep = 1.0f / 60; ///< Seconds.
    /// For `setLookAt`: roll by the same fraction as the turn.
    static constexpr float kRollAsTurn = -1;

    /// Back to the defaults. The checker keeps its settings but for the grid search.
    HvzObjModulePhysicsCore* init();

    /// Drops an attachment whose target has ended, steps, and collides unless attached.
    void calc();
    /// One step without collision.
    void PhysicsBasic();
    void AtoV();
    void VtoP() { move(vV * kStep * 2); }
    void WtoR();
    void RtoP();

    _sMatrix34* getmPosW() { return &mPosW; }
    _sVector3d position() const { return mPosW.translation(); }
    /// Sets the weight, the damping of movement and of spin, and the rebound together.
    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        fWeight = weight;
        fDampV = dampV;
        fDampW = dampW;
        fRebound = rebound;
    }
    void setPosition(const _sVector3d& point) { mPosW.setTranslation(point); }
    void move(const _sVector3d& offset) { setPosition(position() + offset); }

    // Attachment. The body follows the matrix or point while the task `id` lives; with `kNoTask`,
    // for ever.
    void setAttach(const _sMatrix34* matrix, TaskHandle id);
    void setAttach(const _sVector3d* point, TaskHandle id);
    void attachToGun(int32_t side) { (side == 0 ? bAttachGun1P : bAttachGun2P) = true; }
    void setForcedAttachOff();
    /// Whether the body is attached to a living task. It lets go of one that has ended.
    bool checkExistAttachTarget();
    /// Whether anything carries the body.
    bool isAttached() const;

    // Collision (physics_collision.cpp). Each routine answers whether it found a surface.
    void setCollisionType(int32_t mask) { iCollisionType = mask; }
    void setCollisionMode(int32_t mode) { iCollisionMode = mode; }
    /// Runs the routines of the collision mode.
    bool Collision();
    bool CollisionZero();
    bool CollisionWater();
    /// Without land below, `bLand` stays as it was.
    bool CollisionLand();
    bool CollisionLandV();
    /// Without contact, it answers whether there is land below.
    bool CollisionLandS();

    // Probes of the land that leave the body alone. A hit fills the outputs that are not null.
    /// From the body to a point given in its own axes.
    bool getCollisionV(const _sVector3d& local, int32_t mask, _sVector3d* hit,
                       _sVector3d* normal) const;
    /// From `height` above the body down to its underside.
    bool getCollisionY(float height, int32_t mask, _sVector3d* hit, _sVector3d* normal) const;
    /// Along the last step, against every type.
    void getCollisionTrans(_sVector3d* hit, _sVector3d* normal) const;

    // Steering (physics_steering.cpp). Each call turns by a fraction of the remaining angle.
    /// Turns one of the body's own axes towards a direction.
    void setMatDir(const _sVector3d& axis, const _sVector3d& direction, float fraction);
    /// Turns the z axis towards `front`, and then rolls the y axis towards `up`.
    void setMatAxel(const _sVector3d& front, const _sVector3d& up, float fraction);
    /// Turns `front` towards the point and rolls the body level. Both axes are the body's own.
    void setLookAt(const _sVector3d& target, const _sVector3d& front, const _sVector3d& up,
                   float turn, float roll);
    /// The same for a direction; `worldUp` decides whether the body counts as upside down.
    void setLookAtDir(const _sVector3d& direction, const _sVector3d& front,
                      const _sVector3d& worldUp, const _sVector3d& up, float turn, float roll);
    void setLookAtVelocity(float turn, float roll);
    void setLookAtCamera(float turn, float roll);
    /// Sets the velocity of a jump to `offset` that rises at least `apex`, and answers its time in
    /// seconds. A jump that takes no time, or has no gravity, changes nothing and answers 0.
    float setTrajectoryJump(const _sVector3d& offset, float apex);
    /// Sets the steady spin of a ball that rolled along the last step.
    void setSphereRotate();
    /// `b` - `a`, in signed 16-bit angle units.
    static int32_t getAngleDiff(int32_t a, int32_t b);
    /// The heading of a point, in those units: 0 straight *behind* the body.
    int32_t getAngleDiff(const _sVector3d& point) const;

    // Parameters
    float fWeight = 1;
    float fReserveA = 0.0012f; ///< Nothing reads it, nor the other reserves.
    float fDampV = 0;          ///< The share of the velocity that a step takes away.
    float fWaterResist = 3.6f;
    float fDampW = 0.01f;
    float fReserveB = 0.01f;
    float fRebound = 0.55f;
    float fFriction = 0.05f;
    float fReserveC = 0.05f; ///< Set beside the friction; nothing reads it.
    float fBuoyancy = 128;
    _sVector3d vModelOffset; ///< For the owner: where its model lies, in the body's axes.

    // Motion
    _sMatrix34 mPosW;
    _sMatrix34 mPosWOld; ///< Before the last step.
    _sMatrix34 mRotAdd;  ///< Folded into `mRotSpin` by the next free step.
    _sMatrix34 mRotSpin; ///< Applied by every free step.
    _sVector3d vGravity{0, -98, 0};
    _sVector3d vA;      ///< For the next step only, as are `vALocal`, `vAW` and `vAWAdd`.
    _sVector3d vALocal; ///< In the body's axes.
    _sVector3d vV;
    _sVector3d vVLocal; ///< `vV` in the body's axes, as of the last free step.
    _sVector3d vAW;
    _sVector3d vAWConst;
    _sVector3d vAWAdd;
    _sVector3d vW; ///< Half radians a second, about the body's own axes.

    // Attachment. The first of matrix, point, ride and camera that is set carries the body.
    const _sMatrix34* pAttachMatrix = nullptr;
    const _sVector3d* pAttachVector = nullptr;
    bool bAttachVehicle = false;
    bool bAttachVehicleHeli = false; ///< Of the ride, follow the helicopter.
    bool bAttachGameCamera = false;
    bool bAttachGun1P = false; ///< The owner places the body, which steps but does not collide.
    bool bAttachGun2P = false;
    bool bAttachEnd = false; ///< The attachment has been dropped.
    TaskHandle iAttachTargetID = kNoTask;
    _sMatrix34 mAttachOffset;
    int32_t iHoldFrame = -1; ///< While the target lives, N skips N - 1 steps.

    // Collision
    int32_t iCollisionType =
        colli::kLand | colli::kWall | colli::kEnemy | colli::kEnemyLand | colli::kEnemyWall;
    int32_t iCollisionMode = kCollidePlane;
    int32_t iReserve = 8;
    HVZCollisionCheckModule collisionCheck{.m_bCheckObject = false};
    bool bSlopeSlip = true;          ///< A landing slides the body down the slope.
    float fCollisionStartLength = 1; ///< How far above or behind the body its probes start.
    float fCollisionR = 0;

    // What the last collision pass found, and the one before
    bool bCollision = false;
    bool bLand = false;
    bool bLandOld = false;
    bool bWall = false;
    bool bWallOld = false;
    bool bSphere = false;
    bool bSphereOld = false;
    bool bWater = false;
    bool bWaterOld = false;
    float fLandHeight = 0; ///< How far the land pushed the body up; negative above it.
    float fWaterDepth = 0; ///< Of the body's underside.
    _sVector3d vColPos;
    _sVector3d vColNrm = _sVector3d::unitPY;
    _sVector3d vColDV; ///< What the last sphere contact did to the velocity.

    // The squeeze between registered bodies; the last three describe this frame's strongest
    float fCollisionSqueezeR = 0.5f;
    float fCollisionSqueezePow = 1;
    bool bCollisionSqueeze = false;
    _sVector3d vCollisionSqueeze;
    _sVector3d vCollisionSqueezePos;
    TaskHandle iCollisionTaskID = kNoTask;

protected:
    /// The velocity of a body that was carried this far in one frame.
    static _sVector3d carriedVelocity(const _sVector3d& movement) { return movement * 60 * 0.5f; }

private:
    void carry(const _sMatrix34* carrier);
    void stepFreely();
    bool runCollisionMode();
    bool probeDown(float height, int32_t mask);
    void takeContact();
    void landOn(const _sVector3d& normal);
    void brake(float factor);
    void deflect();
    void turnTowards(const _sVector3d& from, const _sVector3d& to, float fraction);
};
