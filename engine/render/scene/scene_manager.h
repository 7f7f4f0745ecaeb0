#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/scene/callback.h"
#include "engine/render/scene/scene.h"
#include "engine/render/scene/viewport.h"

#include <cstdint>
#include <vector>

class _sCamera;
class _sModel;
class _sPrimitive;
class _sShadowMapSceneManager;
struct scenePacket;

/// One view of the frame: a camera, a viewport, a surface, clears, fog and a list of packets.
///
/// Each frame the owner calls `beginPacketList`, producers add packets, and the next draw phase
/// sorts them by one key (kind, group, then state and depth) and draws them. A packet that does
/// not fit is refused and sets `_sScene::bPacketOverflow`.
class _sSceneManager {
public:
    using Color = _sSerial::_sColor8;
    using Matrix34 = _sSerial::_sMatrix34;
    using Matrix44 = _sSerial::_sMatrix44;
    using Vector3 = _sSerial::_sVector3d;

    /// The top four bits of a key. Every third kind, from TRANSPARENT on, sorts back to front.
    enum SortKind : uint32_t {
        kSORT_OPAQUE = 0,
        kSORT_PUNCH_THROUGH = 1,
        kSORT_TRANSPARENT = 2,
        kSORT_SCREEN_OPAQUE = 3,
        kSORT_SCREEN_TRANSPARENT = 5,
    };

    /// Where a callback runs among the packets. Any other value runs before them all.
    enum CallbackType : uint32_t {
        /// After the 3D packets, before the screen-space ones.
        kCALLBACK_BEFORE_SCREEN = 0,
        // After the screen-space packets, in this order.
        kCALLBACK_OVERLAY_1 = 1,
        kCALLBACK_OVERLAY_2 = 2,
        kCALLBACK_OVERLAY_3 = 3,
        kCALLBACK_OVERLAY_4 = 4,
        kCALLBACK_BEFORE_OPAQUE = 0x100,
        kCALLBACK_BEFORE_TRANSPARENT = 0x101,
        kCALLBACK_AFTER_OPAQUE = 0x102,
        /// For recycling per-frame storage. Also runs in frames that are not drawn.
        kCALLBACK_AFTER_TRANSPARENT = 0x103,
    };

    static constexpr uint32_t kDefaultPacketCapacity = 1024;

    /// Null for an empty slot or one outside the table.
    static _sSceneManager* get(uint32_t slot);
    static void entrySceneManager(uint32_t slot, _sSceneManager* view);
    static void eraseSceneManager(uint32_t slot) { entrySceneManager(slot, nullptr); }
    /// The view being drawn; null outside the draw phase.
    static _sSceneManager* getCurrent() { return _sScene::pCurrentSceneManager; }

    _sSceneManager() = default;
    _sSceneManager(const _sSceneManager&) = delete;
    _sSceneManager& operator=(const _sSceneManager&) = delete;
    /// The owner calls `terminate` first, while the OpenGL context exists.
    virtual ~_sSceneManager() = default;

    /// Enters the view in `slot` (0 picks the first free one from 1) with the whole window as its
    /// viewport and all clears on. Higher slots are drawn first. False when there is no such slot.
    bool initialize(uint32_t slot);
    void terminate();
    uint32_t getSlot() const { return slot_; }

    /// Call before `initialize` for another capacity than the default. The view itself needs three
    /// entries when it is drawn.
    void createPacketList(uint32_t capacity);
    void destroyPacketList();
    /// Empties the list and copies the camera; without one the previous matrices stay. A view is
    /// drawn only in frames in which this was called.
    void beginPacketList();
    /// Copies the camera again, as `beginPacketList` does, for a camera that has moved since.
    void copyCamera();
    bool isBeginPacketList() const { return has(kBegun); }
    /// Ends the frame's list.
    void initializePacketList();
    uint32_t getPacketCount() const { return packetCount_; }
    uint32_t getPacketCapacity() const { return static_cast<uint32_t>(packets_.size()); }
    /// Null past the end of the list and once it has been drawn.
    scenePacket* getPacket(uint32_t index) const;

    /// Queues the model with the lights that are on now. Its other settings and its world matrix
    /// are read when it is drawn. Hidden and uninitialised models are skipped.
    void addModel(_sModel* model);
    /// `depth` runs from 0 at the eye to just below 1 at the far plane.
    void addShapeList(_sModel* model, uint16_t first, uint16_t count, float depth, uint32_t kind);
    /// Copies the primitive's attribute and takes its vertices, so it can be set up again.
    void addPrimitive(_sPrimitive* primitive);
    /// `proc` runs in the state of `_sScene::initializeDirectRender`. `type` is a CallbackType.
    void addCallBack(uint32_t type, void (*proc)(void*), void* data);

