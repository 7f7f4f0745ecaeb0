#pragma once

// The four field families. They are instantiated per member type, not per member.

#include "foundation/object/field_object.h"
#include "foundation/stream/primitive_operator.h"

#include <cstring>
#include <type_traits>

namespace peltrano {

template <class T>
inline constexpr ValueType kValueType = valueTypeOf(TypeTag<T>{});

/// A member of type `T`.
template <class T>
class PrimitiveField final : public PrimitiveFieldAbstract {
public:
    PrimitiveField(const char* name, Requirement requirement, T Object::*member)
        : PrimitiveFieldAbstract(name, requirement, getClassObject(), kValueType<T>),
          member_(member) {}

    static const ClassObject* getClassObject() {
        static const ClassObject* const type = defineType("PrimitiveField", kValueType<T>.name,
                                                          PrimitiveFieldAbstract::getClassObject());
        return type;
    }

    void shallowCopy(Object* destination, const Object* source) const override {
        destination->*member_ = source->*member_;
    }
    bool dump(const Object* object, PrimitiveOperator& out) const override {
        return (out << object->*member_).ok();
    }
    bool restore(Object* object, PrimitiveOperator& in) const override {
        return (in >> object->*member_).ok();
    }

private:
    T Object::*member_;
};

/// A member of type `Vector<T>`.
template <class T>
class ArrayField final : public ArrayFieldAbstract {
    static constexpr bool kPlain = kValueType<T>.isPlain;
    static_assert(!kPlain ||
                  (std::is_trivially_copyable_v<T> && kValueType<T>.storageSize == sizeof(T)));

public:
    ArrayField(const char* name, Requirement requirement, Vector<T> Object::*member)
        : ArrayFieldAbstract(name, requirement, getClassObject(), kValueType<T>), member_(member) {}

    static const ClassObject* getClassObject() {
        static const ClassObject* const type =
            defineType("ArrayField", kValueType<T>.name, ArrayFieldAbstract::getClassObject());
        return type;
    }

    void shallowCopy(Object* destination, const Object* source) const override {
        destination->*member_ = source->*member_;
    }

    bool dump(const Object* object, PrimitiveOperator& out) const override {
        const Vector<T>& values = object->*member_;
        out.writeCount(values.size());
        if constexpr (kPlain) {
            if (out.getByteOrder() == ByteOrder::Native) {
                out.writeBytes(values.data(), values.size() * sizeof(T));
                return out.ok();
            }
        }
        for (const T& value : values) {
            out << value;
        }
        return out.ok();
    }

    bool restore(Object* object, PrimitiveOperator& in) const override {
        Vector<T>& values = object->*member_;
        const size_t count = in.readCount(kPlain ? sizeof(T) : 1);
        values.clear();
        if constexpr (kPlain) {
            if (in.getByteOrder() == ByteOrder::Native) {
                appendPlain(values, in.readBytes(count * sizeof(T)));
                return in.ok();
            }
        }
        // The count is only a claim: room beyond the size of the data is made as elements arrive.
        values.reserve(count * uint64_t{sizeof(T)} <= in.remaining() ? count : 0);
        while (values.size() < count && in.ok()) {
            in >> values.emplace_back();
        }
        return in.ok();
    }

private:
    /// The bytes may be unaligned. Passing them through a buffer that stays in the cache is faster
    /// than resizing, which would write the whole array twice.
    static void appendPlain(Vector<T>& values, std::span<const uint8_t> bytes) {
        constexpr size_t kChunkLength = 4096 / sizeof(T) + 1;
        alignas(T) uint8_t chunk[kChunkLength * sizeof(T)];
        values.reserve(bytes.size() / sizeof(T));
        while (!bytes.empty()) {
            const size_t size = bytes.size() < sizeof chunk ? bytes.size() : sizeof chunk;
            const auto* first = static_cast<const T*>(std::memcpy(chunk, bytes.data(), size));
            values.insert(values.end(), first, first + size / sizeof(T));
            bytes = bytes.subspan(size);
        }
    }

    Vector<T> Object::*member_;
};

/// The two ways to hold a reference: `Ref<T>` is strong and `T*` is weak.
template <class T>
T* targetOf(T* link) {
    return link;
}
template <class T>
T* targetOf(const Ref<T>& link) {
    return link.get();
}
template <class T>
concept Link = requires(const T& link) {
    peltrano::targetOf(link);
};
template <Link T>
using TargetOf = std::remove_pointer_t<decltype(peltrano::targetOf(T{}))>;

/// A member of type `Ref<T>` or `T*`.
template <Link T>
class ObjectField final : public ObjectFieldAbstract {
public:
    ObjectField(const char* name, Requirement requirement, T Object::*member)
        : ObjectFieldAbstract(name, requirement, &TargetOf<T>::getClassObject,
                              !std::is_pointer_v<T>),
          member_(member) {}

    Object* getByIndex(const Object* object, size_t) const override {
        return peltrano::targetOf(object->*member_);
    }
    void setByIndex(Object* object, size_t, Object* target) const override {
        object->*member_ = static_cast<TargetOf<T>*>(target);
    }

private:
    T Object::*member_;
};

/// An `ObjectVector` member.
template <Link T>
class ObjectArrayField : public ObjectArrayFieldAbstract {
public:
    ObjectArrayField(const char* name, Requirement requirement, Vector<T> Object::*member)
        : ObjectArrayFieldAbstract(name, requirement, &TargetOf<T>::getClassObject,
                                   !std::is_pointer_v<T>),
          member_(member) {}

    size_t getArraySize(const Object* object) const override { return (object->*member_).size(); }
    void setArraySize(Object* object, size_t size) const override {
        object->*member_ = Vector<T>(size);
    }
    Object* getByIndex(const Object* object, size_t index) const override {
        return peltrano::targetOf((object->*member_)[index]);
    }
    void setByIndex(Object* object, size_t index, Object* target) const override {
        (object->*member_)[index] = static_cast<TargetOf<T>*>(target);
    }

private:
    Vector<T> Object::*member_;
};

/// Picks the family from the member's type.
template <class T>
struct FieldFor {
    using Type = PrimitiveField<T>;
};
template <Link T>
struct FieldFor<T> {
    using Type = ObjectField<T>;
};
template <class T>
struct FieldFor<Vector<T>> {
    using Type = ArrayField<T>;
};
template <Link T>
struct FieldFor<Vector<T>> {
    using Type = ObjectArrayField<T>;
};

} // namespace peltrano
