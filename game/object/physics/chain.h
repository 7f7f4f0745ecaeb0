#pragma once

#include "game/object/physics/joint.h"
#include "game/object/physics/link_line.h"
#include "game/object/physics/physics_core.h"

class _sTree;

/// Makes a line of joints swing like hair. Each joint has a link, whose body is the tip of its
/// bone. Every frame the owner calls `calcFrontUpdate`, updates the tree and calls
/// `calcLearUpdate`. All operations act on this link and those that follow.
class HvzObjModuleChain : public HvzObjModulePhysicsCore, public LinkLine<HvzObjModuleChain> {
public:
    HvzObjModuleChain() { iCollisionMode = kCollideNothing; }

    void init() { *this = {}; }
    /// Builds the links from a joint down its line of first children. The chain hangs from
    /// `rootMatrix`, which with `restsFromRoot` also gives the first bone a rest direction. With an
    /// unknown name the chain does nothing.
    void initRoot(_sTree* tree, const char* rootJoint, const _sMatrix34* rootMatrix,
                  bool restsFromRoot);

    /// Moves the links.
    void calcFrontUpdate();
    /// Turns the joints to them.
    void calcLearUpdate();
    /// Runs many front updates at once, to let the chain settle.
    void idleFrame(int32_t frames);
    void idleSec(float seconds) { idleFrame(_sMath::toInt(60 * seconds)); }

    void setPramAllChain(float weight, float damping, float angularDamping, float follow,
                         float lengthPow, float dirPow, float dirDamp, float rebound);
    void setJointMode(int32_t mode);
    void setCollisionMode(int32_t mode);
    void setCollisionRAll(float radius);
    void setVelocityAll(const _sVector3d& velocity);
    /// Moves the links by a matrix and stops them.
    void preMatrixAll(const _sMatrix34& matrix);
    /// Puts the links on their joints, falling.
    void setInitPosAll();

    float getLengthNode() const { return joint::boneLength(pNode); }

    float fFollow = 0;    ///< The share of the way to its anchor that a link goes before a step.
    float fLengthPow = 1; ///< Velocity per unit of error in length.
    float fDirPow = 2;    ///< Velocity per unit of distance from the rest point.
    float fDirDamp = 3;   ///< Velocity per unit of change in that distance.
    int32_t iJointMode = kBoneMinusY;

    _sSceneNode* pNode = nullptr;
    float fLength = 0; ///< Of the bone; 0 for the last link.
    _sVector3d vDir;   ///< From the anchor to the body.
    _sVector3d vDirDiffOld;
    const _sMatrix34* pRootMatrix = nullptr; ///< Of the first link only, as is `bRootDir`.
    bool bRootDir = false;

private:
    void initChild(_sSceneNode* node, const _sMatrix34& above);
    void stepLink();
    _sVector3d restPoint(const _sVector3d& anchor) const;
    void stopAt(const _sMatrix34& place);
};
