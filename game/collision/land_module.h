#pragma once

#include "game/collision/collision_link.h"
#include "game/collision/collision_module.h"
#include "game/collision/collision_object.h"

#include <optional>

/// The land of one area. It hangs in the land cell, where every query finds it, and looks only at
/// those of its own cells that the query covers. A segment yields only its nearest hit, so a
/// pass-through polygon hides the solid ones behind it.
class HVZCollisionLandModule : public HVZCollisionModule {
public:
    /// Takes a "coldiv_*.pbo" from the banks. Without usable data it says so and is never found.
    explicit HVZCollisionLandModule(const char* name);
    /// The same for land that is at hand; `name` is for the message.
    HVZCollisionLandModule(HVZPlt::CollisionDivObject* land, const char* name);

    int32_t getCollisionL(const Checker* checker, const _sVector3d& end, const _sVector3d& start,
                          void* data) override;
    int32_t getCollisionV(const Checker* checker, const _sVector3d& point, void* data) override;
    /// A search that is left before its end is continued, with its old point, by the next.
    int32_t getCollisionSSearchNext(const Checker* checker, const _sVector3d& centre, float radius,
                                    void* data, bool resume) override;
    int32_t getCollisionCCHSearchNext(const Checker* checker, const _sVector3d& centre,
                                      float radius, void* data, bool resume) override;
    void getCollisionSearchInit() { m_Search.reset(); }

    void setMatrixPtr(const _sMatrix34* matrix, int32_t /*index*/) override { m_pMatrix = matrix; }
    const _sMatrix34* getMatrixPtr(int32_t /*index*/) const override { return m_pMatrix; }

    /// Looks a name up again, and answers whether it is land. Queries keep to the land that the
    /// module was made with.
    bool loadFromFile(const char* name);
    HVZPlt::CollisionDivObject* getDivObject() const { return m_pDivObj.get(); }

private:
    struct SSearchNext {
        _sVector3d m_vecPos; ///< In the land's frame.
        CellWalk cell;
    };

    /// Null for a cell without polygons.
    const int32_t* polygonsAt(const CellWalk& cell) const;
    int32_t searchNext(SearchStep step, int32_t mask, const _sVector3d& centre, float radius,
                       bool resume);

    peltrano::Ref<HVZPlt::CollisionDivObject> m_pDivObj;
    peltrano::Ref<HVZPlt::CollisionDivObject> linked_; ///< What the queries search.
    HVZCollisionLink m_Link;
    const _sMatrix34* m_pMatrix = nullptr;
    std::optional<SSearchNext> m_Search;
};
