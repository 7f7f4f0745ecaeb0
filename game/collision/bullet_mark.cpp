/*
 * Keeps the bullet decals in a list, newest at the front, and draws them where their carriers now
 * are. A new mark takes its place from the latest collision result and stores it relative to the
 * carrier's matrix. Removal mostly takes two steps: a mark is condemned first, and the next `calc`
 * frees it.
 */
#include "game/collision/bullet_mark.h"

#include "engine/render/scene/scene_manager.h"
#include "game/collision/collision_module.h"
#include "game/core/views.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/bank_manager.h"

#include <utility>

namespace {

const char* decalFor(int32_t type) {
    switch (colli::surfaceOf(type)) {
    case colli::kGrass:
        // Grass that lets shots through gets no decal.
        return type & colli::kThrough ? nullptr : "bullet_metal.zfo";
    case colli::kSoil:
    case colli::kIron:
    case colli::kSand:
        return "bullet_metal.zfo";
    case colli::kTree:
        return "bullet_wood.zfo";
    case colli::kBlock:
    case colli::kBlock2:
        return "bullet_rock.zfo";
    default:
        return nullptr;
    }
}

} // namespace

TBulletMarkManager::CData::CData(const _sVector3d& axis, int32_t type)
    : carrier_(hvzGetColliExResult()->m_pMatrix) {
    const _sVector3d normal = nlGetColliNrm();
    // Dividing out the carrier lets `world` follow it. With an unrotated carrier at x 10 and a hit
    // at x 12, the local x is 2; once the carrier is at 15, the mark is at 17.
    local_ = carrier_->inverseUnmirrored() *
             _sMatrix34::fromAxes(axis, normal, cross(axis, normal), nlGetColliPos());
    const char* const decal = decalFor(type);
    hasModel_ = decal && bankModel(model_, decal);
}

bool TBulletMarkManager::CData::isGone(const _sMatrix34& view) const {
    // This has to come before `world`, which reads the carrier's matrix, because a condemned
    // mark's carrier may no longer exist.
    if (isCondemned_ || life_ >= s_iLifeCount)
        return true;
    const _sVector3d seen = view.transformPoint(world().translation());
    // Positive z in view space is behind the camera. The default limit of 40000 is a distance of
    // 200.
    return seen.z > 0 || seen.lengthSquared() > s_fSqLength;
}

void TBulletMarkManager::CData::draw() {
    if (isCondemned_ || !hasModel_)
        return;
    // The mark's y axis is the surface normal, so the lift is away from the surface. The scale
    // applies to the lift as well: at scale 2, 0.1 becomes 0.2.
    model_.setWorldMatrix(world() * _sMatrix34::fromScale(s_fScale) *
                          _sMatrix34::fromTranslation({0, s_fFloat, 0}));
    if (_sSceneManager* const view = mainView())
        view->addModel(&model_);
}

void TBulletMarkManager::CData::calcAll() {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->passOverMarks();
}

void TBulletMarkManager::CData::drawAll() {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->draw();
}

void TBulletMarkManager::CData::dellFirst() {
    // Calling this again before the next pass condemns the same mark, so a list well over the
    // limit shrinks by one mark per `calc`.
    if (g_pBulletMarkManager && !g_pBulletMarkManager->marks_.empty())
        g_pBulletMarkManager->marks_.back().setDelete(true);
}

void TBulletMarkManager::CData::dellMatchMat(const _sMatrix34* carrier) {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->del(carrier);
}

void TBulletMarkManager::CData::dellAll() {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->marks_.clear();
}

TBulletMarkManager::TBulletMarkManager() : _acpTask(kLINK_FRONT) {
    init();
}

TBulletMarkManager::~TBulletMarkManager() {
    exit();
}

void TBulletMarkManager::init() {
    g_pBulletMarkManager = this;
    attachCalcAndDraw();
    marks_.clear();
}

void TBulletMarkManager::exit() {
    marks_.clear();
    if (g_pBulletMarkManager == this)
        g_pBulletMarkManager = nullptr;
}

void TBulletMarkManager::addBulletMark(const _sVector3d& axis, int32_t type) {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->add(axis, type);
}

void TBulletMarkManager::delBulletMark(const _sMatrix34* carrier) {
    if (g_pBulletMarkManager)
        g_pBulletMarkManager->del(carrier);
}

void TBulletMarkManager::add(const _sVector3d& axis, int32_t type) {
    marks_.emplace_front(axis, type);
    dropSurplus();
}

void TBulletMarkManager::del(const _sMatrix34* carrier) {
    for (CData& mark : marks_) {
        // Null matches no mark.
        if (carrier && mark.carrier() == carrier)
            mark.setDelete(true);
    }
}

void TBulletMarkManager::dropSurplus() {
    if (std::ssize(marks_) > s_iDataNumberMax)
        CData::dellFirst();
}

void TBulletMarkManager::passOverMarks() {
    // Without a game camera, distance and side are judged from the world's origin.
    const _sMatrix34 view = gameCamera() ? gameCamera()->mtxView : _sMatrix34::unit;
    for (auto mark = marks_.begin(); mark != marks_.end();) {
        if (mark->isGone(view)) {
            // `erase` already answers the next mark, so only the other branch steps forward.
            mark = marks_.erase(mark);
        } else {
            mark->calc();
            ++mark;
        }
    }
}

void TBulletMarkManager::calc() {
    if (!marks_.empty())
        CData::calcAll();
    // This follows the pass, so a mark condemned here stays in the list, undrawn, until the next
    // `calc`.
    dropSurplus();
}

void TBulletMarkManager::draw() {
    for (CData& mark : marks_)
        mark.draw();
}

void new_BulletMarkManager() {
    // The pointer is not lost, as the constructor registers the object in `g_pBulletMarkManager`.
    new TBulletMarkManager;
}

void delete_BulletMarkManager() {
    // The global is cleared before the task is told to end, so from here on the static functions
    // do nothing.
    if (g_pBulletMarkManager)
        std::exchange(g_pBulletMarkManager, nullptr)->terminate();
}
