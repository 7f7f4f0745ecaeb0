// The scene's tables and the draw phase.
#include "engine/render/scene/scene.h"

#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/render_model.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/system.h"

#include <algorithm>

// Runs the draw phase over the view slots and sets the OpenGL state around callbacks that draw for
// themselves. `execute` hands every begun view to `executeView`, which makes it current, draws or
// skips its packets and ends its list. The packet store serves all views, so it is rewound only
// after the last of them. The two counts must agree because `execute` writes one time per view
// slot.
static_assert(_sScene::kViewSlots == _sSystem::kSceneGraphCount);

namespace {

// Alpha thresholds of the two passes.
constexpr uint32_t kTransparentThreshold = 4;
constexpr uint32_t kOpaqueThreshold = 254;

/// Yields the microseconds it took.
uint32_t executeView(_sSceneManager& view) {
    const uint32_t start = _sSystem::getTimeHighPrec();
    // Set before the list runs, because `terminateDirectRender` reads it to rebuild the state of
    // the view that a callback interrupted.
    _sScene::pCurrentSceneManager = &view;
    if (_sScene::isDrawEnabled()) {
        view.executePacketList();
    } else {
        view.skipPacketList();
    }
    // Also clears the begun mark, so a view needs a new `beginPacketList` to be drawn in the next
    // frame.
    view.initializePacketList();
    return _sSystem::getTimeHighPrec() - start;
}

/// What both ends of direct drawing reset.
void loadNeutralMaterial() {
    _sRender::setVertexBuffer(nullptr);
    _sRender::setDepthBias(0, 0.0f);
    _sRender::disableTextures(0);
    _sRender::setMaterialColor(_sVector4d::one);
    // Picks the equation only. Blending itself is switched by `setEnableAlphaBlend`, which
    // `terminateDirectRender` turns on just for the transparent pass.
    _sRender::setBlendMode(_sScene::kBLEND_MODE_ADD, _sScene::kBLEND_FACTOR_SRCALPHA,
                           _sScene::kBLEND_FACTOR_INVSRCALPHA);
}

void turnDepthTestOff() {
    _sRender::setDepthMode(_sScene::kDEPTHBUFFER_KIND_NONE, _sScene::kCMP_KIND_LESSEQUAL, false);
}

} // namespace

void _sScene::initialize() {
    _sSerial::DatabaseTable::reset();
    std::fill_n(pSceneManagerList, kViewSlots, nullptr);
    std::fill_n(pLightList, kLightSlots, nullptr);
    _sLight::LightInfo = {};
    pCurrentSceneManager = nullptr;
    initializePacket();
}

void _sScene::terminate() {
    // A view takes itself out of this table while the loop runs; the array keeps its size, so the
    // walk goes on undisturbed.
    for (_sSceneManager* view : pSceneManagerList) {
        if (view) {
            view->terminate();
        }
    }
    _sSerial::DatabaseTable::releaseAll();
}

void _sScene::setSceneDatabase(uint32_t slot, _sSerial::_sSceneDatabase* database) {
    if (slot < pSceneDatabaseList.size()) {
        pSceneDatabaseList[slot] = database;
    }
}

void _sScene::setPreSceneCallBack(void (*proc)(void*), void* data) {
    pPreSceneCallbackProc = proc;
    pPreSceneCallbackData = data;
}

void _sScene::setPostSceneCallBack(void (*proc)(void*), void* data) {
    pPostSceneCallbackProc = proc;
    pPostSceneCallbackData = data;
}

void _sScene::initializePacket() {
    scenePacket::pPacketData = scenePacket::packet_list;
}

void _sScene::execute() {
    // Runs before the overflow mark is cleared, so this callback can still read the last frame's
    // value.
    SceneCallback{pPreSceneCallbackProc, pPreSceneCallbackData}();
    bPacketOverflow = false;

    // Tests before it decrements, so the body sees 47 down to 0 and the unsigned counter stops
    // there.
    for (uint32_t slot = kViewSlots; slot-- > 0;) {
        _sSceneManager* view = pSceneManagerList[slot];
        _sSystem::ulSceneGraphTime[slot] =
            view && view->isBeginPacketList() ? executeView(*view) : 0;
    }
    if (drawEnabled_) {
        _sFix::execute();
    }

    pCurrentSceneManager = nullptr;
    _sPrimitive::reset();
    // Selects the window ahead of the post-scene callback, which therefore finds it as the target.
    executeEnd();
    initializePacket();
    SceneCallback{pPostSceneCallbackProc, pPostSceneCallbackData}();
}

void _sScene::executeEnd() {
    if (drawEnabled_) {
        _sRender::setRenderTarget(nullptr, true, true);
        _sRender::setViewport(0, 0, _sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY);
    }
}

void _sScene::initializeDirectRender() {
    _sRender::set2DScreenMatrix();
    loadNeutralMaterial();
    _sRender::setCullMode(kCULL_MODE_NONE);
    _sRender::setEnableFog(false);
    turnDepthTestOff();
    _sRender::setEnableAlphaBlend(false);
    _sRender::setEnablePunchThrough(false, 0);
    glDisable(GL_LIGHTING);
    _sRenderModel::setUVAnim(_sVector2d::one, _sVector2d::zero, 0);
}

void _sScene::terminateDirectRender() {
    loadNeutralMaterial();
    _sRender::setCullMode(kCULL_MODE_CW);
    _sRender::setEnableFog(true);

    const _sSceneManager* view = pCurrentSceneManager;
    // Without a current view or a camera the projection counts as not orthographic, which picks
    // the W kind below.
    const _sCamera* camera = view ? view->getAttachedCamera() : nullptr;
    const bool orthographic = camera && camera->eProjKind == _sCamera::kPROJ_KIND_ORTHO;
    const bool transparent = _sSystem::hasFlag(_sSystem::kFlagTransparentPass);
    _sRender::setDepthMode(orthographic ? kDEPTHBUFFER_KIND_Z : kDEPTHBUFFER_KIND_W,
                           kCMP_KIND_LESSEQUAL, !transparent);
    _sRender::setEnableAlphaBlend(transparent);
    _sRender::setEnablePunchThrough(true, transparent ? kTransparentThreshold : kOpaqueThreshold);
    // Must follow the general depth set-up above, which it overrides for a view that has its depth
    // buffer disabled.
    if (view && !view->isEnableDepthBuffer()) {
        turnDepthTestOff();
    }
    glUseProgram(0);
}

bool _sScene::createOcclusionQuery(uint32_t* name) {
    if (!name) {
        return false;
    }
    glGenQueries(1, name);
    return *name != 0;
}

void _sScene::destroyOcclusionQuery(uint32_t name) {
    glDeleteQueries(1, &name);
}

void _sScene::startOcclusionQuery(uint32_t name) {
    // OpenGL allows one active query per target, so a query must end before the next one starts.
    glBeginQuery(GL_SAMPLES_PASSED, name);
}

// OpenGL ends whichever query is active on the target, so the name is not needed.
void _sScene::endOcclusionQuery(uint32_t) {
    glEndQuery(GL_SAMPLES_PASSED);
}

uint32_t _sScene::getOcclusionResult(uint32_t name) {
    GLuint samples = 0;
    glGetQueryObjectuiv(name, GL_QUERY_RESULT, &samples);
    return samples;
}
