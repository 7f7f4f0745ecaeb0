#pragma once

#include "engine/math/vector_struct.h"
#include "engine/vertex/vertex_layout.h"

#include <type_traits>

/// Calls `X(letters)` for each of the 78 vertex formats.
// clang-format off
#define HVZ_VERTEX_FORMATS(X) \
    HVZ_PLAIN_FORMATS(X, ) HVZ_PLAIN_FORMATS(X, W2) HVZ_PLAIN_FORMATS(X, W4) \
    HVZ_BUMP_FORMATS(X, )  HVZ_BUMP_FORMATS(X, W2)  HVZ_BUMP_FORMATS(X, W4)

#define HVZ_PLAIN_FORMATS(X, W) \
    X(P##W)   X(PN##W)  X(PC##W)   X(PT##W)   X(PT2##W)   X(Pn##W) \
    X(PNC##W) X(PNT##W) X(PNT2##W) X(PNCT##W) X(PNCT2##W) \
    X(PnC##W) X(PnT##W) X(PnT2##W) X(PnCT##W) X(PnCT2##W) \
    X(PCT##W) X(PCT2##W)

#define HVZ_BUMP_FORMATS(X, W) \
    X(PBT##W) X(PBT2##W) X(PBCT##W) X(PBCT2##W) \
    X(PbT##W) X(PbT2##W) X(PbCT##W) X(PbCT2##W)
// clang-format on

namespace _sSerial {

/// Stands in a vertex for an element that its format lacks, and takes no room.
template <uint32_t Element>
struct AbsentElement {};

/// One vertex, laid out as OpenGL and object files have it. Formats go by their aliases, and are
/// filled by name: `_sVertexPT{.position = {0, 1, 0}, .texCoord0 = {0.5f, 0}}`.
template <uint32_t Layout>
struct Vertex {
    static constexpr uint32_t kLayout = Layout;

    template <uint32_t Element, class T, class Otherwise = AbsentElement<Element>>
    using If = std::conditional_t<VertexLayout::has(Layout, Element), T, Otherwise>;

    _sVectorStruct3d position;
    [[no_unique_address]] If<VertexLayout::kNormal, _sVectorStruct3d,
                             If<VertexLayout::kShortNormal, _sShortVectorStruct3d>>
        normal;
    [[no_unique_address]] If<VertexLayout::kTangent, _sVectorStruct4d,
                             If<VertexLayout::kShortTangent, _sShortVectorStruct4d>>
        tangent;
    /// OpenGL reads the bytes in address order, so red is the lowest: this is no `_sColor8`.
    [[no_unique_address]] If<VertexLayout::kColor, uint32_t> color;
    [[no_unique_address]] If<VertexLayout::kTexCoord0, _sVectorStruct2d> texCoord0;
    [[no_unique_address]] If<VertexLayout::kTexCoord1, _sVectorStruct2d> texCoord1;
    /// Skin words. From the lowest byte: two palette indices, then their two weights out of 255.
    [[no_unique_address]] If<VertexLayout::kWeight0, uint32_t> weight0;
    [[no_unique_address]] If<VertexLayout::kWeight1, uint32_t> weight1;
};

#define HVZ_NAME_VERTEX(F) using _sVertex##F = Vertex<VertexLayout::fromLetters(#F)>;
HVZ_VERTEX_FORMATS(HVZ_NAME_VERTEX)
#undef HVZ_NAME_VERTEX

} // namespace _sSerial
