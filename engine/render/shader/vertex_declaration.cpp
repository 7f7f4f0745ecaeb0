/*
 * Turns a list of vertex elements into a table with one OpenGL format per standard input. The base
 * class counts the elements up to the end mark; the declaration then walks them in order, lets
 * InputChooser name the input for each and has resolve() fill that entry. Entries that no element
 * reaches keep their defaults and count as empty.
 */
#include "engine/render/shader/vertex_declaration.h"

#include "engine/render/gl/gl_api.h"

#include <optional>

namespace {

struct DataType {
    uint32_t code;
    uint32_t components;
    GLenum glType;
    bool normalised;
};

// Rows are found by their code, not by position, because the codes jump from 12 to 15.
constexpr DataType kDataTypes[] = {
    {ZNVERTEXDECL::kFloat1, 1, GL_FLOAT, false},
    {ZNVERTEXDECL::kFloat2, 2, GL_FLOAT, false},
    {ZNVERTEXDECL::kFloat3, 3, GL_FLOAT, false},
    {ZNVERTEXDECL::kFloat4, 4, GL_FLOAT, false},
    {ZNVERTEXDECL::kColor, 4, GL_UNSIGNED_BYTE, true},
    {ZNVERTEXDECL::kUByte4, 4, GL_UNSIGNED_BYTE, false},
    {ZNVERTEXDECL::kShort2, 2, GL_SHORT, false},
    {ZNVERTEXDECL::kShort4, 4, GL_SHORT, false},
    {ZNVERTEXDECL::kUByte4Normalised, 4, GL_UNSIGNED_BYTE, true},
    {ZNVERTEXDECL::kShort2Normalised, 2, GL_SHORT, true},
    {ZNVERTEXDECL::kShort4Normalised, 2, GL_SHORT, true},
    {ZNVERTEXDECL::kUShort2Normalised, 2, GL_UNSIGNED_SHORT, true},
    {ZNVERTEXDECL::kUShort4Normalised, 4, GL_UNSIGNED_SHORT, true},
    {ZNVERTEXDECL::kHalf2, 2, GL_HALF_FLOAT, false},
    {ZNVERTEXDECL::kHalf4, 4, GL_HALF_FLOAT, false},
};

/// Hands out the inputs to a layout's elements, in their order.
class InputChooser {
public:
    // Weights and texture coordinates are numbered by order of appearance, so one chooser must
    // serve exactly one layout. Position, texture coordinate, texture coordinate gives kPosition,
    // kTexCoord0, kTexCoord1.
    std::optional<uint32_t> inputFor(uint32_t usage) {
        switch (usage) {
        case ZNVERTEXDECL::kUsagePosition:
            return _sVertexAttribute::kPosition;
        case ZNVERTEXDECL::kUsageWeight:
            return take(nextWeight_, _sVertexAttribute::kWeight1);
        case ZNVERTEXDECL::kUsageNormal:
            return _sVertexAttribute::kNormal;
        case ZNVERTEXDECL::kUsageTexCoord:
            return take(nextTexCoord_, _sVertexAttribute::kTexCoord3);
        case ZNVERTEXDECL::kUsageTangent:
            return _sVertexAttribute::kTangent;
        case ZNVERTEXDECL::kUsageBinormal:
            return _sVertexAttribute::kBinormal;
        case ZNVERTEXDECL::kUsageColor:
            return _sVertexAttribute::kColor;
        default:
            return std::nullopt;
        }
    }

private:
    // `next` stops at one past `last`: two weights take inputs 9 and 10, and a third finds 11 and
    // gets nothing.
    static std::optional<uint32_t> take(uint32_t& next, uint32_t last) {
        return next <= last ? std::optional(next++) : std::nullopt;
    }

    uint32_t nextWeight_ = _sVertexAttribute::kWeight0;
    uint32_t nextTexCoord_ = _sVertexAttribute::kTexCoord0;
};

void resolve(const ZNVERTEXDECL& element, _sVertexDeclaration::Entry& entry) {
    // For a type that is not in the table only the offset is set. A fresh entry then still has 0
    // components, so isEmpty() holds.
    entry.offset = element.offset;
    for (const DataType& type : kDataTypes) {
        if (type.code == element.type) {
            entry = {element.offset, type.components, type.glType, type.normalised};
        }
    }
}

} // namespace

_sVertexDeclarationBase::_sVertexDeclarationBase(const char* name, const ZNVERTEXDECL* elements,
                                                 uint32_t stride)
    : name_(name), elements_(elements), stride_(stride) {
    // The end mark is not counted. Without it the loop would run past the array; a null array
    // gives a count of 0.
    while (elements && elements[elementCount_].offset != ZNVERTEXDECL::kEnd) {
        ++elementCount_;
    }
}

_sVertexDeclaration::_sVertexDeclaration(const _sVertexDeclarationBase* base) : source_(base) {
    // The array is checked as well as the base, because the base's destroy() clears the pointer
    // but leaves the count.
    if (!base || !base->getDeclArray()) {
        return;
    }
    InputChooser chooser;
    for (uint32_t i = 0; i < base->getElementNum(); ++i) {
        const ZNVERTEXDECL& element = base->getDeclArray()[i];
        if (const auto input = chooser.inputFor(element.usage)) {
            resolve(element, entries_[*input]);
        }
    }
}
