/*
 * Builds the code for a library call by combining Arithmetic operations on Values, and in a few
 * places by naming an instruction to Code directly. callIntrinsic is the way in: it searches
 * kLookups for texture reads, which go to sample, and then kIntrinsics, whose entries hold the
 * function to call. It checks the argument count and, for kIntrinsics, the numeric types first, so
 * the helpers index their arguments without checking the size. Matrices are scalars stored row by
 * row, which rowOf, transposed and mul rely on.
 */
#include "platform/cg/intrinsics.h"

#include "platform/cg/error.h"

#include <algorithm>
#include <numbers>

namespace cg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Changes the base of exponentials and logarithms: exp is exp2(x / ln 2) and log is log2(x) * ln
// 2, so log(8) becomes 3 * 0.693 = 2.079.
constexpr float kLn2 = std::numbers::ln2_v<float>;

Value number(float value) {
    return Value::constant(value);
}

Value scaled(Arithmetic& m, const Value& value, float factor) {
    return m.multiply(value, number(factor));
}

// Takes the sine a quarter turn further on, so the cosine of 0 is computed as sin(pi / 2) = 1.
Value cosine(Arithmetic& m, const Value& angle) {
    return m.sine(m.add(angle, number(kPi / 2)));
}

Value length(Arithmetic& m, const Value& v) {
    return m.squareRoot(m.dot(v, v));
}

Value tangent(Arithmetic& m, Arguments a) {
    // Held in a local because C++ leaves the evaluation order of function arguments open; this way
    // the sine is always requested before the cosine.
    const Value sine = m.sine(a[0]);
    return m.divide(sine, cosine(m, a[0]));
}

Value normalize(Arithmetic& m, Arguments a) {
    // For (3, 4) the dot product is 25 and its reciprocal root 0.2, which gives (0.6, 0.8) without
    // a division.
    return m.multiply(a[0], m.reciprocalRoot(m.dot(a[0], a[0])));
}

Value lerp(Arithmetic& m, Arguments a) {
    return m.add(a[0], m.multiply(m.subtract(a[1], a[0]), a[2]));
}

Value smoothstep(Arithmetic& m, Arguments a) {
    const Value range = m.subtract(a[1], a[0]);
    // With edges 2 and 6 and the value 3, t is 1 / 4 and the result 0.0625 * (3 - 0.5) = 0.15625.
    // Saturating t keeps the result at 0 below the first edge and at 1 above the second.
    const Value t = m.saturate(m.divide(m.subtract(a[2], a[0]), range));
    const Value square = m.multiply(t, t);
    return m.multiply(square, m.subtract(number(3), scaled(m, t, 2)));
}

Value reflect(Arithmetic& m, Arguments a) {
    // The second argument is used as given, so it has to be of unit length. For (1, -1) and the
    // normal (0, 1) the dot product is -1, and (1, -1) - (0, -2) gives (1, 1).
    return m.subtract(a[0], m.multiply(a[1], scaled(m, m.dot(a[1], a[0]), 2)));
}

Value cross(Arithmetic& m, Arguments a) {
    // XPD is emitted directly from the scalars, without an Arithmetic operation in between, so the
    // sizes must be checked here.
    if (!std::ranges::all_of(a, [](auto& v) { return v.type.isVector() && v.type.columns == 3; }))
        fail("cross takes two float3");
    return Value::vector(m.code().vector("XPD", 3, {a[0].scalars, a[1].scalars}));
}

Value lit(Arithmetic& m, Arguments a) {
    const Scalar diffuse = m.convert(a[0], kFloat).scalars[0];
    const Scalar specular = m.convert(a[1], kFloat).scalars[0];
    const Scalar exponent = m.convert(a[2], kFloat).scalars[0];
    // LIT reads x, y and w and ignores z. The second specular only fills z, so that the exponent
    // lands in w.
    return Value::vector(m.code().vector("LIT", 4, {{diffuse, specular, specular, exponent}}));
}

/// Joins the truth of all components with && or ||.
Value joined(Arithmetic& m, std::string_view symbol, const Value& value) {
    // The first component starts the chain, so a scalar is merely converted to bool and the loop
    // does not run.
    Value result = m.convert(value.slice(0, 1), kBool);
    for (int i = 1; i < value.type.size(); ++i)
        result = m.binary(symbol, result, value.slice(i, 1));
    return result;
}

Value transposed(const Value& matrix) {
    if (!matrix.type.isMatrix())
        fail("cannot transpose " + matrix.type.name());
    // Type takes the columns before the rows, so passing rows first swaps them. The scalars are
    // then appended one old column at a time, each becoming a row of the result.
    Value result{Type{Base::Float, matrix.type.rows, matrix.type.columns}};
    for (int column = 0; column < matrix.type.columns; ++column) {
        for (int row = 0; row < matrix.type.rows; ++row)
            result.append(matrix.slice(row * matrix.type.columns + column, 1));
    }
    return result;
}

