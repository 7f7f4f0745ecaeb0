#pragma once

#include "platform/cg/arithmetic.h"
#include "platform/cg/bindings.h"

#include <functional>

namespace cg {

/// Runs a shader at compile time, on values that are constants or registers. What is constant
/// decides loops and branches; a branch on anything else runs both ways and selects between the
/// two sets of variables afterwards.
class Evaluator {
public:
    Evaluator(const Unit& unit, Code& code, Bindings& bindings)
        : unit_(unit), math_(code), bindings_(bindings) {}

    void runEntry(std::string_view name);

private:
    struct Variable {
        std::string_view name;
        Value value;
        bool isConst = false;
        const Declaration* uniform = nullptr; ///< If set, the bindings hold the value.
    };

    /// Some scalars of a value: a member, an element or a swizzle.
    struct Selection {
        Type type;
        std::vector<int> offsets;
    };

    /// What can be assigned to.
    struct Place {
        size_t variable;
        Selection selection;
    };

    // evaluator.cpp: functions and statements
    void runProgram(const Function& entry);
    Value entryArgument(const Declaration& parameter);
    void declareGlobal(const Declaration& declaration);
    void declare(const Declaration& declaration);
    void push(Variable variable);
    size_t findVariable(std::string_view name) const;
    /// Runs a function. `arguments` are its parameters' first values, and afterwards their last.
    Value invoke(const Function& function, std::vector<Value>& arguments);
    void run(const Statement& statement);
    void runStatement(const Statement& statement);
    void runBlock(std::span<const Statement> statements);
    void runLoop(const Statement& loop);
    void runReturn(const Statement& statement);
    void branch(const Value& condition, const std::function<void()>& whenTrue,
                const std::function<void()>& whenFalse);
    /// Whether the running function has returned: 0, 1 or a register.
    Scalar& returned();
    void unlessReturned(const std::function<void()>& work);
    void discardWhere(const Value& condition);
    void spend(size_t work);

    // expressions.cpp
    Value evaluate(const Expression& expression);
    Value evaluateExpression(const Expression& expression);
    std::vector<Value> evaluateAll(const std::vector<Expression>& expressions);
    Value initialValue(const Expression& initialiser, const Type& type);
    Value index(const Value& value, const Value& position);
    Value construct(const Type& type, Arguments parts);
    Value cast(const Type& type, const Value& value);
    Value assign(const Expression& expression);
    Value call(const Expression& expression);
    Value callFunction(const Function& function, const Expression& call,
                       std::vector<Value> arguments);
    const Function* findOverload(std::string_view name, Arguments arguments) const;
    Place place(const Expression& expression);
    void write(const Place& place, const Value& value);

    static Selection member(const Type& type, std::string_view name);
    static Selection element(const Type& type, const Value& position);
    static Value read(const Value& value, const Selection& selection);

    const Unit& unit_;
    Arithmetic math_;
    Bindings& bindings_;

    /// The globals, then a frame for each function that is running. A frame starts with the
    /// function's result and its "has returned" flag, so that branches merge those too.
    std::vector<Variable> variables_;
    size_t globalCount_ = 0;
    size_t frame_ = 0;
    Value isReached_ = Value::constant(1, kBool); ///< Whether the running code takes effect.
    size_t work_ = 0;
    int depth_ = 0;
};

} // namespace cg
