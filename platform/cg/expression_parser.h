#pragma once

#include "platform/cg/lexer.h"
#include "platform/cg/syntax.h"

#include <map>
#include <span>

namespace cg {

/// The lower half of the parser: the token cursor, type names and expressions.
class ExpressionParser {
protected:
    explicit ExpressionParser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    const Token& peek(size_t ahead = 0) const;
    const Token& take();
    bool accept(std::string_view text);
    void expect(std::string_view text);
    [[noreturn]] void expected(const std::string& what) const;
    std::string_view name();

    std::optional<Type> typeNamed(const Token& token) const;
    Type type();

    Expression expression();
    /// An expression, or a list of initialisers in braces.
    Expression initialiser();

    std::map<std::string_view, Type> namedTypes_;
    int depth_ = 0;

private:
    Expression conditional();
    Expression binary(int lowestLevel);
    Expression unary();
    Expression postfix();
    Expression primary();
    std::vector<Expression> arguments();
    void countLink(int& links) const;

    std::span<const Token> tokens_;
};

} // namespace cg
