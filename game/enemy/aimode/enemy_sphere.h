#pragma once

#include "game/enemy/aimode/ai_mode_options.h"
#include "game/enemy/enemy.h"
#include "game/object/physics/physics_core.h"

/// A boulder that chases the ride: it falls behind bouncing, rolls after the ride, leaps when it
/// has caught up and lands on the ride from above, and bounces off to start again. Shots knock it
/// back; killed, it flies up spinning.
///
/// Unlike the other mode-driven enemies it has one mode field, which the handlers write directly,
/// and neither a class group nor attack slots.
class TEnemySphere : public SphereEnemyTask<TEnemySphere> {
public:
    enum Mode : int32_t {
        kModeNormal = 1, ///< Rolls after the ride, and leaps when near it.
        kModeAttack = 5, ///< Falls onto the ride.
        kModeEscape = 6, ///< Flies free until far enough from the ride.
        kModeDeath = 7,  ///< Flies up spinning until it is removed.
    };

    using Options = AiModeOptions<TEnemySphere>;
    using SOptionData = Options::SOptionData;
    using SOptionDataNone = Options::SOptionDataNone;
    using SOptionDataPos = Options::SOptionDataPos;

    static constexpr const char* kModel = "td_obj_sphere_rockball.zfo";

    // Tuning that nothing reads; the rock's numbers are its constants.
    static inline float s_fSpdMax = 0;
    static inline float s_fAccMax = 0;
    static inline float s_fMoveDepthNear = 0;
    static inline float s_fMoveDepthFar = 0;
    static inline float s_MoveRange = 0;
    static inline _sVector3d s_vecTargetRadius;
    static constexpr float kRadius = 10;

    TEnemySphere(const char* model, const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                 float radius);

    void calc();
    void draw();

    void setParamAll(float weight, float linearDamping, float angularDamping, float restitution,
                     float friction) {
        setBodyParams(body, weight, linearDamping, angularDamping, restitution, friction);
    }
    /// A position option moves the body, until the factory places it.
    void initOptionData(const HVZEnemyOptionData* options) { Options::applyTo(body, options); }

    HvzObjModulePhysicsCore body;
    int32_t mode = kModeNormal;
    int32_t previousMode = kModeNormal;
    float modeTime = 0; ///< Seconds; kept, though no handler reads it.
    bool justChanged = true;

private:
    void ebProcessAIFunc() override;
    void ebProcessPostFunc() override;
    void beginDamageFunc() override;
    void beginDeathFunc() override;
    void beginTerminateFunc() override { beginDeathFunc(); }

    void procAiModeNormal();
    void procAiModeAttack();
    void procAiModeEscape();
    void procAiModeDeath();
    /// Turns the ball as if it rolled over the land along its last step.
    void rollOverContact();
    /// Splashes where the ball enters or leaves water fast.
    void postSound();
    /// Whether land or water lies anywhere below the ball: none once it has fallen out of the
    /// stage.
    bool hasGroundBelow() const;

    /// The height of the ball's middle when it last lay on the land.
    std::optional<float> landHeight;

    /// From the ball to the ride; none without a ride.
    std::optional<_sVector3d> toRide() const;
};

HVZEnemyBase* new_Sphere(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Sphere(const _sVector3d& position, const HVZEnemyOptionData* options);
