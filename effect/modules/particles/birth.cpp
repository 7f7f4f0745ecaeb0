/*
 * Draws the random numbers and points that decide where a particle starts. birthCentre finds the
 * middle of the volume, and drawBirthOffset picks a point of the shape around it, so a caller adds
 * the two.
 */
#include "effect/modules/particles/birth.h"

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/modules/geometry.h"
#include "engine/math/random.h"

namespace fdm {
namespace {

constexpr uint32_t kBoxFaces = 6;

/// `face` is +x, -x, +y, -y, +z or -z; any other number gives a point inside.
Vec3 drawInBox(const Vec3& box, uint32_t face) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) {
        // Halving the face gives its axis and the remainder its side: face 3 is axis 1, negative.
        // Face 6 gives 3, which matches no axis, so all three are drawn.
        if (face / 2 == static_cast<uint32_t>(axis)) {
            point[axis] = box[axis] * (face % 2 == 0 ? 0.5f : -0.5f);
        } else {
            point[axis] = box[axis] * (_sRandom::getRandMT_F32() - 0.5f);
        }
    }
    return point;
}

Vec3 drawInSphere(float radius, SphereDraw order) {
    if (order == SphereDraw::DistanceFirst) {
        const float distance = _sRandom::getRandMT_F32() * radius;
        return drawSignedVector().normalized() * distance;
    }
    const Vec3 direction = drawSignedVector().normalized();
    // The distance follows the draw in a straight line, so points lie denser towards the centre.
    return direction * (_sRandom::getRandMT_F32() * radius);
}

} // namespace

float drawBetween(const Range& range) {
    return range.at(_sRandom::getRandMT_F32());
}

float _getBetweenValue(const Range& range) {
    return range.at(_fdkGetEasyRndFloatAuto());
}

float drawSigned() {
    return 2 * _sRandom::getRandMT_F32() - 1;
}

Vec3 drawSignedVector() {
    // Braces fix the order of the calls as x, y, z; function arguments in parentheses would not.
    return {drawSigned(), drawSigned(), drawSigned()};
}

std::optional<Vec3> birthCentre(const BirthVolume& volume) {
    const Vec3& centre = volume.centre;
    if (!volume.atCamera) {
        return centre;
    }
    const TkCamera* camera = TkEnv::currentCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Vec3 forward = viewDirection(*camera).normalized();
    const Vec3 right = cross(forward, Vec3::unitPY).normalized();
    // The centre is an offset here: x to the camera's right, y up in the world, and a z of -10
    // lies 10 ahead of the camera.
    return *camera->GetPosition() + right * centre.x + Vec3(0, centre.y, 0) - forward * centre.z;
}

Vec3 drawBirthOffset(BirthShape shape, const BirthVolume& volume, SphereDraw order) {
    switch (shape) {
    case kOnSphere:
        return unit(drawSignedVector()) * volume.radius;
    case kInBox:
        return drawInBox(volume.box, kBoxFaces);
    case kOnBox:
        return drawInBox(volume.box, _sRandom::getRandMT_U32() % kBoxFaces);
    default:
        return drawInSphere(volume.radius, order);
    }
}

} // namespace fdm
