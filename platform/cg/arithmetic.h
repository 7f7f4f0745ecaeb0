#pragma once

#include "platform/cg/value.h"

namespace cg {

/// Computes with values: folds what is constant, and emits code for the rest. Operations work
/// component by component, and a scalar operand stands for all components. Truth is 1 or 0.
class Arithmetic {
public:
    explicit Arithmetic(Code& code) : code_(code) {}

    Code& code() const { return code_; }

    /// Whether `convert` accepts the pair: a scalar spreads, a vector or matrix may shrink.
    static bool converts(const Type& from, const Type& to);
    Value convert(const Value& value, const Type& to);

    Value unary(std::string_view symbol, const Value& a);
    Value binary(std::string_view symbol, const Value& a, const Value& b);
    /// `condition` has the size of the other two, or is one scalar.
    Scalars select(const Scalars& condition, const Scalars& whenTrue, const Scalars& whenFalse);
    Value select(const Value& condition, const Value& whenTrue, const Value& whenFalse);

    Value negate(Value a);
    Value add(const Value& a, const Value& b);
    Value subtract(const Value& a, const Value& b) { return add(a, negate(b)); }
    Value multiply(const Value& a, const Value& b);
    Value divide(const Value& a, const Value& b);
    Value remainder(const Value& a, const Value& b);
    Value min(const Value& a, const Value& b);
    Value max(const Value& a, const Value& b);
    Value less(const Value& a, const Value& b);
    Value greaterOrEqual(const Value& a, const Value& b);
    Value abs(const Value& a);
    Value floor(const Value& a);
    Value fraction(const Value& a);
    Value sign(const Value& a);
    Value truncate(const Value& a);
    Value saturate(const Value& a);
    Value reciprocal(const Value& a);
    Value reciprocalRoot(const Value& a);
    Value squareRoot(const Value& a);
    Value exp2(const Value& a);
    Value log2(const Value& a);
    Value power(const Value& a, const Value& b);
    Value sine(const Value& a);
    Value dot(const Value& a, const Value& b);

private:
    struct Operation;

    Value apply(const Operation& operation, const Value& a, const Value& b);
    Value apply(const Operation& operation, const Value& a);
    Value integerQuotient(const Value& a, const Value& b);
    Value logicalNot(const Value& a);
    Value blend(const Value& condition, const Value& whenTrue, const Value& whenFalse);

    Code& code_;
};

} // namespace cg
