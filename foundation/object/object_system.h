#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace peltrano {

class ClassObject;
class LibraryBase;

/// The registry of classes and libraries by name. It owns neither. Any thread may use it.
class ObjectSystem {
public:
    ObjectSystem() = default;
    ~ObjectSystem();
    ObjectSystem(const ObjectSystem&) = delete;
    ObjectSystem& operator=(const ObjectSystem&) = delete;

    /// Enters a class once, with its base, its library, and the classes that its fields are of and
    /// refer to. Of two classes with one name, the first keeps the name.
    void registerClass(const ClassObject* classObject);
    const ClassObject* getClassByName(std::string_view name) const;

    /// Enters a library and binds its extensions. Null, or one already entered, is ignored.
    void registerLibrary(LibraryBase* library);
    /// Removes a library and its extensions. Null, or one never entered, is ignored.
    void unregisterLibrary(LibraryBase* library);
    LibraryBase* getLibraryByName(std::string_view name) const;

private:
    std::unordered_set<const ClassObject*> classes_;
    std::unordered_map<std::string_view, const ClassObject*> classesByName_;
    std::vector<LibraryBase*> libraries_;
};

} // namespace peltrano
