/*
 * Keeps moving shapes registered in the cells of the collision grid and stores the last hit on
 * them. Each entry joins a shape, a matrix and a fixed set of links; linking asks the derived
 * module for the covered cells and puts one link into each. Links carry the address of their
 * entry, so entries must be unlinked before they are dropped and given their addresses again after
 * they are made. The per-frame call refreshes the links first and then passes on a waiting hit.
 */
#include "game/collision/grid_module.h"

#include "game/collision/bullet_mark.h"
#include "game/collision/collision_manager.h"
#include "game/core/application.h"
#include "game/core/console.h"

#include <algorithm>

// The first link speaks for the entry, because setModule gives every link the same module.
HVZCollisionGridModule* HVZCollisionGridModule::SData::getModule() const {
    return dynamic_cast<HVZCollisionGridModule*>(m_Link[0].m_pModule);
}

void HVZCollisionGridModule::SData::setModule(HVZCollisionGridModule* module) {
    for (HVZCollisionLink& link : m_Link)
        link.m_pModule = module;
}

// Starts from no links, so an entry that now lacks a shape, matrix, module or manager ends up
// unlinked instead of staying in its old cells.
void HVZCollisionGridModule::SData::link() {
    unlink();
    const auto* module = static_cast<HVZCollisionGridModule*>(m_Link[0].m_pModule);
    if (!module || !m_pObject || !m_pMatrix || !g_pCollisionManager || !m_Link[0].getManager())
        return;

    HVZSIndexRange range;
    const int32_t count = module->getIndexRange(m_pObject, m_pMatrix, range);
    if (count > kMaxLinks)
        g_dbgConsole.errPrintf("over MAX_LINK(%d) %d\n", kMaxLinks, count);
    // A count of zero or less skips the walk, so the range is not read then. The limit is tested
    // before the walk advances: with 6 cells, the first 4 are linked and the other 2 go without.
    for (CellWalk cell(range); count > 0 && m_iLinkNum < kMaxLinks && cell.advance();)
        m_Link[m_iLinkNum++].setLink(cell.x, cell.z);
}

void HVZCollisionGridModule::SData::unlink() {
    while (m_iLinkNum > 0)
        m_Link[--m_iLinkNum].unlink();
}

void HVZCollisionGridModule::init(HVZCollisionGridModule* module, int32_t count) {
    allocateData(count);
    for (SData& entry : m_pDataTbl)
        entry.setModule(module);
    setData();
}

// The old entries are unlinked before the vector is replaced. A negative count gives no entries.
void HVZCollisionGridModule::allocateData(int32_t count) {
    deallocateData();
    m_pDataTbl = std::vector<SData>(std::max(count, 0));
}

// The links keep raw addresses into the vector, so this must run again whenever the vector is
// reallocated.
void HVZCollisionGridModule::setData() {
    for (int32_t i = 0; i < getDataNum(); ++i) {
        m_pDataTbl[i].m_iID = i;
        for (HVZCollisionLink& link : m_pDataTbl[i].m_Link)
            link.m_pData = &m_pDataTbl[i];
    }
}

// Order matters: unlinking and removing marks both read the entries, the marks being found by
// matrix pointer, so the vector is cleared last.
void HVZCollisionGridModule::deallocateData() {
    unlink();
    deleteBulletMark();
    m_pDataTbl.clear();
}

void HVZCollisionGridModule::calc() {
    if (m_bEnable)
        updateLink();
    else
        unlink();

    // The flag is cleared after the callback, so getHitFunc still sees it set. Without
    // m_bAutoClear the callback runs again at each calc until something else clears the flag.
    if (m_bHit) {
        getHitFunc();
        if (m_bAutoClear)
            m_bHit = false;
    }
}

void HVZCollisionGridModule::updateLink() {
    unlink();
    link();
}

void HVZCollisionGridModule::link() {
    for (SData& entry : m_pDataTbl)
        entry.link();
}

void HVZCollisionGridModule::unlink() {
    for (SData& entry : m_pDataTbl)
        entry.unlink();
}

void HVZCollisionGridModule::rejoinLinks() {
    for (SData& entry : m_pDataTbl) {
        for (int32_t i = 0; i < entry.m_iLinkNum; ++i)
            entry.m_Link[i].rejoin();
    }
}

void HVZCollisionGridModule::deleteBulletMark() {
    for (const SData& entry : m_pDataTbl)
        TBulletMarkManager::delBulletMark(entry.m_pMatrix);
}

// A null matrix unlinks the entry at once, as queries would otherwise still reach it. A new matrix
// does not move existing links; that waits for the next linking.
void HVZCollisionGridModule::setMatrixPtr(const _sMatrix34* matrix, int32_t index) {
    if (!hasEntry(index))
        return;
    m_pDataTbl[index].m_pMatrix = matrix;
    if (!matrix)
        m_pDataTbl[index].unlink();
}

const _sMatrix34* HVZCollisionGridModule::getMatrixPtr(int32_t index) const {
    return hasEntry(index) ? m_pDataTbl[index].m_pMatrix : nullptr;
}

void HVZCollisionGridModule::setObject(void* object, int32_t index) {
    if (!hasEntry(index))
        return;
    m_pDataTbl[index].m_pObject = object;
    if (!object)
        m_pDataTbl[index].unlink();
}

void* HVZCollisionGridModule::getObject(int32_t index) const {
    return hasEntry(index) ? m_pDataTbl[index].m_pObject : nullptr;
}

void HVZCollisionGridModule::setModule(HVZCollisionGridModule* module, int32_t index) {
    if (hasEntry(index))
        m_pDataTbl[index].setModule(module);
}

HVZCollisionGridModule* HVZCollisionGridModule::getModule(int32_t index) const {
    return hasEntry(index) ? m_pDataTbl[index].getModule() : nullptr;
}

void HVZCollisionGridModule::setEnable(int32_t index, bool on) {
    if (hasEntry(index))
        m_pDataTbl[index].m_bEnable = on;
}

bool HVZCollisionGridModule::isEnable(int32_t index) const {
    return hasEntry(index) && m_pDataTbl[index].m_bEnable;
}

void HVZCollisionGridModule::setHitData(const tagNL_COLLI_RESULT* result, const _sVector3d& vector,
                                        int32_t id, const Checker* checker) {
    // A null result clears just the flag; the rest of the record keeps the values of the previous
    // hit.
    m_bHit = result != nullptr;
    if (!result)
        return;
    m_HitResult = *result;
    m_vecHit = vector;
    m_iHitID = id;
    m_iHitPlayer = checker && (checker->m_uReportFlag & Checker::kSecondPlayer);
    m_iHitShotNo = checker ? checker->m_iShotID : 0;
    m_iHitFrame = gameFrame();
}

// Reads the current result record, so that must still describe this hit when the call comes. Power
// and parameter are set here because setHitData leaves them alone.
void HVZCollisionGridModule::recordHit(const Checker* checker, const _sVector3d& vector,
                                       void* data) {
    if (!checker || !(checker->m_uReportFlag & Checker::kRecordsHit))
        return;
    m_fHitPower = checker->m_fAttack;
    m_fHitParam = checker->m_fParam;
    setHitData(nlGetColliResult(), vector, entryOf(data).m_iID, checker);
}