    static uint64_t getSortKey(float depth, uint32_t kind, uint32_t group, uint32_t state);
    static uint32_t getPacketSortAttr(const scenePacket* packet);
    static void enablePacketIgnore(scenePacket* packet, bool ignore);
    /// 0 at the eye (or without a camera) to 1 at the far plane.
    float getCameraDistance(const _sModel* model) const;
    void sortPacket();

    /// Sorts and draws the list. For `_sScene::execute`.
    void executePacketList();
    /// Stands in for `executePacketList` in a frame that is not drawn: releases the queued models
    /// and runs the AFTER_TRANSPARENT callbacks, without OpenGL.
    void skipPacketList();
    /// Selects the surface and viewport, and clears.
    void executePacketListStart();
    /// Copies the surface into the attached textures.
    void executePacketListEnd();
    void drawShape(_sModel* model, uint16_t first, uint16_t count);
    static void drawPrimitivePacket(const scenePacket* packet);

    /// `proc` replaces the whole drawing of the view.
    void setUserExecutePacketList(void (*proc)(void*), void* data) { userExecute_ = {proc, data}; }
    void setExecutePacketListStartCallback(void (*proc)(void*), void* data) {
        onStart_ = {proc, data};
    }
    void setExecutePacketListEndCallback(void (*proc)(void*), void* data) { onEnd_ = {proc, data}; }

    /// A viewport in the window.
    void setViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    void setViewport(const _sViewport* viewport) { viewport_ = *viewport; }
    const _sViewport& getViewport() const { return viewport_; }
    void getViewport(_sViewport* viewport) const { *viewport = viewport_; }
    /// Unlike the other forms, this one counts `y` from the bottom.
    void getViewport(uint32_t* x, uint32_t* y, uint32_t* width, uint32_t* height) const;
    /// Narrows the clear: its lower left corner moves by (x, y) and its size shrinks by the rest.
    void setScissor(uint32_t x, uint32_t y, uint32_t lessWidth, uint32_t lessHeight);
    void getScissor(uint32_t* x, uint32_t* y, uint32_t* lessWidth, uint32_t* lessHeight) const;

    void setViewportClearMode(bool color, bool depth, const Color& background);
    void setEnableClearColor(bool on) { set(kClearColor, on); }
    void setEnableClearDepth(bool on) { set(kClearDepth, on); }
    void setEnableClearStencil(bool on) { set(kClearStencil, on); }
    bool isEnableClearColor() const { return has(kClearColor); }
    bool isEnableClearDepth() const { return has(kClearDepth); }
    bool isEnableClearStencil() const { return has(kClearStencil); }
    void setClearStencilValue(uint32_t value) { clearStencil_ = value; }
    uint32_t getClearStencilValue() const { return clearStencil_; }
    void setBackgroundColor(const Color& color) { background_ = color; }
    const Color& getBackgroundColor() const { return background_; }
    /// Kept for the owner; drawing ignores it.
    void setCopyClearMode(bool on, const Color& color);
    bool getCopyClearMode() const { return has(kCopyClear); }
    const Color& getCopyClearColor() const { return copyClearColor_; }

    void enableDither(bool on) { set(kDither, on); }
    void enableWireFrame(bool on) { set(kWireFrame, on); }
    /// Only decides the depth mode that `_sScene::terminateDirectRender` returns to.
    void enableDepthBuffer(bool on) { set(kNoDepthBuffer, !on); }
    bool isEnableDepthBuffer() const { return !has(kNoDepthBuffer); }
    /// Off: everything but callbacks is drawn back to front, by group.
    void enableSortAttr(bool on) { set(kNoSortByKind, !on); }
    /// On: each shape is a packet of its own, next to the shapes with the same material.
    void setEnableStateSort(bool on) { set(kStateSort, on); }
    void setEnableExecutePacket(bool on) { set(kNoExecute, !on); }
    void setEnableSortPacket(bool on) { set(kNoSort, !on); }
    /// On: 2D content made for the reference size is scaled to the viewport's height.
    void enableOrthoScale(bool on) { set(kOrthoScale, on); }
    bool isEnableOrthoScale() const { return has(kOrthoScale); }
    void setOrthoScaleWindowSize(uint32_t width, uint32_t height);
    bool isOrthoProjectionCamera() const;

