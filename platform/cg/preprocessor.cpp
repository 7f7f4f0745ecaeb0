/*
 * Carries out directives and replaces macros in a token list, so that the output holds plain
 * tokens followed by the End token. Preprocessor::run cuts the input into directives and the
 * stretches of text between them. Directives change macros_ and the stack open_, and text goes
 * through expand only while the innermost conditional is active. Conditions use the same expansion
 * before they are evaluated. Macro names and bodies are views of the input, so it must outlive the
 * run.
 */
#include "platform/cg/preprocessor.h"

#include "platform/cg/constant_expression.h"
#include "platform/cg/error.h"

#include <algorithm>
#include <map>
#include <span>

namespace cg {
namespace {

using Tokens = std::vector<Token>;
using TokenSpan = std::span<const Token>;

/// Stops macros that double their text at every level.
constexpr size_t kMaxExpandedTokens = 1 << 20;

struct Macro {
    bool takesArguments = false;
    std::vector<std::string_view> parameters;
    // Refers to the tokens given to run and holds no copy of them.
    TokenSpan body;
    // Set while the result is scanned again, so that a macro that names itself is not replaced
    // without end.
    bool expanding = false;
};

/// An open #if.
struct Conditional {
    int line;
    bool active;
    // Also set from the start if the surrounding branch is inactive, which keeps every branch of
    // this #if switched off.
    bool decided; ///< No later branch can become active.
    bool inElse = false;
};

bool startsDirective(const Token& token) {
    return token.startsLine && token.is("#");
}

/// Splits the bracketed list at the front of `tokens` at its outer commas, and steps over it.
std::vector<TokenSpan> takeArguments(TokenSpan& tokens) {
    std::vector<TokenSpan> arguments;
    // The first token must be the opening bracket, which the callers have checked. (a, (b, c))
    // gives the two arguments `a` and `(b, c)`, since the inner comma lies at depth 2.
    size_t start = 1;
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        depth += tokens[i].is("(") - tokens[i].is(")");
        if (depth == 0 || (depth == 1 && tokens[i].is(","))) {
            // Fails only for `()`, which therefore gives no arguments at all instead of one empty
            // one.
            if (i > 1 || depth == 1)
                arguments.push_back(tokens.subspan(start, i - start));
            start = i + 1;
        }
        if (depth == 0) {
            tokens = tokens.subspan(start);
            return arguments;
        }
    }
    fail(tokens[0].line, "expected ')' after the macro's arguments");
}

class Preprocessor {
public:
    Tokens run(const Tokens& tokens) {
        Tokens output;
        // The last token must be the End. It is kept out of the loop and copied to the output
        // afterwards.
        const auto end = tokens.end() - 1;
        for (auto at = tokens.begin(); at != end;) {
            const bool isDirective = startsDirective(*at);
            // A directive ends where the next line starts. Text runs on to the next directive, so
            // a macro's arguments may span several lines.
            const auto next = std::find_if(at + 1, end, [&](const Token& token) {
                return isDirective ? token.startsLine : startsDirective(token);
            });
            // A `#` alone on its line is skipped.
            if (isDirective && at + 1 != next)
                directive(at[1], {at + 2, next});
            else if (!isDirective && active())
                expand({at, next}, output);
            at = next;
        }
        if (!open_.empty())
            fail(open_.back().line, "#if without #endif");
        output.push_back(*end);
        return output;
    }

private:
    // Looking at the innermost entry is enough, because a conditional inside an inactive one never
    // becomes active.
    bool active() const { return open_.empty() || open_.back().active; }

    void directive(const Token& word, TokenSpan rest) {
        // Conditionals are tracked even in inactive text, since each #endif must close its own
        // #if. Other directives are ignored there, even unknown ones.
        if (word.is("if") || word.is("ifdef") || word.is("ifndef")) {
            const bool outerActive = active();
            const bool taken = outerActive && test(word, rest);
            open_.push_back({word.line, taken, taken || !outerActive});
        } else if (word.is("elif") || word.is("else") || word.is("endif")) {
            nextBranch(word, rest);
        } else if (!active() || word.is("pragma")) {
            return;
        } else if (word.is("define")) {
            define(word, rest);
        } else if (word.is("undef")) {
            macros_.erase(macroName(word, rest));
        } else if (word.is("error") && !rest.empty()) {
            // Both texts point into the same source, so this range is the message with its
            // original spacing.
            fail(word.line, {rest.front().text.begin(), rest.back().text.end()});
        } else {
            fail(word.line, "#" + std::string(word.text) + " is not supported");
        }
    }

    void nextBranch(const Token& word, TokenSpan rest) {
        if (open_.empty() || (open_.back().inElse && !word.is("endif")))
            fail(word.line, "#" + std::string(word.text) + " without #if");
        if (word.is("endif"))
            return open_.pop_back();
        Conditional& conditional = open_.back();
        conditional.inElse = word.is("else");
        // A condition is evaluated only if no earlier branch was taken, so an #elif after the
        // active branch may hold anything.
        conditional.active = !conditional.decided && (conditional.inElse || test(word, rest));
        conditional.decided |= conditional.active;
    }

