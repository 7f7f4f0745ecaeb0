#pragma once

#include "engine/math/vector4.h"
#include "foundation/object/value_type.h"

namespace _sSerial {

/// A float, an integer or a colour. The three lie side by side and nothing converts between them:
/// each getter answers its own member, whatever the type.
class _sVariant {
public:
    enum Type : uint32_t { kFloat, kInteger, kColor };

    _sVariant() = default;
    _sVariant(float value) : type_(kFloat), float_(value) {}
    _sVariant(int32_t value) : integer_(value) {}
    _sVariant(const _sVector4d& color) : type_(kColor), color_(color) {}

    // These set the type and zero the other two members.
    void setF32(float value) { *this = value; }
    void setS32(int32_t value) { *this = value; }
    void setColor(const _sVector4d& color) { *this = color; }

    float getF32() const { return float_; }
    int32_t getS32() const { return integer_; }
    const _sVector4d& getColor() const { return color_; }

    /// Zeroes all three members and keeps the type.
    void clear();

    /// A number that is no `Type` is kept and stored like any other.
    void setVariantType(uint32_t type) { type_ = type; }
    uint32_t getVariantType() const { return type_; }

    // These touch nothing but their own member.
    void setInternalValueF32(float value) { float_ = value; }
    void setInternalValueS32(int32_t value) { integer_ = value; }
    void setInternalValueColor(const _sVector4d& color) { color_ = color; }
    float getInternalValueF32() const { return float_; }
    int32_t getInternalValueS32() const { return integer_; }
    _sVector4d getInternalValueColor() const { return color_; }

    bool operator==(const _sVariant&) const = default;

    /// Stored as type, integer, float, colour.
    friend peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&, const _sVariant&);
    friend peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sVariant&);

private:
    uint32_t type_ = kInteger;
    float float_ = 0;
    int32_t integer_ = 0;
    _sVector4d color_;
};

PELTRANO_VALUE(_sSerial::_sVariant, 28);

} // namespace _sSerial
