/*
 * Executes statements on a stack of variables whose scalars are constants or registers, emitting
 * code through math_ as it goes. runEntry declares the globals, then invoke pushes a frame and run
 * walks the body. Control flow that depends on a register passes through branch, which runs both
 * sides on copies of the stack and merges them. A return cannot jump, so it sets a flag in the
 * frame, which blocks and loops consult before going on. spend and the nesting depth bound the
 * work.
 */
#include "platform/cg/evaluator.h"

#include "platform/cg/error.h"

#include <algorithm>
#include <utility>

namespace cg {
namespace {

// Offsets from frame_. invoke must push these two first, in this order.
constexpr size_t kResultSlot = 0;
constexpr size_t kReturnedSlot = 1;

/// Counted in statements and scalars handled. It ends endless loops and runaway inlining.
constexpr size_t kMaxWork = 1'000'000;

} // namespace

void Evaluator::runEntry(std::string_view name) {
    const auto entry =
        std::ranges::find(unit_.functions, name, [](auto& f) { return f.result.name; });
    if (entry == unit_.functions.end())
        fail(1, "there is no function " + quoted(name));
    for (const Declaration& global : unit_.globals)
        atLine(global.line, [&] { declareGlobal(global); });
    atLine(entry->result.line, [&] { runProgram(*entry); });
}

void Evaluator::runProgram(const Function& entry) {
    std::vector<Value> arguments;
    for (const Declaration& parameter : entry.parameters)
        arguments.push_back(entryArgument(parameter));

    const Value result = invoke(entry, arguments);

    if (result.type.base != Base::Void)
        bindings_.output(result, entry.result.name, entry.result.semantic);
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (const Declaration& parameter = entry.parameters[i]; parameter.isOut)
            bindings_.output(arguments[i], parameter.name, parameter.semantic);
    }
    if (math_.code().stage() == Stage::Vertex && !bindings_.writesPosition())
        fail("a vertex program must write POSITION");
}

Value Evaluator::entryArgument(const Declaration& parameter) {
    spend(parameter.type.size());
    if (parameter.isUniform || parameter.type.base == Base::Sampler) {
        bindings_.declareUniform(parameter);
        return bindings_.useUniform(parameter);
    }
    if (!parameter.isIn)
        return Value::undefined(parameter.type);
    return bindings_.input(parameter.type, std::string(parameter.name), parameter.semantic);
}

void Evaluator::declareGlobal(const Declaration& declaration) {
    if (std::ranges::count(variables_, declaration.name, &Variable::name) != 0)
        fail(quoted(declaration.name) + " is declared twice");
    spend(variables_.size());
    // const float k = 2; stays inside the program, while float k = 2; and a const without a value
    // become uniforms.
    const bool isPrivate = declaration.isStatic || (declaration.isConst && declaration.initialiser);
    if (isPrivate && !declaration.isUniform) {
        declare(declaration);
    } else {
        bindings_.declareUniform(declaration);
        push({.name = declaration.name, .isConst = true, .uniform = &declaration});
    }
    // Both move with each global, so a function called by a later initialiser still sees the
    // earlier ones.
    globalCount_ = frame_ = variables_.size();
}

void Evaluator::declare(const Declaration& declaration) {
    // The initialiser runs before the name exists, so float x = x * 2; in an inner block reads the
    // outer x.
    push({declaration.name,
          declaration.initialiser ? initialValue(*declaration.initialiser, declaration.type)
                                  : Value::undefined(declaration.type),
          declaration.isConst});
}

void Evaluator::push(Variable variable) {
    spend(1 + variable.value.scalars.size());
    variables_.push_back(std::move(variable));
}

size_t Evaluator::findVariable(std::string_view name) const {
    // Newest first, so an inner name hides an outer one. Callers' variables are skipped: with 3
    // globals and frame_ at 10, indices 3 to 9 stay invisible.
    for (size_t i = variables_.size(); i-- > 0;) {
        if ((i >= frame_ || i < globalCount_) && variables_[i].name == name)
            return i;
    }
    fail(quoted(name) + " is not declared");
}

Value Evaluator::invoke(const Function& function, std::vector<Value>& arguments) {
    const size_t callerFrame = std::exchange(frame_, variables_.size());
    push({.value = Value::undefined(function.result.type)});
    push({.value = Value::constant(0, kBool)});
    const size_t firstParameter = variables_.size();
    for (size_t i = 0; i < arguments.size(); ++i)
        push({function.parameters[i].name, arguments[i], function.parameters[i].isConst});

    run(function.body);

    Value result = variables_[frame_ + kResultSlot].value;
    // A flag that is 0 or a register means that some path ran off the end.
    if (result.type.base != Base::Void && !returned().is(1))
        fail(function.result.line,
             quoted(function.result.name) + " does not always return a value");
    // Blocks have dropped their locals by now, so the parameters still sit where they were pushed.
    for (size_t i = 0; i < arguments.size(); ++i)
        arguments[i] = variables_[firstParameter + i].value;
    variables_.resize(std::exchange(frame_, callerFrame));
    return result;
}

