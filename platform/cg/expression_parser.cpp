/*
 * Parses expressions by recursive descent, from the loosest binding to the tightest: assignment,
 * ?:, binary operators by precedence, prefix operators and casts, postfix operators, then
 * primaries. The methods share one cursor, a span that shrinks from the front, and peek tells them
 * which form they have before they commit to it. Operand types are not checked here, and the left
 * side of an assignment may have any form; the evaluator judges both.
 */
#include "platform/cg/expression_parser.h"

#include "platform/cg/error.h"

#include <algorithm>

namespace cg {
namespace {

using Kind = Expression::Kind;

constexpr std::string_view kAssignments[] = {"=", "+=", "-=", "*=", "/="};

/// A chain such as a + b + c deepens the tree without any recursion of the parser.
constexpr int kMaxChainLength = 48;

template <class... Operands>
Expression node(Kind kind, int line, std::string_view text, Operands... operands) {
    Expression expression{kind, line, text};
    (expression.operands.push_back(std::move(operands)), ...);
    return expression;
}

Expression literal(int line, const Type& type, float number) {
    return {.kind = Kind::Literal, .line = line, .type = type, .number = number};
}

bool isIncrement(const Token& token) {
    return token.is("++") || token.is("--");
}

// i++ and ++i both become i + 1 to be stored back; the kind decides whether the evaluator yields
// the old value or the new one. Dropping one character of "++" gives the operator "+".
Expression increment(Kind kind, const Token& symbol, Expression target) {
    return node(kind, symbol.line, symbol.text.substr(1), std::move(target),
                literal(symbol.line, kInt, 1));
}

} // namespace

const Token& ExpressionParser::peek(size_t ahead) const {
    // Looking past the end yields the last token again. take leaves an End token in place, so the
    // span does not run empty as long as the list closes with one.
    return tokens_[std::min(ahead, tokens_.size() - 1)];
}

const Token& ExpressionParser::take() {
    const Token& token = peek();
    if (token.kind != Token::Kind::End)
        tokens_ = tokens_.subspan(1);
    return token;
}

bool ExpressionParser::accept(std::string_view text) {
    if (!peek().is(text))
        return false;
    take();
    return true;
}

void ExpressionParser::expect(std::string_view text) {
    if (!accept(text))
        expected(quoted(text));
}

void ExpressionParser::expected(const std::string& what) const {
    const bool atEnd = peek().kind == Token::Kind::End;
    fail(peek().line, "expected " + what + " before " + (atEnd ? "the end" : quoted(peek().text)));
}

std::string_view ExpressionParser::name() {
    if (peek().kind != Token::Kind::Name)
        expected("a name");
    return take().text;
}

std::optional<Type> ExpressionParser::typeNamed(const Token& token) const {
    // Declared names are looked up first, so they hide built-in types.
    const auto found = namedTypes_.find(token.text);
    return found != namedTypes_.end() ? found->second : builtInType(token.text);
}

Type ExpressionParser::type() {
    if (!typeNamed(peek()))
        expected("a type");
    return *typeNamed(take());
}

Expression ExpressionParser::initialiser() {
    const Nesting nesting(depth_, peek().line);
    if (!peek().is("{"))
        return expression();
    Expression list{Kind::List, take().line};
    // A trailing comma as in {1, 2,} is fine, but {} fails, so a list has at least one item, which
    // the evaluator relies on.
    do
        list.operands.push_back(initialiser());
    while (accept(",") && !peek().is("}"));
    expect("}");
    return list;
}

Expression ExpressionParser::expression() {
    const Nesting nesting(depth_, peek().line);
    Expression left = conditional();
    if (std::ranges::count(kAssignments, peek().text) == 0)
        return left;
    const Token& symbol = take();
    // Cuts off the '=': += gives +, and a plain = gives an empty operation. The right side
    // recurses, so a = b = c stores into b first.
    const std::string_view operation = symbol.text.substr(0, symbol.text.size() - 1);
    return node(Kind::Assign, symbol.line, operation, std::move(left), expression());
}

Expression ExpressionParser::conditional() {
    Expression condition = binary(1);
    if (!peek().is("?"))
        return condition;
    const int line = take().line;
    Expression whenTrue = expression();
    expect(":");
    // The last operand is a whole expression, so a ? b : c ? d : e groups to the right.
    return node(Kind::Conditional, line, "?", std::move(condition), std::move(whenTrue),
                expression());
}

Expression ExpressionParser::binary(int lowestLevel) {
    Expression left = unary();
    // Each turn wraps left one level deeper, and the evaluator has to recurse down those levels;
    // 48 operators pass and the 49th fails.
    for (int links = 0; precedence(peek().text) >= lowestLevel; countLink(links)) {
        const Token& symbol = take();
        left = node(Kind::Binary, symbol.line, symbol.text, std::move(left),
                    binary(precedence(symbol.text) + 1));
    }
    return left;
}

Expression ExpressionParser::unary() {
    const Token& first = peek();
    const Nesting nesting(depth_, first.line);
    if (accept("-") || accept("+") || accept("!"))
        return node(Kind::Unary, first.line, first.text, unary());
    if (isIncrement(first)) {
        take();
        return increment(Kind::Assign, first, unary());
    }
    // Two tokens of lookahead tell a cast (float)x from a parenthesised (float(x)). The operand is
    // a unary, so (int)a * b casts just a.
    if (!first.is("(") || !typeNamed(peek(1)) || !peek(2).is(")"))
        return postfix();

    take();
    Expression cast{.kind = Kind::Cast, .line = first.line, .type = type()};
    take();
    cast.operands.push_back(unary());
    return cast;
}

Expression ExpressionParser::postfix() {
    Expression left = primary();
    for (int links = 0;; countLink(links)) {
        const int line = peek().line;
        if (accept(".")) {
            left = node(Kind::Member, line, name(), std::move(left));
        } else if (accept("[")) {
            left = node(Kind::Index, line, "[", std::move(left), expression());
            expect("]");
        } else if (isIncrement(peek())) {
            left = increment(Kind::Postfix, take(), std::move(left));
        } else {
            return left;
        }
    }
}

Expression ExpressionParser::primary() {
    const Token& first = peek();
    if (first.kind == Token::Kind::Number) {
        const Number number = readNumber(take());
        return literal(first.line, number.isInteger ? kInt : kFloat, number.value);
    }
    if (accept("true") || accept("false"))
        return literal(first.line, kBool, first.is("true") ? 1.0f : 0.0f);
    if (accept("(")) {
        Expression inner = expression();
        expect(")");
        return inner;
    }
    if (first.kind != Token::Kind::Name)
        expected("an expression");
    // A type name has to be followed by a parenthesis here; arguments fails without one.
    if (const std::optional<Type> type = typeNamed(take()))
        return {Kind::Construct, first.line, first.text, arguments(), *type};
    if (peek().is("("))
        return {Kind::Call, first.line, first.text, arguments()};
    return {Kind::Name, first.line, first.text};
}

std::vector<Expression> ExpressionParser::arguments() {
    std::vector<Expression> list;
    expect("(");
    if (accept(")"))
        return list;
    // Unlike in a list in braces, a trailing comma fails here.
    do
        list.push_back(expression());
    while (accept(","));
    expect(")");
    return list;
}

void ExpressionParser::countLink(int& links) const {
    if (++links > kMaxChainLength)
        fail(peek().line, "the expression is too long");
}

} // namespace cg
