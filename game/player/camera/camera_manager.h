#pragma once

#include "game/core/application.h"
#include "game/player/camera/game_camera.h"

#include <array>
#include <memory>

class acpCameraSpline;

enum CameraSlot : int32_t {
    kCameraDebug,
    kCameraNormal,
    kCameraGame,
    kCameraSpline,
    kCameraGameEvent,
    kCameraScene,
    kCameraShadow,
    kCameraCount,
};

/// Owns the seven cameras and knows which of them the players see. Every enabled camera moves,
/// seen or not. A frame calls `start`, and later `attach` and `exec`, all before the game's logic.
class acpCameraManager {
public:
    acpCameraManager();
    ~acpCameraManager();

    /// Resets every camera. The normal camera is current, and only the shadow camera is enabled.
    void init();

    /// Notes the camera with which the frame begins.
    void start() { frameStartSlot = currentSlot; }

    /// Hands the cameras to the game's views.
    void attach();

    /// Moves the enabled cameras.
    void exec();

    /// Takes the cameras along when the world is moved under them, as `by` moves it: the game
    /// camera, and the shadow camera, which follows the one that is shown; and the views that see
    /// through them, in the frame in which it happens.
    void carry(const _sMatrix34& by);

    /// Shows the current camera, in the lights as they now are, from the picture of this frame
    /// on: for a screen that changes the camera or the lights within the frame, after the views
    /// took their cameras and the lights their colours.
    void showFromThisFrame();

    /// Makes a camera current and leaves all else alone.
    void select(CameraSlot slot);

    /// Makes a camera current, enables it and runs its `init`. The old one moves on.
    void change(CameraSlot slot);

    acpCamera& get(CameraSlot slot) const { return *cameras_[slot]; }
    acpCamera& current() const { return get(currentSlot); }
    acpCameraGame& game() const { return static_cast<acpCameraGame&>(get(kCameraGame)); }
    acpCameraSpline& spline() const;
    /// The camera that enemies and objects go by while `slot` is shown: the spline and the scene
    /// camera stand for themselves, and the game camera for all others.
    acpCamera& sceneryCamera(CameraSlot slot) const {
        return get(slot == kCameraSpline || slot == kCameraScene ? slot : kCameraGame);
    }

    CameraSlot previousSlot = kCameraNormal;
    CameraSlot currentSlot = kCameraNormal;
    CameraSlot frameStartSlot = kCameraNormal;

private:
    /// The shadow camera follows the one that is shown and the sun.
    void moveShadow();
    /// The views took their cameras as the frame began.
    void recopyIntoViews();

    std::array<std::unique_ptr<acpCamera>, kCameraCount> cameras_;
};

/// Each is null while there is no camera manager.
inline acpCameraGame* gameCamera() {
    return cameraManager() ? &cameraManager()->game() : nullptr;
}
inline acpCamera* currentCamera() {
    return cameraManager() ? &cameraManager()->current() : nullptr;
}

/// Whether this frame's picture is a cut scene's, taken from its own camera: the players' eyes,
/// and what they hold before them, are elsewhere. It goes by the camera that the main view took,
/// not the one that the frame began with: in the frame in which the scene's camera takes over, the
/// picture is already the scene's, and in the one in which it hands back, the play's.
bool isScenesPicture();

// For a debugger: restart the current camera, or hold it still.
void dbgCamStartMode(void*);
void dbgCamStopMode(void*);
