#pragma once

#include "engine/math/vector3.h"

#include <optional>

class HVZEnemyBase;
class _sSceneNode;

/// Offers an enemy to the automatic camera, in every frame in which its priority is not 0.
class HVZEnemyCameraModule {
public:
    static constexpr int32_t kHighestPriority = 5;

    explicit HVZEnemyCameraModule(HVZEnemyBase* enemy) : enemy_(*enemy) { init(); }
    void init();
    void calc();

    /// Below 0 switches the target off and above `kHighestPriority` on; neither sets the priority.
    void setPriority(int32_t priority);
    int32_t getPriority() const { return priority_; }
    /// Whether the enemy asks the automatic camera to look at it, given that it is in range.
    bool isOffered() const { return enabled_ && priority_ != 0; }
    void resetPriority() { priority_ = defaultPriority; }
    /// The target while `followsBone` is set. A name that the model lacks is reported.
    void setBoneIDByName(const char* name);
    /// The target is withheld for two frames.
    void resetFrameCounter() { frames_ = 0; }

    int32_t defaultPriority;
    float weight;
    int32_t duration;
    _sVector3d offset; ///< Added to the target, in world axes.
    float range;       ///< No target from farther away than this; 500 at first.
    bool followsBone;
    /// The target, in place of the enemy's point and the offset, while set.
    std::optional<_sVector3d> point;

private:
    HVZEnemyBase& enemy_;
    const _sSceneNode* bone_;
    int32_t priority_;
    int32_t frames_;
    bool enabled_;
};
