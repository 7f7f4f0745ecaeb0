#pragma once

#include "engine/math/quaternion.h"
#include "game/score/cut_scene/cast_table.h"

class _sSceneNode;
class TkObject3D;

/// The hair, fur, antennae and ornaments that swing on a cut scene's figures. They are tasks of
/// the task system that is current when they are made, and point into the figures' trees.
class SceneDecorations {
public:
    ~SceneDecorations() { clear(); }

    /// Once a frame: decorates the figures that have appeared, and strips those that have gone.
    void update(int32_t scene, const FdkTrunk& trunk);

    /// Once a frame: leads the head with the hair through the frames that the scene has skipped.
    void followHead(int32_t catchUpFrames);

    void clear();

private:
    struct Worn {
        const TkObject3D* figure = nullptr; ///< Only compared.
        TaskHandle task = kNoTask;
        _sSceneNode* node = nullptr;
    };
    struct Pose {
        _sVector3d position;
        _sQuaternion rotation;
    };

    static Worn putOn(const PartSlot& slot, const TkObject3D& figure);
    static void takeOff(Worn& worn);
    _sSceneNode* followedHead() const;

    std::array<Worn, kPartSlotCount> worn_;
    std::optional<Pose> previousHead_;
};
