/*
 * Creates the stage's set pieces on request and keeps a task handle for each one made. The pieces
 * run as tasks of their own, and one may end before the manager does, so the handles are looked up
 * again at each use instead of keeping pointers. The table only grows: the handle of an ended
 * piece keeps its slot, and kMaxOso limits the pieces made in a stage, not those alive.
 */
#include "game/object/prop/set_piece_manager.h"

#include "game/collision/bullet_mark.h"
#include "game/object/prop/set_piece_sight.h"
#include "game/object/prop/signboards.h"
#include "game/object/prop/stalactite.h"
#include "game/stage/event_module.h"

HVZOsoManager::HVZOsoManager()
    : _acpTask(kLINK_END), pEventModule(std::make_unique<HVZEventModule>(event_module::kOso)) {
    attachCalcAndDraw();
}

HVZOsoManager::~HVZOsoManager() {
    for (int32_t i = 0; i < iOsoNum; ++i) {
        // A piece that has already ended itself is no longer found and is skipped.
        if (_sTask* piece = _sIdManager::get(aOsoTaskID[i]))
            piece->terminate();
    }
    pEventModule.reset();
}

void HVZOsoManager::calc() {
    // The stage sends nothing here that asks for more than an answer.
    if (pEventModule->take() == kEventNormal)
        pEventModule->ownerWord = 2;
}

int32_t HVZOsoManager::setOso(int32_t type, const _sMatrix34& matrix) {
    if (iOsoNum >= kMaxOso)
        return iOsoNum;
    _sTask* piece = nullptr;
    switch (type) {
    case HVZOso::kSmallStalactite:
    case HVZOso::kLargeStalactite:
        piece = new TOsoShounyu(iOsoNum, type, matrix);
        break;
    case HVZOso::kSignboards:
        piece = new TOsoKanban(iOsoNum, type);
        break;
    default:
        return iOsoNum;
    }
    // The count before the increment is both the slot and the piece's iNo: the third piece gets
    // number 2, and the caller is answered 3.
    aOsoTaskID[iOsoNum] = piece->getTaskId();
    return ++iOsoNum;
}

void HVZOsoManager::DeleteBulletMark() {
    if (!g_pBulletMarkManager)
        return;
    for (TBulletMarkManager::CData& mark : g_pBulletMarkManager->marks())
        mark.setDelete(true);
}

bool HVZOsoManager::getLastSightPos(_sVector3d& position) const {
    bool found = false;
    for (int32_t i = 0; i < iOsoNum; ++i) {
        // An ended piece gives null here, which the condition of the inner loop tests.
        const auto* piece = dynamic_cast<const HVZOso*>(_sIdManager::get(aOsoTaskID[i]));
        for (int32_t s = 0; piece && s < piece->getSightNum(); ++s) {
            const HVZOsoSightModule& sight = *piece->getSight(s);
            for (int32_t k = 0; k < sight.iSightNum; ++k) {
                if (const HVZSightBase::SSight* entry = sight.entry(k); entry && entry->on) {
                    position = entry->position;
                    found = true;
                }
            }
        }
    }
    return found;
}

int32_t new_OsoShounyuM(const _sMatrix34& place) {
    return g_pOsoManager ? g_pOsoManager->setOso(HVZOso::kSmallStalactite, place) : 0;
}

int32_t new_OsoDainyuM(const _sMatrix34& place) {
    return g_pOsoManager ? g_pOsoManager->setOso(HVZOso::kLargeStalactite, place) : 0;
}

int32_t new_OsoKanban() {
    // The matrix is only a filler: setOso does not pass it on for signboards, which find their own
    // places.
    return g_pOsoManager ? g_pOsoManager->setOso(HVZOso::kSignboards, _sMatrix34::unit) : 0;
}
