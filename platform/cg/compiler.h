#pragma once

#include <string>
#include <string_view>

// The compiler's stages, in order:
//
//   lexer, preprocessor   text to tokens
//   parser                tokens to a syntax tree
//   evaluator             runs the entry function on symbolic values. That checks types, inlines
//                         calls, unrolls loops and folds constants, and leaves straight-line code
//   assembler             drops dead code, allocates registers and prints

namespace cg {

enum class Stage { Vertex, Fragment };

struct Compiled {
    std::string text;  ///< The ARB program.
    std::string error; ///< "line N: why", or empty after success.
};

Compiled compile(std::string_view source, Stage stage, std::string_view entry);

} // namespace cg
