#pragma once

#include "game/collision/grid_module.h"

/// One sphere around the origin of its matrix. Searches do not find it.
class HVZCollisionNoModelModule : public HVZCollisionGridModule {
public:
    struct SData {
        float m_fRadius = 0; ///< Scaled by the matrix.
        int32_t m_iColliType = 0;
    };

    HVZCollisionNoModelModule() { answersSearches_ = false; }

    /// Makes the one entry, which still needs its matrix.
    void init(const SData& shape);
    void setRadius(float radius) { shape_.m_fRadius = radius; }
    float getRadius() const { return shape_.m_fRadius; }
    /// Moves the entry's links to the chains of the new kind.
    void setColliType(int32_t type);

    /// A hit lies at the segment's point nearest to the centre, not on the surface.
    int32_t getCollisionL(const Checker* checker, const _sVector3d& end, const _sVector3d& start,
                          void* data) override;
    int32_t getCollisionV(const Checker* checker, const _sVector3d& point, void* data) override;
    void reportHit(const Checker* checker, const _sVector3d& vector, void* data) override {
        recordHit(checker, vector, data);
    }
    int32_t getIndexRange(void* object, const _sMatrix34* matrix,
                          HVZSIndexRange& range) const override;

private:
    bool isSeenBy(const Checker* checker) const { return maskOf(checker) & shape_.m_iColliType; }
    int32_t hitAt(const _sVector3d& position, const _sVector3d& centre, const _sVector3d& origin);

    SData shape_;
};
