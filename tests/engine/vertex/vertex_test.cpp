/*
 * Checks the vertex formats against a second description of them. elementsOf splits a format's
 * name into elements by the table kLetters, and the sizes, offsets and byte orders that follow
 * from it are compared with what the engine's classes report, write and read. Arrays are filled
 * with repeatable random bytes, so that stored and restored vertices can be compared byte by byte.
 * The last tests turn to counts that are negative, too large or overflowing, and to copies.
 */
#include "engine/vertex/vertex_array_field.h"
#include "engine/vertex/vertex_formats.h"
#include "engine/vertex/vertex_stream.h"
#include "foundation/object/fields.h"
#include "foundation/object/object_system.h"
#include "foundation/serial/serializer.h"
#include "foundation/stream/primitive_operator.h"
#include "tests/engine/vertex/format_names.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

using namespace _sSerial;
using peltrano::ByteOrder;
using peltrano::PrimitiveOperator;
using peltrano::Ref;

namespace {

using Bytes = std::vector<uint8_t>;

/// An element of a vertex, and the width in bytes of each of its numbers, as digits.
struct Element {
    uint32_t bits;
    std::string widths;
};

/// What each letter of a format's name adds to a vertex. Longer names come first where one
/// begins with another.
const std::pair<std::string_view, std::vector<Element>> kLetters[] = {
    {"P", {{VertexLayout::kPosition, "444"}}},
    {"N", {{VertexLayout::kNormal, "444"}}},
    {"n", {{VertexLayout::kShortNormal, "2222"}}},
    {"B", {{VertexLayout::kNormal, "444"}, {VertexLayout::kTangent, "4444"}}},
    {"b", {{VertexLayout::kShortNormal, "2222"}, {VertexLayout::kShortTangent, "2222"}}},
    {"C", {{VertexLayout::kColor, "4"}}},
    {"T2", {{VertexLayout::kTexCoord0, "44"}, {VertexLayout::kTexCoord1, "44"}}},
    {"T", {{VertexLayout::kTexCoord0, "44"}}},
    {"W2", {{VertexLayout::kWeight0, "4"}}},
    {"W4", {{VertexLayout::kWeight0, "4"}, {VertexLayout::kWeight1, "4"}}},
};

/// The elements of a format, in the order of its letters.
std::vector<Element> elementsOf(std::string_view format) {
    // Takes the first entry of kLetters that the rest of the name begins with, and cuts it off.
    // PnCT2W4 gives P, n, C, T2, W4; with T ahead of T2 in the table the 2 would be left over.
    std::vector<Element> elements;
    while (!format.empty()) {
        const auto* letter =
            std::find_if(std::begin(kLetters), std::end(kLetters),
                         [&](const auto& l) { return format.starts_with(l.first); });
        if (letter == std::end(kLetters)) {
            ADD_FAILURE() << "no such letter: " << format;
            // Nothing is cut off for an unknown letter, so without this the loop would not end.
            break;
        }
        elements.insert(elements.end(), letter->second.begin(), letter->second.end());
        format.remove_prefix(letter->first.size());
    }
    return elements;
}

std::string numberWidths(const std::string& format) {
    std::string widths;
    for (const Element& element : elementsOf(format)) {
        widths += element.widths;
    }
    return widths;
}

// Swaps the byte order of a block of whole vertices. The widths start afresh with each vertex:
// with widths 42 the bytes 1 2 3 4 5 6 become 4 3 2 1 6 5. A block that ended within a vertex
// would be overrun.
Bytes withEachNumberReversed(Bytes block, const std::string& widths) {
    for (auto at = block.begin(); at < block.end();) {
        for (const char width : widths) {
            std::reverse(at, at + (width - '0'));
            at += width - '0';
        }
    }
    return block;
}

Bytes bytesOf(const _sVertexArray& array) {
    const auto* first = static_cast<const uint8_t*>(array.getBuffer());
    return {first, first + array.getBufferSize()};
}

void fillAtRandom(_sVertexArray& array, uint32_t count) {
    ASSERT_TRUE(array.setVertexNumber(count));
    // A generator with its default seed gives the same bytes in each run. A failed ASSERT above
    // leaves only this function, not the test that called it.
    std::generate_n(static_cast<uint8_t*>(array.getBuffer()), array.getBufferSize(),
                    std::mt19937());
}

const VertexArrayField& fieldOf(const _sVertexArray& array) {
    return static_cast<const VertexArrayField&>(*array.getClass()->findField("array"));
}

// Null when the file is refused, and also when it holds an object of another class.
Ref<_sVertexArray> readFile(const Bytes& file) {
    return peltrano::dynamicCast<_sVertexArray>(
        peltrano::Serializer().deserializeFromMemory(file.data(), file.size()));
}

} // namespace

