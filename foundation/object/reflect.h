#pragma once

// What the source file of a storable class needs. For the class in "foundation/object/object.h":
//
//     PELTRANO_DEFINE_CLASS(props::Crate, LibProps) {
//         PELTRANO_FIELD(mass);
//         PELTRANO_FIELD(corners);
//         PELTRANO_FIELD(lid);
//         PELTRANO_OPTIONAL_FIELD(label);
//         PELTRANO_NAMED_FIELD("m_Coins", coins, Required);
//     }
//
// The lines are in file order, after the fields of the base. A member's type decides what kind of
// field it is; "foundation/object/value_type.h" tells how to add a type of value. A class without
// stored members has empty braces. The class registers itself when the object system starts.
//
// A class template writes the two functions itself, and has a `SelfRegister` for its instances:
//
//     template <class T> const peltrano::ClassObject* Pile<T>::getClassObject() {
//         return peltrano::defineClass<Pile, LibProps>(T::kPileName, registerFields);
//     }
//     template <class T> void Pile<T>::registerFields(peltrano::ClassObject& fields) {
//         PELTRANO_FIELD(items);
//     }
//     const peltrano::SelfRegister kCoinPile(Pile<Coin>::registerClass);

#include "foundation/object/class_object.h"
#include "foundation/object/fields.h"
#include "foundation/object/library.h"
#include "foundation/object/self_register.h"

/// Defines a class under the name as it is written here, so spell it with its namespace.
#define PELTRANO_DEFINE_CLASS(QualifiedClass, Library)                                             \
    PELTRANO_DEFINE_(QualifiedClass, Library, true, __LINE__)
/// The same for a class that files cannot hold objects of, although C++ could construct one.
#define PELTRANO_DEFINE_ABSTRACT_CLASS(QualifiedClass, Library)                                    \
    PELTRANO_DEFINE_(QualifiedClass, Library, false, __LINE__)

/// A member that a reader must know: one whose class lacks it refuses the file.
#define PELTRANO_FIELD(member) PELTRANO_NAMED_FIELD(#member, member, Required)
/// A member that a reader whose class lacks it passes over.
#define PELTRANO_OPTIONAL_FIELD(member) PELTRANO_NAMED_FIELD(#member, member, Optional)
/// A member whose key in the file is not its name; `requirement` is Required or Optional.
#define PELTRANO_NAMED_FIELD(key, member, requirement)                                             \
    ::peltrano::addField(fields, key, ::peltrano::Requirement::requirement, &Self::member)

#define PELTRANO_JOIN_(a, b) a##b
#define PELTRANO_DEFINE_(Class, Library, concrete, line)                                           \
    const ::peltrano::ClassObject* Class::getClassObject() {                                       \
        return ::peltrano::defineClass<Self, Library, concrete>(#Class, registerFields);           \
    }                                                                                              \
    static const ::peltrano::SelfRegister PELTRANO_JOIN_(kRegistrar, line)(Class::registerClass);  \
    void Class::registerFields([[maybe_unused]] ::peltrano::ClassObject& fields)

namespace peltrano {

/// The one class object of `Class`, built by the first call.
template <class Class, class Library, bool Concrete = true>
const ClassObject* defineClass(std::string_view name, ClassObject::FieldLister registerFields) {
    static_assert(std::is_base_of_v<typename Class::Super, Class>);
    ClassObject::Factory factory = nullptr;
    if constexpr (Concrete && std::is_default_constructible_v<Class>) {
        factory = []() -> Ref<Object> { return create<Class>(); };
    }
    // Never destroyed: objects in static storage may outlive any order of destruction.
    static const ClassObject* const classObject = new ClassObject(
        name, Class::Super::getClassObject(), Library::getLibrary, factory, registerFields);
    return classObject;
}

template <class Class, class Member>
void addField(ClassObject& owner, const char* key, Requirement requirement, Member Class::*member) {
    using Field = typename FieldFor<Member>::Type;
    owner.registerField(std::unique_ptr<FieldObject>(
        new Field(key, requirement, static_cast<Member Object::*>(member))));
}

} // namespace peltrano
