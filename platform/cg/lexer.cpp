/*
 * Cuts source text into tokens and interprets the text of numbers, numbered names and operators.
 * tokenize alternates between spaceLength, which measures what to skip, and readToken, which fills
 * in the next token. Line numbers and spacing flags are gathered on the way, because directives
 * and macro definitions depend on them. Token texts are views, so the source must outlive the
 * tokens.
 */
#include "platform/cg/lexer.h"

#include "platform/cg/error.h"

#include <algorithm>
#include <charconv>

namespace cg {
namespace {

// Symbols of two characters, tried before single ones. Any pair not listed here comes out as two
// tokens.
constexpr std::string_view kPairs[] = {"==", "!=", "<=", ">=", "&&", "||",
                                       "+=", "-=", "*=", "/=", "++", "--"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameCharacter(char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

size_t nameLength(std::string_view text) {
    return std::ranges::find_if_not(text, isNameCharacter) - text.begin();
}

// Takes every letter, digit and dot that follows, so 2abc is one token that readNumber refuses
// rather than two tokens. A sign belongs to the number only right after an e: 1.5e+3 is one token,
// 1+3 is three.
size_t numberLength(std::string_view text) {
    size_t length = 1;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        const bool afterExponent = text[length - 1] == 'e' || text[length - 1] == 'E';
        if (!isNameCharacter(c) && c != '.' && !(afterExponent && (c == '+' || c == '-')))
            break;
    }
    return length;
}

/// The length of the blank, comment or line continuation that `text` begins with.
size_t spaceLength(std::string_view text, int line) {
    // Leaves the newline in place, so that tokenize sees it as a blank of its own and marks the
    // next token as starting a line.
    if (text.starts_with("//"))
        return std::min(text.find('\n'), text.size());
    if (text.starts_with("/*")) {
        const size_t end = text.find("*/", 2);
        if (end == text.npos)
            fail(line, "the comment does not end");
        return end + 2;
    }
    if (text.starts_with("\\\n") || text.starts_with("\\\r\n"))
        return text.find('\n') + 1;
    return std::string_view(" \t\r\n").find(text[0]) != text.npos ? 1 : 0;
}

void readToken(std::string_view text, Token& token) {
    // Must be tested before names, because isNameCharacter accepts digits too.
    if (isDigit(text[0]) || (text.size() > 1 && text[0] == '.' && isDigit(text[1]))) {
        token.kind = Token::Kind::Number;
        token.text = text.substr(0, numberLength(text));
    } else if (isNameCharacter(text[0])) {
        token.kind = Token::Kind::Name;
        token.text = text.substr(0, nameLength(text));
    } else {
        const bool isPair = std::ranges::count(kPairs, text.substr(0, 2)) != 0;
        token.kind = Token::Kind::Symbol;
        token.text = text.substr(0, isPair ? 2 : 1);
    }
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    // Succeeds only if the whole text is used up and the value fits the type.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<Token> tokenize(std::string_view source) {
    std::vector<Token> tokens;
    Token next{.line = 1, .startsLine = true};
    while (!source.empty()) {
        if (const size_t length = spaceLength(source, next.line)) {
            next.line += int(std::ranges::count(source.substr(0, length), '\n'));
            // Looks at the first character only. A continuation or a block comment that contains a
            // newline raises the line number but does not start a new line, so a directive can run
            // on across it.
            next.startsLine |= source[0] == '\n';
            next.followsSpace = true;
            source.remove_prefix(length);
            continue;
        }
        readToken(source, next);
        tokens.push_back(next);
        source.remove_prefix(next.text.size());
        next = {.line = next.line};
    }
    tokens.push_back({.line = next.line, .startsLine = true});
    return tokens;
}

Number readNumber(const Token& token) {
    std::string_view text = token.text;
    const bool isInteger = std::ranges::all_of(text, isDigit);
    if (isInteger && text.size() > 1 && text[0] == '0')
        fail(token.line, "octal numbers are not supported");
    // isInteger was settled with the suffix still in place, so 2f counts as a float although its
    // value is whole.
    if (text.ends_with('f') || text.ends_with('F') || text.ends_with('h'))
        text.remove_suffix(1);
    const std::optional<float> value = parseWhole<float>(text);
    if (!value)
        fail(token.line, quoted(token.text) + " is not a number");
    return {*value, isInteger};
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view text) {
    // The digit test refuses a minus sign, which from_chars would accept for an int.
    if (!text.starts_with(prefix) || text.size() == prefix.size() || !isDigit(text[prefix.size()]))
        return std::nullopt;
    return parseWhole<int>(text.substr(prefix.size()));
}

int precedence(std::string_view symbol) {
    static constexpr std::pair<std::string_view, int> kLevels[] = {
        {"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 4}, {">", 4}, {"<=", 4},
        {">=", 4}, {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6}, {"%", 6},
    };
    for (const auto& [text, level] : kLevels) {
        if (text == symbol)
            return level;
    }
    // Assignments such as += also end here, so they do not count as binary operators.
    return 0;
}

} // namespace cg
