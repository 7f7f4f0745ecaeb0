/*
 * Collects a frame's loose geometry in shared static buffers and hands it to the current scene
 * manager. `setup` reserves a run of vertices by advancing a byte count, the vertices are copied
 * or written there, moved by a matrix on the CPU, and then queued. The static draw calls take
 * colour, blending, texture and view from the current state, which has to be set beforehand.
 * `reset` rewinds the counts, after which earlier vertex and attribute pointers refer to memory
 * that will be handed out again.
 */
#include "engine/render/scene/primitive.h"

#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

namespace {

// One vertex component and its packed size: 12 bytes for three floats, 8 for two, 4 for a colour.
struct VertexElement {
    uint32_t flag;
    uint32_t bytes;
};

constexpr VertexElement kVertexElements[] = {
    {_sAttribute::kVERTEX_POSITION, 12}, {_sAttribute::kVERTEX_NORMAL, 12},
    {_sAttribute::kVERTEX_COLOR, 4},     {_sAttribute::kVERTEX_COLOR2, 4},
    {_sAttribute::kVERTEX_UV0, 8},       {_sAttribute::kVERTEX_UV1, 8},
    {_sAttribute::kVERTEX_UV2, 8},       {_sAttribute::kVERTEX_UV3, 8},
};

// Picks the side of the quad for a vertex and, with it, the matching edge of the texture
// rectangle.
struct BillboardCorner {
    bool right;
    bool top;
};

/// Two triangles.
constexpr BillboardCorner kBillboardCorners[] = {{true, true},   {false, true}, {false, false},
                                                 {false, false}, {true, false}, {true, true}};

// Writes the raw bytes and moves the caller's cursor past them. The sizes appended for a vertex
// must add up to `getVertexSize` of its flags.
template <class Value>
void append(std::byte*& cursor, const Value& value) {
    std::memcpy(cursor, &value, sizeof value);
    cursor += sizeof value;
}

} // namespace

_sMatrix34 _sPrimitive::matrixCurrent;

// Any earlier buffers are freed, so primitives must not hold vertices in them across this call.
// `reset` has to follow the allocation because it does nothing without a buffer.
void _sPrimitive::initializeWorkBuffer(uint32_t bytes, uint32_t attributes) {
    pVertexBuffer = std::make_unique<std::byte[]>(bytes);
    uVertexMaxSize = bytes;
    pAttributeBuffer = std::make_unique<_sAttribute[]>(attributes);
    uAttributeMaxNumber = attributes;
    reset();
    resetCurrentState();
}

void _sPrimitive::terminateWorkBuffer() {
    // Has to run while the buffers still exist; afterwards it would leave the used counts and the
    // overflow flag as they were.
    reset();
    pVertexBuffer.reset();
    uVertexMaxSize = 0;
    pAttributeBuffer.reset();
    uAttributeMaxNumber = 0;
}

void _sPrimitive::reset() {
    if (pVertexBuffer || pAttributeBuffer) {
        uUsedVertexSize = 0;
        uUsedAttributeNumber = 0;
        bBufferOverflow = false;
    }
}

// Clears the view as well, so the static draw calls queue nothing until `pSceneManagerCurrent` is
// set again.
void _sPrimitive::resetCurrentState() {
    matrixCurrent = Matrix::unit;
    uColorCurrent = kOpaqueWhite;
    bEnableAlphaBlendCurrent = false;
    bEnablePunchThroughCurrent = false;
    pTextureCurrent = nullptr;
    pSceneManagerCurrent = nullptr;
    usSortGroupCurrent = 0;
    uBlendModeCurrent = _sAttribute::kBLEND_ALPHA;
}

// Position with one UV set gives 12 + 8 = 20 bytes; all eight components give 64.
uint32_t _sPrimitive::getVertexSize(uint32_t flags) {
    uint32_t size = 0;
    for (const VertexElement& element : kVertexElements) {
        size += flags & element.flag ? element.bytes : 0;
    }
    return size;
}

