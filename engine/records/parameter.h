#pragma once

#include "engine/records/variant.h"
#include "foundation/object/string.h"

namespace _sSerial {

/// A named value that scene data attaches to a material or a bone.
class _sParameter {
public:
    void setName(const char* name) { name_.set(name); }
    /// Null when the name is empty.
    const char* getName() const { return name_.empty() ? nullptr : name_.c_str(); }

    void setValue(const _sVariant& value) { value_ = value; }
    const _sVariant& getValue() const { return value_; }
    _sVariant& getValue() { return value_; }

    /// A number for the program's own use: it is copied, but neither written nor read.
    void setUserID(uint32_t id) { userId_ = id; }
    uint32_t getUserID() const { return userId_; }

    bool operator==(const _sParameter&) const = default;

    friend peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator&,
                                                   const _sParameter&);
    friend peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator&, _sParameter&);

private:
    peltrano::String name_;
    _sVariant value_;
    uint32_t userId_ = 0;
};

// The size is only what the file format declares. The stored form varies with the name, so records
// hold parameters in arrays, which carry their own length.
PELTRANO_VALUE(_sSerial::_sParameter, 52);

} // namespace _sSerial
