/*
 * Sets up and tears down the effect kernel around one system object, and keeps the scene managers
 * that effects draw into. For a frame, preTrunkDraw opens the packet lists, the trunks draw, and
 * postTrunkDraw draws the fonts and lets the containers check for deletions. Views are told apart
 * by the slot of their scene manager, which also indexes the draw switches and finds the matching
 * TkEnv. Most other calls pass settings on to TkEnv or FdkDataInst, whose static values are shared
 * by the whole program.
 */
#include "effect/kernel/kiv_fandrell_system.h"

#include "anim/anim_database.h"
#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_env.h"
#include "engine/font/font_manager.h"
#include "engine/render/scene/scene_manager.h"
#include "foundation/serial/serialize_handler.h"
#include "foundation/serial/serializer.h"

namespace {

constexpr uint32_t kUsualListSize = 512;

struct BlendFactors {
    _sScene::BLEND_FACTOR source;
    _sScene::BLEND_FACTOR destination;
};

/// By `TkBlendMode`, from 1 on.
constexpr BlendFactors kBlendFactors[] = {
    {_sScene::kBLEND_FACTOR_SRCCOLOR, _sScene::kBLEND_FACTOR_ZERO},
    {_sScene::kBLEND_FACTOR_ZERO, _sScene::kBLEND_FACTOR_DESTCOLOR},
    {_sScene::kBLEND_FACTOR_SRCALPHA, _sScene::kBLEND_FACTOR_INVSRCALPHA},
    {_sScene::kBLEND_FACTOR_SRCALPHA, _sScene::kBLEND_FACTOR_ONE},
    {_sScene::kBLEND_FACTOR_ZERO, _sScene::kBLEND_FACTOR_SRCCOLOR},
    {_sScene::kBLEND_FACTOR_ZERO, _sScene::kBLEND_FACTOR_SRCCOLOR},
    {_sScene::kBLEND_FACTOR_INVDESTCOLOR, _sScene::kBLEND_FACTOR_ZERO},
    {_sScene::kBLEND_FACTOR_DESTALPHA, _sScene::kBLEND_FACTOR_INVDESTALPHA},
    {_sScene::kBLEND_FACTOR_DESTALPHA, _sScene::kBLEND_FACTOR_ONE},
};

// Registered by address, so it must outlive the system, and the destructor has to unregister this
// same object.
const peltrano::SerializeHandlerBinary textTableHandler;

// Null when the camera has no scene manager id or that id has no environment, so callers must test
// the result.
TkEnv* environmentOfCamera(uint32_t cameraId) {
    const std::optional<uint32_t> id = TkEnv::sceneManagerIdOfCamera(cameraId);
    return id ? TkEnv::get(*id) : nullptr;
}

} // namespace

KivFandrellSystem* KivFandrellSystem::initialize(uint32_t heapId, _sSceneManager* sceneManager,
                                                 _sFontManager* fontManager, uint32_t listSize) {
    const uint32_t size = listSize == kDefaultListSize ? kUsualListSize : listSize;
    // `_pInstance` is assigned only after the constructor has returned, so nothing called during
    // construction can reach the system through it.
    _pInstance = new KivFandrellSystem(heapId, sceneManager, size, fontManager);
    return _pInstance;
}

KivFandrellSystem::KivFandrellSystem(uint32_t heapId, _sSceneManager* sceneManager,
                                     uint32_t listSize, _sFontManager* fontManager)
    : heap_(heapId) {
    TkContainer::Init(listSize);
    peltrano::Serializer::registerHandler(&textTableHandler, "dtf");
    delvin_text_table_peltrano::Libdelvin_text_table_peltrano::registerLibrary();
    FdkInitFandrellSystem(&heap_);
    FdkSetRuntimeMode(0);
    initializeMomentums();
    // Trunks started without a module server of their own take this member, so the system must
    // outlive them.
    FdkSetDefaultMomentumServer(&moduleServer_);
    addSceneManager(sceneManager, fontManager, true, 0);
    TkEnv::g_pSceneDatabaseMap = &pendingDatabases_;
    // Every slot starts switched on, so a scene manager added later is drawn until setDrawEnable
    // turns its slot off.
    drawEnabled_.fill(true);
}

KivFandrellSystem::~KivFandrellSystem() {
    if (_pInstance == this) {
        _pInstance = nullptr;
    }
    // TkEnv holds a pointer to a member of this object, so it is cleared first. The environments,
    // the kernel and the containers then go in the reverse order of their setup, while `heap_` and
    // `moduleServer_` still exist, because members are destroyed after this body.
    TkEnv::g_pSceneDatabaseMap = nullptr;
    TkEnv::TerminateTkEnv();
    FdkExitFandrellSystem();
    TkContainer::Terminate();
    oxa::AnimDatabase::terminate();
    peltrano::Serializer::unregisterHandler(&textTableHandler);
}

bool KivFandrellSystem::isDrawn(const View& view) const {
    // The null test must come first, since removeSceneManager leaves blank entries in the list.
    return view.sceneManager && drawEnabled_[view.sceneManager->getSlot()];
}

