#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cg {

struct Token {
    enum class Kind { End, Name, Number, Symbol };

    Kind kind = Kind::End;
    std::string_view text; ///< Points into the source.
    int line = 0;
    bool startsLine = false;
    bool followsSpace = false;

    bool is(std::string_view other) const { return text == other; }
};

/// Splits `source` into tokens, dropping comments. The last token is an End.
std::vector<Token> tokenize(std::string_view source);

struct Number {
    float value;
    bool isInteger;
};

/// The value of a Number token.
Number readNumber(const Token& token);

/// N for a text that is `prefix` followed by the decimal number N, as in TEXCOORD3.
std::optional<int> numberAfter(std::string_view prefix, std::string_view text);

/// How tightly a binary operator binds, from 1 up; 0 for any other text.
int precedence(std::string_view symbol);

} // namespace cg