TEST(VertexFormats, EachHasTheLayoutOfItsLetters) {
    const peltrano::System system;
    uint32_t strides = 0;
    for (const std::string& format : test::allVertexFormats()) {
        SCOPED_TRACE(format);
        uint32_t layout = 0;
        std::vector<std::pair<uint32_t, uint32_t>> offsets;
        uint32_t stride = 0;
        for (const Element& element : elementsOf(format)) {
            layout |= element.bits;
            offsets.emplace_back(element.bits, stride);
            for (const char width : element.widths) {
                stride += uint32_t(width - '0');
            }
        }
        const Ref<_sVertexArray> array = _sVertexArray::create(layout);
        ASSERT_TRUE(array);
        EXPECT_EQ(array->getClass()->getClassName(), "_sSerial::_sVertexArray" + format);
        EXPECT_EQ(VertexLayout::fromLetters(format), layout);
        EXPECT_EQ(array->getStride(), stride);
        EXPECT_EQ(VertexLayout::strideOf(layout), stride);
        EXPECT_EQ(fieldOf(*array).getPrimitiveSize(), stride);
        for (const auto& [element, offset] : offsets) {
            EXPECT_EQ(VertexLayout::offsetOf(layout, element), offset) << std::hex << element;
        }
        strides += stride;
    }
    // The sum over the 78 formats checks the table of letters and the list of names, which the
    // comparisons within the loop take for granted.
    EXPECT_EQ(strides, 3012u);
    // A fixed number, since the layouts above are built from the engine's own constants and would
    // change along with them.
    EXPECT_EQ(_sVertexPnCTW4::kLayout, 0x3E29u);
    EXPECT_FALSE(_sVertexArray::create(VertexLayout::kPosition | VertexLayout::kTangent));
}

