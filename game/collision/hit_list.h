#pragma once

#include "game/collision/collision_module.h"

#include <array>

/// The hits of one segment or vertical query, nearest first; equally near ones as they came.
class HitList {
public:
    static constexpr size_t kCapacity = 127;

    void clear() { count_ = 0; }
    /// Adds the hit that the result records hold. A full list reports that and drops its farthest.
    void add(void* data);
    /// Reports the hits to their modules until one stops the query, and answers its type word.
    int32_t report(const HVZCollisionCheckModule* checker, const _sVector3d& vector) const;

private:
    struct SResult {
        tagNL_COLLI_RESULT m_NlResult;
        HVZColliExResult m_ExResult;
        void* m_pData = nullptr;
    };

    std::array<SResult, kCapacity + 1> m_pResBuffer;
    size_t count_ = 0;
};
