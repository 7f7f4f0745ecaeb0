#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/gl/poly_vertex.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene.h"

#include <cstdint>

class _sModel;
class _sSceneFrameBuffer;
class _sShader;
class _sShaderConstant;
class _sVertexDeclaration;
struct _sVertexAttribute;
struct _sViewport;

namespace _sSerial {
class _sDisplayList;
class _sGeometry;
class _sState;
class _sTexture;
} // namespace _sSerial

/// The engine's door to OpenGL drawing state. It keeps a copy of what it has set (the `bk_`
/// members), so a setter costs one comparison when nothing changes. Whoever changes OpenGL state
/// behind its back undoes the change or calls initializeRenderStatus().
///
/// Main thread only, with the context current. A setter ignores a value outside its enumeration.
class _sRender {
public:
    using Texture = _sSerial::_sTexture;

    static constexpr uint32_t kTextureUnits = 16;

    _sRender() = delete;

    /// Puts the cache and the current context into the engine's default state: depth test
    /// less-or-equal with writes, counter-clockwise faces culled, everything else off.
    static void initializeRenderStatus();
    /// Prints OpenGL's own state, not the cache, on the engine console.
    static void putCurrentRenderState();

    // Conversions.

    static bool isPrimitiveType(uint32_t type);
    /// The OpenGL primitive of a value for which isPrimitiveType() holds.
    static uint32_t getNativePrimitiveType(uint32_t type);
    /// How many points, lines or triangles `count` vertices form; 0 for loops, quads and polygons.
    static uint32_t getPrimCount(uint32_t count, uint32_t glPrimitive);
    /// The OpenGL internal format of a texture format.
    static uint32_t convertFormat(_sScene::TEXTURE_FORMAT format);
    /// What to create a texture with: convertFormat(), but with the standard one- and two-channel
    /// float formats in place of the vendor's, which work on rectangle textures only.
    static uint32_t getTextureStorageFormat(_sScene::TEXTURE_FORMAT format);
    /// The smallest power of two from 2 to 8192 that is not less than `size`, else 8192.
    static uint32_t getDepthTexSize(uint32_t size);
    /// The name of a comparison, blend factor, logic or stencil operation, else "UNKNOWN".
    static const char* getGLEnumToString(int32_t value);

    // Blending.

    static void setEnableAlphaBlend(bool enable);
    static void getEnableAlphaBlend(bool* enable) { *enable = bk_isAlphaBlend; }
    /// Sets colour and alpha alike; while separate blending is on, alpha keeps its own settings.
    static void setBlendMode(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                             _sScene::BLEND_FACTOR dst);
    static void getBlendMode(_sScene::BLEND_MODE* mode, _sScene::BLEND_FACTOR* src,
                             _sScene::BLEND_FACTOR* dst);
    static void setEnableBlendModeSeparate(bool enable) { bk_isBlendModeSeparate = enable; }
    static void getEnableBlendModeSeparate(bool* enable) { *enable = bk_isBlendModeSeparate; }
    /// Does nothing unless separate blending is on.
    static void setBlendModeSeparate(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                                     _sScene::BLEND_FACTOR dst, _sScene::BLEND_MODE modeAlpha,
                                     _sScene::BLEND_FACTOR srcAlpha,
                                     _sScene::BLEND_FACTOR dstAlpha);
    static void getBlendModeSeparate(_sScene::BLEND_MODE* mode, _sScene::BLEND_FACTOR* src,
                                     _sScene::BLEND_FACTOR* dst, _sScene::BLEND_MODE* modeAlpha,
                                     _sScene::BLEND_FACTOR* srcAlpha,
                                     _sScene::BLEND_FACTOR* dstAlpha);
    static void setBlendColor(const _sColor8& color);
    static void getBlendColor(_sColor8* color) { *color = bk_BlendColor; }

    // Alpha test. Thresholds run from 0 to 255.

    /// A fragment passes when its alpha is greater than the threshold.
    static void setEnablePunchThrough(bool enable, uint32_t threshold);
    static void getEnablePunchThrough(bool* enable, uint32_t* threshold);
    static void setAlphaTestRef(uint32_t threshold);
    static void getAlphaTestRef(uint32_t* threshold) { *threshold = bk_ulThresholdNumber; }
    /// The comparison reads "threshold `kind` alpha", so the usual test is kCMP_KIND_LESS.
    static void setAlphaTestFunc(_sScene::CMP_KIND kind);
    static void getAlphaTestFunc(_sScene::CMP_KIND* kind) { *kind = bk_AlphaCompareKind; }

