#pragma once

#include "foundation/object/object.h"
#include "game/collision/cell_range.h"

namespace HVZPlt {

/// A point as these records store it.
struct Vector3f : _sVector3d {
    using _sVector3d::operator=;
};

/// One piece of polygon collision data: the root of a "col_colli_*.pbo" file.
class CollisionObject : public peltrano::Object {
    PELTRANO_CLASS(CollisionObject, peltrano::Object);

public:
    /// `m_Data`, for the polygon queries. The first call checks its counts against its length; bad
    /// data is reported and replaced by data without polygons.
    int32_t* polygons();
    void print() const;

    Vector3f m_vecAllmin;
    Vector3f m_vecAllmax;
    int32_t m_uMatNum = 0;
    peltrano::Vector<int32_t> m_Data; ///< See "game/collision/polygon_data.h".

private:
    bool isChecked_ = false;
};

/// The land of one area, cut into cells along x and z: the root of a "coldiv_*.pbo" file.
class CollisionDivObject : public peltrano::Object {
    PELTRANO_CLASS(CollisionDivObject, peltrano::Object);

public:
    CellLayout layout() const;
    void print() const;

    float m_fGridSizeX = 0;
    float m_fGridSizeZ = 0;
    float m_fGridStartX = 0;
    float m_fGridStartZ = 0;
    int32_t m_iGridNumX = 0;
    int32_t m_iGridNumZ = 0;
    /// Entry column + row * m_iGridNumX; null for a cell without polygons.
    peltrano::ObjectVector<CollisionObject> m_DataTbl;
};

} // namespace HVZPlt
