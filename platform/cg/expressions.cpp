/*
 * Evaluates expression trees to values, each a type with a flat list of scalars. Members, elements
 * and swizzles are reduced to offsets into that list, and the same selections serve reading and
 * writing. evaluate guards and charges a node, and evaluateExpression dispatches it. Assignments
 * resolve their left side with place, which yields a variable index and offsets, and write stores
 * there. A call tries the shader's own functions, then clip, then the intrinsics, and copies
 * output arguments back once the function has finished.
 */
#include "platform/cg/error.h"
#include "platform/cg/evaluator.h"
#include "platform/cg/intrinsics.h"

#include <algorithm>
#include <numeric>

namespace cg {
namespace {

using Kind = Expression::Kind;

std::vector<int> offsetsFrom(int first, int count) {
    std::vector<int> offsets(count);
    std::iota(offsets.begin(), offsets.end(), first);
    return offsets;
}

/// The components that a swizzle such as "xy" or "bgra" names; none if it is not one.
std::vector<int> swizzleOffsets(std::string_view swizzle, int columns) {
    for (const std::string_view set : {"xyzw", "rgba"}) {
        // Cut to the vector's width, so .z fails on a float2. A name has to come from one set:
        // "bgra" gives 2, 1, 0, 3, but "xg" gives nothing.
        const std::string_view letters = set.substr(0, columns);
        if (swizzle.size() > 4 || swizzle.find_first_not_of(letters) != swizzle.npos)
            continue;
        std::vector<int> offsets;
        for (const char letter : swizzle)
            offsets.push_back(int(letters.find(letter)));
        return offsets;
    }
    return {};
}

/// How far the arguments are from fitting a function exactly; nothing if they cannot.
std::optional<int> mismatch(const Function& function, Arguments arguments) {
    // One argument of another shape outweighs up to 15 that differ in base alone, so a function
    // that fits in shape tends to win.
    constexpr int kOtherBase = 1;
    constexpr int kOtherShape = 16;
    if (function.parameters.size() != arguments.size())
        return std::nullopt;
    int sum = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Type& from = arguments[i].type;
        const Type& to = function.parameters[i].type;
        if (!Arithmetic::converts(from, to))
            return std::nullopt;
        if (from != to)
            sum += from.withBase(to.base) == to ? kOtherBase : kOtherShape;
    }
    return sum;
}

// Looks through the whole tree, so the assignment in a[i++] is found.
bool assigns(const Expression& expression) {
    return expression.kind == Kind::Assign || expression.kind == Kind::Postfix ||
           std::ranges::any_of(expression.operands, assigns);
}

} // namespace

Value Evaluator::evaluate(const Expression& expression) {
    const Nesting nesting(depth_, expression.line);
    return atLine(expression.line, [&] {
        Value value = evaluateExpression(expression);
        spend(1 + value.scalars.size());
        return value;
    });
}

Value Evaluator::evaluateExpression(const Expression& expression) {
    // These come before evaluateAll because their operands need other treatment: the left side of
    // an assignment is a place, not a value, and call evaluates its own arguments, which must not
    // happen twice.
    if (expression.kind == Kind::Assign || expression.kind == Kind::Postfix)
        return assign(expression);
    if (expression.kind == Kind::Call)
        return call(expression);

    // As everywhere in Cg, both sides of ?:, && and || are evaluated.
    const std::vector<Value> operands = evaluateAll(expression.operands);
    switch (expression.kind) {
    case Kind::Literal:
        return Value::constant(expression.number, expression.type);
    case Kind::Name: {
        const Variable& variable = variables_[findVariable(expression.text)];
        return variable.uniform ? bindings_.useUniform(*variable.uniform) : variable.value;
    }
    case Kind::Member:
        return read(operands[0], member(operands[0].type, expression.text));
    case Kind::Index:
        return index(operands[0], operands[1]);
    case Kind::Construct:
        return construct(expression.type, operands);
    case Kind::Cast:
        return cast(expression.type, operands[0]);
    case Kind::Unary:
        return math_.unary(expression.text, operands[0]);
    case Kind::Binary:
        return math_.binary(expression.text, operands[0], operands[1]);
    case Kind::Conditional:
        return math_.select(operands[0], operands[1], operands[2]);
    default:
        fail("a list in braces can only initialise a variable");
    }
}

std::vector<Value> Evaluator::evaluateAll(const std::vector<Expression>& expressions) {
    std::vector<Value> values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions)
        values.push_back(evaluate(expression));
    return values;
}

