#include "engine/vertex/vertex_array_field.h"
#include "engine/vertex/vertex_formats.h"
#include "engine/vertex/vertex_stream.h"
#include "foundation/object/object_system.h"
#include "foundation/serial/serializer.h"
#include "foundation/stream/primitive_operator.h"

#include <algorithm>
#include <map>
#include <random>

#include <gtest/gtest.h>

using namespace _sSerial;
using peltrano::ByteOrder;
using peltrano::PrimitiveOperator;
using peltrano::Ref;

namespace {

using Bytes = std::vector<uint8_t>;

/// All formats, spelt from the rules and not from the engine's list.
std::vector<std::string> allFormats() {
    std::vector<std::string> formats;
    for (const std::string normal : {"", "N", "n", "B", "b"}) {
        for (const std::string color : {"", "C"}) {
            for (const std::string texture : {"", "T", "T2"}) {
                for (const std::string skin : {"", "W2", "W4"}) {
                    if (!texture.empty() || (normal != "B" && normal != "b")) {
                        formats.push_back("P" + normal + color + texture + skin);
                    }
                }
            }
        }
    }
    return formats;
}

/// The width in bytes of each number of a vertex, as a digit.
std::string numberWidths(const std::string& format) {
    static const std::map<std::string, std::string> kWidths = {
        {"P", "444"}, {"N", "444"}, {"n", "2222"}, {"B", "4444444"}, {"b", "22222222"},
        {"C", "4"},   {"T", "44"},  {"T2", "44"},  {"W2", "4"},      {"W4", "44"}};
    std::string widths;
    for (size_t i = 0; i < format.size(); ++i) {
        for (const auto& [letter, its] : kWidths) {
            if (format.compare(i, letter.size(), letter) == 0) {
                widths += its;
            }
        }
    }
    return widths;
}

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
    std::generate_n(static_cast<uint8_t*>(array.getBuffer()), array.getBufferSize(),
                    std::mt19937());
}

const VertexArrayField& fieldOf(const _sVertexArray& array) {
    return static_cast<const VertexArrayField&>(*array.getClass()->findField("array"));
}

Ref<_sVertexArray> readFile(const Bytes& file) {
    return peltrano::dynamicCast<_sVertexArray>(
        peltrano::Serializer().deserializeFromMemory(file.data(), file.size()));
}

} // namespace

TEST(VertexFormats, AllAreKnownByName) {
    const peltrano::System system;
    const peltrano::ObjectSystem& classes = *peltrano::Object::getObjectSystem();
    EXPECT_FALSE(classes.getClassByName("_sSerial::_sVertexArray")->isConcrete());

    uint32_t strides = 0;
    for (const std::string& format : allFormats()) {
        SCOPED_TRACE(format);
        const peltrano::ClassObject* type =
            classes.getClassByName("_sSerial::_sVertexArray" + format);
        ASSERT_NE(type, nullptr);
        ASSERT_EQ(type->getFields().size(), 1u);
        const Ref<_sVertexArray> array = peltrano::dynamicCast<_sVertexArray>(type->_create());
        ASSERT_TRUE(array);
        const VertexArrayField& field = fieldOf(*array);
        EXPECT_EQ(field.getArgTypeName(), "_sVertex" + format);
        EXPECT_EQ(field.getPrimitiveSize(), array->getStride());
        EXPECT_STREQ(field.getClass()->getClassName(), "_sSerial::arrayField");
        EXPECT_TRUE(field.isKindOf(
            classes.getClassByName("peltrano::ArrayField<_sSerial::_sVertex" + format + ">")));
        strides += array->getStride();
    }
    EXPECT_EQ(strides, 3012u);
    EXPECT_EQ(_sVertexPnCTW4::kLayout, 0x3E29u);
    EXPECT_FALSE(_sVertexArray::create(VertexLayout::kPosition | VertexLayout::kTangent));
}

TEST(VertexFormats, AllSurviveFilesOfBothByteOrders) {
    const peltrano::System system;
    for (const std::string& format : allFormats()) {
        SCOPED_TRACE(format);
        const Ref<_sVertexArray> array = _sVertexArray::create(VertexLayout::fromLetters(format));
        fillAtRandom(*array, 5);
        const Bytes block = bytesOf(*array);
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
    for (const int32_t count : {-1, 4, 82595525}) {
        Bytes file = peltrano::Serializer().serializeToMemory(&array, "a.zfo");
        const auto vertices = std::search(file.begin(), file.end(), block.begin(), block.end());
        std::memcpy(&*vertices - sizeof count, &count, sizeof count);
        EXPECT_FALSE(readFile(file)) << count;
    }
}

TEST(VertexArray, NeverReportsMoreVerticesThanItsBufferHolds) {
    _sVertexArrayPNCT2W4 array;
    fillAtRandom(array, 3);
    PrimitiveOperator stream;
    EXPECT_FALSE(fieldOf(array).dumpByIndex(&array, 3, stream));
    EXPECT_FALSE(fieldOf(array).restoreByIndex(&array, -1, stream));

    // This many vertices of 52 bytes are 4 bytes in 32-bit arithmetic.
    EXPECT_FALSE(array.setVertexNumber(82595525));
    EXPECT_EQ(array.getVertexNumber(), 0);
    EXPECT_EQ(array.getBuffer(), nullptr);

    array.setVertexNumber(0xFFFFFFFF);
    EXPECT_EQ(peltrano::clone(&array, true)->getVertexNumber(), -1);
    EXPECT_TRUE(array.vertices().empty());
    EXPECT_TRUE(peltrano::Serializer().serializeToMemory(&array, "a.zfo").empty());
}

TEST(VertexArray, CopiesOwnTheirBytes) {
    _sVertexArrayPT source;
    fillAtRandom(source, 3);
    const Bytes block = bytesOf(source);
    const Ref<_sVertexArrayPT> copy = peltrano::clone(&source, false);
    source.vertices()[2].texCoord0 = {1, 2};
    peltrano::ClassObject::deepCopy(copy.get(), copy.get());
    EXPECT_EQ(bytesOf(*copy), block);
}
