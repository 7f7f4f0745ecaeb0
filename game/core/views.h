#pragma once

#include <cstdint>

class _sSceneManager;

/// The slots of the game's views, which are drawn from the highest down.
enum ViewSlot : int32_t {
    kView2D = 1,
    kViewFrameAdd = 2,
    kViewBlurVertical = 3,
    kViewBlurHorizontal = 4,
    kViewGlareBright = 5,
    kViewGlareKeep = 6,
    kViewTone = 7,
    kViewMain = 8,
    kViewShadowSecond = 9, ///< Shadows of the models that must not shadow themselves.
    kViewPrePass = 10,     ///< Those models, seen through the main camera.
    kViewShadow = 11,
};

/// Null while the slot has no view.
_sSceneManager* viewOfSlot(int32_t slot);

/// The 3D view into which the stage, the objects and the enemies put their models.
inline _sSceneManager* mainView() {
    return viewOfSlot(kViewMain);
}

inline _sSceneManager* shadowView() {
    return viewOfSlot(kViewShadow);
}