    bool test(const Token& word, TokenSpan rest) {
        // Both sides are truth values: #ifdef wants the macro to exist, #ifndef wants it not to.
        if (word.is("ifdef") || word.is("ifndef"))
            return macros_.contains(macroName(word, rest)) == word.is("ifdef");
        Tokens expanded;
        // `defined` must be resolved first, or expansion would replace the very name it asks
        // about.
        expand(resolveDefined(word, rest), expanded);
        return evaluateConstant(expanded, word.line) != 0;
    }

    /// Replaces `defined X` and `defined(X)` by 1 or 0.
    Tokens resolveDefined(const Token& word, TokenSpan rest) const {
        Tokens tokens;
        for (size_t i = 0; i < rest.size(); ++i) {
            tokens.push_back(rest[i]);
            if (!rest[i].is("defined"))
                continue;
            const bool bracketed =
                i + 3 < rest.size() && rest[i + 1].is("(") && rest[i + 3].is(")");
            const std::string_view name = macroName(word, rest.subspan(i + 1 + bracketed));
            // The text is a literal, so the view stays valid after this function returns.
            tokens.back() = {Token::Kind::Number, macros_.contains(name) ? "1" : "0", word.line};
            // The loop adds one more step: for `defined(X) && 1` i goes from 0 to 3 and then to 4,
            // the `&&`.
            i += bracketed ? 3 : 1;
        }
        return tokens;
    }

    static std::string_view macroName(const Token& word, TokenSpan rest) {
        if (rest.empty() || rest[0].kind != Token::Kind::Name)
            fail(word.line, "expected a macro name");
        return rest[0].text;
    }

    void define(const Token& word, TokenSpan rest) {
        const std::string_view name = macroName(word, rest);
        Macro macro{.body = rest.subspan(1)};
        // Only a bracket directly after the name opens a parameter list. `#define A (1)` is a
        // macro without parameters whose body is `(1)`.
        macro.takesArguments = rest.size() > 1 && rest[1].is("(") && !rest[1].followsSpace;
        if (macro.takesArguments) {
            // Also moves the start of macro.body past the closing bracket.
            for (const TokenSpan parameter : takeArguments(macro.body))
                macro.parameters.push_back(macroName(word, parameter));
        }
        macros_[name] = std::move(macro);
    }

    void expand(TokenSpan tokens, Tokens& output) {
        while (!tokens.empty()) {
            const Token& token = tokens[0];
            tokens = tokens.subspan(1);
            spend(1, token);
            const auto found = macros_.find(token.text);
            const bool opensList = !tokens.empty() && tokens[0].is("(");
            // A macro that takes arguments is left as a plain name if no bracket follows within
            // the same stretch of tokens.
            if (found == macros_.end() || found->second.expanding ||
                (found->second.takesArguments && !opensList))
                output.push_back(token);
            else
                expandMacro(found->second, token, tokens, output);
        }
    }

    void expandMacro(Macro& macro, const Token& use, TokenSpan& following, Tokens& output) {
        const Nesting nesting(depth_, use.line);
        std::vector<Tokens> arguments;
        if (macro.takesArguments) {
            // Arguments are expanded before `expanding` is set, so f(f(1)) replaces both calls.
            // `following` is the caller's position, which moves past the call.
            for (const TokenSpan argument : takeArguments(following))
                expand(argument, arguments.emplace_back());
        }
        if (arguments.size() != macro.parameters.size())
            fail(use.line, "wrong number of arguments for the macro " + quoted(use.text));

        Tokens body;
        for (const Token& token : macro.body) {
            // The index equals the number of parameters if the token is not one of them, and the
            // token then stands for itself.
            const size_t i =
                std::ranges::find(macro.parameters, token.text) - macro.parameters.begin();
            const TokenSpan text =
                i < arguments.size() ? TokenSpan(arguments[i]) : TokenSpan(&token, 1);
            // The extra 1 charges for the body's token even if its argument is empty.
            spend(1 + text.size(), use);
            body.insert(body.end(), text.begin(), text.end());
        }
        // Errors in replaced text are thus reported where the macro is used, not where it is
        // defined.
        for (Token& token : body)
            token.line = use.line;
        macro.expanding = true;
        expand(body, output);
        macro.expanding = false;
    }

    void spend(size_t tokens, const Token& at) {
        // The total covers the whole run and is never reduced, so tokens that expand to nothing
        // count as well.
        expandedTokens_ += tokens;
        if (expandedTokens_ > kMaxExpandedTokens)
            fail(at.line, "the source is too long");
    }

    // Expansion keeps references to the entries. It never adds or removes any, as only directives
    // do that, between stretches of text.
    std::map<std::string_view, Macro> macros_;
    std::vector<Conditional> open_;
    size_t expandedTokens_ = 0;
    int depth_ = 0;
};

} // namespace

std::vector<Token> preprocess(const std::vector<Token>& tokens) {
    // Each call starts with a new object, so no macro carries over from one source to the next.
    return Preprocessor().run(tokens);
}

} // namespace cg
