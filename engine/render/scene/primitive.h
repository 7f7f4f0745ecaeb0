#pragma once

#include "engine/math/matrix.h"
#include "engine/render/scene/attribute.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class _sCamera;

namespace _sSerial {

/// A quad that faces the camera: its centre and its size.
struct _sBillboardVertexP {
    float x, y, z;
    float width, height;
};

/// The same with the rectangle of the texture that it shows.
struct _sBillboardVertexPT {
    float x, y, z;
    float width, height;
    float left, top, right, bottom;
};

} // namespace _sSerial

/// Geometry that lives for one frame. Its vertices lie in a work buffer that all primitives share
/// and that the draw phase empties; what does not fit is refused and sets `bBufferOverflow`.
///
/// Either `setup` an object, fill `getVertexList()` and hand it to `_sSceneManager::addPrimitive`,
/// or write the static current state and call `drawPrimitive`. Types are
/// `_sScene::PRIMITIVE_TYPE` values, flags `_sAttribute::VertexFlag` bits.
class _sPrimitive {
public:
    using Matrix = _sSerial::_sMatrix34;

    static constexpr uint32_t kMaxVertices = 0xFFFF;
    static constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

    _sPrimitive() = default;
    /// Copies the vertices, moving their positions by `matrix` unless it is null.
    _sPrimitive(uint32_t type, uint32_t flags, uint32_t count, const void* vertices,
                const Matrix* matrix);
    _sPrimitive(const _sPrimitive&) = default;
    _sPrimitive& operator=(const _sPrimitive&) = default;
    virtual ~_sPrimitive() = default;

    /// Reserves room for the vertices. False, and the primitive has none, when they do not fit.
    bool setup(uint32_t type, uint32_t flags, uint32_t count);
    /// Lets go of the vertices.
    void terminate() { vertices_ = nullptr; }
    void mulMatrix(const Matrix* matrix);
    /// Copies the attribute into the frame's attribute buffer; null when that is full.
    _sAttribute* entryAttribute() const;

    /// Null unless the primitive is set up and not yet queued.
    void* getVertexList() const { return vertices_; }
    uint32_t getVertexNumber() const { return vertexCount_; }
    /// The origin when there are no vertices.
    _sSerial::_sVector3d getFirstPosition() const;
    uint32_t getType() const { return type_; }
    /// A word for the owner's use.
    void setFlag(uint32_t flag) { userFlag_ = flag; }
    uint32_t getFlag() const { return userFlag_; }

    static void initializeWorkBuffer(uint32_t bytes, uint32_t attributes);
    static void terminateWorkBuffer();
    /// Empties both buffers.
    static void reset();
    /// Resets all of the current state but the threshold.
    static void resetCurrentState();
    static void setBufferOverflowIgnore(bool ignore) { bBufferOverflowIgnore = ignore; }
    static bool getBufferOverflowIgnore() { return bBufferOverflowIgnore; }
    static bool getBufferOverflow() { return bBufferOverflow; }
    static uint32_t getVertexMaxSize() { return uVertexMaxSize; }
    static uint32_t getUsedVertexSize() { return uUsedVertexSize; }
    static uint32_t getAttributeMaxNumber() { return uAttributeMaxNumber; }
    static uint32_t getUsedAttributeNumber() { return uUsedAttributeNumber; }
    /// Bytes per vertex.
    static uint32_t getVertexSize(uint32_t flags);

    /// Queues the vertices with the current state; does nothing without a current view. Unless
    /// `transformKind` is the camera's, polygons that look clockwise are culled.
    static void drawPrimitive(const void* vertices, uint32_t count, uint32_t transformKind,
                              uint32_t type, uint32_t flags);
    /// Queues quads that face the camera of the current view.
    static void drawPolyBillboard3D(const _sSerial::_sBillboardVertexP* quads, uint32_t count);
    static void drawPolyTexBillboard3D(const _sSerial::_sBillboardVertexPT* quads, uint32_t count);
    /// The rotation from camera space to world space; the identity without a camera.
    static Matrix getBillboardMatrix(const _sCamera* camera);

    _sAttribute attribute;

    static inline std::unique_ptr<std::byte[]> pVertexBuffer;
    static inline uint32_t uVertexMaxSize = 0;
    static inline uint32_t uUsedVertexSize = 0;
    static inline std::unique_ptr<_sAttribute[]> pAttributeBuffer;
    static inline uint32_t uAttributeMaxNumber = 0;
    static inline uint32_t uUsedAttributeNumber = 0;
    /// The application's wish to lose primitives that do not fit. They are refused in any case.
    static inline bool bBufferOverflowIgnore = false;
    static inline bool bBufferOverflow = false;

    // The current state.
    static Matrix matrixCurrent;
    /// 0xAARRGGBB.
    static inline uint32_t uColorCurrent = kOpaqueWhite;
    static inline bool bEnableAlphaBlendCurrent = false;
    static inline bool bEnablePunchThroughCurrent = false;
    static inline uint32_t ulThresholdNumberCurrent = 0;
    static inline uint32_t uBlendModeCurrent = _sAttribute::kBLEND_ALPHA;
    static inline uint16_t usSortGroupCurrent = 0;
    static inline _sSerial::_sTexture* pTextureCurrent = nullptr;
    static inline _sSceneManager* pSceneManagerCurrent = nullptr;

private:
    /// Reserves vertices and takes the current state. False without room or a current view.
    bool setupFromCurrentState(uint32_t transformKind, uint32_t type, uint32_t flags,
                               uint32_t count);
    void queueInCurrentView();
    void copyVertices(const void* source);
    bool hasPositions() const;

    template <class Quad>
    static void drawBillboards(const Quad* quads, uint32_t count);

    std::byte* vertices_ = nullptr;
    uint32_t type_ = 0;
    uint32_t vertexCount_ = 0;
    uint32_t userFlag_ = 0;
};
