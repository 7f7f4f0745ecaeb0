/*
 * Turns operations on typed values into constants where the operands are known, and into
 * instructions where they are not. Basic operations pair an opcode with a C++ function of the same
 * effect and pass through `apply`, which chooses between the two for each row or component. `add`
 * drops zeros and `multiply` drops zeros and ones first, so operations built from them, such as
 * `truncate` and `sine`, shrink when parts are constant. The base of a type labels numbers that
 * are computed as floats. The stage of `code_` decides where vertex and fragment programs take
 * different routes.
 */
#include "platform/cg/arithmetic.h"

#include "platform/cg/error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cg {

/// An instruction, and what it yields for constants.
struct Arithmetic::Operation {
    std::string_view opcode;
    float (*fold)(float a, float b);
    // Makes `apply` emit one instruction per component instead of one per row.
    bool takesScalars = false;
    // How many operands the emitted instruction gets; `fold` is passed two regardless.
    int operandCount = 2;
};

namespace {

constexpr bool kTakesScalars = true;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHuge = 1e30f;

const Value kZero = Value::constant(0);
const Value kOne = Value::constant(1);

bool isConstant(const Scalars& scalars) {
    return std::ranges::all_of(scalars, &Scalar::isConstant);
}

bool isAll(const Value& value, float number) {
    return std::ranges::all_of(value.scalars, [&](const Scalar& s) { return s.is(number); });
}

/// The type of a component-wise result.
Type commonType(const Type& a, const Type& b) {
    const bool sameShape = a.rows == b.rows && a.columns == b.columns;
    if (!a.isNumeric() || !b.isNumeric() || !(sameShape || a.isScalar() || b.isScalar()))
        fail("cannot combine " + a.name() + " and " + b.name());
    // `Base::Int` takes part in the maximum, so arithmetic on two bools gives an int. Operations
    // that yield truth values relabel their result afterwards.
    return (a.isScalar() ? b : a).withBase(std::max({a.base, b.base, Base::Int}));
}

/// The value in the shape of `type`, with its numbers as they are.
Value reshape(const Value& value, const Type& type) {
    if (value.type.isScalar())
        return {type, Scalars(type.size(), value.scalars[0])};
    Value result{type};
    // Rows are cut at the width of the source: going from 4 columns to 3, the slices start at 0, 4
    // and 8 and take 3 numbers each. The source must be at least as large as `type`, which
    // `converts` and `commonType` see to.
    for (int row = 0; row < std::max(type.rows, 1); ++row)
        result.append(value.slice(row * value.type.columns, type.columns));
    return result;
}

// Changes the label alone, so the caller must already have numbers that fit the base: whole ones
// for an int, 0 or 1 for a bool.
Value as(Base base, Value value) {
    value.type.base = base;
    return value;
}

} // namespace

Value Arithmetic::apply(const Operation& operation, const Value& a, const Value& b) {
    Value result{commonType(a.type, b.type)};
    const Value left = reshape(a, result.type);
    const Value right = reshape(b, result.type);
    const int width = operation.takesScalars ? 1 : result.type.columns;
    // A 3x3 matrix takes three passes of width 3; a four-component reciprocal takes four passes of
    // width 1.
    for (int first = 0; first < result.type.size(); first += width) {
        std::vector<Scalars> operands = {left.slice(first, width).scalars,
                                         right.slice(first, width).scalars};
        Scalars part;
        // Tested for each piece, so a matrix with one constant row has that row folded and code
        // emitted for the others.
        if (std::ranges::all_of(operands, isConstant)) {
            for (int i = 0; i < width; ++i)
                part.push_back(Scalar::constant(
                    operation.fold(operands[0][i].value(), operands[1][i].value())));
        } else if (operation.takesScalars) {
            Scalars scalars = {operands[0][0], operands[1][0]};
            scalars.resize(operation.operandCount);
            part = code_.scalar(operation.opcode, 1, scalars);
        } else {
            operands.resize(operation.operandCount);
            part = code_.vector(operation.opcode, width, operands);
        }
        result.append(Value::vector(part));
    }
    return result;
}

