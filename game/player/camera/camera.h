#pragma once

#include "engine/render/scene/camera.h"

/// A camera of the game. The eye, target, view matrix and frustum are the engine camera's
/// (`vEye`, `vTarget`, `vDirection`, `mtxView`, `fNear`, `fFar`); it looks along its own -z axis.
class acpCamera : public _sCamera {
public:
    /// Puts the camera into its starting state.
    virtual void init() = 0;

    /// Moves the camera for one frame.
    virtual void exec() = 0;

    /// The default lens, whose horizontal angle is the same at every window size, at the origin.
    void initParam();

    /// Only an enabled camera moves; any other keeps its last view.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool on) { isEnabled_ = on; }

    /// Camera to world: the inverse of the view matrix. These four are as of the last frame in
    /// which the camera ran.
    const _sMatrix34& getWorldMatrix() const { return world_; }
    const _sMatrix44& getViewProjection() const { return viewProjection_; }
    const _sMatrix44& getInverseViewProjection() const { return inverseViewProjection_; }
    const _sVector3d& getRotationAngles() const { return rotationAngles_; }

    /// The full vertical angle and half the horizontal one, in radians.
    float getFov() const { return fov_; }
    float getHalfFovX() const { return halfFovX_; }

    /// Writes where a point in the space of `world` appears: pixels from the top left corner of
    /// the 2D view, and in z its depth over 16777215, which is negative behind the camera.
    void getProject(_sVector3d& out, const _sVector3d& point,
                    const _sMatrix34& world = _sMatrix34::unit) const;

    /// Writes the world point under the pixel `screen`, at the fraction `screen.z` of the depth
    /// range. The matrix is not used.
    void getUnProject(_sVector3d& out, const _sVector3d& screen,
                      const _sMatrix34& = _sMatrix34::unit) const;

    /// Takes the view along when the world is moved under it, as `by` moves the world, so that the
    /// frame in which that happens is seen from where it was. Cameras that do not show the world
    /// stay.
    virtual void carry(const _sMatrix34& by) { (void)by; }

    /// Derives the matrices above from the view and the projection.
    void updateMatrices();
    void resetMatrices();

protected:
    /// From the eye to the target, for cameras that only know a direction.
    static constexpr _sVector3d kAhead{0, 0, -50};

    void applyLens() { setPerspective(fov_, aspect_, near_, far_); }

    /// Stores the view and builds its matrix and frustum.
    void look(const _sVector3d& eye, const _sVector3d& target, const _sVector3d& up);
    /// `carry` for a camera whose whole state is its view.
    void carryView(const _sMatrix34& by);

    float halfFovX_ = 0;
    float fov_ = 0;
    float aspect_ = 0;
    float near_ = 0;
    float far_ = 0;

private:
    _sMatrix34 world_;
    _sMatrix44 viewProjection_;
    _sMatrix44 inverseViewProjection_;
    _sVector3d rotationAngles_;
    bool isEnabled_ = false;
};

/// Stands at the origin and looks down -z, for the views that do not show the world.
class acpCameraNorm : public acpCamera {
public:
    void init() override;
    void exec() override {}
};

/// The camera of cut scenes, which write its view themselves.
class acpCameraScene : public acpCameraNorm {};

/// In pixels.
_sVector2d windowSize();

/// The window's width over its height.
float windowAspect();

/// Gives a camera that an authored path drives the lens that paths are made for.
void setPathLens(_sCamera& camera);
