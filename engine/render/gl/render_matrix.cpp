/*
 * Fills the world, view and projection matrices of the shader manager's shared constants for scene
 * cameras, 2D drawing and depth passes. The matrix helpers all end in setMatrix, which stores the
 * three together. Those that need a camera read the current scene manager and change nothing when
 * there is none, except set2DScreenMatrix, which falls back to the window size.
 */
#include "engine/render/gl/render.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/system.h"

namespace {

/// Keeps the matrices of an empty viewport or depth range finite.
float divideOrZero(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

/// From pixels, with y downwards, to clip space; the clip z is depthScale * z + depthOffset.
_sMatrix44 pixelProjection(uint32_t width, uint32_t height, float depthScale, float depthOffset) {
    // At a width of 800, x = 0 gives -1 and x = 800 gives 1. At a height of 600, y = 0 gives 1 and
    // y = 600 gives -1.
    return {{divideOrZero(2, static_cast<float>(width)), 0, 0, -1},
            {0, divideOrZero(-2, static_cast<float>(height)), 0, 1},
            {0, 0, depthScale, depthOffset},
            {0, 0, 0, 1}};
}

void setWindowProjection(float depthScale, float depthOffset) {
    _sRender::setViewProjMatrix(
        pixelProjection(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY, depthScale, depthOffset),
        _sCamera::kPROJ_KIND_ORTHO);
}

} // namespace

// The shader manager has to exist before any setter here is called.
_sShaderConstant& _sRender::getShaderConstant() {
    return *_sScene::pShaderManager->getShaderConstant();
}

void _sRender::setScreenOffset(const _sVector2d& offset) {
    getShaderConstant().screenOffset = offset;
}

void _sRender::setMaterialColor(const _sVector4d& color) {
    _sShaderConstant& constants = getShaderConstant();
    constants.constantColor = color;
    // Opacity repeats the alpha of the colour, so the two have to change together.
    constants.opacity = color.w;
}

void _sRender::setMatrix(const _sMatrix34& world, const _sMatrix34& view,
                         const _sMatrix44& projection) {
    _sShaderConstant& constants = getShaderConstant();
    constants.setWorldMatrix(world);
    constants.viewMatrix = view;
    constants.projectionMatrix = projection;
}

// The whole product sits in the projection slot beside unit world and view matrices, so whoever
// reads viewMatrix afterwards gets the unit matrix. The projection kind is not used.
void _sRender::setViewProjMatrix(const _sMatrix44& viewProjection, _sCamera::PROJ_KIND) {
    setMatrix(_sMatrix34::unit, _sMatrix34::unit, viewProjection);
}

void _sRender::setViewProjMatrix(const _sMatrix34& view, const _sMatrix44& projection,
                                 _sCamera::PROJ_KIND kind) {
    // Vectors are columns, so the view is applied first and the projection second.
    setViewProjMatrix(projection * view, kind);
}

void _sRender::setProjectCameraMatrix() {
    const _sSceneManager* const view = _sSceneManager::getCurrent();
    if (!view) {
        return;
    }
    // Here the three matrices stay apart, with the scale matrix in the place of a world matrix.
    if (view->isOrthoProjectionCamera() && view->isEnableOrthoScale()) {
        setMatrix(view->getOrthoScaleMatrix(), view->getViewMatrix(), view->getProjectionMatrix());
    } else {
        setViewProjMatrix(view->getViewMatrix(), view->getProjectionMatrix(),
                          _sCamera::kPROJ_KIND_PERSPECTIVE);
    }
}

void _sRender::set2DScreenMatrix() {
    // These map z from 0..1 to -1..1 as 2z - 1: 0.25 gives -0.5.
    constexpr float kDepthScale = 2;
    constexpr float kDepthOffset = -1;
    const _sSceneManager* const view = _sSceneManager::getCurrent();
    if (!view) {
        setWindowProjection(kDepthScale, kDepthOffset);
        return;
    }
    const _sViewport& viewport = view->getViewport();
    setMatrix(view->isEnableOrthoScale() ? view->getOrthoScaleScreenMatrix() : _sMatrix34::unit,
              _sMatrix34::unit,
              pixelProjection(viewport.width, viewport.height, kDepthScale, kDepthOffset));
}

void _sRender::setUnprojectZWorldMatrix() {
    if (const _sSceneManager* const view = _sSceneManager::getCurrent()) {
        const float farZ = view->getCameraFar();
        // The clip z becomes -(z + t) / farZ, where t is the view's z translation. With farZ 100
        // and t = -10, z = -40 gives 0.5, the distance as a fraction of the far plane.
        setWindowProjection(divideOrZero(-1, farZ),
                            divideOrZero(-view->getViewMatrix().translation().z, farZ));
    }
}

void _sRender::setUnprojectZViewMatrix() {
    if (const _sSceneManager* const view = _sSceneManager::getCurrent()) {
        const float nearZ = view->getCameraNear();
        const float farZ = view->getCameraFar();
        // Both terms share one divisor, so equal near and far planes make both 0.
        setWindowProjection(divideOrZero(2, farZ - nearZ),
                            divideOrZero(nearZ + farZ, farZ - nearZ));
    }
}
