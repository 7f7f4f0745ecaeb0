#pragma once

#include "game/object/physics/joint.h"
#include "game/object/physics/link_line.h"

class HvzObjModuleMass;
class HvzObjModuleMSD;
class _sTree;

/// Makes a line of joints follow a line of points, usually the masses of a soft body: each bone is
/// turned towards the next point and stretched to reach it.
///
/// Build it with `init`, `initRoot` and an `addChild` for each further point. Call `update` every
/// frame after the tree's own; it shows with the tree's next.
class HvzObjModuleLineTree : public LinkLine<HvzObjModuleLineTree> {
public:
    enum TwistMode : int32_t {
        kTwistAfterFirst = 0,
        kTwistAll = 1, ///< The first joint is untwisted against its parent in the skeleton, too.
    };

    void init() { *this = {}; }
    /// Starts over at a joint, and answers it: null for an unknown name.
    _sSceneNode* init(_sTree* tree, const char* jointName);
    void init(_sTree* tree, _sSceneNode* node);
    /// Gives the first joint its point. Answers this node, or null when the joint has no child.
    HvzObjModuleLineTree* initRoot(const _sVector3d* target);
    /// Adds the first child of the last joint; null when that has none.
    HvzObjModuleLineTree* addChild(const _sVector3d* target);

    void setJointMode(int32_t mode);
    void setTwistMode(int32_t mode);
    void update();

    /// Null when no node from this one on has that joint.
    HvzObjModuleLineTree* getLineTreeByNodeName(const char* name);
    /// The mass that this joint follows, or null.
    HvzObjModuleMass* getMassByNodeName(const HvzObjModuleMSD* masses, const char* name);
    /// Null without a joint.
    _sMatrix34* getNodeWorldMatrix() const;
    float getLengthNode() const { return joint::boneLength(pNode); }
    /// The tree keeps nothing that would need cleaning.
    void cleanTree() {}

    _sTree* pTree = nullptr;
    _sSceneNode* pNode = nullptr;
    const _sVector3d* pTarget = nullptr;
    int32_t iJointMode = kBoneMinusY;
    int32_t iTwistMode = kTwistAfterFirst;

private:
    void updateNode();
};
