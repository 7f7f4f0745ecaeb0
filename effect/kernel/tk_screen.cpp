/*
 * Answers what effects ask about the screen from two sources: projection goes through the current
 * environment's scene manager, while sizes are read from the engine's window size on each call.
 */
#include "effect/kernel/tk_screen.h"

#include "effect/kernel/tk_env.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/system.h"

bool TkScreen::CalculateProjection(const WdMatrix* matrix, const KfVector* point,
                                   KfVector* result) {
    _sVector3d projected;
    if (const _sSceneManager* view = TkEnv::currentSceneManager()) {
        const _sVector3d position = point->xyz();
        const _sMatrix34 transform = matrix->affine();
        view->getProject(&projected, &position, &transform);
    }
    WdVectorSetXYZ(result, projected);
    return true;
}

bool TkScreen::CalculateProjection(const WdMatrix* matrix, const KfVector* point, float* x,
                                   float* y) {
    KfVector projected;
    // The return value carries no news, as the other overload reports success even without a scene
    // manager. The projected z is dropped.
    CalculateProjection(matrix, point, &projected);
    *x = projected.x;
    *y = projected.y;
    return true;
}

float TkScreen::GetWidth() {
    return static_cast<float>(_sSystem::ulWindowSizeX);
}

float TkScreen::GetHeight() {
    return static_cast<float>(_sSystem::ulWindowSizeY);
}

void TkScreen::GetSize(float* width, float* height) {
    *width = GetWidth();
    *height = GetHeight();
}

// Halves whole numbers before converting them: a width of 1281 gives 640, not 640.5.
void TkScreen::GetCenter(float* x, float* y) {
    // The centre pixel, rounded down on an odd size.
    const auto halfX = _sSystem::ulWindowSizeX / 2, halfY = _sSystem::ulWindowSizeY / 2;
    *x = static_cast<float>(halfX);
    *y = static_cast<float>(halfY);
}
