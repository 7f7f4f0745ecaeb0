/*
 * Builds one scene manager per table row and, each frame, fills the shadow views from what the
 * main view has queued. `begin` opens the packet lists, the game queues its models, and `end` then
 * walks the main view's packets. A model or one of its materials is marked as a caster by the
 * `ShadowRecord` behind `pUserData`. `casters_` and `casterCount_` keep a model with several
 * packets from being queued twice; `end` restarts that count, so a second call in one frame would
 * queue the casters again.
 */
#include "game/render/scene_views.h"

#include "engine/database/shape_header.h"
#include "engine/records/state.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/shader_handles.h"
#include "game/render/shadow_flags.h"
#include "game/score/fake_stage.h"

#include <algorithm>
#include <optional>

namespace {

/// Transparent, and of the lowest group and depth: in front of every other transparent packet.
constexpr uint64_t kWaterKey = 0x2000000000000000;

struct SceneManagerCreateParam {
    ViewSlot slot;
    uint32_t packetCount;
    std::optional<CameraSlot> camera;
    HVZSceneManager::SViewportClearModeInfo clearMode;
};

constexpr SceneManagerCreateParam SceneManagerCreateParamTbl[] = {
    {kViewShadow, 1024, kCameraShadow, {true, true, _sColor8::white}},
    {kViewPrePass, 512, kCameraNormal, {true, true, _sColor8::black}},
    {kViewShadowSecond, 512, kCameraShadow, {false, false, _sColor8::white}},
    {kViewMain, 1024, kCameraNormal, {false, false, {30, 30, 30}}},
    {kViewTone, 32, kCameraNormal, {false, false, _sColor8::black}},
    {kViewGlareKeep, 16, kCameraNormal, {false, false, _sColor8::black}},
    {kViewGlareBright, 16, kCameraNormal, {false, false, {128, 0, 0}}},
    {kViewBlurHorizontal, 16, kCameraNormal, {false, false, _sColor8::black}},
    {kViewBlurVertical, 16, kCameraNormal, {false, false, _sColor8::black}},
    {kViewFrameAdd, 64, kCameraNormal, {false, false, {60, 80, 60, 0}}},
    {kView2D, 1024, std::nullopt, {false, false, _sColor8::black}},
};

} // namespace

void hvzSMExecutePacketStartCallback(void*) {}

// `view` is the pointer that `init` registered, so one function serves all the views and acts for
// the main one alone.
void hvzSMExecutePacketEndCallback(void* view) {
    if (static_cast<const _sSceneManager*>(view)->getSlot() == kViewMain) {
        FakeStageExecCallBack();
    }
}

HVZSceneManager::HVZSceneManager() {
    init();
}

HVZSceneManager::~HVZSceneManager() {
    for (auto& view : views_) {
        if (view) {
            view->terminate();
            view.reset();
        }
    }
}

void HVZSceneManager::init() {
    for (const auto& [slot, packetCount, camera, clearMode] : SceneManagerCreateParamTbl) {
        views_[slot] = std::make_unique<_sSceneManager>();
        _sSceneManager& view = *views_[slot];
        view.createPacketList(packetCount);
        view.initialize(slot);
        // Without a camera manager the view is simply left without a camera, and nothing here
        // attaches one later.
        if (camera && cameraManager()) {
            view.attachCamera(&cameraManager()->get(*camera));
        }
        clearModes_[slot] = clearMode;
        applyClearMode(slot);
        view.setExecutePacketListStartCallback(hvzSMExecutePacketStartCallback, &view);
        view.setExecutePacketListEndCallback(hvzSMExecutePacketEndCallback, &view);
    }
}

void HVZSceneManager::applyClearMode(ViewSlot slot) {
    const SViewportClearModeInfo& mode = clearModes_[slot];
    views_[slot]->setViewportClearMode(mode.colorClear, mode.depthClear, mode.color);
}

void HVZSceneManager::begin() {
    for (const auto& view : views_) {
        if (view) {
            view->beginPacketList();
        }
    }
}

void HVZSceneManager::end() {
    casterCount_ = 0;
    const _sSceneManager& main = *views_[kViewMain];
    // Casters are added to other views than this one, so the list does not grow while it is
    // walked.
    for (uint32_t i = 0; i < main.getPacketCount(); ++i) {
        scenePacket* const packet = main.getPacket(i);
        if (packet && packet->type == scenePacket::kTYPE_SHAPES && packet->shapes.model) {
            examineShapes(*packet);
        }
    }
}

void HVZSceneManager::examineShapes(scenePacket& packet) {
    _sModel* const model = packet.shapes.model;
    // The instance's own record is asked first. Once it names a caster, the materials' records are
    // not consulted, so its `selfShadowing` decides.
    bool queued = queueIfCaster(model, model->pUserData);
    if (!model->getShapeHeader()) {
        return;
    }
    const auto& shapes = model->getShapeHeader()->shape;
    // A packet's range may run past the header's shapes: with `first` 3, `count` 10 and 8 shapes,
    // only 3 to 7 are visited.
    const size_t end = std::min<size_t>(packet.shapes.first + packet.shapes.count, shapes.size());
    for (size_t i = packet.shapes.first; i < end; ++i) {
        if (const _sSerial::_sState* state = shapes[i] ? shapes[i]->state : nullptr) {
            // The loop goes on after a caster is found, because a later shape may still be water.
            // One water shape moves the whole packet, as the key belongs to the packet.
            queued = queued || queueIfCaster(model, state->pUserData);
            if (isWaterShader(state->pAttachedShader)) {
                packet.key = kWaterKey;
            }
        }
    }
}

// True means that the search for a caster record can stop, not that the model was added:
// duplicates and models beyond `kMaxCasters` return true as well.
bool HVZSceneManager::queueIfCaster(_sModel* model, const void* shadowRecord) {
    const auto* const record = static_cast<const ShadowRecord*>(shadowRecord);
    if (!record || !record->caster) {
        return false;
    }
    const auto end = casters_.begin() + casterCount_;
    // The test for a full array comes first and keeps the write below within bounds.
    if (end == casters_.end() || std::find(casters_.begin(), end, model) != end) {
        return true;
    }
    casters_[casterCount_++] = model;
    // The first caster record found for a model settles its views for the frame. Later packets of
    // that model end at the duplicate test, whatever their materials say.
    if (record->selfShadowing) {
        views_[kViewShadow]->addModel(model);
    } else {
        views_[kViewShadowSecond]->addModel(model);
        views_[kViewPrePass]->addModel(model);
    }
    return true;
}