// When `setup` refuses, `type_` and `vertexCount_` still hold the arguments, so a null
// `getVertexList()` is the sign of failure, not a zero count.
_sPrimitive::_sPrimitive(uint32_t type, uint32_t flags, uint32_t count, const void* vertices,
                         const Matrix* matrix)
    : type_(type), vertexCount_(count) {
    if (setup(type, flags, count)) {
        copyVertices(vertices);
        mulMatrix(matrix);
    }
}

bool _sPrimitive::setup(uint32_t type, uint32_t flags, uint32_t count) {
    // Computed in 64 bits so that neither the product nor the sum below wraps. With 1000 bytes in
    // total and 900 used, 6 vertices of 20 bytes need 1020 and are refused. The used count stays
    // at 900, so a smaller request can still succeed; an exact fit is accepted.
    const uint64_t size = uint64_t{count} * getVertexSize(flags);
    if (!pVertexBuffer || count > kMaxVertices || uUsedVertexSize + size > uVertexMaxSize) {
        bBufferOverflow = true;
        vertices_ = nullptr;
        return false;
    }
    vertices_ = pVertexBuffer.get() + uUsedVertexSize;
    uUsedVertexSize += static_cast<uint32_t>(size);
    type_ = type;
    vertexCount_ = count;
    attribute.ulVertexFlag = flags;
    attribute.updateShader(flags);
    return true;
}

// A null source leaves the reserved bytes as they are, for the caller to fill through
// `getVertexList()`.
void _sPrimitive::copyVertices(const void* source) {
    if (source) {
        std::memcpy(vertices_, source, vertexCount_ * getVertexSize(attribute.ulVertexFlag));
    }
}

// The users of this test read the position at the very start of a vertex, so position must stay
// the first component.
bool _sPrimitive::hasPositions() const {
    return vertices_ && vertexCount_ > 0 &&
           (attribute.ulVertexFlag & _sAttribute::kVERTEX_POSITION);
}

_sVector3d _sPrimitive::getFirstPosition() const {
    _sSerial::_sVectorStruct3d position{};
    if (hasPositions()) {
        std::memcpy(&position, vertices_, sizeof position);
    }
    return position;
}

// Changes the positions in place, so a second call moves them again. Normals are not turned.
void _sPrimitive::mulMatrix(const Matrix* matrix) {
    if (!matrix || !hasPositions()) {
        return;
    }
    const uint32_t stride = getVertexSize(attribute.ulVertexFlag);
    std::byte* vertex = vertices_;
    for (uint32_t i = 0; i < vertexCount_; ++i, vertex += stride) {
        _sSerial::_sVectorStruct3d position;
        std::memcpy(&position, vertex, sizeof position);
        position = matrix->transformPoint(position);
        std::memcpy(vertex, &position, sizeof position);
    }
}

// Works on a const primitive because the counters are static. The returned slot stays this
// primitive's until `reset` rewinds the buffer.
_sAttribute* _sPrimitive::entryAttribute() const {
    if (uUsedAttributeNumber >= uAttributeMaxNumber) {
        bBufferOverflow = true;
        return nullptr;
    }
    _sAttribute* copy = &pAttributeBuffer[uUsedAttributeNumber++];
    *copy = attribute;
    return copy;
}

