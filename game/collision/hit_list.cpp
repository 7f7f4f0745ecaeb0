/*
 * Collects the hits of one query in order of distance, then replays them to their modules, putting
 * each hit's results back into the global records first.
 */
#include "game/collision/hit_list.h"

#include "game/core/console.h"

void HitList::add(void* data) {
    // Insertion from the back. The strict comparison keeps equal hits in order of arrival: adding
    // 4 to 4, 9 puts it between them.
    size_t place = count_++;
    for (; place > 0 && m_pResBuffer[place - 1].m_NlResult.length2 > s_nlColliResult.length2;
         --place)
        m_pResBuffer[place] = m_pResBuffer[place - 1];
    m_pResBuffer[place] = {s_nlColliResult, g_hvzColliResult, data};

    // The array has one spare slot, so the new hit is sorted in before the farthest is dropped.
    if (count_ > kCapacity) {
        g_dbgConsole.errPrintf("hvzCollision::over RESBUFFER\n");
        count_ = kCapacity;
    }
}

int32_t HitList::report(const HVZCollisionCheckModule* checker, const _sVector3d& vector) const {
    for (size_t i = 0; i < count_; ++i) {
        const SResult& hit = m_pResBuffer[i];
        s_nlColliResult = hit.m_NlResult;
        g_hvzColliResult = hit.m_ExResult;
        hit.m_ExResult.m_pModule->reportHit(checker, vector, hit.m_pData);

        const int32_t type = hit.m_NlResult.hitFlag;
        if ((checker && checker->m_bNearestOnly) || !(type & colli::kThrough))
            return type;
    }
    return 0;
}