// Passes `a` twice to fit the two-operand form; the count of 1 drops the copy before an
// instruction is emitted, and the fold functions used here ignore it.
Value Arithmetic::apply(const Operation& operation, const Value& a) {
    return apply({operation.opcode, operation.fold, operation.takesScalars, 1}, a, a);
}

bool Arithmetic::converts(const Type& from, const Type& to) {
    if (!from.isNumeric() || !to.isNumeric())
        return from == to;
    // A matrix never becomes a vector or the reverse, and neither may grow: 4 components convert
    // to 3, but 3 do not convert to 4.
    return from.isScalar() ||
           (from.isMatrix() == to.isMatrix() && from.rows >= to.rows && from.columns >= to.columns);
}

Value Arithmetic::convert(const Value& value, const Type& to) {
    if (value.type == to)
        return value;
    if (!converts(value.type, to))
        fail("cannot convert " + value.type.name() + " to " + to.name());
    // Shaping comes first, while the base is still the old one, so that no code is spent on
    // converting components that are dropped.
    const Value shaped = reshape(value, to.withBase(value.type.base));
    // Any number other than zero must become exactly 1, because the logical operations calculate
    // with truth values: 0 < |-0.5| gives 1.
    if (to.base == Base::Bool && value.type.base != Base::Bool)
        return less(kZero, abs(shaped));
    if (to.base == Base::Int && value.type.base == Base::Float)
        return as(Base::Int, truncate(shaped));
    return as(to.base, shaped);
}

Value Arithmetic::unary(std::string_view symbol, const Value& a) {
    if (symbol == "!")
        return logicalNot(convert(a, a.type.withBase(Base::Bool)));
    // Adding the integer 0 emits nothing but still applies the type rules, so a bool comes out as
    // an int.
    return symbol == "-" ? negate(a) : add(a, Value::constant(0, kInt));
}

Value Arithmetic::binary(std::string_view symbol, const Value& a, const Value& b) {
    // Found before the symbol is looked at, so operands of unlike shapes fail here for every
    // operator.
    const Type type = commonType(a.type, b.type);
    const bool isFloat = type.base == Base::Float;
    if (symbol == "+")
        return add(a, b);
    if (symbol == "-")
        return subtract(a, b);
    if (symbol == "*")
        return multiply(a, b);
    if (symbol == "/")
        return isFloat ? divide(a, b) : integerQuotient(a, b);
    // The integer remainder takes the sign of the dividend: for -7 % 3 the quotient is -2, and -7
    // + 6 leaves -1.
    if (symbol == "%")
        return isFloat ? remainder(a, b) : subtract(a, multiply(integerQuotient(a, b), b));
    if (symbol == "<" || symbol == ">")
        return symbol == "<" ? less(a, b) : less(b, a);
    if (symbol == ">=" || symbol == "<=")
        return symbol == ">=" ? greaterOrEqual(a, b) : greaterOrEqual(b, a);
    if (symbol == "==" || symbol == "!=") {
        const Value differs = less(kZero, abs(subtract(a, b)));
        return symbol == "!=" ? differs : logicalNot(differs);
    }
    const Value left = convert(a, type.withBase(Base::Bool));
    const Value right = convert(b, type.withBase(Base::Bool));
    // `max` has no shortcut of its own for a constant 1. The && case needs none here, since
    // `multiply` already drops zeros and ones.
    if (symbol == "||" && (isAll(left, 1) || isAll(right, 1)))
        return Value::constant(1, left.type);
    return as(Base::Bool, symbol == "&&" ? multiply(left, right) : max(left, right));
}

// For 6 / 3, a reciprocal slightly too small could give 1.9999 and truncate to 1, while 6.5 / 3
// still gives 2. The nudge cannot reach the next whole number: 5.5 / 3 is 1.83 and gives 1. It
// follows the sign of `a`, so negative quotients behave alike.
Value Arithmetic::integerQuotient(const Value& a, const Value& b) {
    // Half a unit keeps an exact quotient from falling short through the reciprocal.
    const Value nudged = add(a, multiply(sign(a), Value::constant(0.5f)));
    return as(Base::Int, truncate(divide(nudged, b)));
}

