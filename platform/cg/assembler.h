#pragma once

#include "platform/cg/bindings.h"

namespace cg {

/// The text of the ARB program: the instructions that reach an output or discard, on as few
/// temporaries as their order allows.
std::string assemble(const Code& code, const Bindings& bindings);

} // namespace cg