TEST(VertexFormats, FieldTypesAreAbstractAndOnlyArraysAreRegistered) {
    const peltrano::System system;
    const peltrano::ObjectSystem& classes = *peltrano::Object::getObjectSystem();
    const auto expectAbstract = [](const peltrano::ClassObject* type) {
        EXPECT_FALSE(type->isConcrete()) << type->getClassName();
        EXPECT_FALSE(type->_create()) << type->getClassName();
    };
// ArrayField can be found by name and PrimitiveField cannot, though both have a class object. A
// macro is used because the format is needed both as part of a type and as text.
#define EXPECT_ABSTRACT_FIELD_TYPES(F)                                                             \
    expectAbstract(peltrano::ArrayField<_sVertex##F>::getClassObject());                           \
    expectAbstract(peltrano::PrimitiveField<_sVertex##F>::getClassObject());                       \
    EXPECT_EQ(classes.getClassByName("peltrano::PrimitiveField<_sSerial::_sVertex" #F ">"),        \
              nullptr);                                                                            \
    EXPECT_EQ(classes.getClassByName("peltrano::ArrayField<_sSerial::_sVertex" #F ">"),            \
              peltrano::ArrayField<_sVertex##F>::getClassObject());
    HVZ_VERTEX_FORMATS(EXPECT_ABSTRACT_FIELD_TYPES)
#undef EXPECT_ABSTRACT_FIELD_TYPES

    _sVertexArrayPbCT2W4 array;
    EXPECT_TRUE(fieldOf(array).isKindOf(peltrano::ArrayField<_sVertexPbCT2W4>::getClassObject()));
    // PB and Pb differ only in the width of normal and tangent, and still have field types of
    // their own.
    EXPECT_FALSE(fieldOf(array).isKindOf(peltrano::ArrayField<_sVertexPBCT2W4>::getClassObject()));
    EXPECT_EQ(classes.getClassByName("_sSerial::arrayField"), fieldOf(array).getClass())
        << "of the field classes, which share a name, the last format's keeps it";
}

TEST(VertexFormats, AllSurviveFilesOfBothByteOrders) {
    const peltrano::System system;
    for (const std::string& format : test::allVertexFormats()) {
        SCOPED_TRACE(format);
        const Ref<_sVertexArray> array = _sVertexArray::create(VertexLayout::fromLetters(format));
        fillAtRandom(*array, 5);
        const Bytes block = bytesOf(*array);
        // The ending of the path chooses the byte order: pbl stores the block as it is in memory,
        // pbb with the bytes of each number reversed.
        for (const auto& [path, stored] :
             {std::pair{"a.pbl", block},
              {"a.pbb", withEachNumberReversed(block, numberWidths(format))}}) {
            const Bytes file = peltrano::Serializer().serializeToMemory(array.get(), path);
            EXPECT_NE(std::search(file.begin(), file.end(), stored.begin(), stored.end()),
                      file.end());
            const Ref<_sVertexArray> read = readFile(file);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->getClass(), array->getClass());
            EXPECT_EQ(bytesOf(*read), block);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(read->getBuffer()) % 16, 0u);
        }
    }
}

TEST(VertexFormats, MembersAreStoredInLetterOrder) {
    const _sVertexPnCW2 vertex{
        .position = {1, 2, 3}, .normal = {4, 5, 6, -1}, .color = 7, .weight0 = 8};
    PrimitiveOperator out(ByteOrder::Big);
    PrimitiveOperator expected(ByteOrder::Big);
    // The vertex is written number by number in big-endian order, 12 + 8 + 4 + 4 = 28 bytes; a
    // plain copy of its memory would differ on a little-endian machine.
    out << vertex;
    expected << 1.f << 2.f << 3.f << int16_t{4} << int16_t{5} << int16_t{6} << int16_t{-1} << 7u
             << 8u;
    EXPECT_EQ(out.written(), expected.written());
    EXPECT_EQ(PrimitiveOperator(out.written(), ByteOrder::Big).read<_sVertexPnCW2>().normal,
              vertex.normal);
}

TEST(VertexArray, AFileWithAnImpossibleCountIsRefused) {
    _sVertexArrayPNCT2W4 array;
    fillAtRandom(array, 3);
    const Bytes block = bytesOf(array);
    // The file holds 3 vertices. -1 is negative, 4 is one too many, and 82595525 * 52 is 2^32 + 4,
    // which 32-bit arithmetic would take for 4 bytes.
    for (const int32_t count : {-1, 4, 82595525}) {
        Bytes file = peltrano::Serializer().serializeToMemory(&array, "a.zfo");
        const auto vertices = std::search(file.begin(), file.end(), block.begin(), block.end());
        // The count is the four bytes right before the first vertex.
        std::memcpy(&*vertices - sizeof count, &count, sizeof count);
        EXPECT_FALSE(readFile(file)) << count;
    }
}

TEST(VertexArray, NeverReportsMoreVerticesThanItsBufferHolds) {
    _sVertexArrayPNCT2W4 array;
    fillAtRandom(array, 3);
    const VertexArrayField& field = fieldOf(array);
    EXPECT_EQ(field.getArraySize(&array), 3);
    // A vertex has 52 bytes: 12 of position, 12 of normal, 4 of colour, 16 of texture coordinates
    // and 8 of weights.
    EXPECT_EQ(field.getByIndex(&array, 2), static_cast<uint8_t*>(array.getBuffer()) + 2 * 52);
    EXPECT_EQ(field.getByIndex(&array, 3), nullptr);
    EXPECT_TRUE(field.setByIndex(&array, 1, _sVertexPNCT2W4{.weight1 = 9}));
    EXPECT_EQ(array.vertices()[1].weight1, 9u);
    EXPECT_FALSE(field.setByIndex(&array, 1, _sVertexPT{}));
    PrimitiveOperator stream;
    EXPECT_FALSE(field.dumpByIndex(&array, 3, stream));
    EXPECT_FALSE(field.restoreByIndex(&array, -1, stream));

    // This many vertices of 52 bytes are 4 bytes in 32-bit arithmetic.
    EXPECT_FALSE(array.setVertexNumber(82595525));
    // A refused count empties the array: the three old vertices are gone too.
    EXPECT_EQ(array.getVertexNumber(), 0);
    EXPECT_EQ(array.getBuffer(), nullptr);

    array.setVertexNumber(0xFFFFFFFF);
    // 0xFFFFFFFF comes back as -1 from the signed count, and the clone has it too. No vertices are
    // handed out for it, and nothing is written.
    EXPECT_EQ(peltrano::clone(&array, true)->getVertexNumber(), -1);
    EXPECT_TRUE(array.vertices().empty());
    EXPECT_TRUE(peltrano::Serializer().serializeToMemory(&array, "a.zfo").empty());
}

TEST(VertexArray, CopiesOwnTheirBytes) {
    _sVertexArrayPT source;
    fillAtRandom(source, 3);
    const Bytes block = bytesOf(source);
    const Ref<_sVertexArrayPT> copy = peltrano::clone(&source, false);
    // Without a buffer of its own the clone would show this change.
    source.vertices()[2].texCoord0 = {1, 2};
    // Copied onto itself: releasing the old buffer before reading from it would lose the bytes.
    peltrano::ClassObject::deepCopy(copy.get(), copy.get());
    EXPECT_EQ(bytesOf(*copy), block);
}
