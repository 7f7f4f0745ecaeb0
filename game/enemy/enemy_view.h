#pragma once

#include "engine/math/matrix34.h"

class acpCamera;
class _sModel;
class _sSceneManager;

/// As a camera slot: the spline or the scene camera while one is current, else the game camera.
inline constexpr int32_t kEnemyCamera = -1;

/// That camera; null while there are none, and then the next three describe one at the origin.
acpCamera* gEnemyManager_getCam();
const _sVector3d& gEnemyManager_getCamPos();
const _sMatrix34& gEnemyManager_getViewMatrix();
/// The camera's own world matrix; it looks along its negative z axis.
const _sMatrix34& gEnemyManager_getViewMatrixInv();

/// The screen and the geometry that enemies work with; reached as `HVZEnemyBase::getProject` and so
/// on. A screen point is in pixels from the top left corner. A null matrix counts as unit.
struct EnemyView {
    static _sSceneManager* getSceneManager();
    static _sSceneManager* getSceneManagerForShadow();
    static void addModel(_sModel* model);

    /// The screen point of a world position, with the distance in front of the camera as z.
    static _sVector3d project(const _sVector3d& position, int32_t camera = kEnemyCamera);
    /// The inverse of `project`.
    static _sVector3d unproject(const _sVector3d& screen, int32_t camera = kEnemyCamera);
    /// The pixels that a world length covers at a depth.
    static float projectLength(float length, float depth, int32_t camera = kEnemyCamera);
    /// The camera's far distance less its near distance.
    static float getDepthRange(int32_t camera = kEnemyCamera);

    // `project` of `matrix` * `position`.
    static void getProject(_sVector3d* out, const _sVector3d* position,
                           int32_t camera = kEnemyCamera, const _sMatrix34* matrix = nullptr);
    static void getProjectXYZ(_sVector3d* out, const _sVector3d* position,
                              int32_t camera = kEnemyCamera, const _sMatrix34* matrix = nullptr) {
        getProject(out, position, camera, matrix);
    }
    /// `matrix` * `unproject`, for a z that is a fraction of the depth range.
    static void getUnProject(_sVector3d* out, const _sVector3d* screen,
                             const _sMatrix34* matrix = nullptr);
    /// `matrix` * `unproject`.
    static void getUnProjectXYZ(_sVector3d* out, const _sVector3d* screen,
                                int32_t camera = kEnemyCamera, const _sMatrix34* matrix = nullptr);

    /// Whether any of the sphere shows. With a negative radius the point must lie that far inside.
    static bool isInScreen(const _sVector3d& position, float radius, int32_t camera = kEnemyCamera);
    /// Whether the point lies strictly inside the margins, and at most `depthMargin` behind.
    static bool isInScreen(const _sVector3d& position, int32_t marginX, int32_t marginY,
                           int32_t camera, float depthMargin);

    /// The turn about the matrix's y axis that points its z axis at `point`, in 65536ths.
    static int32_t getAngleDiff(const _sMatrix34& matrix, const _sVector3d& point);
    /// Radians in [-pi, pi] for `_sMatrix34::rotationYXZ`. Scale does not matter.
    static void getRotYXZ(const _sMatrix34* matrix, _sVector3d& angles);
    /// On the cubic curve with the control points a, a + handleA, b + handleB and b.
    static void getBezierPos(_sVector3d* out, const _sVector3d& a, const _sVector3d& b, float t,
                             const _sVector3d& handleA, const _sVector3d& handleB);
    static float getMatrixScaleLength(const _sMatrix34* matrix) { return matrix->meanScale(); }
    static void setMatrixScale(_sMatrix34* matrix, const _sVector3d& lengths) {
        *matrix = matrix->withoutScale().scaled(lengths);
    }
};