// Needs truth values of exactly 0 or 1; any other number would not give a truth value back.
Value Arithmetic::logicalNot(const Value& a) {
    return as(Base::Bool, subtract(kOne, a));
}

Scalars Arithmetic::select(const Scalars& condition, const Scalars& whenTrue,
                           const Scalars& whenFalse) {
    Scalars result = whenFalse;
    // Positions that need a choice at run time. Those with a constant condition, equal sides or an
    // undefined side are settled in the loop below without code.
    std::vector<size_t> open;
    for (size_t i = 0; i < result.size(); ++i) {
        const Scalar& test = condition[condition.size() == 1 ? 0 : i];
        // A value that only one side sets may be anything on the other, so that side serves both.
        if (test.is(1) || whenFalse[i].file == File::Undefined)
            result[i] = whenTrue[i];
        else if (!test.is(0) && whenTrue[i].file != File::Undefined && whenTrue[i] != whenFalse[i])
            open.push_back(i);
    }
    // An instruction handles up to four components, so open positions are packed together wherever
    // they stand: 0, 2, 3, 5 and 6 become one group of four and one of one.
    for (size_t first = 0; first < open.size(); first += 4) {
        const auto group = std::span(open).subspan(first, std::min<size_t>(4, open.size() - first));
        const auto pick = [&](const Scalars& from) {
            Scalars picked;
            for (const size_t i : group)
                picked.push_back(from[from.size() == 1 ? 0 : i]);
            // Samplers under a constant condition never get here, so choosing between them that
            // way is allowed.
            if (std::ranges::count(picked, File::Sampler, &Scalar::file) != 0)
                fail("a sampler cannot be chosen at run time");
            return Value::vector(picked);
        };
        const Value chosen = blend(pick(condition), pick(whenTrue), pick(whenFalse));
        // Component `i` of the packed result goes back to the position it was gathered from.
        for (size_t i = 0; i < group.size(); ++i)
            result[group[i]] = chosen.scalars[i];
    }
    return result;
}

Value Arithmetic::select(const Value& condition, const Value& whenTrue, const Value& whenFalse) {
    Type type = whenTrue.type;
    // Equal types skip `commonType`, which would refuse types that are not numeric and turn bools
    // into ints.
    if (type != whenFalse.type)
        type = commonType(type, whenFalse.type);
    // A condition with several components can widen scalar sides to its shape. Its base is
    // replaced so that a float condition does not make the result float.
    if (!condition.type.isScalar())
        type = commonType(type, condition.type.withBase(Base::Bool));
    const Value test = convert(condition, condition.type.withBase(Base::Bool));
    const Value first = convert(whenTrue, type);
    return {type, select(test.scalars, first.scalars, convert(whenFalse, type).scalars)};
}

Value Arithmetic::blend(const Value& condition, const Value& whenTrue, const Value& whenFalse) {
    // CMP takes its second operand where the first is below zero. Negating the condition makes
    // true -1, which picks `whenTrue`, while false stays zero and picks `whenFalse`.
    if (code_.stage() == Stage::Fragment) {
        return Value::vector(
            code_.vector("CMP", whenTrue.scalars.size(),
                         {negate(condition).scalars, whenTrue.scalars, whenFalse.scalars}));
    }
    // Vertex programs cannot select, only multiply by 0 or 1, which an infinity would survive.
    const auto weighted = [&](const Value& value, const Value& weight) {
        // Temporaries hold computed results, which may be infinite, and infinity times 0 is not a
        // number and would spoil the sum. Limiting them to 1e30 either way makes the unchosen side
        // vanish; a chosen value beyond the limit comes out limited too.
        const bool isComputed = std::ranges::count(value.scalars, File::Temporary, &Scalar::file);
        const Value limit = Value::constant(kHuge);
        return multiply(isComputed ? max(min(value, limit), negate(limit)) : value, weight);
    };
    // One weight is 1 and the other 0, so the sum equals the chosen side.
    const Value first = weighted(whenTrue, condition);
    return add(first, weighted(whenFalse, logicalNot(condition)));
}

