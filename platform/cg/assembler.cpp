/*
 * Turns finished intermediate code into the text of an ARB program. A backward pass picks the
 * instructions that matter and notes the last reader of each temporary; a forward pass prints
 * them, handing out registers and taking them back as it goes. Printing also finds out how many
 * registers and which option the program needs, so the header and declarations are put together
 * only once the body exists.
 */
#include "platform/cg/assembler.h"

#include <algorithm>
#include <charconv>

namespace cg {
namespace {

constexpr std::string_view kComponents = "xyzw";
constexpr uint8_t kAllComponents = 0xF;

// Gives the shortest digits that read back as the same float, whatever the locale: 0.5f becomes
// "0.5".
std::string numberText(float value) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

class Assembler {
public:
    // Both tables get their size here, so the code must be complete before an Assembler is made
    // from it.
    Assembler(const Code& code, const Bindings& bindings)
        : code_(code), bindings_(bindings), lastReader_(code.temporaryCount()),
          registerOf_(code.temporaryCount(), -1) {}

    std::string run() {
        for (const Instruction* instruction : liveInstructions())
            print(*instruction);

        std::string text = code_.stage() == Stage::Vertex ? "!!ARBvp1.0\n" : "!!ARBfp1.0\n";
        if (comparesDepth_)
            text += "OPTION ARB_fragment_program_shadow;\n";
        text += bindings_.describe(usedInputs_) + bindings_.arrayDeclarations();
        for (int i = 0; i < registerCount_; ++i)
            text += "TEMP R" + std::to_string(i) + ";\n";
        return text + body_ + "END\n";
    }

private:
    /// Walks backwards from the outputs, noting who reads each temporary last.
    std::vector<const Instruction*> liveInstructions() {
        std::vector<const Instruction*> live;
        for (auto at = code_.instructions().rbegin(); at != code_.instructions().rend(); ++at) {
            // No later live instruction reads this temporary. Skipping it before its operands are
            // noted makes whole unused chains fall away. Output writes and KIL have no temporary
            // as destination and stay.
            if (at->file == File::Temporary && !lastReader_[at->index])
                continue;
            live.push_back(&*at);
            for (const Scalars& operand : at->operands) {
                if (operand[0].file == File::Temporary && !lastReader_[operand[0].index])
                    lastReader_[operand[0].index] = &*at;
                if (operand[0].file == File::Input)
                    usedInputs_.insert(operand[0].index);
            }
        }
        std::ranges::reverse(live);
        return live;
    }

    void print(const Instruction& instruction) {
        std::string sources;
        for (const Scalars& operand : instruction.operands)
            sources += (sources.empty() ? "" : ", ") + operandText(operand);
        // The order matters: the operand texts need the registers while they are still assigned,
        // and freeing them before the destination is chosen lets the result reuse one, as in "ADD
        // R0, R0, R1".
        releaseOperands(instruction);

        if (instruction.opcode == kIndexedRead) {
            body_ += "ARL A0.x, " + sources + ";\n";
            body_ += "MOV " + destinationText(instruction) + instruction.suffix + ";\n";
            return;
        }
        if (!instruction.suffix.empty())
            sources += ", " + instruction.suffix;
        comparesDepth_ |= instruction.suffix.find("SHADOW") != std::string::npos;
        body_ += instruction.opcode + " " + destinationText(instruction) + sources + ";\n";
    }

    void releaseOperands(const Instruction& instruction) {
        for (const Scalars& operand : instruction.operands) {
            // An instruction may read the same temporary through two operands; the set absorbs the
            // second release.
            if (operand[0].file == File::Temporary && lastReader_[operand[0].index] == &instruction)
                freeRegisters_.insert(registerOf_[operand[0].index]);
        }
    }

    std::string destinationText(const Instruction& instruction) {
        if (instruction.file == File::Undefined)
            return "";
        if (instruction.file == File::Temporary && registerOf_[instruction.index] < 0) {
            // A new register is made only when none is free, and the lowest free number wins: with
            // R0 and R2 free, R0 is taken. Later partial writes to the same temporary skip this
            // and keep its register.
            if (freeRegisters_.empty())
                freeRegisters_.insert(registerCount_++);
            registerOf_[instruction.index] = freeRegisters_.extract(freeRegisters_.begin()).value();
        }
        std::string text = registerText(instruction.file, instruction.index);
        if (instruction.mask != kAllComponents) {
            text += '.';
            for (size_t i = 0; i < kComponents.size(); ++i) {
                // Mask 5 has bits 0 and 2 set and prints as ".xz".
                if (instruction.mask & 1u << i)
                    text += kComponents[i];
            }
        }
        return text + ", ";
    }

    std::string operandText(const Scalars& operand) const {
        const Scalar& first = operand[0];
        std::string text;
        if (first.isConstant()) {
            for (const Scalar& scalar : operand)
                text += (text.empty() ? "{" : ", ") + numberText(scalar.value());
            // A scalar operand must select a component, so a lone 2 prints as "{2}.x".
            return text + (operand.size() == 1 ? "}.x" : "}");
        }
        for (const Scalar& scalar : operand)
            text += kComponents[scalar.component];
        // The scalars of an operand share one register and one sign, so the first speaks for all.
        // A plain "xyzw" is left out.
        return (first.negated ? "-" : "") + registerText(first.file, first.index) +
               (text == kComponents ? "" : "." + text);
    }

    std::string registerText(File file, int index) const {
        if (file == File::Temporary)
            return "R" + std::to_string(registerOf_[index]);
        if (file == File::Uniform)
            return "program.local[" + std::to_string(index) + "]";
        return bindings_.registerName(file, index);
    }

    const Code& code_;
    const Bindings& bindings_;
    std::vector<const Instruction*> lastReader_;
    std::vector<int> registerOf_;
    std::set<int> freeRegisters_;
    std::set<int> usedInputs_;
    int registerCount_ = 0;
    bool comparesDepth_ = false;
    std::string body_;
};

} // namespace

std::string assemble(const Code& code, const Bindings& bindings) {
    return Assembler(code, bindings).run();
}

} // namespace cg
