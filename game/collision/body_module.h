#pragma once

#include "engine/math/matrix34.h"
#include "game/collision/collision_link.h"

#include <array>
#include <bitset>

/// A sphere or capsule that keeps its owner out of other bodies.
///
/// The owner calls `calc` every frame. The body manager adds to `m_vecPush` what would separate the
/// body from those that it overlaps; applying and clearing that is the owner's affair.
class HVZBodyCollisionModule {
public:
    enum class Shape { NoShape, Sphere, Capsule };

    enum STATE { kUnlinked, kLinked, kTouched };

    /// Of two bodies, the one with the lower value yields.
    enum PRIO : int32_t {
        kPrioPlant = 0, ///< Only ever pushed by a body that was linked before it.
        kPrioRide = 1,
        kPrioIdle = 3,
        kPrioApproach = 4,
        kPrioAttack = 5,
    };

    /// It starts disabled, and belongs to the body manager that exists now.
    HVZBodyCollisionModule();
    virtual ~HVZBodyCollisionModule() = default;

    // Both enable the body.
    void initSphere(float radius);
    /// The axis runs from the centre along `dirSeg`, in the matrix's frame.
    void initCapsule(float radius, const _sVector3d& dirSeg);

    /// Links the body where it is now.
    void calc();

    // In the world.
    virtual _sVector3d getPos() const;
    virtual float getRadius() const { return radius_; }
    virtual _sVector3d getDirSeg() const;

    Shape getShape() const { return shape_; }
    /// Does nothing before the body has a shape.
    void setRadius(float radius);
    void setEnable(bool on) { isEnabled_ = on; }
    bool isEnable() const { return isEnabled_; }
    void setPriority(PRIO priority) { priority_ = priority; }
    PRIO getPriority() const { return priority_; }
    /// With null, the centre and the axis are in the world.
    void setMatrixPtr(const _sMatrix34* matrix) { matrix_ = matrix; }
    const _sMatrix34* getMatrixPtr() const { return matrix_; }
    void setState(STATE state) { state_ = state; }
    STATE getState() const { return state_; }

    /// The body's number in this frame.
    int32_t getID() const { return id_; }
    /// Notes that the pair with that body is resolved for this frame.
    void setProcessed(int32_t id) { processed_.set(bitOf(id)); }
    bool getProcessed(int32_t id) const { return processed_.test(bitOf(id)); }

    _sVector3d m_vecCenter;   ///< In the matrix's frame.
    _sVector3d m_vecPush;     ///< Summed until the owner clears it.
    _sVector3d m_vecLastPush; ///< For the owner: the push that it applied last.
    int32_t m_iPushNum = 0;   ///< Pushes since the last `calc`.

private:
    static constexpr int32_t kMaxLinks = 16;
    static constexpr int32_t kMaxIds = 256;

    /// Surplus bodies share bit 0.
    static size_t bitOf(int32_t id) { return id >= 0 && id < kMaxIds ? id : 0; }

    const _sMatrix34* matrix_ = nullptr;
    Shape shape_ = Shape::NoShape;
    float radius_ = 0;
    _sVector3d dirSeg_;
    std::array<HVZCollisionLink, kMaxLinks> links_;
    int32_t linkCount_ = 0;
    STATE state_ = kUnlinked;
    int32_t id_ = -1;
    PRIO priority_ = kPrioIdle;
    std::bitset<kMaxIds> processed_;
    bool isEnabled_ = false;
};
