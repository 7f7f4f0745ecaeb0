#pragma once

#include "platform/cg/lexer.h"

namespace cg {

/// Obeys the directives and expands the macros. Both lists end with an End token.
std::vector<Token> preprocess(const std::vector<Token>& tokens);

} // namespace cg
