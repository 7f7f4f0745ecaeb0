/*
 * Names the fields of the polygon and grid records for the object system and gives queries access
 * to them. The polygon record checks its words on first request and then hands out a bare pointer
 * into its own vector; the grid record derives its layout from stored origin, cell size and
 * counts.
 */
#include "game/collision/collision_object.h"

#include "foundation/object/reflect.h"
#include "foundation/stream/primitive_operator.h"
#include "game/collision/polygon_data.h"
#include "game/collision/record_library.h"
#include "game/collision/record_listing.h"
#include "game/core/console.h"

namespace HVZPlt {

// Writes x, y, z; the reader below takes them in the same order, so the two must change together.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& stream, const Vector3f& v) {
    return stream << v.x << v.y << v.z;
}

peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& stream, Vector3f& v) {
    return stream >> v.x >> v.y >> v.z;
}

PELTRANO_PLAIN_VALUE(HVZPlt::Vector3f);

PELTRANO_DEFINE_CLASS(HVZPlt::CollisionObject, LibHVZPlt) {
    PELTRANO_FIELD(m_vecAllmin);
    PELTRANO_FIELD(m_vecAllmax);
    PELTRANO_FIELD(m_uMatNum);
    PELTRANO_FIELD(m_Data);
}

PELTRANO_DEFINE_CLASS(HVZPlt::CollisionDivObject, LibHVZPlt) {
    PELTRANO_FIELD(m_fGridSizeX);
    PELTRANO_FIELD(m_fGridSizeZ);
    PELTRANO_FIELD(m_fGridStartX);
    PELTRANO_FIELD(m_fGridStartZ);
    PELTRANO_FIELD(m_iGridNumX);
    PELTRANO_FIELD(m_iGridNumZ);
    PELTRANO_FIELD(m_DataTbl);
}

int32_t* CollisionObject::polygons() {
    // The flag is tested first, so words put into m_Data after the first call are not checked
    // again.
    if (!isChecked_ && !nl::isWellFormed(m_Data)) {
        g_dbgConsole.errPrintf("broken collision data (%d words)\n", int(m_Data.size()));
        // Zeroed header words replace the bad data, so callers still have a header to read.
        m_Data.assign(nl::kHeaderWords, 0);
    }
    isChecked_ = true;
    return m_Data.data();
}

void CollisionObject::print() const {
    kiv::Platform::printf("CollisionObject :\n");
    kiv::Platform::printf(" min:%f %f %f\n", m_vecAllmin.x, m_vecAllmin.y, m_vecAllmin.z);
    kiv::Platform::printf(" max:%f %f %f\n", m_vecAllmax.x, m_vecAllmax.y, m_vecAllmax.z);
    kiv::Platform::printf(" matNum: %d\n", m_uMatNum);
    kiv::Platform::printf(" dataSize:%d\n", int(m_Data.size()));
}

CellLayout CollisionDivObject::layout() const {
    // The far corner is start plus count times size: from -100 with 4 cells of 50 it lies at 100.
    const HVZSRange extent{m_fGridStartX, m_fGridStartZ,
                           m_fGridStartX + float(m_iGridNumX) * m_fGridSizeX,
                           m_fGridStartZ + float(m_iGridNumZ) * m_fGridSizeZ};
    return {extent, m_fGridSizeX, m_fGridSizeZ, m_iGridNumX, m_iGridNumZ};
}

void CollisionDivObject::print() const {
    kiv::Platform::printf("CollisionDivObject :\n");
    kiv::Platform::printf(" startXZ:%f %f\n", m_fGridStartX, m_fGridStartZ);
    kiv::Platform::printf(" sizeXZ:%f %f\n", m_fGridSizeX, m_fGridSizeZ);
    kiv::Platform::printf(" gridNum:%d %d\n", m_iGridNumX, m_iGridNumZ);
    // The product is taken in 64 bits so that two large counts cannot overflow. A mismatch is only
    // printed; the entries are still listed.
    if (int64_t(m_iGridNumX) * m_iGridNumZ != std::ssize(m_DataTbl))
        kiv::Platform::printf("Error??? m_DataTbl.size != gridX*gridZ\n");
    printEntries(m_DataTbl);
}

} // namespace HVZPlt
