#pragma once

#include "foundation/object/object.h"

namespace HVZPlt {

/// The image of a file, under its name.
class FileObject : public peltrano::Object {
    PELTRANO_CLASS(FileObject, peltrano::Object);

public:
    void print() const;

    peltrano::String m_DataName;
    /// The image's bytes lie at the start, and the number of elements is the number of bytes.
    peltrano::Vector<int32_t> m_Data;
};

class FilePackObject : public peltrano::Object {
    PELTRANO_CLASS(FilePackObject, peltrano::Object);

public:
    /// The index of the first file with exactly this name, or -1.
    int32_t getNo(const peltrano::String& name) const;
    void print() const;

    int32_t m_uDataNum = 0; ///< Where it differs from the table, the table holds.
    peltrano::ObjectVector<FileObject> m_DataTbl;

private:
    void checkCount() const;
};

} // namespace HVZPlt
