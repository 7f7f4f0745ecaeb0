#include "foundation/object/field_object.h"

#include "foundation/object/library.h"

namespace peltrano {
namespace {

const ClassObject* defineAbstractClass(std::string_view name, const ClassObject* base) {
    return new ClassObject(name, base, Libpeltrano::getLibrary);
}

} // namespace

FieldObject::FieldObject(const char* name, Requirement requirement, const ClassObject* fieldType)
    : name_(name), requirement_(requirement), fieldType_(fieldType) {}

FieldObject::~FieldObject() = default;

void FieldObject::setOwner(const ClassObject& owner) {
    const std::string_view ownerName = owner.getClassName();
    std::string name(ownerName.substr(0, ownerName.size() - withoutNamespace(ownerName).size()));
    name.append(name_).append("Field");
    owner_ = &owner;
    class_ = std::make_unique<ClassObject>(name, fieldType_, owner.library_);
}

const ClassObject* FieldObject::defineType(const char* family, const char* argument,
                                           const ClassObject* base) {
    return defineAbstractClass(std::string("peltrano::") + family + '<' + argument + '>', base);
}

std::string_view FieldObject::withoutNamespace(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == name.npos ? name : name.substr(colon + 1);
}

const ClassObject* FieldObject::getClassObject() {
    static const ClassObject* const type =
        defineAbstractClass("peltrano::FieldObject", Object::getClassObject());
    return type;
}

const ClassObject* PrimitiveFieldAbstract::getClassObject() {
    static const ClassObject* const type =
        defineAbstractClass("peltrano::PrimitiveFieldAbstract", FieldObject::getClassObject());
    return type;
}

const ClassObject* ArrayFieldAbstract::getClassObject() {
    static const ClassObject* const type =
        defineAbstractClass("peltrano::ArrayFieldAbstract", FieldObject::getClassObject());
    return type;
}

const ClassObject* ObjectFieldAbstract::getClassObject() {
    static const ClassObject* const type =
        defineAbstractClass("peltrano::ObjectFieldAbstract", FieldObject::getClassObject());
    return type;
}

const ClassObject* ObjectArrayFieldAbstract::getClassObject() {
    static const ClassObject* const type =
        defineAbstractClass("peltrano::ObjectArrayFieldAbstract", FieldObject::getClassObject());
    return type;
}

std::string_view ReferenceFieldAbstract::getArgTypeName() const {
    return withoutNamespace(getTargetClass()->getClassName());
}

bool ReferenceFieldAbstract::isTypeSafe(const Object* target) const {
    return target && target->isKindOf(getTargetClass());
}

void ReferenceFieldAbstract::shallowCopy(Object* destination, const Object* source) const {
    copy(destination, source, false);
}

void ReferenceFieldAbstract::deepCopy(Object* destination, const Object* source) const {
    copy(destination, source, isStrongLink());
}

void ReferenceFieldAbstract::copy(Object* destination, const Object* source,
                                  bool cloneTargets) const {
    if (destination == source) {
        return;
    }
    const size_t size = getArraySize(source);
    setArraySize(destination, size);
    for (size_t i = 0; i < size; ++i) {
        Object* target = getByIndex(source, i);
        setByIndex(destination, i, cloneTargets ? ClassObject::clone(target, true).get() : target);
    }
}

} // namespace peltrano
