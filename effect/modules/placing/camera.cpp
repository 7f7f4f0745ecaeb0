/*
 * Steers the current camera, or turns a module's own matrix toward it. On each call `CameraModule`
 * fetches the camera and hands it, with the matrix, to `work`, which the classes below fill in; a
 * frame without a camera changes nothing. `CameraReceiver` adds a sum of values sent from outside,
 * which has to be complete before `work` reads it and cleared between frames, or it would go on
 * growing. `_fdmDetachCoordinate` needs no camera: it waits for a counter and acts once.
 */
#include "engine/render/scene/camera.h"

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/records/placing.h"
#include "engine/math/angle.h"
#include "engine/math/quaternion.h"

namespace fdm {
namespace {

/// Works in the frames of its window in which there is a camera.
template <class Record>
class CameraModule : public Module<Record> {
public:
    using Module<Record>::Module;

    void ExecCallingNow(WdMatrix* matrix, float) final {
        if (TkCamera* camera = TkEnv::currentCamera()) {
            work(*camera, *matrix);
        }
    }

private:
    virtual void work(TkCamera& camera, WdMatrix& matrix) = 0;
};

/// The same with the sum of what was sent to it as parameter 0 in this frame.
template <class Record>
class CameraReceiver : public CameraModule<Record> {
public:
    using CameraModule<Record>::CameraModule;

    void SetExternControlParam(uint32_t parameter, float value) final {
        if (parameter == 0) {
            degrees_ += value;
        }
    }
    void ClearExternControlParam() final { degrees_ = 0; }

protected:
    float degrees_ = 0;
};

class _fdmCameraPosition final : public CameraModule<CameraPosition> {
public:
    using CameraModule::CameraModule;

    void ExecCalling1st(WdMatrix*, float) override { start_.reset(); }

private:
    void work(TkCamera& camera, WdMatrix& matrix) override {
        if (!start_) {
            start_ = *camera.GetPosition();
        }
        // Carrying begins from the eye noted at the first frame with a camera. Taking the present
        // eye instead would apply the matrix on top of its own result in each frame.
        const KfVector eye(param.carried ? transformPoint(matrix, *start_) : matrix.translation(),
                           0);
        camera.SetPosition(&eye);
    }

    std::optional<Vec3> start_;
};

class _fdmCameraTarget final : public CameraModule<CameraTarget> {
public:
    using CameraModule::CameraModule;

private:
    // When carried, the matrix moves the target that the camera has now, not one noted at the
    // start.
    void work(TkCamera& camera, WdMatrix& matrix) override {
        const KfVector target(
            param.carried ? transformPoint(matrix, *camera.GetTarget()) : matrix.translation(), 0);
        camera.SetTarget(&target);
    }
};

class _fdmCameraRoll final : public CameraReceiver<CameraRoll> {
public:
    using CameraReceiver::CameraReceiver;

private:
    void work(TkCamera& camera, WdMatrix&) override {
        // A relative roll adds to the one the camera has at this moment. Otherwise the sum
        // replaces it, and a frame without a sender sets the roll to 0.
        const int32_t base = param.relative ? camera.GetRoll() : 0;
        camera.SetRoll(addAngles(base, _sMath::degreesToAngle(degrees_)));
    }
};

class _fdmScreenPerspective final : public CameraReceiver<ScreenPerspective> {
public:
    using CameraReceiver::CameraReceiver;

private:
    void work(TkCamera& camera, WdMatrix&) override {
        // A frame without a sender keeps the last field of view: none at all cannot be projected.
        if (degrees_ != 0) {
            _sCamera& lens = *camera._pCamera;
            lens.setPerspective(_sMath::degreesToRadians(degrees_), lens.fAspect, lens.fNear,
                                lens.fFar);
        }
    }
};

class _fdmTurnCamera final : public CameraModule<TurnCamera> {
public:
    using CameraModule::CameraModule;

private:
    void work(TkCamera& camera, WdMatrix& matrix) override {
        const Vec3 position = matrix.translation();
        // Taken before the matrix turns, in the space that the matrix leads to. The two modes that
        // multiply a turn onto the matrix need the direction in its own axes, hence the inverse.
        const Vec3 toEye = *camera.GetPosition() - position;
        switch (param.mode) {
        case TurnCamera::kShortestArc:
            turnByShortestArc(matrix, unit(transformDirection(inverse(matrix), toEye)));
            break;
        case TurnCamera::kUpright:
            standUpright(matrix, unit(camera.viewMatrix().row(1).xyz()), unit(toEye));
            break;
        case TurnCamera::kAboutAxis:
            turnAboutAxis(matrix, transformDirection(inverse(matrix), toEye));
            break;
        default:
            return;
        }
        if (param.push != 0) {
            setTranslation(&matrix, position + unit(toEye) * param.push);
        }
    }

    static void turnByShortestArc(WdMatrix& matrix, const Vec3& eye) {
        constexpr float kOpposite = 0.01f;
        // This is twice the cosine of half the angle between +Z and the eye. At 90 degrees `eye.z`
        // is 0 and the result 1.414, so the axis gets length 0.707 and w is 0.707, which makes a
        // unit quaternion.
        const float twiceCosine = std::sqrt(2 * (eye.z + 1));
        // With the eye straight behind, the cross product vanishes and gives no axis, so a half
        // turn about Y serves. The negated test also catches the NaN that a z rounded below -1
        // would give.
        if (!(twiceCosine >= kOpposite)) {
            WdMatrixRotateY(&matrix, _sMath::kHalfTurn);
            return;
        }
        const Vec3 axis = cross(Vec3::unitPZ, eye) / twiceCosine;
        matrix = matrix * _sMatrix34::fromQuaternion({axis.x, axis.y, axis.z, twiceCosine / 2});
    }

    // Replaces the whole turn of the matrix rather than adding to it; only the translation is
    // kept.
    static void standUpright(WdMatrix& matrix, const Vec3& up, const Vec3& toEye) {
        matrix =
            WdMatrix(_sMatrix34::fromAxes(unit(cross(up, toEye)), up, toEye, matrix.translation()));
    }

    // About X and Y it is +Z that turns to the eye; about Z it is +X, as +Z lies on the axis. The
    // X angle is negated because a positive turn about X carries +Z toward -Y.
    void turnAboutAxis(WdMatrix& matrix, const Vec3& eye) const {
        switch (param.axis) {
        case kAxisX:
            WdMatrixRotateX(&matrix, -_sMath::atan2Angle(eye.y, eye.z));
            break;
        case kAxisY:
            WdMatrixRotateY(&matrix, _sMath::atan2Angle(eye.x, eye.z));
            break;
        case kAxisZ:
            WdMatrixRotateZ(&matrix, _sMath::atan2Angle(eye.y, eye.x));
            break;
        }
    }
};

class _fdmDetachCoordinate final : public Module<fdm::DetachCoordinate> {
public:
    using Module::Module;

    void Exec(WdMatrix*, float) override {
        if (!done_ && GetGTCounter(param.counter) >= param.time) {
            DetachCoordinate();
            done_ = true;
        }
    }

private:
    bool done_ = false;
};

} // namespace

void attachCameraModules(FdkMomServer& server) {
    attach<_fdmTurnCamera, _fdmCameraPosition, _fdmCameraTarget, _fdmCameraRoll,
           _fdmScreenPerspective, _fdmDetachCoordinate>(server);
}

} // namespace fdm
