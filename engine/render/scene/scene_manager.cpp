// The set-up of a view. Queuing is in scene_manager_queue.cpp, drawing in scene_manager_draw.cpp.
#include "engine/render/scene/scene_manager.h"

#include "engine/render/scene/camera.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/system.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds the settings of one view and converts points between the world and its viewport.
// `initialize` takes a slot in the scene's table and loads defaults, and `beginPacketList` opens a
// frame by copying the attached camera and working out the 2D scale. `getProject` uses that copy,
// so it answers for the last begun frame, whereas `getUnProject` reads the camera as it is now.
// The fog setters all end in `updateFog`, which keeps the derived values in step.
constexpr _sColor8 kDefaultBackground{0xFF204080u};
constexpr float kFallbackFogFar = 0.1f;
/// The largest value of a 24-bit depth buffer.
constexpr float kDepthRange = 16777215.0f;

// A zero on either side gives 1, so `updateOrthoScale` can divide by the result even for a
// viewport of no height.
float ratioOrOne(float numerator, float denominator) {
    return numerator != 0 && denominator != 0 ? numerator / denominator : 1.0f;
}

} // namespace

_sSceneManager* _sSceneManager::get(uint32_t slot) {
    return slot < _sScene::kViewSlots ? _sScene::pSceneManagerList[slot] : nullptr;
}

void _sSceneManager::entrySceneManager(uint32_t slot, _sSceneManager* view) {
    if (slot < _sScene::kViewSlots) {
        _sScene::pSceneManagerList[slot] = view;
    }
}

bool _sSceneManager::initialize(uint32_t slot) {
    // Slot 0 asks for the first free slot from 1 up. With all of them taken the search stops at
    // 48, where `get` answers null, and the range test below refuses it. A slot asked for by
    // number is taken over even if another view holds it.
    if (slot == 0) {
        do {
            ++slot;
        } while (get(slot));
    }
    if (slot >= _sScene::kViewSlots) {
        return false;
    }
    // Must run while `slot_` still names the old slot, so that the view is not left registered
    // twice.
    leaveSlot();
    entrySceneManager(slot, this);
    slot_ = slot;
    flags_ = (flags_ | kRegistered | kClearColor | kClearDepth | kClearStencil) & ~kDither;
    // A list that already exists is kept, and with it a capacity chosen earlier through
    // `createPacketList`.
    if (packets_.empty()) {
        createPacketList(kDefaultPacketCapacity);
    }

    setOrthoScaleWindowSize(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY);
    setViewport(0, 0, _sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY);
    scissor_ = {};
    background_ = kDefaultBackground;
    setFog(_sScene::kFOG_KIND_NONE, 0.0f, 0.0f, 1.0f, kDefaultBackground);
    shadowMapView_ = nullptr;
    forcedPunchThrough_ = false;
    forcedThreshold_ = 0;
    disabled_ = {};
    return true;
}

void _sSceneManager::terminate() {
    destroyPacketList();
    setOcclusionQuery(false);
    leaveSlot();
}

void _sSceneManager::leaveSlot() {
    // Another view may have taken the slot over since; its entry must then stay.
    if (get(slot_) == this) {
        eraseSceneManager(slot_);
    }
    set(kRegistered, false);
    slot_ = 0;
}

void _sSceneManager::createPacketList(uint32_t capacity) {
    // Drops the queued pointers only. The packets themselves lie in the store that all views
    // share.
    packets_ = std::vector<scenePacket*>(capacity);
    packetCount_ = 0;
}

void _sSceneManager::destroyPacketList() {
    createPacketList(0);
}

void _sSceneManager::beginPacketList() {
    std::fill_n(packets_.begin(), packetCount_, nullptr);
    packetCount_ = 0;
    // A second call in the same frame has by now emptied the list, but keeps the camera copied by
    // the first.
    if (has(kBegun)) {
        _sDebug::putConsole("warning: _sSceneManager::beginPacketList() unnecessary call.");
        return;
    }
    copyCamera();
    updateOrthoScale();
    set(kBegun, true);
}

void _sSceneManager::initializePacketList() {
    // The count is left as it was; `beginPacketList` sets it back to 0.
    std::fill_n(packets_.begin(), packetCount_, nullptr);
    set(kBegun, false);
}

void _sSceneManager::copyCamera() {
    // Without a camera the values of the last copy stay in force.
    if (!camera_) {
        return;
    }
    view_ = camera_->mtxView;
    projection_ = camera_->mtxProj;
    viewProjection_ = projection_ * view_;
    cameraPosition_ = camera_->vEye;
    cameraDirection_ = camera_->vDirection;
    cameraNear_ = camera_->fNear;
    cameraFar_ = camera_->fFar;
}

