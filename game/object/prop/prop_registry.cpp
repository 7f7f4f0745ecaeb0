/*
 * Keeps a linked list of the registered props, newest at the head, and lets other code adjust the
 * newest one after it was made. s_add creates the registry on demand and pushes a cell. calc drops
 * the cells whose task has gone, recounts the rest by type and ends the registry when no cell is
 * left. The static setters reach their prop through lastAlive, and cells are freed in unlink
 * alone.
 */
#include "game/object/prop/prop_registry.h"

#include "game/core/console.h"
#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

TObjOsoManager::TObjOsoManager() : _acpTask(kLINK_END) {
    attachCalcAndDraw();
    s_pOsoManager = this;
}

// After calc has cleared s_pOsoManager, a new registry may have taken its place, so the pointer is
// reset only while it still names this one.
TObjOsoManager::~TObjOsoManager() {
    finish();
    if (s_pOsoManager == this)
        s_pOsoManager = nullptr;
}

void TObjOsoManager::s_add(TaskHandle taskID, eOBJOSOTYPE type, int32_t subType,
                           HvzObjModulePhysicsCore* core, TObjBase* object) {
    // The constructor stores the new object in s_pOsoManager, so the dereference below is valid
    // without using the result of new.
    if (!s_pOsoManager)
        new TObjOsoManager;
    TObjOsoManager& registry = *s_pOsoManager;
    auto* cell = new _sCell{.iTaskID = taskID,
                            .iSerial = s_iCountTotal,
                            .eType = type,
                            .iSubType = subType,
                            .pNext = registry.pCellTop,
                            .pObject = object,
                            .pCore = core};
    if (registry.pCellTop)
        registry.pCellTop->pPrev = cell;
    registry.pCellTop = cell;
    ++s_iCountTotal;
    ++s_iCount;
}

int32_t TObjOsoManager::s_getObjOsoNum(eOBJOSOTYPE type) {
    if (!s_pOsoManager || type < 0 || type >= kTypeCount)
        return 0;
    // Counts date from the last calc, so a prop added since then is not in them yet.
    return s_pOsoManager->aiObjOsoNum[type];
}

bool TObjOsoManager::isAlive(const _sCell& cell) {
    return cell.iTaskID > 0 && _sIdManager::get(cell.iTaskID);
}

TObjOsoManager::_sCell* TObjOsoManager::lastAlive(const char* message) {
    if (!s_pOsoManager) {
        g_dbgConsole.errPrintf("%s", message);
        return nullptr;
    }
    // Only the head is tested: once the newest prop has ended the answer is null, even while older
    // ones live.
    _sCell* newest = s_pOsoManager->pCellTop;
    return newest && isAlive(*newest) ? newest : nullptr;
}

bool TObjOsoManager::s_isLastAlive() {
    return lastAlive("EM:NO MANAGER IN bool TObjOsoManager::s_isLastAlive()") != nullptr;
}

void TObjOsoManager::s_setLastAliveTime(float seconds) {
    _sCell* cell = lastAlive("EM:NO MANAGER IN bool TObjOsoManager::s_setLastAliveTime()");
    if (cell && cell->pObject)
        cell->pObject->lifeTimer = seconds;
}

void TObjOsoManager::s_setLastVelocity(const _sVector3d& velocity) {
    _sCell* cell =
        lastAlive("EM:NO MANAGER IN void TObjOsoManager::s_setLastVelocity(_sVector3d &vec)");
    if (cell && cell->pCore)
        cell->pCore->vV = velocity;
}

void TObjOsoManager::s_setLastWorldMat(const _sMatrix34& matrix) {
    _sCell* cell =
        lastAlive("EM:NO MANAGER IN void TObjOsoManager::s_setLastWorldMat(_sMatrix34 &mat)");
    if (cell && cell->pCore)
        cell->pCore->mPosW = matrix;
}

void TObjOsoManager::unlink(_sCell* cell) {
    if (cell->pPrev)
        cell->pPrev->pNext = cell->pNext;
    else
        pCellTop = cell->pNext;
    if (cell->pNext)
        cell->pNext->pPrev = cell->pPrev;
    --s_iCount;
    delete cell;
}

void TObjOsoManager::calc() {
    aiObjOsoNum.fill(0);
    for (_sCell* cell = pCellTop; cell;) {
        // Read before unlink, which deletes the cell.
        _sCell* const older = cell->pNext;
        // A living prop whose type lies outside 0 to 13 keeps its cell but enters no count.
        if (!isAlive(*cell))
            unlink(cell);
        else if (cell->eType >= 0 && cell->eType < kTypeCount)
            ++aiObjOsoNum[cell->eType];
        cell = older;
    }
    if (s_iCount < 1) {
        // A prop registered before the task manager deletes this one goes to a new registry.
        if (s_pOsoManager == this)
            s_pOsoManager = nullptr;
        terminate();
    }
}

void TObjOsoManager::finish() {
    while (pCellTop)
        unlink(pCellTop);
}