Value rowOf(const Value& matrix, int row) {
    // In a matrix with 4 columns, row 1 is the four scalars from index 4 on.
    return matrix.slice(row * matrix.type.columns, matrix.type.columns);
}

// Adds up the matrix's rows, each weighted by one component of `row`. The caller must have checked
// that `row` has as many components as the matrix has rows.
Value rowTimesMatrix(Arithmetic& m, const Value& row, const Value& matrix) {
    Value sum = number(0);
    for (int i = 0; i < matrix.type.rows; ++i)
        sum = m.add(sum, m.multiply(row.slice(i, 1), rowOf(matrix, i)));
    return sum;
}

Value mul(Arithmetic& m, Arguments a) {
    const Type& left = a[0].type;
    const Type& right = a[1].type;
    if (left.isScalar() || right.isScalar())
        return m.multiply(a[0], a[1]);
    // A vector on the right counts as a column and one on the left as a row. A matrix of 2 rows
    // and 3 columns thus takes a float3 on its right, but a float2 on its left.
    if (left.columns != (right.isMatrix() ? right.rows : right.columns))
        fail("cannot multiply " + left.name() + " by " + right.name());
    if (left.isVector())
        return right.isVector() ? m.dot(a[0], a[1]) : rowTimesMatrix(m, a[0], a[1]);

    // One pass of the loop yields one row of the result: a single scalar when the right side is a
    // vector, otherwise right.columns scalars. 2 rows by 3 columns times 3 rows by 4 columns gives
    // 2 rows by 4 columns.
    Value result{right.isVector() ? Type{Base::Float, left.rows}
                                  : Type{Base::Float, right.columns, left.rows}};
    for (int i = 0; i < left.rows; ++i) {
        const Value row = rowOf(a[0], i);
        result.append(right.isVector() ? m.dot(row, a[1]) : rowTimesMatrix(m, row, a[1]));
    }
    return result;
}

// Takes the member function as a template argument, so each instance is an ordinary function whose
// address fits Intrinsic::call.
template <Value (Arithmetic::*operation)(const Value&)>
Value unary(Arithmetic& m, Arguments a) {
    return (m.*operation)(a[0]);
}

template <Value (Arithmetic::*operation)(const Value&, const Value&)>
Value binary(Arithmetic& m, Arguments a) {
    return (m.*operation)(a[0], a[1]);
}

struct Intrinsic {
    std::string_view name;
    // Must cover the highest index that `call` uses, since callIntrinsic compares only this number
    // with the size of the arguments.
    size_t argumentCount;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Value (*call)(Arithmetic& m, Arguments a);
};

// clang-format off
constexpr Intrinsic kIntrinsics[] = {
    {"abs",        1, unary<&Arithmetic::abs>},
    {"all",        1, [](auto& m, auto a) { return joined(m, "&&", a[0]); }},
    {"any",        1, [](auto& m, auto a) { return joined(m, "||", a[0]); }},
    {"ceil",       1, [](auto& m, auto a) { return m.negate(m.floor(m.negate(a[0]))); }},
    {"clamp",      3, [](auto& m, auto a) { return m.min(m.max(a[0], a[1]), a[2]); }},
    {"cos",        1, [](auto& m, auto a) { return cosine(m, a[0]); }},
    {"cross",      2, cross},
    {"degrees",    1, [](auto& m, auto a) { return scaled(m, a[0], 180 / kPi); }},
    {"distance",   2, [](auto& m, auto a) { return length(m, m.subtract(a[0], a[1])); }},
    {"dot",        2, binary<&Arithmetic::dot>},
    {"exp",        1, [](auto& m, auto a) { return m.exp2(scaled(m, a[0], 1 / kLn2)); }},
    {"exp2",       1, unary<&Arithmetic::exp2>},
    {"floor",      1, unary<&Arithmetic::floor>},
    {"fmod",       2, binary<&Arithmetic::remainder>},
    {"frac",       1, unary<&Arithmetic::fraction>},
    {"length",     1, [](auto& m, auto a) { return length(m, a[0]); }},
    {"lerp",       3, lerp},
    {"lit",        3, lit},
    {"log",        1, [](auto& m, auto a) { return scaled(m, m.log2(a[0]), kLn2); }},
    {"log2",       1, unary<&Arithmetic::log2>},
    {"max",        2, binary<&Arithmetic::max>},
    {"min",        2, binary<&Arithmetic::min>},
    {"mul",        2, mul},
    {"normalize",  1, normalize},
    {"pow",        2, binary<&Arithmetic::power>},
    {"radians",    1, [](auto& m, auto a) { return scaled(m, a[0], kPi / 180); }},
    {"reflect",    2, reflect},
    {"round",      1, [](auto& m, auto a) { return m.floor(m.add(a[0], number(0.5f))); }},
    {"rsqrt",      1, unary<&Arithmetic::reciprocalRoot>},
    {"saturate",   1, unary<&Arithmetic::saturate>},
    {"sign",       1, unary<&Arithmetic::sign>},
    {"sin",        1, unary<&Arithmetic::sine>},
    {"smoothstep", 3, smoothstep},
    {"sqrt",       1, unary<&Arithmetic::squareRoot>},
    {"step",       2, [](auto& m, auto a) { return scaled(m, m.greaterOrEqual(a[1], a[0]), 1); }},
    {"tan",        1, tangent},
    {"transpose",  1, [](auto&, auto a) { return transposed(a[0]); }},
    {"trunc",      1, unary<&Arithmetic::truncate>},
};
// clang-format on

