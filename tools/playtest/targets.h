#pragma once

#include "engine/math/vector.h"

#include <vector>

class HVZEnemyBase;

namespace playtest {

/// Something in view that the aim bot may shoot at, as a player would see it.
/// Nearer than this, the oar's blow reaches.
inline constexpr float kOarReach = 40;

struct Target {
    const void* what; ///< The enemy, or the set piece's marker: stays the same while it lives.
    _sVector2d onScreen;
    float depth; ///< In front of the camera.
    /// A set piece's marker, an enemy that attacks or comes to attack, or a marker whose time
    /// is nearly out.
    bool isPressing;
    /// Of a marker that counts down to a blow: its life left, the pixels about `onScreen` that
    /// it covers, and the frames before its time runs out. The life is -1 for any other target.
    float life = -1;
    float reach = 0;
    int32_t framesLeft = 0;
};

/// The targets in view this frame, in no order: the markers that set pieces show, the sights of
/// the great enemies and the bodies of the others. Parts of a great enemy without a sight on are
/// left out, as shots only hurt them there. `withOar`, an enemy that comes at the player from
/// close by but out of view is at the nearest edge of the screen, where the blow is swung.
std::vector<Target> targetsInView(bool withOar);

/// Whether `a` should be shot before `b` by the player on `side`: what attacks first, then what
/// is on the player's own half of the screen, whose blows would land on that player, then the
/// marker whose time runs out first, then the nearest.
bool comesBefore(const Target& a, const Target& b, int32_t side, int32_t players);

} // namespace playtest
