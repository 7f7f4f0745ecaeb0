/*
 * Answers questions about classes at run time and creates, copies and destroys objects through
 * them. Each class links to its base, and casts, field lookup and copying walk that chain upwards.
 * clone creates an object of the source's own class, then shallowCopy or deepCopy passes the
 * matching FieldObject method to the one shared copying loop.
 */
#include "foundation/object/class_object.h"

#include "foundation/object/field_object.h"

namespace peltrano {
namespace {

using FieldCopier = void (FieldObject::*)(Object*, const Object*) const;

// The source's class decides which fields are copied, which is why the destination must be of that
// class too. userCopy runs last, when all registered fields are in place.
void copyObject(Object* destination, const Object* source, FieldCopier copyField) {
    for (const ClassObject* level = source->getClass(); level; level = level->getBase()) {
        for (const auto& field : level->getFields()) {
            (*field.*copyField)(destination, source);
        }
    }
    destination->userCopy(source);
}

} // namespace

ClassObject::ClassObject(std::string_view name, const ClassObject* base, LibraryGetter library,
                         Factory factory, FieldLister registerFields)
    : name_(name), base_(base), library_(library), factory_(factory) {
    // The lister gets an object still under construction, but its name, base and empty field list
    // are already set.
    if (registerFields) {
        registerFields(*this);
    }
}

// Defined here because deleting the fields needs the complete FieldObject, which the header only
// declares.
ClassObject::~ClassObject() = default;

bool ClassObject::isSubClassOf(const ClassObject* other) const {
    for (const ClassObject* level = this; level; level = level->base_) {
        // Classes are compared by address, not by name, so each class must have a single
        // ClassObject.
        if (level == other) {
            return true;
        }
    }
    return false;
}

Object* ClassObject::dynamicCast(Object* object) const {
    return object && object->isKindOf(this) ? object : nullptr;
}

const Object* ClassObject::dynamicCast(const Object* object) const {
    return object && object->isKindOf(this) ? object : nullptr;
}

Ref<Object> ClassObject::_create() const {
    return factory_ ? factory_() : nullptr;
}

void ClassObject::destroy(Object* object) {
    if (object) {
        // Held meanwhile, so that a handle made and dropped by `preDestroy` does not destroy again.
        object->link()->preDestroy();
        delete object;
    }
}

// The class's own fields come first, so one that repeats a base's name hides it.
const FieldObject* ClassObject::findField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (name == field->getFieldName()) {
            return field.get();
        }
    }
    return base_ ? base_->findField(name) : nullptr;
}

void ClassObject::registerField(std::unique_ptr<FieldObject> field) {
    // Must come before the move, which leaves `field` null.
    field->setOwner(*this);
    fields_.push_back(std::move(field));
}

Ref<Object> ClassObject::clone(const Object* source, bool deep) {
    // An abstract class has no factory and gives null, and then nothing is copied.
    Ref<Object> copy = source ? source->getClass()->_create() : nullptr;
    if (copy) {
        (deep ? deepCopy : shallowCopy)(copy.get(), source);
    }
    return copy;
}

void ClassObject::shallowCopy(Object* destination, const Object* source) {
    copyObject(destination, source, &FieldObject::shallowCopy);
}

void ClassObject::deepCopy(Object* destination, const Object* source) {
    copyObject(destination, source, &FieldObject::deepCopy);
}

} // namespace peltrano
