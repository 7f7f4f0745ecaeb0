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
    local_ = carrier_->inverseUnmirrored() *
             _sMatrix34::fromAxes(axis, normal, cross(axis, normal), nlGetColliPos());
    const char* const decal = decalFor(type);
    hasModel_ = decal && bankModel(model_, decal);
}

bool TBulletMarkManager::CData::calc(const _sMatrix34& view) {
    if (isCondemned_ || life_ >= s_iLifeCount)
        return false;
    const _sVector3d seen = view.transformPoint(world().translation());
    ++life_;
    return !(seen.z > 0 || seen.lengthSquared() > s_fSqLength);
}

void TBulletMarkManager::CData::draw() {
    if (isCondemned_ || !hasModel_)
        return;
    model_.setWorldMatrix(world() * _sMatrix34::fromScale(s_fScale) *
                          _sMatrix34::fromTranslation({0, s_fFloat, 0}));
    if (_sSceneManager* const view = mainView())
        view->addModel(&model_);
}

TBulletMarkManager::TBulletMarkManager() : _acpTask(kLINK_FRONT) {
    g_pBulletMarkManager = this;
    attachCalcAndDraw();
}

TBulletMarkManager::~TBulletMarkManager() {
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
    dellFirst();
}

void TBulletMarkManager::del(const _sMatrix34* carrier) {
    for (CData& mark : marks_) {
        if (mark.carrier() == carrier)
            mark.setDelete(true);
    }
}

void TBulletMarkManager::dellFirst() {
    if (std::ssize(marks_) > s_iDataNumberMax)
        marks_.back().setDelete(true);
}

void TBulletMarkManager::calc() {
    if (marks_.empty())
        return;
    const _sMatrix34 view = gameCamera() ? gameCamera()->mtxView : _sMatrix34::unit;
    for (auto mark = marks_.begin(); mark != marks_.end();)
        mark = mark->calc(view) ? std::next(mark) : marks_.erase(mark);
    dellFirst();
}

void TBulletMarkManager::draw() {
    for (CData& mark : marks_)
        mark.draw();
}

void new_BulletMarkManager() {
    new TBulletMarkManager;
}

void delete_BulletMarkManager() {
    if (g_pBulletMarkManager)
        std::exchange(g_pBulletMarkManager, nullptr)->terminate();
}