    // The view owns nothing that is attached to it.
    void attachCamera(_sCamera* camera) { camera_ = camera; }
    _sCamera* getAttachedCamera() const { return camera_; }
    /// The texture receives a copy of the attached surface after the packets.
    void attachColorBuffer(_sSerial::_sTexture* texture) { colorBuffer_ = texture; }
    /// As above; `depthOnly` also turns colour writes off.
    void attachDepthBuffer(_sSerial::_sTexture* texture, bool depthOnly);
    /// The surface to draw on; null is the window.
    void attachFrameBuffer(_sSceneFrameBuffer* target);
    _sSceneFrameBuffer* getAttachedFrameBuffer() const { return target_; }
    void attachShadowMapSceneManager(_sShadowMapSceneManager* view) { shadowMapView_ = view; }
    _sShadowMapSceneManager* getAttachedShadowMapSceneManager() const { return shadowMapView_; }

    // The camera as `beginPacketList` found it.
    const Matrix34& getViewMatrix() const { return view_; }
    const Matrix44& getProjectionMatrix() const { return projection_; }
    const Matrix44& getViewProjectionMatrix() const { return viewProjection_; }
    const Matrix34& getOrthoScaleMatrix() const { return orthoScale_; }
    /// The ortho scale with the content centred horizontally.
    const Matrix34& getOrthoScaleScreenMatrix() const { return centredOrthoScale_; }
    const Vector3& getCameraPosition() const { return cameraPosition_; }
    const Vector3& getCameraDirection() const { return cameraDirection_; }
    float getCameraNear() const { return cameraNear_; }
    float getCameraFar() const { return cameraFar_; }

    /// Where `matrix` * `in` appears, in pixels from the viewport's top-left corner; z is the
    /// distance in front of the camera divided by 16777215.
    void getProject(Vector3* out, const Vector3* in, const Matrix34* matrix) const;
    /// The world point under pixel (x, y), z times the camera's depth range beyond the middle of
    /// its depth buffer. `matrix` is not used. Without a camera `out` is left alone.
    void getUnProject(Vector3* out, const Vector3* in, const Matrix34* matrix) const;

    /// A far distance equal to the near one becomes 0.1, or 0.2 when both were 0.1.
    void setFog(_sScene::FOG_KIND kind, float density, float nearZ, float farZ, const Color& color);
    void setFogType(_sScene::FOG_KIND kind);
    void setFogDensity(float density);
    void setFogNear(float nearZ);
    void setFogFar(float farZ);
    void setFogColor(const Color& color);
    void updateFog();
    void getFog(_sScene::FOG_KIND* kind, float* density, float* nearZ, float* farZ,
                Color* color) const;
    void getFogType(_sScene::FOG_KIND* kind) const { *kind = fog_.kind; }
    void getFogDensity(float* density) const { *density = fog_.density; }
    void getFogNear(float* nearZ) const { *nearZ = fog_.nearZ; }
    void getFogFar(float* farZ) const { *farZ = fog_.farZ; }
    void getFogColor(Color* color) const { *color = fog_.color; }

    /// On: primitives and blended shapes also drop fragments at or below the threshold (0 to 255).
    void setEnableForcedPunchThrough(bool on) { forcedPunchThrough_ = on; }
    bool getEnableForcedPunchThrough() const { return forcedPunchThrough_; }
    void setForcedPunchThroughThresholdNumber(uint32_t threshold) { forcedThreshold_ = threshold; }
    uint32_t getForcedPunchThroughThresholdNumber() const { return forcedThreshold_; }

    // Kept for the owner's callbacks; drawing ignores them.
    void setDisableAlphaTestOpaque(bool off) { disabled_.alphaTestOpaque = off; }
    bool getDisableAlphaTestOpaque() const { return disabled_.alphaTestOpaque; }
    void setDisableAlphaTestPunchThrough(bool off) { disabled_.alphaTestPunchThrough = off; }
    bool getDisableAlphaTestPunchThrough() const { return disabled_.alphaTestPunchThrough; }
    void setDisableAlphaTestTransparent(bool off) { disabled_.alphaTestTransparent = off; }
    bool getDisableAlphaTestTransparent() const { return disabled_.alphaTestTransparent; }
    void setDisableDepthTestOpaque(bool off) { disabled_.depthTestOpaque = off; }
    bool getDisableDepthTestOpaque() const { return disabled_.depthTestOpaque; }
    void setDisableDepthTestPunchThrough(bool off) { disabled_.depthTestPunchThrough = off; }
    bool getDisableDepthTestPunchThrough() const { return disabled_.depthTestPunchThrough; }
    void setDisableDepthTestTransparent(bool off) { disabled_.depthTestTransparent = off; }
    bool getDisableDepthTestTransparent() const { return disabled_.depthTestTransparent; }
    void setDisableDepthWriteOpaque(bool off) { disabled_.depthWriteOpaque = off; }
    bool getDisableDepthWriteOpaque() const { return disabled_.depthWriteOpaque; }
    void setDisableDepthWritePunchThrough(bool off) { disabled_.depthWritePunchThrough = off; }
    bool getDisableDepthWritePunchThrough() const { return disabled_.depthWritePunchThrough; }

