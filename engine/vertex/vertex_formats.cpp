/*
 * Ties each set of layout bits to the class that stores vertices of that format. One macro list
 * fills a constant table, which names the classes at compile time, lets `create` find a class at
 * run time, and drives the registration. The templates are defined here and instantiated for the
 * same list, so a new format in that list reaches all of these together.
 */
#include "engine/vertex/vertex_formats.h"

#include "engine/records/library.h"
#include "engine/vertex/vertex_array_field.h"
#include "engine/vertex/vertex_stream.h"
#include "foundation/object/reflect.h"

#include <cstddef>
#include <iterator>

namespace _sSerial {
namespace {

// Holds a function instead of the class object itself, so that the table can be a compile-time
// constant.
struct Format {
    uint32_t layout;
    const char* className;
    const peltrano::ClassObject* (*getClassObject)();
};

// For PT this gives layout 0x21 (position 0x1, first texture coordinates 0x20) and the name
// "_sSerial::_sVertexArrayPT".
#define HVZ_DESCRIBE_FORMAT(F)                                                                     \
    {_sVertex##F::kLayout, "_sSerial::_sVertexArray" #F, _sVertexArray##F::getClassObject},
constexpr Format kFormats[] = {HVZ_VERTEX_FORMATS(HVZ_DESCRIBE_FORMAT)};

// The bits must match exactly: 0x201, a position with half a skin word, finds nothing.
constexpr const Format* findFormat(uint32_t layout) {
    for (const Format& format : kFormats) {
        if (format.layout == layout) {
            return &format;
        }
    }
    return nullptr;
}

/// Whether the compiler put every member where files and the renderer expect it.
template <class V>
constexpr bool followsItsLayout() {
    using namespace VertexLayout;
    const auto liesAt = [](uint32_t element, size_t offset) {
        return !has(V::kLayout, element) || offsetOf(V::kLayout, element) == offset;
    };
    // Both kinds of normal share one member, as do both kinds of tangent, so each member is
    // checked under either bit and only the kind present counts.
    return sizeof(V) == strideOf(V::kLayout) && alignof(V) <= 4 && std::is_trivial_v<V> &&
           liesAt(kPosition, offsetof(V, position)) && liesAt(kNormal, offsetof(V, normal)) &&
           liesAt(kShortNormal, offsetof(V, normal)) && liesAt(kTangent, offsetof(V, tangent)) &&
           liesAt(kShortTangent, offsetof(V, tangent)) && liesAt(kColor, offsetof(V, color)) &&
           liesAt(kTexCoord0, offsetof(V, texCoord0)) &&
           liesAt(kTexCoord1, offsetof(V, texCoord1)) && liesAt(kWeight0, offsetof(V, weight0)) &&
           liesAt(kWeight1, offsetof(V, weight1));
}

void addArrayField(peltrano::ClassObject& fields, const peltrano::ClassObject* fieldType,
                   peltrano::ValueType vertexType) {
    fields.registerField(std::make_unique<VertexArrayField>(fieldType, vertexType));
}

/// Last format first. The field classes all have one name, and the registry keeps the first: the
/// last format's.
void registerFormats() {
    for (auto format = std::rbegin(kFormats); format != std::rend(kFormats); ++format) {
        peltrano::registerClass(format->getClassObject());
    }
}

// The table is a constant, so it is ready however early this object is initialised.
const peltrano::SelfRegister kRegistrar(registerFormats);

} // namespace

template <class V>
const peltrano::ClassObject* VertexArrayOf<V>::getClassObject() {
    static_assert(followsItsLayout<V>());
    // A vertex type without a row in the table fails to compile here, because a null pointer
    // cannot be dereferenced in a constant expression.
    constexpr std::string_view kName = findFormat(V::kLayout)->className;
    return peltrano::defineClass<VertexArrayOf, Lib_sSerial>(kName, registerFields);
}

template <class V>
void VertexArrayOf<V>::registerFields(peltrano::ClassObject& fields) {
    addArrayField(fields, peltrano::ArrayField<V>::getClassObject(), peltrano::kValueType<V>);
}

// Other files see only the declaration of `getClassObject`, so they link against these
// instantiations, which also run the layout check for each format.
#define HVZ_INSTANTIATE_FORMAT(F)                                                                  \
    template const peltrano::ClassObject* _sVertexArray##F::getClassObject();
HVZ_VERTEX_FORMATS(HVZ_INSTANTIATE_FORMAT)

peltrano::Ref<_sVertexArray> _sVertexArray::create(uint32_t layout) {
    const Format* format = findFormat(layout);
    return format ? peltrano::dynamicCast<_sVertexArray>(format->getClassObject()->_create())
                  : nullptr;
}

} // namespace _sSerial