void Evaluator::run(const Statement& statement) {
    const Nesting nesting(depth_, statement.line);
    atLine(statement.line, [&] { runStatement(statement); });
}

void Evaluator::runStatement(const Statement& statement) {
    spend(1);
    const std::span<const Statement> children = statement.children;
    switch (statement.kind) {
    case Statement::Kind::Block:
        return runBlock(children);
    case Statement::Kind::Declare:
        for (const Declaration& declaration : statement.declarations)
            declare(declaration);
        return;
    case Statement::Kind::Evaluate:
        if (statement.expression)
            evaluate(*statement.expression);
        return;
    case Statement::Kind::If:
        // The then part comes first and the else part last. As blocks of one, they drop what they
        // declare, so both sides leave equally long stacks for branch to merge.
        return branch(
            evaluate(*statement.expression), [&] { runBlock(children.first(1)); },
            [&] { runBlock(children.last(1)); });
    case Statement::Kind::Loop: {
        const size_t scope = variables_.size();
        run(children[0]);
        runLoop(statement);
        return variables_.resize(scope);
    }
    case Statement::Kind::Return:
        return runReturn(statement);
    case Statement::Kind::Discard:
        return discardWhere(Value::constant(1, kBool));
    }
}

void Evaluator::runBlock(std::span<const Statement> statements) {
    const size_t scope = variables_.size();
    for (; !statements.empty() && returned().is(0); statements = statements.subspan(1))
        run(statements[0]);
    // A flag that became a register stops the loop above. In if (c) return a; return b; the second
    // return then runs inside a branch on the flag, on the side where nothing has returned yet.
    if (!statements.empty())
        unlessReturned([&] { runBlock(statements); });
    variables_.resize(scope);
}

void Evaluator::runLoop(const Statement& loop) {
    const Statement& step = loop.children[1];
    for (;;) {
        const Scalar goesOn = math_.convert(evaluate(*loop.expression), kBool).scalars[0];
        if (!goesOn.isConstant())
            fail("the number of turns of a loop must be constant");
        if (goesOn.is(0))
            return;
        runBlock(std::span(loop.children).last(1));
        if (!returned().is(0)) {
            // From here the step, the next test and the remaining turns run under the flag. If it
            // is a constant 1, branch skips them and the loop ends.
            return unlessReturned([&] {
                run(step);
                runLoop(loop);
            });
        }
        run(step);
    }
}

void Evaluator::runReturn(const Statement& statement) {
    const Value value = statement.expression ? evaluate(*statement.expression) : Value{};
    // Taken after the evaluation, since a call in the expression pushes variables and can move the
    // vector's storage.
    Value& result = variables_[frame_ + kResultSlot].value;
    result = math_.convert(value, result.type);
    returned() = Scalar::constant(1);
}

Scalar& Evaluator::returned() {
    return variables_[frame_ + kReturnedSlot].value.scalars[0];
}

void Evaluator::unlessReturned(const std::function<void()>& work) {
    // Inside each branch the flag is known.
    branch(
        {kBool, {returned()}}, [&] { returned() = Scalar::constant(1); },
        [&] {
            returned() = Scalar::constant(0);
            work();
        });
}

void Evaluator::branch(const Value& condition, const std::function<void()>& whenTrue,
                       const std::function<void()>& whenFalse) {
    const Nesting nesting(depth_, 0);
    if (!condition.type.isScalar())
        fail("a condition must be a scalar, not " + condition.type.name());
    const Value test = math_.convert(condition, kBool);
    if (test.scalars[0].isConstant())
        return test.scalars[0].is(1) ? whenTrue() : whenFalse();

    for (const Variable& variable : variables_)
        spend(1 + variable.value.scalars.size());
    const Value wasReached = isReached_;
    // other starts as the state before the branch. After the swap it holds the true side's
    // outcome, while the false side starts from the old state. For x = 1; if (c) x = 2; the merge
    // selects c ? 2 : 1.
    std::vector<Variable> other = variables_;
    // The merge sorts out assignments afterwards, but a discard is emitted on the spot, so it
    // needs the conditions of the enclosing branches.
    isReached_ = math_.binary("&&", wasReached, test);
    whenTrue();
    variables_.swap(other);
    isReached_ = math_.binary("&&", wasReached, math_.unary("!", test));
    whenFalse();
    isReached_ = wasReached;

    for (size_t i = 0; i < variables_.size(); ++i) {
        Scalars& scalars = variables_[i].value.scalars;
        scalars = math_.select(test.scalars, other[i].value.scalars, scalars);
    }
}

void Evaluator::discardWhere(const Value& condition) {
    if (!condition.type.isVector())
        fail("cannot clip by " + condition.type.name());
    // KIL drops a fragment when a component is below zero, so true must become -1; false stays
    // zero.
    math_.code().kill(math_.negate(math_.binary("&&", isReached_, condition)).scalars);
}

void Evaluator::spend(size_t work) {
    work_ += work;
    if (work_ > kMaxWork)
        fail("the program is too long, or a loop does not end");
}

} // namespace cg
