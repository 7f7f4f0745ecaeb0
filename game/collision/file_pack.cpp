/*
 * Names the fields of a file image and of a pack of such images for the object system, and finds a
 * file in the pack by name. Lookup and listing first compare the stored count with the table, then
 * go by the table alone.
 */
#include "game/collision/file_pack.h"

#include "foundation/object/reflect.h"
#include "game/collision/record_library.h"
#include "game/collision/record_listing.h"

namespace HVZPlt {

PELTRANO_DEFINE_CLASS(HVZPlt::FileObject, LibHVZPlt) {
    PELTRANO_FIELD(m_DataName);
    PELTRANO_FIELD(m_Data);
}

PELTRANO_DEFINE_CLASS(HVZPlt::FilePackObject, LibHVZPlt) {
    PELTRANO_FIELD(m_uDataNum);
    PELTRANO_FIELD(m_DataTbl);
}

void FileObject::print() const {
    kiv::Platform::printf("FileObject :\n");
    kiv::Platform::printf(" DataName: %s\n", m_DataName.c_str());
    kiv::Platform::printf(" dataSize:%d\n", int(m_Data.size()));
}

int32_t FilePackObject::getNo(const peltrano::String& name) const {
    checkCount();
    for (size_t i = 0; i < m_DataTbl.size(); ++i) {
        // Empty entries are skipped but still count towards the index, so the answer can be used
        // on m_DataTbl directly.
        if (m_DataTbl[i] && m_DataTbl[i]->m_DataName == name)
            return int32_t(i);
    }
    return -1;
}

void FilePackObject::print() const {
    kiv::Platform::printf("FilePackObject :\n");
    checkCount();
    printEntries(m_DataTbl);
}

// Only prints a mismatch; neither the count nor the table is changed.
void FilePackObject::checkCount() const {
    if (m_uDataNum != std::ssize(m_DataTbl))
        kiv::Platform::printf("the pack counts %d files but holds %d\n", m_uDataNum,
                              int(m_DataTbl.size()));
}

} // namespace HVZPlt