void KivFandrellSystem::preTrunkDraw() {
    for (const View& view : views_) {
        // A list that is already open is left as it is, so calling this twice does not begin it
        // again.
        if (isDrawn(view) && !view.sceneManager->isBeginPacketList()) {
            view.sceneManager->beginPacketList();
        }
    }
}

void KivFandrellSystem::postTrunkDraw() {
    for (const View& view : views_) {
        if (isDrawn(view) && view.fontManager) {
            view.fontManager->draw();
        }
    }
    // Runs at every call, even when no view is drawn.
    TkContainer::DeleteCheck();
}

void KivFandrellSystem::addSceneManager(_sSceneManager* sceneManager, _sFontManager* fontManager,
                                        bool isDefault, uint32_t cameraId) {
    if (!sceneManager || views_.size() == kMaxSceneManagers) {
        return;
    }
    views_.push_back({sceneManager, fontManager});
    if (isDefault) {
        defaultSceneManagerId_ = static_cast<uint8_t>(sceneManager->getSlot());
    }
    // The environment must exist before the font manager can be stored in it, as it is looked up
    // by slot just below.
    TkEnv::createTkEnv(sceneManager, isDefault, cameraId);
    if (fontManager) {
        TkEnv::get(sceneManager->getSlot())->fontManager = fontManager;
    }
}

// The environment stays but loses its scene manager, and from then on FdkTrunk::ServerDraw returns
// early for it. The view is blanked rather than erased, and the loops over the views skip it.
void KivFandrellSystem::removeSceneManager(uint32_t sceneManagerId) {
    if (TkEnv* env = TkEnv::get(sceneManagerId)) {
        env->SetSceneManager(nullptr);
        env->fontManager = nullptr;
    }
    for (View& view : views_) {
        if (view.sceneManager && view.sceneManager->getSlot() == sceneManagerId) {
            view = {};
        }
    }
}

void KivFandrellSystem::setDrawEnable(uint32_t sceneManagerId, bool on) {
    // Ids out of range are ignored. The switch belongs to the slot, not to the view, so it stays
    // as set when the scene manager is removed.
    if (sceneManagerId < kMaxSceneManagers) {
        drawEnabled_[sceneManagerId] = on;
    }
}

void KivFandrellSystem::attachCamera(uint32_t index) {
    TkEnv::setCameraResourceIndex(static_cast<uint8_t>(index));
}

void KivFandrellSystem::setEnableAutoAttachCamera(bool on) {
    FdkDataInst::_bAutoAttachCamera = on;
}

bool KivFandrellSystem::isEnableAutoAttachCamera() {
    return FdkDataInst::_bAutoAttachCamera;
}

void KivFandrellSystem::setParticleVertexBufferSize(uint32_t particles) {
    TkEnv::_particleVtxBufSize = particles;
}

uint32_t KivFandrellSystem::getParticleVertexBufferSize() {
    return TkEnv::_particleVtxBufSize;
}

void KivFandrellSystem::setAutoPerPixel(uint32_t cameraId, bool on) {
    // A camera without an environment is ignored here, and the getter below reports false for it.
    if (TkEnv* env = environmentOfCamera(cameraId)) {
        env->autoPerPixel = on;
    }
}

bool KivFandrellSystem::isEnableAutoPerPixel(uint32_t cameraId) {
    const TkEnv* env = environmentOfCamera(cameraId);
    return env && env->autoPerPixel;
}

bool KivFandrellSystem::toZNBlendModeAndFactor(uint32_t blendType, _sScene::BLEND_MODE& mode,
                                               _sScene::BLEND_FACTOR& source,
                                               _sScene::BLEND_FACTOR& destination) {
    // The table has no entry for `kTkBlendNone`, so mode 1 is at index 0 and the last valid mode
    // equals the table size. Mode 4 reads index 3, source alpha and one; with 9 entries, mode 10
    // is refused. On false the three outputs keep their old values.
    if (blendType == kTkBlendNone || blendType > std::size(kBlendFactors)) {
        return false;
    }
    mode = _sScene::kBLEND_MODE_ADD;
    source = kBlendFactors[blendType - 1].source;
    destination = kBlendFactors[blendType - 1].destination;
    return true;
}

void KivFandrellSystem::addDelvinTextTable(const FdkDataInst* instance, DelvinTextTable* table) {
    // The first table under a name and instance stays; adding another with the same pair changes
    // nothing.
    textTables_.try_emplace({table->_strName.str(), instance}, table);
}

KivFandrellSystem::DelvinTextTable*
KivFandrellSystem::getDelvinTextTable(const char* name, const FdkDataInst* instance) const {
    // Both parts of the key must match, so the same name can stand for different tables in
    // different data instances.
    const auto found = textTables_.find({name, instance});
    return found != textTables_.end() ? found->second : nullptr;
}

void KivFandrellSystem::removeDelvinTextTable(const char* name, const FdkDataInst* instance) {
    // Drops the entry only and does not destroy the table; a pair that is not present is ignored.
    textTables_.erase({name, instance});
}
