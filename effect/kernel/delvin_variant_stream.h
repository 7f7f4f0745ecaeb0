#pragma once

#include "engine/font/variant.h"
#include "foundation/object/value_type.h"

#include <memory>
#include <string>

namespace _sFontDef {

/// Keeps the text of a variant alive.
using VariantText = std::shared_ptr<const std::string>;

/// The kind, then the value. An unknown kind has no value.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const Variant& variant);
/// Answers what a text that was read lives in; null for the other kinds.
[[nodiscard]] VariantText readVariant(peltrano::PrimitiveOperator& in, Variant& variant);

} // namespace _sFontDef
