#pragma once

#include "platform/cg/code.h"
#include "platform/cg/types.h"

#include <span>

namespace cg {

/// A value of any type as a flat list of scalars: matrices by rows, structures by members.
/// Swizzles, constructors and assignments only rearrange these lists and cost no instruction.
struct Value {
    Type type;
    Scalars scalars;

    static Value constant(float number, const Type& type = kFloat) {
        return {type, Scalars(type.size(), Scalar::constant(number))};
    }
    static Value undefined(const Type& type) { return {type, Scalars(type.size())}; }
    static Value vector(Scalars scalars) {
        return {Type{Base::Float, int(scalars.size())}, std::move(scalars)};
    }

    /// `count` scalars from `first` on, as a float vector.
    Value slice(int first, int count) const {
        return vector({scalars.begin() + first, scalars.begin() + first + count});
    }
    void append(const Value& other) {
        scalars.insert(scalars.end(), other.scalars.begin(), other.scalars.end());
    }
};

using Arguments = std::span<const Value>;

} // namespace cg
