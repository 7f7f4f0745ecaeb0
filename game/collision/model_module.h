#pragma once

#include "game/collision/collision_object.h"
#include "game/collision/grid_module.h"

/// Entries that are polygon objects, each placed by its matrix.
class HVZCollisionModelModule : public HVZCollisionGridModule {
public:
    explicit HVZCollisionModelModule(int32_t count) { init(count); }

    /// Replaces the entries by `count` empty ones.
    void init(int32_t count) { HVZCollisionGridModule::init(this, count); }
    /// Gives an entry its polygons, which must outlive its links; null gives it none.
    void initObject(HVZPlt::CollisionObject* object, int32_t index);
    void initObject(void* object, int32_t index) override { setObject(object, index); }
    /// The same with a "col_colli_*.pbo" from the banks. Answers whether there is one.
    bool loadObject(const char* name, int32_t index);
    /// Unlike the base's, it leaves the entries alone.
    void terminate() {}

    int32_t getCollisionL(const Checker* checker, const _sVector3d& end, const _sVector3d& start,
                          void* data) override;
    int32_t getCollisionV(const Checker* checker, const _sVector3d& point, void* data) override;
    int32_t getCollisionSSearchNext(const Checker* checker, const _sVector3d& centre, float radius,
                                    void* data, bool resume) override;
    int32_t getCollisionCCHSearchNext(const Checker* checker, const _sVector3d& centre,
                                      float radius, void* data, bool resume) override;
    void reportHit(const Checker* checker, const _sVector3d& vector, void* data) override {
        recordHit(checker, vector, data);
    }
    int32_t getIndexRange(void* object, const _sMatrix34* matrix,
                          HVZSIndexRange& range) const override;

private:
    static const int32_t* polygonsOf(void* data);
};
