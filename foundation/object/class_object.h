#pragma once

#include "foundation/object/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace peltrano {

class FieldObject;
class LibraryBase;

/// A class at run time: its name, base, library and stored members. It is built on first use and
/// never changes afterwards, so any thread may read it.
class ClassObject {
public:
    using Factory = Ref<Object> (*)();
    using LibraryGetter = LibraryBase* (*)();
    using FieldLister = void (*)(ClassObject& fields);

    /// A class without a factory is abstract.
    ClassObject(std::string_view name, const ClassObject* base, LibraryGetter library,
                Factory factory = nullptr, FieldLister registerFields = nullptr);
    ~ClassObject();
    ClassObject(const ClassObject&) = delete;
    ClassObject& operator=(const ClassObject&) = delete;

    /// The name with its namespace, as files spell it.
    const char* getClassName() const { return name_.c_str(); }
    /// Null for `Object`.
    const ClassObject* getBase() const { return base_; }
    LibraryBase* getLibrary() const { return library_(); }
    /// Whether a reader that lacks the class must refuse a file that holds it. All classes ask so.
    int getClassRequirement() const { return 1; }
    bool isConcrete() const { return factory_ != nullptr; }
    /// Whether this class is `other` or derives from it; false for null.
    bool isSubClassOf(const ClassObject* other) const;

    /// `object` when it is of this class or one derived from it, else null.
    Object* dynamicCast(Object* object) const;
    const Object* dynamicCast(const Object* object) const;

    /// A new object with every member at its default; null for an abstract class.
    Ref<Object> _create() const;
    /// Runs `preDestroy` and deletes the object, whatever its count.
    static void destroy(Object* object);

    /// The class's own stored members in file order, without those of its bases.
    const std::vector<std::unique_ptr<FieldObject>>& getFields() const { return fields_; }
    /// A stored member of this class or a base; null when there is none of that name.
    const FieldObject* findField(std::string_view name) const;
    /// Appends a member while the class is being built.
    void registerField(std::unique_ptr<FieldObject> field);

    /// A new object with the stored members of `source`; null for null. A deep clone gets clones of
    /// the strong targets, a shallow one shares them. Weak references are copied as they are.
    static Ref<Object> clone(const Object* source, bool deep);
    /// The same copying onto an existing object, which must be of the source's class.
    static void shallowCopy(Object* destination, const Object* source);
    static void deepCopy(Object* destination, const Object* source);

private:
    friend class FieldObject;

    std::string name_;
    const ClassObject* base_;
    LibraryGetter library_;
    Factory factory_;
    std::vector<std::unique_ptr<FieldObject>> fields_;
};

/// `ClassObject::clone`, keeping the type.
template <class T>
Ref<T> clone(const T* source, bool deep) {
    return Ref<T>::adopt(static_cast<T*>(ClassObject::clone(source, deep).release()));
}

} // namespace peltrano
