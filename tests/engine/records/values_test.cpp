/*
 * Checks that engine value records serialise to the same bytes as their components written one
 * after another, in either byte order, and read back equal. One helper turns a list of values into
 * bytes, and another compares a record with its expected components. The other tests look at which
 * old contents survive a typed set, a clear or a read.
 */
#include "engine/records/math_fields.h"
#include "engine/records/parameter.h"
#include "foundation/stream/primitive_operator.h"

#include <gtest/gtest.h>

using namespace _sSerial;
using peltrano::ByteOrder;
using peltrano::PrimitiveOperator;

namespace {

using Bytes = std::vector<uint8_t>;

template <class... Values>
Bytes stored(ByteOrder order, const Values&... values) {
    PrimitiveOperator out(order);
    (out << ... << values);
    return out.written();
}

// The size that the type declares must match too, so a layout change without a matching
// storageSize fails here.
template <class T, class... Numbers>
void expectStoredAs(const T& value, Numbers... numbers) {
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        const Bytes bytes = stored(order, numbers...);
        EXPECT_EQ(stored(order, value), bytes);
        EXPECT_EQ(valueTypeOf(peltrano::TypeTag<T>{}).storageSize, bytes.size());
        EXPECT_EQ(PrimitiveOperator(bytes, order).read<T>(), value);
    }
}

} // namespace

TEST(StoredValues, KeepTheirComponentOrderInBothByteOrders) {
    expectStoredAs(_sVector2d(1, 2), 1.f, 2.f);
    expectStoredAs(_sVector3d(1, 2, 3), 1.f, 2.f, 3.f);
    expectStoredAs(_sQuaternion(1, 2, 3, 4), 1.f, 2.f, 3.f, 4.f);
    expectStoredAs(_sShortVectorStruct3d{1, -2, 3, 4}, int16_t{1}, int16_t{-2}, int16_t{3},
                   int16_t{4});
    // The constant's top byte is stored last, so 0x44112233 becomes 11 22 33 44.
    expectStoredAs(_sColor8(0x44112233u), uint8_t{0x11}, uint8_t{0x22}, uint8_t{0x33},
                   uint8_t{0x44});
    const _sMatrix34 moved = _sMatrix34::fromTranslation({5, 6, 7});
    expectStoredAs(moved, 1.f, 0.f, 0.f, 5.f, 0.f, 1.f, 0.f, 6.f, 0.f, 0.f, 1.f, 7.f);
    expectStoredAs(_sMatrix44(moved), moved, _sVector4d::unitPW);

    _sVariant mixed(_sVector4d(1, 0.5f, 0, 1));
    // Each of these changes one member and keeps the type and the vector, so all three payloads
    // appear in the bytes.
    mixed.setInternalValueS32(7);
    mixed.setInternalValueF32(2.5f);
    expectStoredAs(mixed, uint32_t{2}, int32_t{7}, 2.5f, 1.f, 0.5f, 0.f, 1.f);
}

TEST(Variant, TypedSettersZeroTheOtherMembersAndClearKeepsTheType) {
    _sVariant value(5);
    EXPECT_EQ(value.getVariantType(), _sVariant::kInteger);
    value.setF32(2.5f);
    EXPECT_EQ(value.getS32(), 0);
    value.setColor(_sVector4d::one);
    EXPECT_EQ(value.getF32(), 0);
    value.clear();
    EXPECT_EQ(value, _sVariant(_sVector4d::zero));
}

TEST(Parameter, ReadingLeavesTheUserIdAndAnEmptyNameIsNull) {
    _sParameter parameter;
    parameter.setName("old");
    parameter.setUserID(9);
    // The stream holds a name and a value but no user id, which is why 9 has to survive.
    const Bytes bytes = stored(ByteOrder::Native, peltrano::String(), _sVariant(3));
    PrimitiveOperator in(bytes);
    in >> parameter;
    EXPECT_EQ(parameter.getName(), nullptr);
    EXPECT_EQ(parameter.getValue(), _sVariant(3));
    EXPECT_EQ(parameter.getUserID(), 9u);
}
