#pragma once

#include "game/object/physics/link_line.h"
#include "game/object/physics/physics_core.h"

/// A strand of links, each of which makes a matrix lag behind and sway around a rest pose that a
/// parent matrix carries. Only the position sways. Call `calc` and then `update` every frame.
class HvzObjModuleTensionalMass : public HvzObjModulePhysicsCore,
                                  public LinkLine<HvzObjModuleTensionalMass> {
public:
    /// A jump limit from here up is none.
    static constexpr float kNoJumpLimit = 2;

    HvzObjModuleTensionalMass();

    void init() { *this = {}; }
    /// The rest pose is where `child` is now, relative to `parent`; without a child it is
    /// `mAttachOffset`. Once the task `target` has ended, the link stays where it is.
    void setAttachTM(const _sMatrix34* parent, _sMatrix34* child, TaskHandle target);
    /// Appends a link with this one's target and parameters, but no jump limit.
    HvzObjModuleTensionalMass* addNext(const _sMatrix34* parent, _sMatrix34* child);

    void setPramTM(float weight, float damping, float follow, float tension, float tensionDamp,
                   float rebound, float lengthMax, float jumpLimit);
    /// The same for this link and those that follow, as are `calc` and `update`.
    void setPramAllTM(float weight, float damping, float follow, float tension, float tensionDamp,
                      float rebound, float lengthMax, float jumpLimit);

    void calc();
    /// Writes each link's pose to its child matrix.
    void update();

    float fFollow = 0;      ///< The share of the way to the rest point that a link goes each frame.
    float fTension = 2;     ///< Velocity per unit of offset from the rest point.
    float fTensionDamp = 1; ///< Velocity per unit of change in that offset.
    float fLengthMax = 128; ///< The largest offset.
    float fJumpLimit = kNoJumpLimit; ///< The offset's largest change in a frame, in `fLengthMax`.
    _sVector3d vOffsetOld;
    const _sMatrix34* pAttachParent = nullptr;
    _sMatrix34* pAttachChild = nullptr;

private:
    void checkParent();
    void stepLink();
    void limitOffset(const _sVector3d& rest);
};