    // Depth and culling.

    /// kDEPTHBUFFER_KIND_NONE only turns the test off and ignores the other two arguments.
    static void setDepthMode(_sScene::DEPTHBUFFER_KIND kind, _sScene::CMP_KIND compare, bool write);
    static void getDepthMode(_sScene::DEPTHBUFFER_KIND* kind, _sScene::CMP_KIND* compare,
                             bool* write);
    static void setEnableDepthTest(bool enable);
    static void getEnableDepthTest(bool* enable) { *enable = bk_isEnableDepthTest; }
    static void setEnableWriteDepth(bool enable);
    static void getEnableWriteDepth(bool* enable) { *enable = bk_isWriteDepth; }
    /// Positive values pull polygons towards the eye; (0, 0) turns polygon offset off.
    static void setDepthBias(int32_t bias, float slope);
    static void getDepthBias(int32_t* bias) { *bias = bk_slDepthBias; }
    static void getDepthBias(int32_t* bias, float* slope);
    /// Takes a CULL_MODE; any other value culls as kCULL_MODE_CW does.
    static void setCullMode(uint32_t mode);
    static void getCullMode(_sScene::CULL_MODE* mode);

    // Stencil, scissor and colour writes.

    static void setEnableStencil(bool enable);
    static void setStencilFail(_sScene::STENCIL_OP_MODE operation);
    static void setStencilZFail(_sScene::STENCIL_OP_MODE operation);
    static void setStencilPass(_sScene::STENCIL_OP_MODE operation);
    static void setStencilFunc(_sScene::CMP_KIND compare);
    static void setStencilRef(int32_t reference);
    static void setStencilMask(uint32_t mask);
    static void setStencilWriteMask(uint32_t mask);
    static void setEnableScissorTest(bool enable);
    static void getEnableScissorTest(bool* enable) { *enable = bk_isEnableScissorTest; }
    /// Pixels from the bottom-left corner.
    static void setScissor(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    /// Writes nothing: the rectangle is not cached.
    static void getScissor(uint32_t*, uint32_t*, uint32_t*, uint32_t*) {}
    static void setColorMask(bool red, bool green, bool blue, bool alpha);
    static void getColorMask(bool* red, bool* green, bool* blue, bool* alpha);
    static void setEnableMultiSample(bool enable);
    static void getEnableMultiSample(bool& enable) { enable = bk_isEnableMultiSample; }

    // Target, viewport and clearing.

    /// Selects where drawing goes; null is the window. With `reinitialise`, selecting a surface
    /// that is no frame-buffer object runs initializeRenderStatus(), as it has its own context.
    static void setRenderTarget(_sSceneFrameBuffer* target, bool, bool reinitialise);
    /// The selected target, or the window's surface.
    static _sSceneFrameBuffer* getCurrentFrameBuffer();
    /// Binds a frame-buffer object through the cache; 0 is the window's surface.
    static void bindFrameBufferObject(uint32_t name);
    /// Pixels from the bottom-left corner.
    static void setViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    /// Pixels from the top-left corner.
    static void setViewport(const _sViewport* viewport);
    /// Both report y from the bottom.
    static void getViewport(_sViewport* viewport);
    static void getViewport(uint32_t* x, uint32_t* y, uint32_t* width, uint32_t* height);
    /// Clears the viewport, or the scissor rectangle while the scissor test is on.
    static void clear(bool color, bool depth, bool stencil, _sColor8 clearColor, float depthValue,
                      uint32_t stencilValue);

    /// Turning fog on takes the current view's settings, and does nothing if that view has none.
    static void setEnableFog(bool enable);
    /// Switches fog and leaves its settings alone.
    static void setFogSwitch(bool enable);
    static void getEnableFog(bool* enable) { *enable = bk_isFog; }

    // Shader constants. They reach OpenGL when a shader is next loaded.

    /// The shader manager's record, which exists while the engine runs.
    static _sShaderConstant& getShaderConstant();
    /// Shifts the whole image, in normalised device coordinates.
    static void setScreenOffset(const _sVector2d& offset);
    /// Red, green, blue and opacity of unlit drawing.
    static void setMaterialColor(const _sVector4d& color);
    static void setMatrix(const _sMatrix34& world, const _sMatrix34& view,
                          const _sMatrix44& projection);
    static void setViewProjMatrix(const _sMatrix44& viewProjection, _sCamera::PROJ_KIND);
    static void setViewProjMatrix(const _sMatrix34& view, const _sMatrix44& projection,
                                  _sCamera::PROJ_KIND kind);
    /// World space, seen by the current view's camera. Does nothing without a view.
    static void setProjectCameraMatrix();
    /// Pixels of the current view (or of the window) with y downwards and z from 0 to 1.
    static void set2DScreenMatrix();
    /// Window pixels with z in world space. Does nothing without a view.
    static void setUnprojectZWorldMatrix();
    /// Window pixels with z in view space. Does nothing without a view.
    static void setUnprojectZViewMatrix();

    // Materials.

    /// Binds a texture with its sampler settings and UV transform and leaves `unit` active. Null
    /// switches the unit off. Units from kTextureUnits up are ignored.
    static void loadTexture(uint32_t unit, const Texture* texture);
    /// Switches off texturing on `firstUnit` and every unit above it.
    static void disableTextures(uint32_t firstUnit);
    /// Binds a texture just created on unit 0 and applies its filters, wrap modes, anisotropy and
    /// level-of-detail bias.
    static void applySampler(const Texture& texture);
    /// Loads the state's textures on units 0, 1, ... and switches the other units off.
    static void executeTexture(const _sSerial::_sState* state);
    /// Applies culling, blending, alpha test, depth mode, textures and depth bias of a material,
    /// with the overrides of the model and the current view. Neither pointer may be null.
    static void loadState(const _sSerial::_sState* state, const _sModel* model);
    /// Binds a pair and sends the constants; null does nothing.
    static void loadShader(const _sShader* shader, uint32_t);
    /// The same for the default pair of a vertex description word, if there is one.
    static void loadShader(uint32_t vertexDescription, uint32_t);

    // Geometry.

    /// Points the program's inputs at interleaved vertices of an element mask. `base` is an offset
    /// into the bound array buffer, or an address while none is bound.
    static void setVertexAttr(const _sVertexAttribute* inputs, uint32_t mask, uint32_t stride,
                              const void* base);
    static void setVertexAttr(const _sVertexDeclaration* declaration,
                              const _sVertexAttribute* inputs, const void* base);
    /// Disables the arrays that the last setVertexAttr() enabled.
    static void unsetVertexAttr();
    /// Has `proc` set up the vertex arrays of every display list; null ends that.
    static void setSetVertexElementCallBack(void (*proc)(void*), void* data);
    /// Draws a display list, once per instance if the current model has instances. Null `inputs`
    /// stands for those of the bound vertex program. A list that is not drawable is skipped.
    static void loadDisplayList(const _sSerial::_sDisplayList* list,
                                const _sVertexAttribute* inputs);
    static void setVertexBuffer(_sSerial::_sGeometry*) {}
    static void drawModel(const _sModel*) {}

    /// Draws at once with the default pair of the vertex type.
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexP* vertices);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPC* vertices);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPT* vertices, const Texture* texture);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPCT* vertices, const Texture* texture);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPT2* vertices, Texture* first, Texture* second);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPT2* vertices, Texture* const textures[2]);
    /// Unlike the forms above, these sample the first texture at `uvB` and the second at `uvA`.
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPCT2* vertices, Texture* first, Texture* second);
    static void drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                              const _sPolyVertexPCT2* vertices, Texture* const textures[2]);
    /// Draws at once with whatever shader and textures are bound. `mask` is the kElements of
    /// _sPolyVertexP, PC, PT or PCT; any other draws nothing.
    static void drawVerticesUP(_sScene::PRIMITIVE_TYPE type, uint32_t count, const void* vertices,
                               uint32_t mask);

    // The shape being drawn, for draw callbacks.

    static void setCurrentState(const _sSerial::_sState* state) { pCurrentState = state; }
    static const _sSerial::_sState* getCurrentState() { return pCurrentState; }
    static void setCurrentModel(const _sModel* model) { pCurrentModel = model; }
    static const _sModel* getCurrentModel() { return pCurrentModel; }
    static void setCurrentDisplayList(const _sSerial::_sDisplayList* list) {
        pCurrentDisplayList = list;
    }
    static const _sSerial::_sDisplayList* getCurrentDisplayList() { return pCurrentDisplayList; }
    static void setCurrentStateIndex(int32_t index) { currentStateIndex = index; }
    static int32_t getCurrentStateIndex() { return currentStateIndex; }

    static inline const _sSerial::_sState* pCurrentState = nullptr;
    static inline const _sModel* pCurrentModel = nullptr;
    static inline const _sSerial::_sDisplayList* pCurrentDisplayList = nullptr;
    static inline int32_t currentStateIndex = 0;
    static inline void (*pSetVertexElementCallbackProc)(void*) = nullptr;
    static inline void* pSetVertexElementCallbackData = nullptr;

    // OpenGL enumerants by the engine's values.

    static const uint32_t bope_list[5];
    static const uint32_t bfct_list[13];
    static const uint32_t zcmp_list[12];
    static const uint32_t fog_list[4];
    static const uint32_t stencil_op_table[8];
    static const uint32_t filter_table[3];
    /// By wrap code: repeat, mirror, clamp, clamp to border. 0 marks a mode that is not available.
    using WrapTable = uint32_t[4];
    static const WrapTable wrap_tableNormal;
    static const WrapTable wrap_tableWithBorder;
    static const WrapTable wrap_tableWithMirror;
    static const WrapTable wrap_tableWithMirrorAndBorder;
    /// The one of the four that suits the OpenGL implementation.
    static const WrapTable* wrap_table;

    // The cache.

    static inline bool bk_isAlphaBlend = false;
    static inline bool bk_isBlendModeSeparate = false;
    static inline _sScene::BLEND_MODE bk_BlendMode{};
    static inline _sScene::BLEND_FACTOR bk_BlendSrc{};
    static inline _sScene::BLEND_FACTOR bk_BlendDst{};
    static inline _sScene::BLEND_MODE bk_BlendModeAlpha{};
    static inline _sScene::BLEND_FACTOR bk_BlendSrcAlpha{};
    static inline _sScene::BLEND_FACTOR bk_BlendDstAlpha{};
    static inline _sColor8 bk_BlendColor{};
    static inline bool bk_isPunchThrough = false;
    static inline _sScene::CMP_KIND bk_AlphaCompareKind{};
    static inline uint32_t bk_ulThresholdNumber = 0;
    static inline uint8_t bk_CullMode = 0;
    static inline _sScene::CMP_KIND bk_DepthCompareKind{};
    static inline bool bk_isEnableDepthTest = true;
    static inline bool bk_isWriteDepth = true;
    static inline bool bk_isFog = false;
    static inline bool bk_isPolygonOffsetFill = false;
    static inline int32_t bk_slDepthBias = 0;
    static inline float bk_fDepthBiasSlope = 0.0f;
    static inline bool bk_vertexProgram = false;
    static inline bool bk_fragmentProgram = false;
    static inline bool bk_isWriteR = true;
    static inline bool bk_isWriteG = true;
    static inline bool bk_isWriteB = true;
    static inline bool bk_isWriteA = true;
    static inline int32_t bk_viewportX = -1;
    static inline int32_t bk_viewportY = -1;
    static inline uint32_t bk_viewportWidth = 0;
    static inline uint32_t bk_viewportHeight = 0;
    static inline bool bk_isEnableStencil = false;
    static inline _sScene::STENCIL_OP_MODE bk_stencil_op_fail{};
    static inline _sScene::STENCIL_OP_MODE bk_stencil_op_zfail{};
    static inline _sScene::STENCIL_OP_MODE bk_stencil_op_pass{};
    static inline _sScene::CMP_KIND bk_stencil_func = _sScene::kCMP_KIND_ALWAYS;
    static inline int32_t bk_stencil_ref = 0;
    static inline uint32_t bk_stencil_mask = ~0u;
    static inline uint32_t bk_stencil_write_mask = ~0u;
    static inline bool bk_isEnableScissorTest = false;
    static inline bool bk_isEnableMultiSample = true;
    static inline _sSceneFrameBuffer* bk_pFrameBuffer = nullptr;
    /// Bit n is clear when texturing is known to be off on unit n.
    static inline uint32_t bk_textureUnitMask = ~0u;
};
