/*
 * Collects a shader's instructions and spares repeated work on the way. Operands are first brought
 * into a form that one instruction can name, which may emit MOVs into a new temporary, and the
 * instruction follows. Two maps remember which temporary holds each gathered operand and each
 * result. That is sound because the code has no branches and a temporary is never given a second
 * value.
 */
#include "platform/cg/code.h"

#include "platform/cg/error.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace cg {
namespace {

constexpr size_t kMaxInstructions = 16384;

/// Whether one operand can name both: it has one register and one sign.
bool shareOperand(const Scalar& a, const Scalar& b) {
    // Constants of different values go together because they print as one literal, and their sign
    // is part of the value.
    return a.file == b.file && (a.isConstant() || (a.index == b.index && a.negated == b.negated));
}

} // namespace

Scalar Scalar::constant(float value) {
    if (!std::isfinite(value))
        fail("a constant is not a finite number");
    // Turns -0 into 0. Scalars are compared by their bits, so the two would otherwise count as
    // different constants.
    return {File::Constant, std::bit_cast<int32_t>(value == 0 ? 0.0f : value)};
}

float Scalar::value() const {
    return std::bit_cast<float>(index);
}

Scalar Scalar::operator-() const {
    return isConstant() ? constant(-value()) : Scalar{file, index, component, !negated};
}

Scalars componentsOf(File file, int index, size_t count) {
    Scalars components;
    components.reserve(count);
    for (size_t i = 0; i < count; ++i)
        components.push_back({file, index, static_cast<uint8_t>(i)});
    return components;
}

Scalars Code::vector(std::string_view opcode, size_t width, const std::vector<Scalars>& operands,
                     std::string suffix) {
    Instruction instruction{std::string(opcode), {}, std::move(suffix)};
    for (const Scalars& values : operands)
        instruction.operands.push_back(operand(values));
    return compute(std::move(instruction), width);
}

Scalars Code::scalar(std::string_view opcode, size_t width, const Scalars& operands,
                     std::string suffix) {
    Instruction instruction{std::string(opcode), {}, std::move(suffix)};
    // Goes through operand for its check on unset values, then keeps one of the four copies.
    for (const Scalar& value : operands)
        instruction.operands.push_back({operand({value})[0]});
    return compute(std::move(instruction), width);
}

void Code::kill(const Scalars& values) {
    if (stage_ != Stage::Fragment)
        fail("only a fragment program can discard");
    append({"KIL", {operand(values)}});
}

void Code::store(File file, int index, const Scalars& values) {
    unsigned written = 0;
    for (size_t first = 0; first < values.size(); ++first) {
        if (written & 1u << first)
            continue;
        // Each MOV covers all values that can share an operand: {a.x, 1, a.y, 0} becomes one for
        // xz from a and one for yw from constants. Unmasked places repeat the first value, so
        // operand finds nothing to gather and does not call back into store.
        Scalars source(4, values[first]);
        uint8_t mask = 0;
        for (size_t i = first; i < values.size(); ++i) {
            if (shareOperand(values[first], values[i])) {
                source[i] = values[i];
                mask |= 1u << i;
            }
        }
        append({"MOV", {operand(source)}, {}, file, index, mask});
        written |= mask;
    }
}

Scalars Code::operand(Scalars values) {
    if (std::ranges::count(values, File::Undefined, &Scalar::file) != 0)
        fail("a value is used before it is set");
    if (!std::ranges::all_of(values, [&](const Scalar& s) { return shareOperand(values[0], s); })) {
        const auto [entry, isNew] = gathered_.emplace(values, temporaryCount_);
        if (isNew)
            store(File::Temporary, temporaryCount_++, values);
        values = componentsOf(File::Temporary, entry->second, values.size());
    }
    // Short operands repeat their last value, so (x, y) is read as xyyy. `values` must not be
    // empty.
    values.resize(4, Scalar(values.back()));
    return values;
}

Scalars Code::compute(Instruction instruction, size_t width) {
    instruction.file = File::Temporary;
    instruction.mask = uint8_t((1u << width) - 1);
    // The key is stored while its index is still 0. With the new temporary's number in it, no
    // later request could match. The width counts through the mask, so the same operation at
    // another width is computed anew.
    const auto [entry, isNew] = computed_.emplace(instruction, temporaryCount_);
    if (isNew) {
        instruction.index = temporaryCount_++;
        append(std::move(instruction));
    }
    return componentsOf(File::Temporary, entry->second, width);
}

void Code::append(Instruction instruction) {
    if (instructions_.size() == kMaxInstructions)
        fail("the program is too long");
    instructions_.push_back(std::move(instruction));
}

} // namespace cg
