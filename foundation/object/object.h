#pragma once

// What the header of a storable class needs. A class is declared once, here in its header:
//
//     class Crate : public Prop {
//         PELTRANO_CLASS(Crate, Prop);
//
//     public:
//         float mass = 1.0f;                           // a value; the initialiser is its default
//         peltrano::String label;
//         peltrano::Vector<uint16_t> corners;          // an array of values
//         peltrano::Ref<Lid> lid;                      // a strong reference
//         Shelf* shelf = nullptr;                      // a weak reference
//         peltrano::ObjectVector<Coin> coins;          // strong references
//         peltrano::ObjectVector<Crate, false> stack;  // weak references
//     };
//
// and lists its stored members, one a line, in its source file: see "foundation/object/reflect.h".
//
//     peltrano::Ref<Crate> crate = peltrano::create<Crate>();
//     if (const Crate* found = peltrano::dynamicCast<Crate>(object)) ...

#include "foundation/object/string.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

/// Opens the body of a reflected class. The members that follow it are private.
#define PELTRANO_CLASS(Class, Base)                                                                \
public:                                                                                            \
    using Self = Class;                                                                            \
    using Super = Base;                                                                            \
    static const ::peltrano::ClassObject* getClassObject();                                        \
    static void registerClass() {                                                                  \
        ::peltrano::registerClass(getClassObject());                                               \
    }                                                                                              \
    const ::peltrano::ClassObject* getClass() const override {                                     \
        return getClassObject();                                                                   \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    static void registerFields(::peltrano::ClassObject& fields)

namespace peltrano {

class ClassObject;
class ObjectSystem;

/// Makes a class known by name, after its base. Does nothing when it is known already or the
/// object system does not run.
void registerClass(const ClassObject* classObject);

/// The root of every reflected class. An object starts with one reference and is destroyed with
/// its last. Counts are plain integers: an object belongs to one thread at a time.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    /// The count belongs to the instance, so copying leaves it alone.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

    /// Runs once after construction through `create` or a class object.
    virtual void postCreate() {}
    /// Runs when the last reference goes, while the object is still whole.
    virtual void preDestroy() {}
    /// Runs once the whole file is read, for an object's strong targets before the object itself.
    /// References within the file are set; imported ones are still null. This is the place to check
    /// counts and indices: false refuses the file. `version` is the file's version of the class's
    /// library, or 0 while class verification is off.
    virtual bool postDeserialize(int /*version*/) { return true; }
    /// Runs before the object is written.
    virtual void preSerialize() {}
    /// Runs on a clone after its stored members were copied from `source`.
    virtual void userCopy(const Object* /*source*/) {}

    /// Adds a reference. Prefer holding a `Ref`.
    Object* link() {
        ++referenceCount_;
        return this;
    }
    /// Drops a reference; the last one destroys the object.
    void unlink();
    int32_t getReferenceCount() const { return referenceCount_; }

    /// The class of this object; `X::getClassObject()` is the class X. Neither is ever null.
    virtual const ClassObject* getClass() const { return getClassObject(); }
    /// Whether this object's class is `classObject` or derives from it.
    bool isKindOf(const ClassObject* classObject) const;

    static const ClassObject* getClassObject();
    static void registerClass() { peltrano::registerClass(getClassObject()); }
    /// The registry of classes and libraries; null while the object system does not run.
    static ObjectSystem* getObjectSystem();

private:
    int32_t referenceCount_ = 1;
};

/// A counted handle: holds one reference on its object. `T` may be incomplete where the handle is
/// only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Shares `object`, adding a reference.
    Ref(T* object) : object_(share(object)) {}
    Ref(const Ref& other) : object_(share(other.object_)) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(Ref<Derived> other)
        : object_(other.release()) {}
    ~Ref() {
        if (object_) {
            object_->unlink();
        }
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static Ref adopt(T* object) {
        Ref handle;
        handle.object_ = object;
        return handle;
    }
    /// Hands the reference to the caller, who must `unlink` it.
    [[nodiscard]] T* release() { return static_cast<T*>(std::exchange(object_, nullptr)); }
    void reset() { *this = nullptr; }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object_ != nullptr; }

    bool operator==(const Ref& other) const = default;
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    static Object* share(Object* object) { return object ? object->link() : nullptr; }

    Object* object_ = nullptr;
};

/// An array of values.
template <class T>
using Vector = std::vector<T>;
/// A growable array that is not stored.
template <class T>
using Extensible = std::vector<T>;
/// An array of references, any of which may be null: handles when strong, plain pointers when weak.
template <class T, bool Strong = true>
using ObjectVector = std::vector<std::conditional_t<Strong, Ref<T>, T*>>;

/// A new object with its `postCreate` run. Needs no running object system.
template <class T, class... Arguments>
Ref<T> create(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    static_cast<Object*>(object)->postCreate();
    return Ref<T>::adopt(object);
}

/// `object` when it is a `T`; null when it is null or of another class.
template <class T>
const T* dynamicCast(const Object* object) {
    return object && object->isKindOf(T::getClassObject()) ? static_cast<const T*>(object)
                                                           : nullptr;
}
template <class T>
T* dynamicCast(Object* object) {
    return const_cast<T*>(dynamicCast<T>(static_cast<const Object*>(object)));
}
template <class T, class From>
Ref<T> dynamicCast(const Ref<From>& object) {
    return dynamicCast<T>(object.get());
}

} // namespace peltrano
