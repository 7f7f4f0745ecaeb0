#pragma once

#include "engine/math/fwd.h"

class _sTree;
class HVZCollisionGridModule;
class HvzObjModulePhysicsCore;
class TObjBase;

// What the rolling and the upright props share.
namespace prop_motion {

/// Velocity of the knock that a shot gives, away from where it hit.
inline constexpr float kKnockSpeed = 60;

/// Sends the body straight away from the point where the shot hit the collision module.
void knockAway(HvzObjModulePhysicsCore& body, const HVZCollisionGridModule& collision);

/// In water the prop has 15 seconds at most, and below 10 it sinks; deeper than 30 it ends.
void applyWaterRule(TObjBase& object, HvzObjModulePhysicsCore& body);

/// A splash where the body has just entered or left the water fast enough downwards. The cue
/// waits for the objects' sound mode unless `always`.
void splashOnEntry(const HvzObjModulePhysicsCore& body, bool always);

/// The body's matrix moved by its model offset, in its own axes.
_sMatrix34 modelMatrix(const HvzObjModulePhysicsCore& body);

/// The height of the tree's node "R", or `scale` without one.
float radiusOf(const _sTree& tree, float scale);

/// Half-way from `radius` to the radius of a body tilted by `angle` radians: `low` upright or
/// lying, `high` at 45 degrees.
float leanRadius(float radius, float low, float high, float angle);

} // namespace prop_motion
