#pragma once

#include "foundation/object/class_object.h"
#include "foundation/object/value_type.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace peltrano {

/// Whether a reader whose class lacks a field refuses the file or passes over the field.
enum class Requirement : uint8_t { Optional, Required };

/// Describes one stored member of a class. Every `Object*` given to it must be of that class.
/// A descriptor is itself reflected: its class, "ns::memberField", derives from its field type's.
class FieldObject : public Object {
public:
    ~FieldObject() override;

    static const ClassObject* getClassObject();
    const ClassObject* getClass() const override { return class_.get(); }

    /// The member's key in a file.
    const char* getFieldName() const { return name_; }
    /// The member's type without its namespace: "u16", "String", "Vector", "ObjectId".
    virtual std::string_view getTypeName() const = 0;
    /// The same for the elements of an array or the target of a reference; otherwise empty.
    virtual std::string_view getArgTypeName() const { return {}; }
    const ClassObject* getOwner() const { return owner_; }
    int getFieldRequirement() const { return requirement_ == Requirement::Required; }
    /// The bytes that the member takes in a file; 0 when that varies.
    virtual uint16_t getStorageSize() const = 0;

    virtual void shallowCopy(Object* destination, const Object* source) const = 0;
    virtual void deepCopy(Object* destination, const Object* source) const {
        shallowCopy(destination, source);
    }

    /// This field as one of the two families that a file treats differently, or null.
    virtual const class ValueFieldAbstract* asValues() const { return nullptr; }
    virtual const class ReferenceFieldAbstract* asReferences() const { return nullptr; }

protected:
    FieldObject(const char* name, Requirement requirement, const ClassObject* fieldType);

    /// The abstract class of a field type, such as "peltrano::ArrayField<u16>". It lasts for good.
    static const ClassObject* defineType(const char* family, const char* argument,
                                         const ClassObject* base);
    static std::string_view withoutNamespace(std::string_view name);

private:
    friend class ClassObject;
    void setOwner(const ClassObject& owner);

    const char* name_;
    Requirement requirement_;
    const ClassObject* fieldType_;
    const ClassObject* owner_ = nullptr;
    std::unique_ptr<ClassObject> class_;
};

/// A member that writes and reads itself.
class ValueFieldAbstract : public FieldObject {
public:
    const ValueFieldAbstract* asValues() const final { return this; }

    /// Both answer whether the operator is still sound afterwards.
    virtual bool dump(const Object* object, PrimitiveOperator& out) const = 0;
    virtual bool restore(Object* object, PrimitiveOperator& in) const = 0;

protected:
    ValueFieldAbstract(const char* name, Requirement requirement, const ClassObject* fieldType,
                       ValueType type)
        : FieldObject(name, requirement, fieldType), type_(type) {}

    const ValueType type_;
};

/// One value.
class PrimitiveFieldAbstract : public ValueFieldAbstract {
public:
    static const ClassObject* getClassObject();
    std::string_view getTypeName() const final { return withoutNamespace(type_.name); }
    uint16_t getStorageSize() const final { return type_.storageSize; }

protected:
    using ValueFieldAbstract::ValueFieldAbstract;
};

/// An array of values, stored as a count and the elements.
class ArrayFieldAbstract : public ValueFieldAbstract {
public:
    static const ClassObject* getClassObject();
    std::string_view getTypeName() const final { return "Vector"; }
    std::string_view getArgTypeName() const final { return withoutNamespace(type_.name); }
    uint16_t getStorageSize() const final { return 0; }
    /// The storage size of one element.
    uint16_t getPrimitiveSize() const { return type_.storageSize; }

protected:
    using ValueFieldAbstract::ValueFieldAbstract;
};

/// References to other objects. A single reference counts as an array whose size is always 1.
class ReferenceFieldAbstract : public FieldObject {
public:
    /// Targets are named through a function because a class may refer to itself.
    using ClassGetter = const ClassObject* (*)();

    const ReferenceFieldAbstract* asReferences() const final { return this; }
    std::string_view getArgTypeName() const final;
    bool isArray() const { return getStorageSize() == 0; }
    bool isStrongLink() const { return strong_; }
    const ClassObject* getTargetClass() const { return targetClass_(); }
    /// Whether `target` is not null and may be stored in this field.
    bool isTypeSafe(const Object* target) const;

    virtual size_t getArraySize(const Object* object) const = 0;
    /// Drops all targets and leaves `size` null references.
    virtual void setArraySize(Object* object, size_t size) const = 0;
    virtual Object* getByIndex(const Object* object, size_t index) const = 0;
    virtual void setByIndex(Object* object, size_t index, Object* target) const = 0;

    void shallowCopy(Object* destination, const Object* source) const final;
    void deepCopy(Object* destination, const Object* source) const final;

protected:
    ReferenceFieldAbstract(const char* name, Requirement requirement, const ClassObject* fieldType,
                           ClassGetter targetClass, bool strong)
        : FieldObject(name, requirement, fieldType), targetClass_(targetClass), strong_(strong) {}

private:
    void copy(Object* destination, const Object* source, bool cloneTargets) const;

    ClassGetter targetClass_;
    bool strong_;
};

/// One reference.
class ObjectFieldAbstract : public ReferenceFieldAbstract {
public:
    static const ClassObject* getClassObject();
    std::string_view getTypeName() const final { return "ObjectId"; }
    uint16_t getStorageSize() const final { return sizeof(int16_t); }
    size_t getArraySize(const Object*) const final { return 1; }
    void setArraySize(Object* object, size_t) const final { setByIndex(object, 0, nullptr); }

protected:
    ObjectFieldAbstract(const char* name, Requirement requirement, ClassGetter target, bool strong)
        : ReferenceFieldAbstract(name, requirement, getClassObject(), target, strong) {}
};

/// An array of references.
class ObjectArrayFieldAbstract : public ReferenceFieldAbstract {
public:
    static const ClassObject* getClassObject();
    std::string_view getTypeName() const final { return "ObjectVector"; }
    uint16_t getStorageSize() const final { return 0; }

protected:
    ObjectArrayFieldAbstract(const char* name, Requirement requirement, ClassGetter target,
                             bool strong)
        : ReferenceFieldAbstract(name, requirement, getClassObject(), target, strong) {}
};

} // namespace peltrano
