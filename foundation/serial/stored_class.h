#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace peltrano {

class ClassObject;
class FieldObject;
class PrimitiveOperator;

/// A field as a file's class table describes it.
struct StoredField {
    const char* name;
    bool isRequired;
    uint16_t storageSize;
    const FieldObject* field = nullptr; ///< The program's own; null when the value is passed over.
};

/// How the records of one stored class become objects of the running program.
struct RecordLayout {
    const ClassObject* classObject = nullptr;
    std::vector<StoredField> fields; ///< In record order: those of the bases first.
};

/// A file's class table. Names point into the file's bytes.
class StoredClassTable {
public:
    bool read(PrimitiveOperator& in);
    /// Matches a stored class to the running one by names, once. Null, with a diagnosis, when there
    /// is no such tag or the program cannot hold what the file requires.
    const RecordLayout* layoutOf(int16_t tag);

private:
    struct StoredClass {
        const char* name;
        int16_t baseTag;
        std::vector<StoredField> fields;
        RecordLayout layout;
    };

    bool bind(StoredClass& stored);
    static bool bindField(StoredField field, const char* declaringClass, RecordLayout& layout);

    std::vector<StoredClass> classes_;
};

} // namespace peltrano
