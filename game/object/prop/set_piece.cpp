/*
 * Holds the shared base of the set pieces: a model collision that latches recorded shots, the
 * projection of world points and lengths to window pixels, and helpers for effects and player
 * checks. A collision query runs the engine's test first, then latches the hit point; the owning
 * piece reads that latch later and clears it. The projection reads the game camera and the main
 * view at the moment of the call, so a stored result is only as fresh as the frame that made it.
 */
#include "game/object/prop/set_piece.h"

#include "engine/math/matrix44.h"
#include "engine/render/scene/scene_manager.h"
#include "game/collision/collision_object.h"
#include "game/core/views.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr float kDepthRange = 16777215;

_sViewport mainViewport() {
    const _sSceneManager* view = mainView();
    return view ? view->getViewport() : _sViewport{};
}

} // namespace

int32_t OsoCollisionModule::getCollisionL(const Checker* checker, const _sVector3d& end,
                                          const _sVector3d& start, void* data) {
    const int32_t hit = HVZCollisionModelModule::getCollisionL(checker, end, start, data);
    // The result is fetched by a call without arguments, so it is read right after the test it
    // belongs to.
    if (hit != 0)
        setHitData(nlGetColliResult(), checker);
    return hit;
}

void OsoCollisionModule::setHitData(const tagNL_COLLI_RESULT* result, const Checker* checker) {
    // A query without the kRecordsHit bit still gets its answer from getCollisionL, but leaves the
    // latch as it was.
    if (!result || !checker || !(checker->m_uReportFlag & HVZCollisionCheckModule::kRecordsHit))
        return;
    bHit = true;
    vHitPos = result->pos;
    m_iHitPlayer = checker->m_uReportFlag & HVZCollisionCheckModule::kSecondPlayer ? 1 : 0;
}

void OsoCollisionModule::bind(HVZPlt::CollisionObject* object, const _sMatrix34* matrix) {
    setMatrixPtr(matrix, 0);
    // Remembers the null case, so that relink() does not run calc() for a piece that has no
    // polygons.
    bound_ = object != nullptr;
    if (!bound_)
        return;
    initObject(object, 0);
    calc();
}

void OsoCollisionModule::relink() {
    if (bound_)
        calc();
}

HVZPlt::CollisionObject* loadOsoCollision(const char* name) {
    return peltrano::dynamicCast<HVZPlt::CollisionObject>(bankObject(name));
}

HVZOso::HVZOso() {
    model.entryWorldMatrix(&mModel);
}

void HVZOso::getProject(_sVector3d* out, const _sVector3d* point, const _sMatrix34*) {
    const acpCamera* camera = gameCamera();
    if (!camera) {
        *out = {};
        return;
    }
    const _sViewport view = mainViewport();
    const _sMatrix44 clipFromWorld = _sMatrix44().setMul(camera->mtxProj, camera->mtxView);
    const _sVector4d clip = clipFromWorld * _sVector4d(*point, 1);
    // Keeps the divisions below finite: a w within EPSILON of zero, on either side, becomes plus
    // EPSILON.
    const float w = std::fabs(clip.w) <= _sMath::EPSILON ? _sMath::EPSILON : clip.w;
    // With a 640 by 480 view, clip.x / w and clip.y / w both at 0.5 give x = 320 * 0.5 + 320 = 480
    // and y = 240 * -0.5 + 240 = 120; y is negated because window rows count downwards.
    const float halfWidth = float(view.width) / 2;
    const float halfHeight = float(view.height) / 2;
    *out = {halfWidth * (clip.x / w) + halfWidth, halfHeight * (-clip.y / w) + halfHeight,
            w / kDepthRange};
}

float HVZOso::getProjectLength(const _sVector3d* point, float length, const _sMatrix34* matrix) {
    const acpCamera* camera = gameCamera();
    if (!camera)
        return 0;
    const float depth = -camera->mtxView.transformPoint(matrix->transformPoint(*point)).z;
    if (depth == 0)
        return 0;
    const float halfHeight = float(mainViewport().height) / 2;
    // With a half height of 240, a tangent of 0.5, a depth of 100 and a length of 6, this is 240 /
    // 50 * 6 = 28.8 pixels.
    return halfHeight / (_sMath::tan(camera->fFov / 2) * depth) * length;
}

bool osoBothPlayersIn() {
    return isPlayerInPlay(0) && isPlayerInPlay(1);
}

void osoStartEffect(int32_t dataNo, const _sVector3d& position, const _sVector3d& direction) {
    if (!g_pFandrell)
        return;
    const int32_t slot =
        g_pFandrell->set(dataNo, position, direction, EffectPlacement::MOVE_POS_DIR, 0);
    if (SEffectSlot* started = g_pFandrell->slotAt(slot))
        started->persistent = 0;
}
