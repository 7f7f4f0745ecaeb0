#pragma once

#include "platform/cg/types.h"

#include <deque>

// The syntax tree. Its names point into the source text.

namespace cg {

struct Expression {
    enum class Kind {
        Literal,     ///< `number` of `type`
        Name,        ///< `text`
        Member,      ///< [0].text, also a swizzle
        Index,       ///< [0][[1]]
        Call,        ///< text(...)
        Construct,   ///< type(...)
        Cast,        ///< (type)[0]
        List,        ///< {...} as an initialiser
        Unary,       ///< text [0]
        Binary,      ///< [0] text [1]
        Conditional, ///< [0] ? [1] : [2]
        Assign,      ///< [0] text= [1]; `text` is empty for a plain assignment
        Postfix,     ///< as Assign, but yields the old value
    };

    Kind kind;
    int line;
    std::string_view text;
    std::vector<Expression> operands;
    Type type;
    float number = 0;
};

/// A global, a local or a parameter.
struct Declaration {
    Type type;
    std::string_view name;
    std::string_view semantic; ///< For register(c3) it is "c3".
    std::optional<Expression> initialiser;
    int line = 0;
    bool isUniform = false;
    bool isStatic = false;
    bool isConst = false;
    bool isIn = false;
    bool isOut = false;
};

struct Statement {
    enum class Kind {
        Block,    ///< `children`
        Declare,  ///< `declarations`
        Evaluate, ///< `expression`
        If,       ///< `expression`; children are the two branches
        Loop,     ///< `expression`; children are the start, the step and the body
        Return,   ///< `expression`, if there is one
        Discard,
    };

    Kind kind = Kind::Block;
    int line = 0;
    std::optional<Expression> expression;
    std::vector<Statement> children;
    std::vector<Declaration> declarations;
};

struct Function {
    Declaration result; ///< Holds the function's name and line too.
    std::vector<Declaration> parameters;
    Statement body;
};

struct Unit {
    std::deque<Structure> structures; ///< Types point at these.
    std::vector<Declaration> globals;
    std::vector<Function> functions;
};

} // namespace cg
