// How a data instance builds its resources from object files.

#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fandrell_camera_resource.h"
#include "effect/kernel/fdk_data_loader.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_resources.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/debug.h"
#include "foundation/serial/serializer.h"

namespace {

using _sSerial::_sSceneDatabase;

constexpr std::string_view kSceneClass = "_sSerial::_sSceneDatabase";
constexpr std::string_view kMotionClass = "oxa::AnimDatabase";

uint32_t sizeOf(const WdChunk* resource) {
    return static_cast<uint32_t>(FdkGetResourceSize(*resource));
}

std::string rootClassOf(const WdChunk* resource) {
    // Reads the header alone, so that a scene or motion can be recognised and queued without first
    // building its objects.
    peltrano::Serializer reader;
    const peltrano::ObjectDatabase* header =
        reader.deserializeFromMemoryHeaderOnly(resource, sizeOf(resource));
    return header ? header->getMetaInformation("rootclass") : "";
}

/// Uploads the database; once nothing is missing, frees the copies that OpenGL no longer needs.
bool bringUp(_sSceneDatabase* database) {
    // Serves as the predicate of `erase_if` too: false keeps the database in the pending set, to
    // be initialised again at the next try, so the copies stay until a try succeeds.
    database->initialize();
    if (!database->isDependencyComplete()) {
        return false;
    }
    database->deleteTextureFile();
    database->deleteVertexArray();
    return true;
}

void attachUnlessEffectCamera(const TkEnv& env, const TkCamera& camera) {
    _sSceneManager* view = env.sceneManager();
    // Only a camera foreign to the environment gives way. When A and then B are loaded, A takes
    // the view and B leaves it there, since A is registered.
    if (view && (!view->getAttachedCamera() || !env.isRegisted(view->getAttachedCamera()))) {
        view->attachCamera(camera._pCamera);
    }
}

/// The camera of that name in the resource's environment, made now if there is none. Null when the
/// resource names no environment.
TkCamera* bindCamera(const peltrano::Ref<TkCamera::Resource>& resource, const char* name) {
    const std::optional<uint32_t> id = TkEnv::sceneManagerIdOfCamera(resource->_cameraID);
    TkEnv* env = id ? TkEnv::get(*id) : nullptr;
    if (!env) {
        return nullptr;
    }
    // The name decides: a later resource of the same name gets the existing camera, and its own
    // values go unused. Slots can share it because `release` leaves cameras alone.
    if (TkCamera* shared = env->getCamera(name)) {
        return shared;
    }
    if (*id == TkEnv::_defaultID) {
        _sDebug::putConsole("カメラリソースIDがデフォルトカメラのIDと等しいです");
    }
    auto* camera = new TkCamera(resource);
    env->registCamera(name, camera);
    if (FdkDataInst::_bAutoAttachCamera) {
        attachUnlessEffectCamera(*env, *camera);
    }
    return camera;
}

} // namespace

uint32_t FdkDataInst::AttachResource(WdImage resourceData, uint32_t param) {
    setFlag(kFailed, !resourceData.data());
    if (isFailed()) {
        return 0;
    }
    const _fdrHeader* header = FdkSolveChunkFDRS(resourceData);
    const uint32_t count = FdkGetResourceNum(header);
    if (++generation_ == 1) {
        // Later calls keep this size: after a first image with 3 entries, one with 5 can fill only
        // slots 0 to 2, and one with 2 does not touch slot 2.
        slots_.resize(count);
    }
    if (background_) {
        loader_ = std::make_unique<LoadObj>();
    }
    // Set for the loop alone, so that `OverwriteResource`, which also goes through
    // `_attachResource`, builds at once even in a background instance.
    deferring_ = background_;
    for (uint32_t slot = 0; slot < count && slot < slots_.size(); ++slot) {
        if (slots_[slot].container) {
            continue;
        }
        // Taken even when the entry has no resource, so that an overwrite can find the empty slot
        // by its id.
        slots_[slot].virtualId = FdkGetVirtualResourceId(header, slot);
        if (const WdChunk* resource = FdkGetResourceData(header, slot)) {
            slots_[slot].generation = generation_;
            _attachResource(resource, slot, param);
        }
    }
    if (std::exchange(deferring_, false)) {
        loader_->create();
    }
    return generation_;
}

bool FdkDataInst::isLoadFinished() const {
    // No loader means that nothing is pending, as in an instance without background loading or
    // after `registResources`.
    return !loader_ || loader_->isFinished();
}

void FdkDataInst::registResources() {
    if (loader_ && loader_->isFinished()) {
        // The loader leaves the member before its results are registered and is destroyed at the
        // end of the statement, so a second call does nothing.
        std::exchange(loader_, nullptr)->setResources(this);
    }
}

