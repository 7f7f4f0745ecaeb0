#include "foundation/object/object.h"

#include "foundation/object/class_object.h"
#include "foundation/object/library.h"

namespace peltrano {

void Object::unlink() {
    if (--referenceCount_ == 0) {
        ClassObject::destroy(this);
    }
}

bool Object::isKindOf(const ClassObject* classObject) const {
    return getClass()->isSubClassOf(classObject);
}

const ClassObject* Object::getClassObject() {
    static const ClassObject* const root =
        new ClassObject("peltrano::Object", nullptr, Libpeltrano::getLibrary);
    return root;
}

} // namespace peltrano
