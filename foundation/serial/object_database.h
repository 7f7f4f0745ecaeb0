#pragma once

#include "foundation/object/object.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace peltrano {

class LibraryBase;
class ReferenceFieldAbstract;

/// An object under the name by which files share it.
struct Symbol {
    Object* object;
    String name;
};

/// The contents of one object file. It holds a reference on each of its objects and on each object
/// that they import, so weak references are good for as long as it lives.
class ObjectDatabase : public std::enable_shared_from_this<ObjectDatabase> {
public:
    /// The name that the file was written with.
    const String& getName() const { return name_; }
    /// A meta-information string, such as "rootclass"; empty when the file has none of that key.
    const char* getMetaInformation(std::string_view key) const;
    /// The file's version of `library`; 0 unless class verification recorded it.
    int getLocalLibraryVersion(const LibraryBase* library) const;

    /// Whether no reference waits for an object of another file.
    bool isResolved() const { return unresolved_.empty(); }
    int getObjectCount() const { return static_cast<int>(objects_.size()); }
    /// Object 0 is the root. Null when there is no such object.
    Object* getObject(int index) const;
    /// The root, or null until the database is resolved.
    Object* getRootObject() const { return isResolved() ? getObject(0) : nullptr; }
    /// The object that the file exports as `symbol`, or null.
    Object* findExport(std::string_view symbol) const;

private:
    friend class ObjectFileReader;
    friend class Serializer;

    /// A reference that waits for `importSymbols_[symbol]`.
    struct Import {
        Object* owner;
        const ReferenceFieldAbstract* field;
        size_t index;
        size_t symbol;
    };

    /// Fills in the references whose symbols `other` exports.
    void resolveAgainst(const ObjectDatabase& other);

    String name_;
    std::map<std::string, String, std::less<>> metaInformation_;
    std::map<const LibraryBase*, int> libraryVersions_;
    std::map<std::string, int, std::less<>> exports_;
    std::vector<String> importSymbols_;
    std::vector<Import> unresolved_;
    std::vector<Ref<Object>> importedObjects_;
    std::vector<Ref<Object>> objects_;
};

} // namespace peltrano