void _sSceneManager::updateOrthoScale() {
    // Fits the reference height to the viewport and centres what is too wide. With a 1280x720
    // reference in a 1440x1080 viewport the scale is 1.5, the viewport shows 960 units and the
    // excess is 320. The centred matrix moves x by -160 before scaling, so the reference centre
    // 640 lands on (640 - 160) * 1.5 = 720, the viewport's centre.
    const float scale =
        ratioOrOne(static_cast<float>(viewport_.height), static_cast<float>(referenceHeight_));
    const float excess =
        static_cast<float>(referenceWidth_) - static_cast<float>(viewport_.width) / scale;
    orthoScale_ = Matrix34::fromScale({scale, scale, 1});
    centredOrthoScale_ = orthoScale_ * Matrix34::fromTranslation({-excess * 0.5f, 0, 0});
}

void _sSceneManager::setViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    viewport_ = {x, y, width, height};
}

void _sSceneManager::getViewport(uint32_t* x, uint32_t* y, uint32_t* width,
                                 uint32_t* height) const {
    *x = viewport_.x;
    *y = viewport_.yFromBottom();
    *width = viewport_.width;
    *height = viewport_.height;
}

void _sSceneManager::setScissor(uint32_t x, uint32_t y, uint32_t lessWidth, uint32_t lessHeight) {
    scissor_ = {x, y, lessWidth, lessHeight};
}

void _sSceneManager::getScissor(uint32_t* x, uint32_t* y, uint32_t* lessWidth,
                                uint32_t* lessHeight) const {
    *x = scissor_.x;
    *y = scissor_.y;
    *lessWidth = scissor_.lessWidth;
    *lessHeight = scissor_.lessHeight;
}

// Leaves the stencil clear as `initialize` set it.
void _sSceneManager::setViewportClearMode(bool color, bool depth, const Color& background) {
    set(kClearColor, color);
    set(kClearDepth, depth);
    background_ = background;
}

void _sSceneManager::setCopyClearMode(bool on, const Color& color) {
    set(kCopyClear, on);
    copyClearColor_ = color;
}

void _sSceneManager::setOrthoScaleWindowSize(uint32_t width, uint32_t height) {
    referenceWidth_ = static_cast<int32_t>(width);
    referenceHeight_ = static_cast<int32_t>(height);
}

bool _sSceneManager::isOrthoProjectionCamera() const {
    // This element is 0 in a perspective matrix and 1 in an orthographic one.
    return projection_(3, 3) > _sMath::EPSILON;
}

void _sSceneManager::attachDepthBuffer(_sSerial::_sTexture* texture, bool depthOnly) {
    depthBuffer_ = texture;
    set(kDepthOnly, texture && depthOnly);
}

void _sSceneManager::attachFrameBuffer(_sSceneFrameBuffer* target) {
    target_ = target;
    if (target) {
        viewport_.targetWidth = target->getWidth();
        viewport_.targetHeight = target->getHeight();
    }
}

void _sSceneManager::getProject(Vector3* out, const Vector3* in, const Matrix34* matrix) const {
    // Without a matrix the point is taken to be in world space already.
    const Matrix44 toClip = matrix ? viewProjection_ * *matrix : viewProjection_;
    const _sVector4d clip = toClip * _sVector4d(*in, 1);
    // Keeps the divisions below away from zero for a point in the plane of the eye.
    const float w = std::abs(clip.w) <= _sMath::EPSILON ? _sMath::EPSILON : clip.w;
    // Device coordinates from -1 to 1 become pixels counted from the viewport's top left corner;
    // its position is not added. In 1280x720, device (0.5, 0.5) gives x = 0.5 * 640 + 640 = 960
    // and y = -0.5 * 360 + 360 = 180.
    const float halfWidth = static_cast<float>(viewport_.width) * 0.5f;
    const float halfHeight = static_cast<float>(viewport_.height) * 0.5f;
    *out = {clip.x / w * halfWidth + halfWidth, -clip.y / w * halfHeight + halfHeight,
            w / kDepthRange};
}

