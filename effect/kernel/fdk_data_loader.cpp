/*
 * Queues each scene and motion as a request tied to its slot, then starts, polls and hands over
 * the whole batch. The data instance registers buffers while it attaches, calls `create` after the
 * last one, and calls `setResources` once `isFinished` is true. The databases then enter the slots
 * through the instance's own functions.
 */
#include "effect/kernel/fdk_data_loader.h"

#include <algorithm>

void FdkDataInst::LoadObj::registSceneDBBuffer(const void* data, uint32_t size, uint32_t slot) {
    auto& load = scenes_.emplace_back();
    load.slot = slot;
    load.request.set(data, size, 0, _sSerial::_sSceneDatabase::kAnySlot);
}

void FdkDataInst::LoadObj::registAnimDBBuffer(const void* data, uint32_t size, uint32_t slot) {
    auto& load = motions_.emplace_back();
    load.slot = slot;
    load.request.set(data, size, 0);
}

bool FdkDataInst::LoadObj::create() {
    const auto starts = [](auto& load) { return load.request.create(); };
    return std::all_of(scenes_.begin(), scenes_.end(), starts) &&
           std::all_of(motions_.begin(), motions_.end(), starts);
}

bool FdkDataInst::LoadObj::isFinished() const {
    const auto finished = [](const auto& load) { return load.request.isFinished(); };
    // With nothing queued this is true at once.
    return std::all_of(scenes_.begin(), scenes_.end(), finished) &&
           std::all_of(motions_.begin(), motions_.end(), finished);
}

void FdkDataInst::LoadObj::setResources(FdkDataInst* instance) {
    for (auto& load : scenes_) {
        if (_sSerial::_sSceneDatabase* database = load.request.initialize(true)) {
            // An overwrite may have filled the slot while the load ran, and filling it again would
            // not release that container.
            instance->_detachResource(load.slot);
            instance->registSceneDatabase(database, load.slot);
        }
    }
    for (const auto& load : motions_) {
        if (oxa::AnimDatabase* database = load.request.getDatabase()) {
            instance->_detachResource(load.slot);
            instance->registAnimDatabase(database, load.slot);
        }
    }
}
