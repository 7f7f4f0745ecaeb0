#pragma once

#include "platform/cg/arithmetic.h"

namespace cg {

/// Calls a function of the language's library. Answers nothing if none has this name and this
/// number of arguments.
std::optional<Value> callIntrinsic(Arithmetic& math, std::string_view name, Arguments arguments);

} // namespace cg
