// The life of the render environments, and their cameras.

#include "effect/kernel/tk_env.h"

#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_camera.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/matrix_stack.h"

#include <algorithm>

TkEnv* g_pEnv = nullptr;

TkEnv::TkEnv(_sSceneManager* sceneManager)
    : sceneManager_(sceneManager),
      primitives_(std::make_unique<_sPrimitive[]>(TK_ENV_PRIMITIVE_MAX)) {
    _sMatrixStack::initialize();
    _sDebug::putConsole("TkEnv::TkEnv() create _pTkCameraMap");
}

TkEnv::~TkEnv() = default;

void TkEnv::createTkEnv(_sSceneManager* sceneManager, bool isDefault, uint32_t cameraId) {
    // The first call sets up what all environments share, even if its scene manager is then
    // refused as null. Every camera id starts out at 0, which `setCurrent` takes as the default
    // environment.
    if (!_pEnvMap) {
        _pEnvMap = new std::map<uint32_t, TkEnv*>;
        _sDebug::putConsole("TkEnv::createTkEnv create _pEnvMap");
        _cameraID2SceneManIDTable = {};
        _pParticleVertexBuffer.resize(_particleVtxBufSize);
    }
    if (!sceneManager || get(sceneManager->getSlot())) {
        return;
    }
    const uint32_t id = sceneManager->getSlot();
    auto* env = new TkEnv(sceneManager);
    _pEnvMap->emplace(id, env);
    _sDebug::putConsole("tk env insertet id=%d  pointer=%d", id,
                        static_cast<int>(reinterpret_cast<intptr_t>(env)));
    if (isDefault) {
        env->makeDefault(id);
    }
    // Only one entry is written: slot 5 with camera id 2 fills entry 2 and leaves entry 5 as it
    // was. A later environment with the same camera id takes the entry over.
    if (const uint32_t entry = cameraId != 0 ? cameraId : id; entry < kCameraIds) {
        _cameraID2SceneManIDTable[entry] = id;
    }
}

void TkEnv::makeDefault(uint32_t id) {
    _defaultID = id;
    _currentIndex = id;
    g_pEnv = this;
    defaultCamera_ = std::make_unique<TkCamera>();
    // The engine camera has to be in place before the wrapper is listed, since listing may select
    // it at once and selection attaches nothing while this pointer is null.
    defaultCamera_->_pCamera = sceneManager_->getAttachedCamera();
    _pDefaultCamera = defaultCamera_.get();
    SetCamera(_pDefaultCamera);
}

void TkEnv::TerminateTkEnv() {
    if (!_pEnvMap) {
        return;
    }
    _pParticleVertexBuffer = {};
    // All cameras go before the first environment is deleted. Giving up a camera walks the whole
    // map through `forgetCamera`, which would otherwise meet environments that no longer exist.
    for (const auto& [id, env] : *_pEnvMap) {
        env->destroyCameras();
    }
    for (const auto& [id, env] : *_pEnvMap) {
        delete env;
    }
    delete std::exchange(_pEnvMap, nullptr);
    g_pEnv = nullptr;
    _pDefaultCamera = nullptr;
    _currentIndex = 0;
    _defaultID = 0;
    _sDebug::putConsole("TkEnv::TerminateTkEnv() destroy _pEnvMap");
}

void TkEnv::destroyCameras() {
    // The map is emptied before the loop because each `Destroy` comes back through `forgetCamera`
    // and erases entries from it, which would pull the entry from under the iteration.
    for (const auto& [name, owned] : std::exchange(_pTkCameraMap, {})) {
        owned->Destroy();
    }
    _sDebug::putConsole("TkEnv::~TkEnv() destroy _pTkCameraMap");
}

TkEnv* TkEnv::get(uint32_t id) {
    if (!_pEnvMap) {
        return nullptr;
    }
    const auto found = _pEnvMap->find(id);
    return found != _pEnvMap->end() ? found->second : nullptr;
}

