/*
 * Writes a variant as its kind followed by its value, and reads it back in the same order, so the
 * cases of both functions must match.
 */
#include "effect/kernel/delvin_variant_stream.h"

#include "foundation/stream/primitive_operator.h"

namespace _sFontDef {
namespace {

constexpr peltrano::EnumTag __enumVariantTypeID[] = {
    {kTYPE_SIGNED_INTEGER, "kTYPE_SIGNED_INTEGER"},
    {kTYPE_UNSIGNED_INTEGER, "kTYPE_UNSIGNED_INTEGER"},
    {kTYPE_FLOAT, "kTYPE_FLOAT"},
    {kTYPE_STRING, "kTYPE_STRING"},
    {kTYPE_MAX, "kTYPE_MAX"},
    {0, nullptr}};

} // namespace

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const Variant& variant) {
    out.writeEnum(__enumVariantTypeID, variant.type);
    switch (variant.type) {
    case kTYPE_SIGNED_INTEGER:
    case kTYPE_UNSIGNED_INTEGER: // both in the signed form
        return out << variant.value.signedInteger;
    case kTYPE_FLOAT:
        return out << variant.value.real;
    case kTYPE_STRING:
        return out << peltrano::String(variant.value.string);
    default:
        return out;
    }
}

VariantText readVariant(peltrano::PrimitiveOperator& in, Variant& variant) {
    int32_t kind = 0;
    in.readEnum(__enumVariantTypeID, kind);
    VariantText text;
    switch (kind) {
    case kTYPE_SIGNED_INTEGER:
        variant = in.read<int32_t>();
        break;
    case kTYPE_UNSIGNED_INTEGER:
        // Undoes the signed form in which it was written: a stored -1 comes back as 4294967295.
        variant = static_cast<uint32_t>(in.read<int32_t>());
        break;
    case kTYPE_FLOAT:
        variant = in.read<float>();
        break;
    case kTYPE_STRING:
        // The variant just points into this string, so the caller must keep the returned owner as
        // long as the variant is used. Copies of the owner share the same characters.
        text = std::make_shared<const std::string>(in.read<peltrano::String>().str());
        variant = text->c_str();
        break;
    default:
        // Such a kind has no value in the stream, so nothing more is read.
        variant.type = VariantTypeID{kind};
    }
    // Null unless a string was read.
    return text;
}

} // namespace _sFontDef