Value Arithmetic::negate(Value a) {
    // Combining the type with itself rejects what is not numeric and makes a bool an int, as -true
    // is -1.
    a.type = commonType(a.type, a.type);
    for (Scalar& scalar : a.scalars)
        scalar = -scalar;
    return a;
}

Value Arithmetic::add(const Value& a, const Value& b) {
    // The types are checked before the shortcut, so a constant zero does not hide a mismatch. The
    // operand that stays may be a scalar and is spread to the common shape.
    const Type type = commonType(a.type, b.type);
    if (isAll(a, 0) || isAll(b, 0))
        return reshape(isAll(a, 0) ? b : a, type);
    return apply({"ADD", [](float x, float y) { return x + y; }}, a, b);
}

Value Arithmetic::multiply(const Value& a, const Value& b) {
    const Type type = commonType(a.type, b.type);
    // A constant zero discards the other operand whatever it would hold at run time, even an
    // infinity.
    if (isAll(a, 0) || isAll(b, 0))
        return Value::constant(0, type);
    if (isAll(a, 1) || isAll(b, 1))
        return reshape(isAll(a, 1) ? b : a, type);
    return apply({"MUL", [](float x, float y) { return x * y; }}, a, b);
}

Value Arithmetic::divide(const Value& a, const Value& b) {
    // With both sides constant, `apply` folds every piece and the opcode goes unused. Dividing
    // directly also rounds once, not twice as the reciprocal route does.
    if (isConstant(a.scalars) && isConstant(b.scalars))
        return as(Base::Float, apply({"", [](float x, float y) { return x / y; }}, a, b));
    // A constant divisor costs no reciprocal at run time: x / 2 becomes x times 0.5.
    return multiply(a, reciprocal(b));
}

Value Arithmetic::remainder(const Value& a, const Value& b) {
    // The result has the sign of `a`: for -5.5 and 2, the quotient -2.75 truncates to -2, leaving
    // -1.5.
    return subtract(a, multiply(truncate(divide(a, b)), b));
}

Value Arithmetic::min(const Value& a, const Value& b) {
    return apply({"MIN", [](float x, float y) { return std::min(x, y); }}, a, b);
}

Value Arithmetic::max(const Value& a, const Value& b) {
    return apply({"MAX", [](float x, float y) { return std::max(x, y); }}, a, b);
}

Value Arithmetic::less(const Value& a, const Value& b) {
    return as(Base::Bool, apply({"SLT", [](float x, float y) { return float(x < y); }}, a, b));
}

Value Arithmetic::greaterOrEqual(const Value& a, const Value& b) {
    return as(Base::Bool, apply({"SGE", [](float x, float y) { return float(x >= y); }}, a, b));
}

Value Arithmetic::abs(const Value& a) {
    return apply({"ABS", [](float x, float) { return std::abs(x); }}, a);
}

Value Arithmetic::floor(const Value& a) {
    return apply({"FLR", [](float x, float) { return std::floor(x); }}, a);
}

Value Arithmetic::fraction(const Value& a) {
    // Not negative even for negative input: -0.25 gives 0.75. `sine` relies on this to wrap angles
    // of either sign.
    return apply({"FRC", [](float x, float) { return x - std::floor(x); }}, a);
}

Value Arithmetic::sign(const Value& a) {
    // The difference of two truth values: -3 gives 0 - 1 = -1, and zero gives 0 - 0 = 0.
    const Value positive = less(kZero, a);
    return as(Base::Float, subtract(positive, less(a, kZero)));
}

Value Arithmetic::truncate(const Value& a) {
    // Flooring the magnitude rounds toward zero, where flooring the number would round down: -2.7
    // gives 2, then -2 rather than -3.
    const Value size = floor(abs(a));
    return multiply(size, sign(a));
}

