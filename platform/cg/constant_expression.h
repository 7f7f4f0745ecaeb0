#pragma once

#include "platform/cg/lexer.h"

#include <span>

namespace cg {

/// The value of the integer expression of an #if or an array length on `line`. Its macros are
/// expanded already; a name that is left counts as 0.
double evaluateConstant(std::span<const Token> tokens, int line);

} // namespace cg
