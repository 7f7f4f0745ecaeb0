#pragma once

#include "game/collision/cell_range.h"
#include "game/collision/collision_link.h"
#include "game/collision/collision_module.h"

#include <array>
#include <vector>

/// The base of all shapes that move with an object and can be hit. It holds entries, each one shape
/// on one matrix, and a record of the last hit.
///
/// The owner calls `init`, gives each entry its shape and matrix, and then calls `calc` every
/// frame, after it has read the hit record. An entry that lacks either is not linked, and an index
/// that names no entry is ignored.
class HVZCollisionGridModule : public HVZCollisionModule {
public:
    /// The most cells that one entry is found in.
    static constexpr int32_t kMaxLinks = 4;

    /// One entry. Queries get its address as their `data`.
    struct SData {
        void* m_pObject = nullptr; ///< The shape, as the derived module knows it.
        const _sMatrix34* m_pMatrix = nullptr;
        int32_t m_iID = 0;     ///< Its index.
        bool m_bEnable = true; ///< For derived modules; linking ignores it.
        int32_t m_iLinkNum = 0;
        std::array<HVZCollisionLink, kMaxLinks> m_Link;

        HVZCollisionGridModule* getModule() const;
        void setModule(HVZCollisionGridModule* module);
        void link();
        void unlink();
    };

    HVZCollisionGridModule() = default;
    ~HVZCollisionGridModule() override { deallocateData(); }

    /// Makes `count` new entries, whose queries go to `module`: usually this one.
    void init(HVZCollisionGridModule* module, int32_t count);
    // The two halves of `init` but for the module: new entries, then their numbers and links.
    void allocateData(int32_t count);
    void setData();
    /// Drops the entries and the bullet marks on them.
    void deallocateData();
    void terminate() { deallocateData(); }

    /// Links the entries where they are now, if the module is enabled, and retires the last hit.
    void calc();
    /// Links the entries where they are now, enabled or not.
    void updateLink();
    void link();
    /// Until the next `calc` or `updateLink`, nothing can hit the module.
    void unlink();
    void deleteBulletMark();

    int32_t getDataNum() const { return int32_t(m_pDataTbl.size()); }
    void initMatrixPtr(const _sMatrix34* matrix, int32_t index) { setMatrixPtr(matrix, index); }
    void setMatrixPtr(const _sMatrix34* matrix, int32_t index) override;
    const _sMatrix34* getMatrixPtr(int32_t index) const override;
    virtual void initObject(void* object, int32_t index) { setObject(object, index); }
    void setObject(void* object, int32_t index);
    void* getObject(int32_t index) const;
    void setModule(HVZCollisionGridModule* module, int32_t index);
    HVZCollisionGridModule* getModule(int32_t index) const;
    void setEnable(int32_t index, bool on);
    bool isEnable(int32_t index) const;

    /// Writes the cells of the collision manager's grid that a shape covers; answers their number.
    /// It is asked only while there is a manager, and neither pointer is null.
    virtual int32_t getIndexRange(void* object, const _sMatrix34* matrix,
                                  HVZSIndexRange& range) const = 0;

    /// Fills the hit record, apart from power and parameter. A null `result` clears the hit flag.
    void setHitData(const tagNL_COLLI_RESULT* result, const _sVector3d& vector, int32_t id,
                    const Checker* checker);
    /// Called by `calc` while the hit flag is set.
    virtual void getHitFunc() {}

    // The hit record
    bool m_bHit = false;
    tagNL_COLLI_RESULT m_HitResult;
    _sVector3d m_vecHit; ///< For a shot, its flight in that frame.
    float m_fHitPower = 0;
    int32_t m_iHitID = 0; ///< The entry.
    int32_t m_iHitShotNo = 0;
    int32_t m_iHitPlayer = 0;
    int32_t m_iHitFrame = 0;
    float m_fHitParam = 0;

    bool m_bEnable = true;
    bool m_bAutoClear = true; ///< Whether `calc` clears the hit flag.

protected:
    static const SData& entryOf(void* data) { return *static_cast<const SData*>(data); }
    /// A `reportHit` that fills the whole hit record, if the checker asks for that.
    void recordHit(const Checker* checker, const _sVector3d& vector, void* data);
    /// After a change of the types that the module answers: its links go where they now belong.
    void rejoinLinks();

    std::vector<SData> m_pDataTbl;

private:
    bool hasEntry(int32_t index) const { return index >= 0 && index < getDataNum(); }
};