bool _sPrimitive::setupFromCurrentState(uint32_t transformKind, uint32_t type, uint32_t flags,
                                        uint32_t count) {
    // The view is tested first, so that a call without one neither uses up vertex space nor sets
    // the overflow flag.
    if (!pSceneManagerCurrent || !setup(type, flags, count)) {
        return false;
    }
    attribute.colColor = _sColor8(uColorCurrent);
    attribute.bAlphaBlend = bEnableAlphaBlendCurrent;
    attribute.bPunchThrough = bEnablePunchThroughCurrent;
    attribute.ulThresholdNumber = ulThresholdNumberCurrent;
    attribute.usSortGroup = usSortGroupCurrent;
    attribute.ulBlendMode = uBlendModeCurrent;
    attribute.ulTransformKind = transformKind;
    attribute.ulCullMode = transformKind == _sAttribute::kTRANSFORM_CAMERA
                               ? _sScene::kCULL_MODE_NONE
                               : _sScene::kCULL_MODE_CW;
    attribute.pTexture = pTextureCurrent;
    return true;
}

// Call only after `setupFromCurrentState` has succeeded, as the view is used unchecked. The matrix
// is applied now, so later changes to `matrixCurrent` do not touch these vertices.
void _sPrimitive::queueInCurrentView() {
    mulMatrix(&matrixCurrent);
    pSceneManagerCurrent->addPrimitive(this);
}

void _sPrimitive::drawPrimitive(const void* vertices, uint32_t count, uint32_t transformKind,
                                uint32_t type, uint32_t flags) {
    _sPrimitive primitive;
    if (primitive.setupFromCurrentState(transformKind, type, flags, count)) {
        primitive.copyVertices(vertices);
        primitive.queueInCurrentView();
    }
}

// The view matrix leads from world to camera, hence the inverse; its translation is dropped
// because only the facing is wanted.
_sMatrix34 _sPrimitive::getBillboardMatrix(const _sCamera* camera) {
    return camera ? camera->mtxView.inverseUnmirrored().rotationPart() : Matrix::unit;
}

// Expands each quad into six vertices, so 2 textured quads take 12 vertices or 240 bytes. At most
// 10922 quads fit in one call, since 10923 would need 65538 vertices; a larger batch is refused
// whole.
template <class Quad>
void _sPrimitive::drawBillboards(const Quad* quads, uint32_t count) {
    constexpr bool kTextured = std::is_same_v<Quad, _sSerial::_sBillboardVertexPT>;
    constexpr uint32_t kCorners = std::size(kBillboardCorners);
    // Too many quads stay too many: their number of vertices must not wrap round.
    const uint32_t vertexCount = std::min(count, kMaxVertices) * kCorners;

    _sPrimitive primitive;
    if (!primitive.setupFromCurrentState(
            _sAttribute::kTRANSFORM_CAMERA, _sScene::kPRIMITIVE_TYPE_TRIANGLES,
            kTextured ? _sAttribute::kVERTEX_PT : _sAttribute::kVERTEX_P, vertexCount)) {
        return;
    }
    const Matrix facing = getBillboardMatrix(pSceneManagerCurrent->getAttachedCamera());
    std::byte* cursor = primitive.vertices_;
    for (const Quad& quad : std::span(quads, count)) {
        for (const BillboardCorner& corner : kBillboardCorners) {
            // The offset lies in the camera's plane and is turned into world space below. With an
            // unrotated camera, a quad 2 wide and 4 high centred on (5, 0, 0) has its top right
            // corner at (6, 2, 0).
            const _sVector3d offset(quad.width * (corner.right ? 0.5f : -0.5f),
                                    quad.height * (corner.top ? 0.5f : -0.5f), 0);
            append(cursor, _sVector3d(quad.x, quad.y, quad.z) + facing.transformDirection(offset));
            if constexpr (kTextured) {
                append(cursor, _sVector2d(corner.right ? quad.right : quad.left,
                                          corner.top ? quad.top : quad.bottom));
            }
        }
    }
    primitive.queueInCurrentView();
}

void _sPrimitive::drawPolyBillboard3D(const _sSerial::_sBillboardVertexP* quads, uint32_t count) {
    drawBillboards(quads, count);
}

void _sPrimitive::drawPolyTexBillboard3D(const _sSerial::_sBillboardVertexPT* quads,
                                         uint32_t count) {
    drawBillboards(quads, count);
}
