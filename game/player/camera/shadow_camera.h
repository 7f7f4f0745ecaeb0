#pragma once

#include "game/player/camera/camera.h"
#include "game/render/shadow_geometry.h"

/// Has the current camera's view, and a projection that shows that view as the sun sees it. It
/// hands the shaders the matrices with which they read the shadow map.
class acpCameraShadow : public acpCamera {
public:
    void init() override;
    void exec() override;

private:
    static constexpr int32_t kMaxBoxes = 1024;

    hvzBoxList boxes_{kMaxBoxes};
};
