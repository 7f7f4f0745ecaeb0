/*
 * Gives the collision tests their managers, repeatable random values and a piece of ground. A test
 * fixture inherits CollisionWorld to have the managers ready before its body runs.
 */
#pragma once

#include "content/kit/collision_builder.h"
#include "game/collision/collision_manager.h"

#include <random>

namespace test {

using Triangle = kit::CollisionBuilder::Triangle;

inline constexpr int32_t kSoil = colli::kLand | colli::kSoil;
inline constexpr int32_t kRockWall = colli::kWall | colli::kBlock2;

/// The two collision managers, around the origin.
struct CollisionWorld {
    CollisionWorld() {
        hvzSetCollisionCenter({});
        new_CollisionManager();
    }

    // Members are built before the constructor's body, so this exists when new_CollisionManager is
    // called.
    _acpTaskManager tasks;
};

class Dice {
public:
    float between(float low, float high) {
        return std::uniform_real_distribution(low, high)(engine_);
    }
    _sVector3d point(float reach) {
        // Braces evaluate from left to right, so x, y and z take their draws in a fixed order.
        return {between(-reach, reach), between(-reach, reach), between(-reach, reach)};
    }

private:
    // The seed is fixed, so every new Dice repeats the same sequence.
    std::mt19937 engine_{7};
};

/// Rolling ground from the origin towards +x and +z, of two triangles per square.
inline kit::CollisionBuilder hills(int squares, float side) {
    // Heights depend only on the corner's indices, so neighbouring squares share their corners
    // exactly and leave no gap.
    const auto corner = [&](int x, int z) {
        return _sVector3d(float(x) * side, 3 * std::sin(float(x)) * std::cos(float(z)),
                          float(z) * side);
    };
    kit::CollisionBuilder ground;
    for (int x = 0; x < squares; ++x) {
        for (int z = 0; z < squares; ++z) {
            ground.add({{corner(x, z), corner(x, z + 1), corner(x + 1, z)}, kSoil});
            ground.add({{corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1)}, kSoil});
        }
    }
    return ground;
}

} // namespace test