Value Evaluator::initialValue(const Expression& initialiser, const Type& type) {
    if (initialiser.kind != Kind::List)
        return math_.convert(evaluate(initialiser), type);

    const std::vector<Expression>& items = initialiser.operands;
    // A flat list such as {xy, 0, 1} for a float4 goes by the number of scalars. With nested
    // braces, the items are matched one to one with members or elements below.
    if (type.isNumeric() && items[0].kind != Kind::List)
        return construct(type, evaluateAll(items));
    const size_t count = type.isStructure() ? type.structure->members.size()
                                            : size_t(type.size() / type.element().size());
    if (items.size() != count)
        fail(type.name() + " takes " + std::to_string(count) + " initialisers");

    Value value{type};
    for (size_t i = 0; i < count; ++i) {
        const Type item = type.isStructure() ? type.structure->members[i].type : type.element();
        value.append(initialValue(items[i], item));
    }
    return value;
}

Evaluator::Selection Evaluator::member(const Type& type, std::string_view name) {
    if (type.isStructure()) {
        for (const Member& member : type.structure->members) {
            if (member.name == name)
                return {member.type, offsetsFrom(member.offset, member.type.size())};
        }
    } else if (type.isVector()) {
        if (const std::vector<int> offsets = swizzleOffsets(name, type.columns); !offsets.empty())
            return {Type{type.base, int(offsets.size())}, offsets};
    }
    fail(type.name() + " has no member " + quoted(name));
}

Evaluator::Selection Evaluator::element(const Type& type, const Value& position) {
    if (type.length == 0 && !type.isNumeric())
        fail(type.name() + " cannot be indexed");
    if (!position.type.isScalar() || !position.scalars[0].isConstant())
        fail("this index must be a constant scalar");
    const int size = type.element().size();
    const int count = type.size() / size;
    const float index = position.scalars[0].value();
    // Tested before the cast to int, which would turn -0.5 into 0. With two or more elements, an
    // index of 1.7 passes and picks element 1.
    if (index < 0 || index >= float(count))
        fail("the index is outside " + type.name());
    // With elements of 4 scalars, index 2 covers offsets 8 to 11.
    return {type.element(), offsetsFrom(int(index) * size, size)};
}

Value Evaluator::read(const Value& value, const Selection& selection) {
    Value part{selection.type};
    for (const int offset : selection.offsets)
        part.scalars.push_back(value.scalars[offset]);
    return part;
}

Value Evaluator::index(const Value& value, const Value& position) {
    // A position that is not a scalar goes to element as well, for its error message. What is left
    // is a register index, which element cannot resolve.
    if (!position.type.isScalar() || position.scalars[0].isConstant())
        return read(value, element(value.type, position));
    // A register index may have a fraction, which is dropped here as element drops that of a
    // constant.
    const Value whole = position.type.base == Base::Float ? math_.floor(position) : position;
    return bindings_.readIndexed(value, whole.scalars[0]);
}

Value Evaluator::construct(const Type& type, Arguments parts) {
    if (!type.isNumeric())
        fail(type.name() + " has no constructor");
    // float4(0), or float3(v) with a wider v, is a conversion and not a list of parts. One part of
    // equal size goes through the loop instead and can change its shape, as in float2x2(v) from a
    // float4.
    if (parts.size() == 1 && parts[0].type.size() != type.size())
        return math_.convert(parts[0], type);
    Value value{type};
    for (const Value& part : parts) {
        if (!part.type.isNumeric())
            fail("cannot make " + type.name() + " from " + part.type.name());
        value.append(math_.convert(part, part.type.withBase(type.base)));
    }
    if (int(value.scalars.size()) != type.size())
        fail(type.name() + " takes " + std::to_string(type.size()) + " numbers");
    return value;
}

Value Evaluator::cast(const Type& type, const Value& value) {
    // (Structure)0 clears every member.
    if (type.structure && value.type.isScalar() && value.scalars[0].is(0))
        return Value::constant(0, type);
    return math_.convert(value, type);
}

Value Evaluator::assign(const Expression& expression) {
    // The right side runs first, so its side effects show in old. The operator gets the operands
    // unconverted: with int i = 2, i += 1.5 adds 2 and 1.5, and the sum is then converted to the
    // type of i.
    Value value = evaluate(expression.operands[1]);
    const Place target = place(expression.operands[0]);
    const Value old = read(variables_[target.variable].value, target.selection);
    if (!expression.text.empty())
        value = math_.binary(expression.text, old, value);
    value = math_.convert(value, old.type);
    write(target, value);
    return expression.kind == Kind::Postfix ? old : value;
}

