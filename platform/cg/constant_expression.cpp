/*
 * Works out a constant expression in one pass, without building a tree: a cursor eats tokens from
 * the front of the span while precedence climbing combines doubles. whole starts at the loosest
 * level and rejects leftover tokens. Operators and parentheses send control back and forth between
 * binary and unary, and errors carry the one line given.
 */
#include "platform/cg/constant_expression.h"

#include "platform/cg/error.h"

#include <cmath>

namespace cg {
namespace {

class Reader {
public:
    Reader(std::span<const Token> tokens, int line) : tokens_(tokens), line_(line) {}

    double whole() {
        const double value = binary(1);
        if (!tokens_.empty())
            unexpected(tokens_[0]);
        return value;
    }

private:
    [[noreturn]] void unexpected(const Token& token) const {
        fail(line_, "unexpected " + quoted(token.text) + " in a constant expression");
    }

    const Token& take() {
        if (tokens_.empty())
            fail(line_, "the constant expression is incomplete");
        const Token& token = tokens_[0];
        tokens_ = tokens_.subspan(1);
        return token;
    }

    double binary(int lowestLevel) {
        double value = unary();
        while (!tokens_.empty() && precedence(tokens_[0].text) >= lowestLevel) {
            const std::string_view symbol = take().text;
            // The right operand takes just tighter operators, so equal ones group to the left: 8 -
            // 3 - 2 is (8 - 3) - 2 = 3.
            value = apply(symbol, value, binary(precedence(symbol) + 1));
        }
        return value;
    }

    double unary() {
        // Parentheses and prefix operators recurse through here, so one count bounds them.
        const Nesting nesting(depth_, line_);
        const Token& token = take();
        if (token.is("!"))
            return unary() == 0;
        if (token.is("-"))
            return -unary();
        if (token.kind == Token::Kind::Name)
            return 0;
        if (token.kind == Token::Kind::Number)
            return readNumber(token).value;
        if (!token.is("("))
            unexpected(token);
        const double value = binary(1);
        if (const Token& closing = take(); !closing.is(")"))
            unexpected(closing);
        return value;
    }

    double apply(std::string_view symbol, double a, double b) const {
        if (symbol == "/" || symbol == "%") {
            if (b == 0)
                fail(line_, "division by zero in a constant expression");
            // Doubles have to imitate integer division: 7 / 2 gives 3, -7 / 2 gives -3, and -7 % 2
            // gives -1.
            return symbol == "/" ? std::trunc(a / b) : std::fmod(a, b);
        }
        // Both operands are values by now, so && and || do not short-circuit: 0 && 1 / 0 fails on
        // the division.
        const std::pair<std::string_view, double> results[] = {
            {"||", a != 0 || b != 0},
            {"&&", a != 0 && b != 0},
            {"==", a == b},
            {"!=", a != b},
            {"<", a < b},
            {">", a > b},
            {"<=", a <= b},
            {">=", a >= b},
            {"+", a + b},
            {"-", a - b},
        };
        for (const auto& [text, result] : results) {
            if (text == symbol)
                return result;
        }
        return a * b;
    }

    std::span<const Token> tokens_;
    int line_;
    int depth_ = 0;
};

} // namespace

double evaluateConstant(std::span<const Token> tokens, int line) {
    return Reader(tokens, line).whole();
}

} // namespace cg