void TkEnv::setCurrent(uint32_t id) {
    if (id == 0) {
        id = _defaultID;
    }
    if (TkEnv* env = get(id)) {
        g_pEnv = env;
        _currentIndex = id;
        _sPrimitive::pSceneManagerCurrent = env->sceneManager_;
    }
}

void TkEnv::setCurrentByCameraId(uint32_t cameraId) {
    if (const std::optional<uint32_t> id = sceneManagerIdOfCamera(cameraId)) {
        setCurrent(*id);
    }
}

std::optional<uint32_t> TkEnv::sceneManagerIdOfCamera(uint32_t cameraId) {
    return cameraId < kCameraIds ? std::optional(_cameraID2SceneManIDTable[cameraId])
                                 : std::nullopt;
}

void TkEnv::forgetTexture(const TkTexture* texture) {
    if (!_pEnvMap) {
        return;
    }
    for (const auto& [id, env] : *_pEnvMap) {
        if (env->texture_ == texture) {
            env->texture_ = nullptr;
        }
    }
}

void TkEnv::forgetCamera(const TkCamera* camera) {
    if (!_pEnvMap) {
        return;
    }
    // One camera may be listed, named or current in several environments. Dropping its name also
    // keeps `destroyCameras` from giving it up a second time.
    for (const auto& [id, env] : *_pEnvMap) {
        env->removeCamera(camera);
        std::erase_if(env->_pTkCameraMap,
                      [=](const auto& entry) { return entry.second == camera; });
    }
}

TkCamera* TkEnv::currentCamera() {
    return g_pEnv && g_pEnv->camera && g_pEnv->camera->_pCamera ? g_pEnv->camera : nullptr;
}

void TkEnv::setCameraResourceIndex(uint8_t index) {
    _cameraResourceIndex = index;
    if (!_pEnvMap) {
        return;
    }
    for (const auto& [id, env] : *_pEnvMap) {
        env->SetCameraByIndex(index);
    }
}

void TkEnv::registCamera(const char* name, TkCamera* newCamera) {
    // When the name is taken, the new camera stays with the caller. When only the list is full,
    // the camera is still owned under its name but no index selects it.
    if (_pTkCameraMap.emplace(name, newCamera).second) {
        SetCamera(newCamera);
    }
}

TkCamera* TkEnv::getCamera(const char* name) const {
    const auto found = _pTkCameraMap.find(name);
    return found != _pTkCameraMap.end() ? found->second : nullptr;
}

void TkEnv::SetCamera(TkCamera* newCamera) {
    if (cameraCount_ == kMaxCameras) {
        return;
    }
    cameraList_[cameraCount_++] = newCamera;
    // What gets selected is the remembered index, not the newcomer. With index 1, the first camera
    // is chosen when it arrives alone, and the second as soon as it is listed; with index 0 the
    // first stays.
    if (FdkDataInst::_bAutoAttachCamera) {
        SetCameraByIndex(_cameraResourceIndex);
    }
}

void TkEnv::SetCameraByIndex(uint8_t index) {
    // An index beyond the count falls back to the first place. An empty place changes nothing, and
    // a camera without an engine camera becomes current while the scene manager keeps what it has
    // attached.
    TkCamera* selected = cameraList_[index < cameraCount_ ? index : 0];
    if (!selected) {
        return;
    }
    camera = selected;
    if (sceneManager_ && selected->_pCamera) {
        sceneManager_->attachCamera(selected->_pCamera);
    }
}

bool TkEnv::isRegisted(const _sCamera* engineCamera) const {
    // Empty places are skipped, as the list can hold null between cameras.
    return std::any_of(cameraList_.begin(), cameraList_.end(), [=](const TkCamera* listed) {
        return listed && listed->_pCamera == engineCamera;
    });
}

void TkEnv::removeCamera(const TkCamera* gone) {
    for (TkCamera*& listed : cameraList_) {
        if (listed && listed == gone) {
            listed = nullptr;
            --cameraCount_;
        }
    }
    // The current camera may be about to be deleted. Until another is selected, `currentCamera`
    // returns null for this environment.
    if (camera == gone) {
        camera = nullptr;
    }
}