    /// On: counts the samples that pass while the view is drawn.
    void setOcclusionQuery(bool on);
    uint64_t getOcclusionResult() const;

    // Depth lists are gone; these only print a warning.
    void createDepthList(uint32_t size);
    void destroyDepthList();
    void initializeDepthList();
    void setDepthSortNumber(int32_t count);
    int32_t getDepthSortNumber() const;

private:
    enum Flag : uint32_t {
        kRegistered = 0x1,
        kBegun = 0x2,
        kFog = 0x8,
        kDither = 0x10,
        kWireFrame = 0x20,
        kClearColor = 0x40,
        kClearDepth = 0x80,
        kCopyClear = 0x100,
        kDepthOnly = 0x200,
        kNoDepthBuffer = 0x800,
        kNoExecute = 0x1000,
        kNoSort = 0x2000,
        kNoSortByKind = 0x4000,
        kOrthoScale = 0x8000,
        kClearStencil = 0x10000,
        kStateSort = 0x20000,
        kOcclusionQuery = 0x40000,
    };

    struct Scissor {
        uint32_t x = 0, y = 0, lessWidth = 0, lessHeight = 0;
    };

    struct Fog {
        _sScene::FOG_KIND kind = _sScene::kFOG_KIND_NONE;
        Color color = Color::zero;
        float nearZ = 0.0f;
        float farZ = 0.0f;
        float density = 0.0f;
        /// The share of a colour that is left at distance z is offset + scale * z.
        float offset = 0.0f;
        float scale = 0.0f;
    };

    struct Disabled {
        bool alphaTestOpaque = false;
        bool alphaTestPunchThrough = false;
        bool alphaTestTransparent = false;
        bool depthTestOpaque = false;
        bool depthTestPunchThrough = false;
        bool depthTestTransparent = false;
        bool depthWriteOpaque = false;
        bool depthWritePunchThrough = false;
    };

    bool has(Flag flag) const { return (flags_ & flag) != 0; }
    void set(Flag flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
    void leaveSlot();
    void updateOrthoScale();
    /// Sets the overflow flag when there is none.
    bool checkRoomForPacket() const;
    scenePacket& appendPacket(uint64_t key);
    uint64_t geometryKey(float depth, uint32_t kind, uint32_t group, uint32_t state) const;
    float normalisedDepth(float distance) const;
    void addMarkersAndSort();
    void sortAndDrawPackets();
    void drawPacket(const scenePacket& packet);
    void clearViewport() const;
    void loadModelMatrices(const _sModel& model) const;

    uint32_t slot_ = 0;
    uint32_t flags_ = 0;
    std::vector<scenePacket*> packets_;
    uint32_t packetCount_ = 0;
    _sSerial::_sTexture* colorBuffer_ = nullptr;
    _sSerial::_sTexture* depthBuffer_ = nullptr;
    _sSceneFrameBuffer* target_ = nullptr;
    _sCamera* camera_ = nullptr;
    _sShadowMapSceneManager* shadowMapView_ = nullptr;

    Matrix34 view_ = Matrix34::unit;
    Matrix44 projection_ = Matrix44::unit;
    Matrix44 viewProjection_ = Matrix44::unit;
    Matrix34 orthoScale_ = Matrix34::unit;
    Matrix34 centredOrthoScale_ = Matrix34::unit;
    Vector3 cameraPosition_ = Vector3::zero;
    Vector3 cameraDirection_ = Vector3::unitNZ;
    float cameraNear_ = 0.0f;
    float cameraFar_ = 0.0f;
    int32_t referenceWidth_ = 0;
    int32_t referenceHeight_ = 0;

    _sViewport viewport_;
    Scissor scissor_;
    Color background_ = Color::zero;
    Color copyClearColor_ = Color::zero;
    uint32_t clearStencil_ = 0;
    Fog fog_;
    SceneCallback userExecute_;
    SceneCallback onStart_;
    SceneCallback onEnd_;
    uint64_t occlusionResult_ = 0;
    uint32_t occlusionQuery_ = 0;
    bool forcedPunchThrough_ = false;
    uint32_t forcedThreshold_ = 0;
    Disabled disabled_;
};