struct Lookup {
    std::string_view name;
    std::string_view target;
    std::string_view opcode;
    // The vector size that is accepted without a depth comparison, unless comparedCoordinates is
    // the same number.
    int coordinates;
    int comparedCoordinates = 0; ///< With this many, the third is compared with a depth texture.
};

// TXP divides by the fourth coordinate and TXB takes its bias from there, hence the 4 in those
// rows. The shadow rows give the same number twice, so their full size always compares.
constexpr Lookup kLookups[] = {
    {"tex1D", "1D", "TEX", 1},         {"tex2D", "2D", "TEX", 2, 3},
    {"tex2Dproj", "2D", "TXP", 4},     {"tex2Dbias", "2D", "TXB", 4},
    {"tex3D", "3D", "TEX", 3},         {"texRECT", "RECT", "TEX", 2, 3},
    {"texRECTproj", "RECT", "TXP", 4}, {"texCUBE", "CUBE", "TEX", 3},
    {"shadow2D", "2D", "TEX", 3, 3},   {"shadow2Dproj", "2D", "TXP", 4, 4},
};

Value sample(Code& code, const Lookup& lookup, const Value& sampler, const Value& place) {
    if (code.stage() != Stage::Fragment)
        fail("only a fragment program can read a texture");
    // The type must match the target exactly, and the scalar must itself lie in the sampler file,
    // because its index becomes the texture unit in the instruction's text.
    if (sampler.type != Type{.base = Base::Sampler, .target = lookup.target} ||
        sampler.scalars[0].file != File::Sampler)
        fail(std::string(lookup.name) + " takes a sampler" + std::string(lookup.target));

    // The default of 0 never matches, as a vector has at least one component. tex2D with a float2
    // reads "2D", and with a float3 "SHADOW2D".
    const bool compares = place.type.columns == lookup.comparedCoordinates;
    // Lets a projecting lookup take a float3 whose third component is the divisor. Lookups that
    // compare are left out, since they need the third component as the reference and a fourth to
    // divide by.
    const bool projectsThree =
        lookup.opcode == "TXP" && lookup.comparedCoordinates == 0 && place.type.columns == 3;
    if (!place.type.isVector() ||
        !(place.type.columns == lookup.coordinates || compares || projectsThree))
        fail(std::string(lookup.name) + " cannot take " + place.type.name() + " as coordinates");

    const std::string texture = "texture[" + std::to_string(sampler.scalars[0].index) + "], " +
                                (compares ? "SHADOW" : "") + std::string(lookup.target);
    // An operand repeats its last component, which puts the divisor of a float3 into w.
    return Value::vector(code.vector(lookup.opcode, 4, {place.scalars}, texture));
}

} // namespace

std::optional<Value> callIntrinsic(Arithmetic& math, std::string_view name, Arguments arguments) {
    // Comes before the numeric check below, which would refuse the sampler argument.
    const auto lookup = std::ranges::find(kLookups, name, &Lookup::name);
    if (lookup != std::end(kLookups) && arguments.size() == 2)
        return sample(math.code(), *lookup, arguments[0], arguments[1]);

    const auto found = std::ranges::find(kIntrinsics, name, &Intrinsic::name);
    // A wrong count gives an empty answer and leaves the reaction to the caller, whereas a wrong
    // type further down is an error.
    if (found == std::end(kIntrinsics) || found->argumentCount != arguments.size())
        return std::nullopt;
    for (const Value& argument : arguments) {
        if (!argument.type.isNumeric())
            fail(std::string(name) + " cannot take " + argument.type.name());
    }
    return found->call(math, arguments);
}

} // namespace cg
