#pragma once

#include "engine/math/matrix34.h"
#include "game/collision/polygon_result.h"

class HVZEnemyBase;

/// Where an enemy is, and how it gets over the stage. Lengths are per frame.
///
/// An enemy either adds to `velocity` and `rotation`, as its root motion does, and lets the
/// transform step carry them out against walls, ground and gravity; or it moves itself, and sets
/// `skipTransform` in every such frame. One that has no ground within 100 below it for 60
/// transform steps in a row is ended, unless it is `airborne`.
class HVZEnemyMoveModule {
public:
    static constexpr float kGravity = 0.027222222f;

    enum TRANSFORM_MODE : int32_t {
        TRANSFORM_NORMAL = 0,
        TRANSFORM_360 = 2, ///< Clings to any surface, and turns round its edges.
    };

    /// How walls are looked for.
    enum COLLISION_MODE : int32_t {
        COLLISION_LINE = 0, ///< Just ahead of the position.
        COLLISION_BODY = 1, ///< A body radius ahead.
        COLLISION_NONE = 2,
    };

    /// What a wall does to a step.
    enum COLLIDEMOVE_MODE : int32_t {
        COLLIDEMOVE_SLIDE = 0,
        COLLIDEMOVE_STOP = 1,
        COLLIDEMOVE_DEFLECT = 3, ///< Along the wall, at full speed.
    };

    class CFall {
    public:
        /// Either way the speed starts again at 0.
        void setFalling(bool on) {
            falling_ = on;
            speed_ = 0;
        }
        bool isFalling() const { return falling_; }
        /// Downward.
        float getSpeed() const { return speed_; }
        /// One frame of falling; answers the drop.
        float accelerate() {
            falling_ = true;
            return speed_ += kGravity;
        }

    private:
        bool falling_ = false;
        float speed_ = 0;
    };

    /// A moving frame that can carry the enemy along.
    struct CDependMatrix {
        const _sMatrix34* matrix = nullptr;
        _sMatrix34 last;
        bool update = false;
        bool calc = false;
    };

    explicit HVZEnemyMoveModule(HVZEnemyBase* enemy) : enemy_(*enemy) {}
    /// At rest, at the origin.
    void init();

    /// Puts the enemy somewhere without that counting as movement.
    void setPosition(const _sVector3d& at) { position = lastPosition_ = at; }
    /// For an enemy that moves itself: sets the position and skips this frame's transform step.
    void moveTo(const _sVector3d& at) {
        position = at;
        skipTransform = true;
    }

    void setEnableGravity(bool on) { gravity_ = on; }
    bool isEnableGravity() const { return gravity_; }
    void setTransformMode(TRANSFORM_MODE mode) { transformMode_ = mode; }
    TRANSFORM_MODE getTransformMode() const { return transformMode_; }
    void setCollisionSideMode(COLLISION_MODE mode) { sideMode_ = mode; }
    void setCollideMoveMode(COLLIDEMOVE_MODE mode) { collideMode_ = mode; }

    /// The matrix must outlive the enemy. Its changes are followed while "update" is on, and carry
    /// the enemy, past walls and ground, while "calc" is on as well.
    void setDependMatrix(const _sMatrix34* matrix);
    void setEnableUpdateDependMatrix(bool on) { depend_.update = on; }
    void setEnableCalcDependMatrix(bool on) { depend_.calc = on; }

    // What the last transform step found.
    bool isOnGround() const { return onGround_; }
    const tagNL_COLLI_RESULT& getGround() const { return ground_; }
    const _sVector3d& getGroundNormal() const { return ground_.nrm; }

    bool isDeltaDistance(float distance) const { return distance < deltaDistance; }

    void processTransform();
    void processPost();

    _sVector3d position;
    _sVector3d velocity; ///< Summed during the frame, cleared after it.
    _sVector3d rotation; ///< The same: radians about the model's own axes.

    // Of the last frame.
    _sVector3d lastVelocity;
    _sVector3d delta; ///< The change of position, however it came about.
    float speed = 0;  ///< Its length.

    CFall fall;
    /// Never falls or lands, and looks for walls at its own height, not a step above. For what
    /// flies, or hangs on something else.
    bool airborne = false;
    bool forceLanding = false; ///< Is pulled onto the ground from any height, and cannot jump.
    /// Looks for walls at its own height, as `airborne` does, but still falls and lands. The plant
    /// boss and its parts set it.
    bool probesWallsAtOwnHeight = false;
    float deltaDistance = 5; ///< Nearer than this counts as having arrived.
    float probeHeight = 3;   ///< The highest step that it climbs or steps down.

    // These last for one frame.
    bool skipTransform = false;
    bool skipGravity = false;
    bool forceLandingOnce = false;

private:
    _sMatrix34& world() const;
    void followDependMatrix();
    _sVector3d avoidWalls(const _sVector3d& step) const;
    void walk(const _sVector3d& step);
    bool cling(const _sVector3d& step);
    bool clingTo(const _sVector3d& end, const _sVector3d& start);
    void land();
    void turnUpTo(const _sVector3d& normal);
    void watchForGround(bool found);
    bool isLandingForced() const { return forceLanding || forceLandingOnce; }
    bool falls() const { return gravity_ && !skipGravity; }

    HVZEnemyBase& enemy_;
    CDependMatrix depend_;
    _sVector3d lastPosition_;
    tagNL_COLLI_RESULT ground_{{_sVector3d::unitPY}};
    TRANSFORM_MODE transformMode_ = TRANSFORM_NORMAL;
    COLLISION_MODE sideMode_ = COLLISION_LINE;
    COLLIDEMOVE_MODE collideMode_ = COLLIDEMOVE_SLIDE;
    int32_t framesWithoutGround_ = 0;
    bool gravity_ = true;
    bool onGround_ = false;
    bool hasMoved_ = false;
};
