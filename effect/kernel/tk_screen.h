#pragma once

#include "effect/kernel/wd_matrix.h"

/// What effects ask about the screen. Sizes are the window's, in pixels.
class TkScreen {
public:
    /// Where `matrix` * `point` appears in the current environment's scene manager; the origin
    /// when there is none. The result's w is not written.
    static bool CalculateProjection(const WdMatrix* matrix, const KfVector* point,
                                    KfVector* result);
    static bool CalculateProjection(const WdMatrix* matrix, const KfVector* point, float* x,
                                    float* y);

    static float GetWidth();
    static float GetHeight();
    static void GetSize(float* width, float* height);
    static void GetCenter(float* x, float* y);
    static void GetCenter2D(float* x, float* y) { *x = *y = 0.5f; }
    static void GetAspect2D(float* x, float* y) { *x = *y = 1; }

    /// Every sphere counts as visible.
    static bool CheckInnerSphere(const WdMatrix* /*view*/, const KfVector* /*center*/,
                                 float /*radius*/) {
        return true;
    }
};

inline float TkSystemGetDisplayWidth() {
    return TkScreen::GetWidth();
}
inline float TkSystemGetDisplayHeight() {
    return TkScreen::GetHeight();
}
