#include "foundation/object/object_system.h"

#include "foundation/object/field_object.h"
#include "foundation/object/library.h"
#include "foundation/platform.h"

#include <algorithm>

namespace peltrano {

using kiv::Platform::GlobalLock;

ObjectSystem::~ObjectSystem() {
    while (!libraries_.empty()) {
        unregisterLibrary(libraries_.back());
    }
}

void ObjectSystem::registerClass(const ClassObject* classObject) {
    const GlobalLock lock;
    if (!classObject || !classes_.insert(classObject).second) {
        return;
    }
    registerClass(classObject->getBase());
    registerLibrary(classObject->getLibrary());
    for (const auto& field : classObject->getFields()) {
        registerClass(field->getClass());
        if (const ReferenceFieldAbstract* references = field->asReferences()) {
            registerClass(references->getTargetClass());
        }
    }
    classesByName_.try_emplace(classObject->getClassName(), classObject);
}

const ClassObject* ObjectSystem::getClassByName(std::string_view name) const {
    const GlobalLock lock;
    const auto found = classesByName_.find(name);
    return found == classesByName_.end() ? nullptr : found->second;
}

void ObjectSystem::registerLibrary(LibraryBase* library) {
    const GlobalLock lock;
    if (library && std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end()) {
        libraries_.push_back(library);
        library->setExtensionsRegistered(true);
    }
}

void ObjectSystem::unregisterLibrary(LibraryBase* library) {
    const GlobalLock lock;
    if (std::erase(libraries_, library) > 0) {
        library->setExtensionsRegistered(false);
    }
}

LibraryBase* ObjectSystem::getLibraryByName(std::string_view name) const {
    const GlobalLock lock;
    for (LibraryBase* library : libraries_) {
        if (name == library->getLibraryName()) {
            return library;
        }
    }
    return nullptr;
}

} // namespace peltrano
