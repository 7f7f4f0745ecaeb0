#pragma once

#include "platform/cg/syntax.h"
#include "platform/cg/value.h"

#include <set>

namespace cg {

/// A program's links to the outside: its inputs, outputs, uniforms and samplers.
class Bindings {
public:
    explicit Bindings(Code& code) : code_(code) {}

    /// Makes a uniform known. Unless it names its register, it gets one when it is first used.
    void declareUniform(const Declaration& declaration);
    const Value& useUniform(const Declaration& declaration);
    /// The element of a uniform array at an index that is known only at run time.
    Value readIndexed(const Value& array, const Scalar& index);

    Value input(const Type& type, const std::string& name, std::string_view semantic);
    /// Components that are not set are written as (0, 0, 0, 1); with none set it is left out.
    void output(const Value& value, std::string_view name, std::string_view semantic);
    bool writesPosition() const;

    const std::string& registerName(File file, int index) const;
    /// One "#var " line for each parameter.
    std::string describe(const std::set<int>& usedInputs) const;
    /// The PARAM statements of the arrays that are indexed at run time.
    std::string arrayDeclarations() const;

private:
    struct Uniform {
        const Declaration* declaration;
        std::optional<int> place;   ///< Its first register, or its texture unit.
        std::optional<Value> value; ///< Set by its first use.
    };

    struct Input {
        Type type;
        std::string name;
        std::string semantic;
        std::string resource;
        int index;
    };

    int allocate(int count);
    std::string describe(const Uniform& uniform) const;

    Code& code_;
    std::vector<Uniform> uniforms_;
    std::vector<Input> inputs_;
    std::vector<std::string> inputRegisters_;
    std::vector<std::string> outputRegisters_;
    std::set<int> takenRegisters_;
    std::map<int, int> indexedArrays_; ///< First register to register count.
};

} // namespace cg
