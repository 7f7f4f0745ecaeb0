/*
 * Builds the sun's shadow projection for what the current camera sees. exec copies that camera's
 * view, picks a trapezoidal or an orthographic projection by the angle between view and sun, and
 * stores the results in g_pShader. Without a current camera or a light manager it returns early
 * and the shaders keep their matrices.
 */
#include "game/player/camera/shadow_camera.h"

#include "game/player/camera/camera_manager.h"
#include "game/render/light_manager.h"
#include "game/render/post_effects.h"
#include "game/render/shadow_projection.h"

namespace {

constexpr float kNear = 0.1f;
constexpr float kFar = 750;

// A trapezoid degenerates when the view runs along the light.
constexpr float kAlongLightCosine = 0.94f;

constexpr hvzBox kCasterBox{{{{-400, 300, -500},
                              {400, 300, -500},
                              {-400, -150, -500},
                              {400, -150, -500},
                              {-400, 200, 200},
                              {400, 200, 200},
                              {-400, -100, 200},
                              {400, -100, 200}}}};

// From clip space to the texels of a map of 1024, and to depth.
constexpr float kTexelCentre = 0.5f + 1.0f / 2048;
// A clip x of -1 with w of 1 lands on 1/2048, the middle of the first texel; depth gets no such
// shift.
constexpr _sMatrix44 mBias{
    {0.5f, 0, 0, kTexelCentre}, {0, 0.5f, 0, kTexelCentre}, {0, 0, 0.5f, 0.5f}, {0, 0, 0, 1}};

hvzBox turned(hvzBox box, const _sMatrix34& matrix) {
    for (_sVector3d& corner : box.corners) {
        corner = matrix.transformDirection(corner);
    }
    return box;
}

} // namespace

void acpCameraShadow::init() {
    vEye = _sVector3d::zero;
    vTarget = kAhead;
    vDirection = kAhead.normalized();
    setEnabled(true);
    if (const acpCamera* seen = currentCamera()) {
        setPerspective(seen->fFov, seen->fAspect, seen->fNear, seen->fFar);
        mtxView = seen->mtxView;
        mtxProj = seen->mtxProj;
    }
}

void acpCameraShadow::exec() {
    const acpCamera* seen = currentCamera();
    if (!seen || !lightManager()) {
        return;
    }
    setPerspective(fov_, aspect_, kNear, kFar);
    mtxView = seen->mtxView;
    vEye = seen->vEye;
    vTarget = seen->vTarget;
    vDirection = (vTarget - vEye).normalized();

    const _sMatrix44 view(mtxView);
    const _sVector3d& sun = lightManager()->sunDirection();
    // Turned but not moved: the box keeps to the world's axes around the eye, and its corners come
    // out in view space.
    const hvzBox casters = turned(kCasterBox, mtxView);
    boxes_.set(&casters);
    // Row 2 is the view's z axis in the world. The absolute value treats looking with and against
    // the light alike, and 0.94 is the cosine of about 20 degrees.
    const bool isTrapezoid = std::fabs(dot(mtxView.row(2).xyz(), sun)) < kAlongLightCosine;
    mtxProj = isTrapezoid
                  ? calcTSMProjectionMatrix(mtxProj, view, sun, &boxes_)
                  : BuildOrthoShadowProjectionMatrix(view, sun, &boxes_, seen->fAspect, seen->fFov);
    boxes_.clean();

    if (g_pShader) {
        g_pShader->shadowPerspective = isTrapezoid;
        g_pShader->shadowProjection = mtxProj;
        g_pShader->shadowViewProjection = mtxProj * view;
        // Uses the product stored just above, so that assignment has to come first.
        g_pShader->shadowTexMatrix = mBias * g_pShader->shadowViewProjection;
    }
}
