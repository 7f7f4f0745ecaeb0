#pragma once

#include "platform/cg/lexer.h"
#include "platform/cg/syntax.h"

namespace cg {

/// Parses preprocessed tokens. Names and types are checked later, and only where they are reached.
Unit parse(const std::vector<Token>& tokens);

} // namespace cg