void _sSceneManager::getUnProject(Vector3* out, const Vector3* in, const Matrix34*) const {
    // In these cases `out` is left untouched, so the caller must give it a value beforehand.
    if (!camera_ || viewport_.width == 0 || viewport_.height == 0) {
        return;
    }
    // Undoes the pixel mapping of `getProject`: (960, 180) in 1280x720 gives (0.5, 0.5) again.
    const Vector3 device(in->x / static_cast<float>(viewport_.width) * 2 - 1,
                         -in->y / static_cast<float>(viewport_.height) * 2 + 1, 0);
    Matrix44 toWorld;
    toWorld.setInverse44(camera_->mtxProj * camera_->mtxView);
    const Vector3 point = toWorld.project(device);
    // The result lies on the line from the eye through `point`. `in->z` is a share of the distance
    // from near to far, not the depth that `getProject` yields: with near 1 and far 101, 0.25 goes
    // 25 units beyond `point`.
    const Vector3 ray = (point - camera_->vEye).normalized(Vector3::zero);
    *out = point + ray * ((camera_->fFar - camera_->fNear) * in->z);
}

void _sSceneManager::setFog(_sScene::FOG_KIND kind, float density, float nearZ, float farZ,
                            const Color& color) {
    fog_ = {.kind = kind, .color = color, .nearZ = nearZ, .farZ = farZ, .density = density};
    updateFog();
}

void _sSceneManager::setFogType(_sScene::FOG_KIND kind) {
    fog_.kind = kind;
    updateFog();
}

void _sSceneManager::setFogDensity(float density) {
    fog_.density = density;
    updateFog();
}

void _sSceneManager::setFogNear(float nearZ) {
    fog_.nearZ = nearZ;
    updateFog();
}

void _sSceneManager::setFogFar(float farZ) {
    fog_.farZ = farZ;
    updateFog();
}

void _sSceneManager::setFogColor(const Color& color) {
    fog_.color = color;
    updateFog();
}

void _sSceneManager::updateFog() {
    // Equal distances would divide by zero, so far becomes 0.1, or 0.2 when near is itself 0.1.
    // Setting near to the present far therefore moves far as well.
    if (fog_.farZ == fog_.nearZ) {
        fog_.farZ = fog_.nearZ != kFallbackFogFar ? kFallbackFogFar : 2 * kFallbackFogFar;
    }
    const float range = fog_.farZ - fog_.nearZ;
    // Makes `offset` + `scale` * z fall from 1 at near to 0 at far. For 10 and 60 the range is 50,
    // the offset 1.2 and the scale -0.02: 1.2 - 0.2 = 1 at 10, and 1.2 - 1.2 = 0 at 60.
    fog_.offset = fog_.farZ / range;
    fog_.scale = -1 / range;
    set(kFog, fog_.kind != _sScene::kFOG_KIND_NONE);
}

void _sSceneManager::getFog(_sScene::FOG_KIND* kind, float* density, float* nearZ, float* farZ,
                            Color* color) const {
    *kind = fog_.kind;
    *density = fog_.density;
    *nearZ = fog_.nearZ;
    *farZ = fog_.farZ;
    *color = fog_.color;
}

void _sSceneManager::setOcclusionQuery(bool on) {
    set(kOcclusionQuery, on);
    // The query object is made once and reused while the setting stays on. If none can be made the
    // name stays 0, results read as 0, and the next call with true tries again.
    if (on && occlusionQuery_ == 0) {
        _sScene::createOcclusionQuery(&occlusionQuery_);
    } else if (!on && occlusionQuery_ != 0) {
        _sScene::destroyOcclusionQuery(occlusionQuery_);
        occlusionQuery_ = 0;
    }
}

uint64_t _sSceneManager::getOcclusionResult() const {
    // Answers with the stored count and does not wait for OpenGL.
    return has(kOcclusionQuery) && occlusionQuery_ != 0 ? occlusionResult_ : 0;
}

// This and the four functions below do no work beyond printing a warning; `getDepthSortNumber`
// also answers 0.
void _sSceneManager::createDepthList(uint32_t) {
    _sDebug::putConsole(
        "[_sSceneManager] warning: createDepthList() is removed. use createPacketList().");
}

void _sSceneManager::destroyDepthList() {
    _sDebug::putConsole(
        "[_sSceneManager] warning: destroyDepthList() is removed. use destroyPacketList().");
}

void _sSceneManager::initializeDepthList() {
    _sDebug::putConsole(
        "[_sSceneManager] warning: initializeDepthList() is removed. use initializePacketList().");
}

void _sSceneManager::setDepthSortNumber(int32_t) {
    _sDebug::putConsole(
        "[_sSceneManager] warning: setDepthSortNumber() is removed. its unnecessary function.");
}

int32_t _sSceneManager::getDepthSortNumber() const {
    _sDebug::putConsole(
        "[_sSceneManager] warning: getDepthSortNumber() is removed. its unnecessary function.");
    return 0;
}