Value Arithmetic::saturate(const Value& a) {
    if (code_.stage() == Stage::Vertex)
        return min(max(a, kZero), kOne);
    return apply({"MOV_SAT", [](float x, float) { return std::clamp(x, 0.0f, 1.0f); }}, a);
}

Value Arithmetic::reciprocal(const Value& a) {
    return as(Base::Float, apply({"RCP", [](float x, float) { return 1 / x; }, kTakesScalars}, a));
}

Value Arithmetic::reciprocalRoot(const Value& a) {
    // The absolute value gives a constant -4 the result 0.5, whereas `squareRoot` folds the same
    // constant to not-a-number.
    const auto fold = [](float x, float) { return 1 / std::sqrt(std::abs(x)); };
    return as(Base::Float, apply({"RSQ", fold, kTakesScalars}, a));
}

Value Arithmetic::squareRoot(const Value& a) {
    if (isConstant(a.scalars))
        return as(Base::Float, apply({"", [](float x, float) { return std::sqrt(x); }}, a));
    // The square root is built from two scalar instructions for each component.
    return reciprocal(reciprocalRoot(a));
}

Value Arithmetic::exp2(const Value& a) {
    const auto fold = [](float x, float) { return std::exp2(x); };
    return as(Base::Float, apply({"EX2", fold, kTakesScalars}, a));
}

Value Arithmetic::log2(const Value& a) {
    const auto fold = [](float x, float) { return std::log2(x); };
    return as(Base::Float, apply({"LG2", fold, kTakesScalars}, a));
}

Value Arithmetic::power(const Value& a, const Value& b) {
    const auto fold = [](float x, float y) { return std::pow(x, y); };
    return as(Base::Float, apply({"POW", fold, kTakesScalars}, a, b));
}

Value Arithmetic::sine(const Value& a) {
    if (code_.stage() == Stage::Fragment || isConstant(a.scalars)) {
        const auto fold = [](float x, float) { return std::sin(x); };
        return as(Base::Float, apply({"SIN", fold, kTakesScalars}, a));
    }
    // Vertex programs have no sine. Fold the angle into [-pi/2, pi/2] and sum its series.
    const Value turns = add(multiply(a, Value::constant(0.5f / kPi)), Value::constant(0.75f));
    // The offset of 0.75 turns makes this wave, which runs from 0 to 0.5, rise and fall with the
    // sine. An angle of 0 gives 0.25, pi/2 gives 0.5 and 3pi/2 gives 0.
    const Value wave = abs(subtract(fraction(turns), Value::constant(0.5f)));
    // Centred and scaled back to radians, the three become 0, pi/2 and -pi/2, angles with the same
    // sines as the originals.
    const Value x = multiply(subtract(wave, Value::constant(0.25f)), Value::constant(2 * kPi));
    const Value square = multiply(x, x);
    Value sum = kZero;
    // Horner's scheme from the ninth power down to the first, over the factorials of 9, 7, 5, 3
    // and 1. The first round is constant and emits nothing. The error is largest at the ends of
    // the range, about 0.000004.
    for (const float factorial : {362880.0f, -5040.0f, 120.0f, -6.0f, 1.0f})
        sum = add(multiply(sum, square), Value::constant(1 / factorial));
    return multiply(sum, x);
}

Value Arithmetic::dot(const Value& a, const Value& b) {
    const Type type = commonType(a.type, b.type);
    if (!type.isVector())
        fail("cannot take the dot product of matrices");
    // Two components, or operands that are all constant, take the multiply and add route below,
    // where constants fold.
    if (type.columns >= 3 && !(isConstant(a.scalars) && isConstant(b.scalars))) {
        // A scalar operand must be spread first, since the instruction reads three or four
        // components from each side.
        return Value::vector(code_.vector(type.columns == 3 ? "DP3" : "DP4", 1,
                                          {reshape(a, type).scalars, reshape(b, type).scalars}));
    }
    const Value products = multiply(a, b);
    Value sum = kZero;
    for (int i = 0; i < type.columns; ++i)
        sum = add(sum, products.slice(i, 1));
    return sum;
}

} // namespace cg
