#pragma once

#include "platform/cg/compiler.h"

#include <cstdint>
#include <map>
#include <vector>

namespace cg {

/// Where a scalar lives.
enum class File : uint8_t { Undefined, Constant, Temporary, Input, Uniform, Sampler, Output };

/// One number of a shader: a constant, or one component of a register.
struct Scalar {
    File file = File::Undefined;
    int32_t index = 0; ///< The register or texture unit; for a constant, the bits of its value.
    uint8_t component = 0;
    bool negated = false;

    /// Fails unless `value` is finite.
    static Scalar constant(float value);
    bool isConstant() const { return file == File::Constant; }
    bool is(float number) const { return isConstant() && value() == number; }
    float value() const;
    Scalar operator-() const;

    // The compiler's own comparison of the members is what the check reads as a 0 for a pointer.
    auto operator<=>(const Scalar&) const = default; // NOLINT(modernize-use-nullptr)
};

using Scalars = std::vector<Scalar>;

/// The first `count` components of a register.
Scalars componentsOf(File file, int index, size_t count);

struct Instruction {
    std::string opcode;
    /// Each operand is four constants, four components of one register or, for the instructions
    /// that take a scalar, a single one.
    std::vector<Scalars> operands;
    std::string suffix;          ///< The texture, or the array element that the operand indexes.
    File file = File::Undefined; ///< Of the destination; KIL has none.
    int index = 0;
    uint8_t mask = 0;

    auto operator<=>(const Instruction&) const = default; // NOLINT(modernize-use-nullptr): as above
};

/// The opcode that reads a uniform array at a run-time index. It prints as ARL and MOV.
constexpr std::string_view kIndexedRead = "INDEX";

/// Straight-line code over as many temporaries as it takes, each of which gets one value. Asking
/// for the same computation twice yields the first result again.
class Code {
public:
    explicit Code(Stage stage) : stage_(stage) {}

    Stage stage() const { return stage_; }
    const std::vector<Instruction>& instructions() const { return instructions_; }
    int temporaryCount() const { return temporaryCount_; }

    /// Emits an instruction whose operands are vectors of up to four scalars from anywhere, and
    /// answers the first `width` components of its result.
    Scalars vector(std::string_view opcode, size_t width, const std::vector<Scalars>& operands,
                   std::string suffix = {});
    /// The same for an instruction whose operands are scalars.
    Scalars scalar(std::string_view opcode, size_t width, const Scalars& operands,
                   std::string suffix = {});
    /// Discards the fragment if any of up to four values is negative.
    void kill(const Scalars& values);
    /// Copies up to four values to the first components of a register.
    void store(File file, int index, const Scalars& values);

private:
    Scalars operand(Scalars values);
    Scalars compute(Instruction instruction, size_t width);
    void append(Instruction instruction);

    Stage stage_;
    std::vector<Instruction> instructions_;
    std::map<Instruction, int> computed_;
    std::map<Scalars, int> gathered_;
    int temporaryCount_ = 0;
};

} // namespace cg
