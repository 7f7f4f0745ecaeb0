/*
 * Turns type keywords into Type values and back into names, and tells how many scalars a type
 * holds and what indexing it yields. builtInType matches the base name at the front of a word and
 * hands the rest to shaped, while name spells a type from its fields. Since half and fixed share
 * float's base, half3 comes back as float3.
 */
#include "platform/cg/types.h"

#include <algorithm>

namespace cg {
namespace {

struct NumericName {
    std::string_view name;
    Base base;
};

// The first name of a base is the one that it is printed with.
constexpr NumericName kNumericNames[] = {
    {"float", Base::Float}, {"half", Base::Float}, {"fixed", Base::Float},
    {"int", Base::Int},     {"bool", Base::Bool},
};

constexpr std::string_view kSampler = "sampler";
constexpr std::string_view kTargets[] = {"1D", "2D", "3D", "RECT", "CUBE"};

/// Reads what follows a numeric base's name: nothing, "3" or "3x4".
std::optional<Type> shaped(Base base, std::string_view shape) {
    const auto isCount = [](char c) { return c >= '1' && c <= '4'; };
    if (shape.empty())
        return Type{base};
    if (shape.size() == 1 && isCount(shape[0]))
        return Type{base, shape[0] - '0'};
    // Rows come first in the word but after columns in Type: "3x4" gives columns 4 and rows 3.
    if (shape.size() == 3 && isCount(shape[0]) && shape[1] == 'x' && isCount(shape[2]))
        return Type{base, shape[2] - '0', shape[0] - '0'};
    return std::nullopt;
}

} // namespace

int Type::size() const {
    if (base == Base::Void)
        return 0;
    // A 0 in rows or length counts as one here: float3x4[2] holds 4 * 3 * 2 = 24 scalars.
    return (structure ? structure->size : columns * std::max(rows, 1)) * std::max(length, 1);
}

Type Type::element() const {
    Type type = *this;
    // Takes off the outermost dimension: float3x4[2] gives float3x4, then float4, then float,
    // which yields itself.
    if (length != 0)
        type.length = 0;
    else if (rows != 0)
        type.rows = 0;
    else
        type.columns = 1;
    return type;
}

Type Type::withBase(Base other) const {
    Type type = *this;
    type.base = other;
    return type;
}

std::string Type::name() const {
    if (length != 0)
        return element().name() + "[" + std::to_string(length) + "]";
    if (structure)
        return std::string(structure->name);
    if (base == Base::Sampler)
        return std::string(kSampler) + std::string(target);
    if (base == Base::Void)
        return "void";

    std::string text(std::ranges::find(kNumericNames, base, &NumericName::base)->name);
    if (rows != 0)
        text += std::to_string(rows) + "x";
    // A matrix is not a scalar even with one column, so float3x1 keeps its last 1.
    return isScalar() ? text : text + std::to_string(columns);
}

std::optional<Type> builtInType(std::string_view word) {
    if (word == "void")
        return Type{};
    for (const auto& [name, base] : kNumericNames) {
        if (word.starts_with(name))
            return shaped(base, word.substr(name.size()));
    }
    for (const std::string_view target : kTargets) {
        // The target views kTargets' own text, so the Type does not depend on the word's storage.
        if (word.starts_with(kSampler) && word.substr(kSampler.size()) == target)
            return Type{.base = Base::Sampler, .target = target};
    }
    return std::nullopt;
}

} // namespace cg