Evaluator::Place Evaluator::place(const Expression& expression) {
    const Nesting nesting(depth_, expression.line);
    if (expression.kind == Kind::Name) {
        const size_t index = findVariable(expression.text);
        const Variable& variable = variables_[index];
        // Uniforms are pushed as const and hold no scalars, so this check also keeps assignments
        // away from them.
        if (variable.isConst)
            fail("cannot assign to " + quoted(variable.name));
        spend(variable.value.scalars.size());
        return {index, {variable.value.type, offsetsFrom(0, variable.value.type.size())}};
    }
    if (expression.kind != Kind::Member && expression.kind != Kind::Index)
        fail("cannot assign to this expression");

    const Place whole = place(expression.operands[0]);
    Selection part = expression.kind == Kind::Member
                         ? member(whole.selection.type, expression.text)
                         : element(whole.selection.type, evaluate(expression.operands[1]));
    // Maps the part's offsets through those of the whole: in v.zw.y the whole is {2, 3} and y is
    // 1, which gives component 3.
    for (int& offset : part.offsets)
        offset = whole.selection.offsets[offset];
    return {whole.variable, part};
}

void Evaluator::write(const Place& place, const Value& value) {
    const std::vector<int>& offsets = place.selection.offsets;
    // Reading v.xx is fine, but as a target both scalars would land in x.
    if (std::set(offsets.begin(), offsets.end()).size() != offsets.size())
        fail("cannot assign to a component twice");
    for (size_t i = 0; i < offsets.size(); ++i)
        variables_[place.variable].value.scalars[offsets[i]] = value.scalars[i];
}

Value Evaluator::call(const Expression& expression) {
    const std::vector<Value> arguments = evaluateAll(expression.operands);
    // Pays for the search through the functions. A shader function that fits hides clip or an
    // intrinsic of the same name; one that does not fit leaves them reachable.
    spend(unit_.functions.size());
    if (const Function* function = findOverload(expression.text, arguments))
        return callFunction(*function, expression, arguments);
    if (expression.text == "clip" && arguments.size() == 1) {
        // clip drops the fragment where a component is below 0. It has no result, hence the empty
        // value.
        discardWhere(math_.less(arguments[0], Value::constant(0)));
        return {};
    }
    if (const std::optional<Value> result = callIntrinsic(math_, expression.text, arguments))
        return *result;

    std::string types;
    for (const Value& argument : arguments)
        types += (types.empty() ? "" : ", ") + argument.type.name();
    fail("there is no function " + std::string(expression.text) + "(" + types + ")");
}

const Function* Evaluator::findOverload(std::string_view name, Arguments arguments) const {
    std::multimap<int, const Function*> fitting;
    for (const Function& function : unit_.functions) {
        if (function.result.name != name)
            continue;
        if (const std::optional<int> distance = mismatch(function, arguments))
            fitting.emplace(*distance, &function);
    }
    if (fitting.empty())
        return nullptr;
    // The map is sorted by distance, so just a tie for the best is ambiguous: distances 1, 16, 16
    // pick the first, while 1, 1, 16 fail.
    if (fitting.count(fitting.begin()->first) > 1)
        fail("the call of " + quoted(name) + " is ambiguous");
    return fitting.begin()->second;
}

Value Evaluator::callFunction(const Function& function, const Expression& call,
                              std::vector<Value> arguments) {
    std::map<size_t, Place> outputs;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Declaration& parameter = function.parameters[i];
        if (parameter.isOut) {
            // evaluateAll has already run this argument, and place runs its index again, so an
            // assignment inside would take effect twice.
            if (assigns(call.operands[i]))
                fail("an output argument cannot contain an assignment");
            outputs.emplace(i, place(call.operands[i]));
        }
        arguments[i] = parameter.isIn ? math_.convert(arguments[i], parameter.type)
                                      : Value::undefined(parameter.type);
    }
    Value result = invoke(function, arguments);
    // Outputs are copied back after the call, in parameter order, so if two name the same variable
    // the later one wins. The places still hold because invoke cuts the stack back to the caller's
    // length.
    for (const auto& [i, target] : outputs)
        write(target, math_.convert(arguments[i], target.selection.type));
    return result;
}

} // namespace cg
