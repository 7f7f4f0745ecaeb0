#pragma once

#include "game/player/camera/camera.h"
#include "game/player/camera/camera_path.h"

/// Plays an authored path in world space round and round, to look at a path by itself. No slot of
/// the camera manager holds it: whoever wants it makes one, gives it its file, and runs it.
class acpCameraTestU : public acpCamera {
public:
    void init() override;
    void exec() override;

    /// A file that is missing or has no camera leaves the view where it is.
    void setCamFile(const char* name) { path_.load(name); }

    /// From 0 up to the path's last frame, which it never shows: from the one before, it starts
    /// again.
    float getFrame() const { return frame_; }

private:
    void show();

    CameraPath path_;
    float frame_ = 0;
};