void FdkDataInst::_attachResource(const WdChunk* resource, uint32_t slot, uint32_t) {
    // `fill` can fail the instance in the middle of an attach; the slots that follow then stay
    // empty.
    if (!resource || isFailed()) {
        return;
    }
    const std::string rootClass = rootClassOf(resource);
    if (rootClass == kSceneClass && deferring_) {
        loader_->registSceneDBBuffer(resource, sizeOf(resource), slot);
    } else if (rootClass == kSceneClass) {
        deserializeSceneDatabase(resource, slot);
    } else if (rootClass == kMotionClass && deferring_) {
        loader_->registAnimDBBuffer(resource, sizeOf(resource), slot);
    } else if (rootClass == kMotionClass) {
        deserializeAnimDatabase(resource, slot);
    } else {
        // This path is not deferred: text tables and cameras are built on the calling thread even
        // in a background attach.
        deserializeAnonymous(resource, slot);
    }
}

bool FdkDataInst::deserializeSceneDatabase(const WdChunk* resource, uint32_t slot) {
    _sSceneDatabase* database =
        _sSceneDatabase::createFromMemory(resource, sizeOf(resource), 0, _sSceneDatabase::kAnySlot);
    if (database) {
        registSceneDatabase(database, slot);
    }
    return database != nullptr;
}

bool FdkDataInst::deserializeAnimDatabase(const WdChunk* resource, uint32_t slot) {
    oxa::AnimDatabase* database =
        oxa::AnimDatabase::createFromMemory(resource, sizeOf(resource), 0);
    if (database) {
        registAnimDatabase(database, slot);
    }
    return database != nullptr;
}

void FdkDataInst::deserializeAnonymous(const WdChunk* resource, uint32_t slot) {
    // The root class named neither a scene nor a motion, so both readers are tried in turn before
    // the object is read in general form. A root that is neither a text table nor a camera leaves
    // the slot empty.
    if (deserializeSceneDatabase(resource, slot) || deserializeAnimDatabase(resource, slot)) {
        return;
    }
    peltrano::Serializer reader;
    const peltrano::Ref<peltrano::Object> root =
        reader.deserializeFromMemory(resource, sizeOf(resource));
    if (const auto table = peltrano::dynamicCast<TkDelvinFont::Table>(root)) {
        fill(slot, new TkDelvinFont(table), kFdkTextTable);
        if (KivFandrellSystem::_pInstance) {
            KivFandrellSystem::_pInstance->addDelvinTextTable(this, table.get());
        }
    } else if (const auto values = peltrano::dynamicCast<TkCamera::Resource>(root)) {
        if (TkCamera* camera = bindCamera(values, reader.getObjectDatabase()->getName().c_str())) {
            fill(slot, camera, kFdkCamera);
        }
    }
}

void FdkDataInst::registSceneDatabase(_sSceneDatabase* database, uint32_t slot) {
    std::set<_sSceneDatabase*>* pending = TkEnv::g_pSceneDatabaseMap;
    if (database->isDependencyComplete()) {
        bringUp(database);
    } else if (pending) {
        pending->insert(database);
    }
    if (pending) {
        // Runs for every scene that arrives, complete or not, because it may supply what an
        // earlier one lacks: if A waits for B, the arrival of B brings A up and takes it out of
        // the set.
        std::erase_if(*pending, bringUp);
    }
    // The slot is filled even while the database still waits in the set. A single shape header is
    // enough to make it a model.
    if (database->getShapeHeaderNumber() != 0) {
        fill(slot, new TkModel(database, true), kFdkModel);
    } else {
        fill(slot, new TkTexture(database), kFdkTexture);
    }
}

void FdkDataInst::registAnimDatabase(oxa::AnimDatabase* database, uint32_t slot) {
    fill(slot, new TkMotion(database), kFdkMotion);
}

uint32_t FdkDataInst::getResourceNumber(WdImage resourceData) {
    return FdkGetResourceNum(FdkSolveChunkFDRS(resourceData));
}

peltrano::Object* FdkDataInst::getResource(WdImage resourceData, uint32_t index) {
    const WdChunk* resource = FdkGetResourceData(FdkSolveChunkFDRS(resourceData), index);
    if (!resource) {
        return nullptr;
    }
    peltrano::Ref<peltrano::Object> root =
        peltrano::Serializer().deserializeFromMemory(resource, sizeOf(resource));
    // The first read serves to learn the class. Its serializer was a temporary and is already
    // gone, so a scene is read a second time and the first copy is dropped with `root`.
    if (!peltrano::dynamicCast<_sSceneDatabase>(root)) {
        return root.release();
    }
    // A scene database keeps the serializer that read it.
    auto* reader = new peltrano::Serializer;
    _sSceneDatabase* database = nullptr;
    _sSceneDatabase::deserializeFromMemory(&database, reader, resource, sizeOf(resource), 0,
                                           _sSceneDatabase::getEntryID());
    // Without a database nothing has taken the reader over, so it is freed here.
    if (!database) {
        delete reader;
    }
    return database;
}
