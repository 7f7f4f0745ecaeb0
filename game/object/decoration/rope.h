#pragma once

#include "game/object/counted.h"
#include "game/object/physics/line_tree.h"
#include "game/object/physics/msd.h"
#include "game/object/tree_object.h"

/// A model whose line of joints follows a string of masses, one for each joint.
class RopeObject : public TreeObject {
public:
    void setPramAll(float weight, float damping, float rebound, float friction, float stiffness,
                    float springDamping) {
        msd.setPramAll(weight, damping, rebound, friction, stiffness, springDamping);
    }

    /// There is always one, even without a model.
    HvzObjModuleMass& firstMass() const { return *msd.pMass.front(); }
    /// Takes every mass along with a jump of the world under the string, keeping its shape and its
    /// swing: the first one's anchor is seen to stay, so nothing is flung or settled anew.
    void carry(const _sMatrix34& move);

    HvzObjModuleMSD msd;
    HvzObjModuleLineTree lineTree;

protected:
    RopeObject(const char* model, const char* rootJoint);

    /// Lets the rope come to rest at once if its hook has jumped farther than this.
    void settleAfterJump(float distance);
    void poseAt(const _sMatrix34& root);
};

/// A string of garlic or sausages, hanging by its first mass or lying loose.
class TObjMsdRope : public RopeObject, public Counted<TObjMsdRope> {
public:
    TObjMsdRope(const char* model, const char* rootJoint);

    void calc() override;
};

/// The strap of a player's gun. It lives in a frame that turns with the gun but does not move with
/// it, so that riding does not fling it, and it rests while the gun is not shown.
class TObjMsdRopePlayer : public RopeObject, public Counted<TObjMsdRopePlayer> {
public:
    /// `gun` is the world matrix of the gun of that side, and must outlive the strap.
    TObjMsdRopePlayer(const char* model, const char* rootJoint, const _sMatrix34* gun,
                      int32_t side);

    void calc() override;
    void draw() override;

private:
    const _sMatrix34* gun_;
    _sMatrix34 gunRotation_;
};

// The straps of the first and the second player. Whoever owns the gun ends the task.
TaskHandle new_ObjRopePlayer_ArmsGunDecoration01(const _sMatrix34* gun);
TaskHandle new_ObjRopePlayer_ArmsGunDecoration02(const _sMatrix34* gun);
