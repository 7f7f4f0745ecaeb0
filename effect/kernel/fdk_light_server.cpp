/*
 * Hands out lights from a row of packs, each filled as a full copy of an earlier one. Push and Pop
 * both step on to the next pack, so the packs behind them stay in place and the parent pointers
 * into packs_ stay valid. ServerExec goes back to pack 0, which makes the row free for the next
 * frame.
 */
#include "effect/kernel/fdk_light_server.h"

#include "effect/kernel/tk_light.h"
#include "engine/runtime/debug.h"

#include <algorithm>

struct FdkLightServer::_FdkLightPack {
    struct Entry {
        TkLight light;
        bool published = false;
        bool permitted = true;
    };

    TkLight ambient;
    bool ambientInUse = false;
    Entry entries[kLightsPerPack];
    const _FdkLightPack* parent = nullptr; ///< What `Pop` returns to.
};

namespace {

FdkLightServer* _gpDefLightServer = nullptr;

bool isPackLight(int32_t light) {
    return light >= 0 && light < FdkLightServer::kLightsPerPack;
}

} // namespace

FdkLightServer::FdkLightServer() : packs_(kDefaultPackCount) {}

FdkLightServer::~FdkLightServer() {
    // Another server may be the default, and that one must stay.
    if (_gpDefLightServer == this) {
        FdkEraseDefaultLightServer();
    }
}

void FdkLightServer::Init() {
    if (!isFailed()) {
        std::fill(packs_.begin(), packs_.end(), _FdkLightPack());
    }
}

void FdkLightServer::SetStackCount(int32_t count) {
    if (!isFailed()) {
        // New packs void the old parent pointers, so the rewind belongs to the same step.
        packs_.assign(std::max(count, 0), {});
        current_ = 0;
    }
}

void FdkLightServer::ServerExec() {
    if (!isFailed()) {
        current_ = 0;
    }
}

FdkLightServer::_FdkLightPack* FdkLightServer::pack(int32_t number) {
    // The cast turns a negative number into a huge one, so one comparison refuses both ends.
    return !isFailed() && static_cast<size_t>(number) < packs_.size() ? &packs_[number] : nullptr;
}

bool FdkLightServer::advance() {
    // Past the last pack current_ stays out of range, which is why the users of packs_[current_]
    // test for failure first.
    if (!pack(++current_)) {
        setFlag(kFailed);
        _sDebug::putConsole("FdkLightServer Stack Over");
    }
    return !isFailed();
}

bool FdkLightServer::Push() {
    if (isFailed() || !advance()) {
        return false;
    }
    _PushLightPack(&packs_[current_], &packs_[current_ - 1]);
    return true;
}

bool FdkLightServer::Pop() {
    // Push, Push, Pop, Pop fills packs 1 to 4: pack 3 copies pack 1 and with it the parent 0, so
    // the second Pop copies pack 0, whose parent is null, and a third Pop is refused.
    const _FdkLightPack* parent = pack(current_) ? packs_[current_].parent : nullptr;
    if (!parent || !advance()) {
        return false;
    }
    _PopLightPack(&packs_[current_], parent);
    return true;
}

void FdkLightServer::_PushLightPack(_FdkLightPack* destination, const _FdkLightPack* source) {
    _PopLightPack(destination, source);
    // Set after the copy, which would overwrite it with the source's own parent.
    destination->parent = source;
}

void FdkLightServer::_PopLightPack(_FdkLightPack* destination, const _FdkLightPack* source) {
    *destination = *source;
    destination->ambient.kind = TkLight::kAmbient;
}

void FdkLightServer::_InitLightPack(_FdkLightPack* pack) {
    pack->ambient.vAmbient = _sVector4d::one;
    pack->ambient.kind = TkLight::kAmbient;
    for (_FdkLightPack::Entry& entry : pack->entries) {
        entry.light.kind = TkLight::kDirectional;
        entry.light.vDirection = _sVector3d::unitNZ;
        entry.light.vDiffuse = _sVector4d::one;
        entry.light.vSpecular = _sVector4d::one;
    }
}

int32_t FdkLightServer::PublishID() {
    // The mark is made in the current pack only, so a light taken after a Push is free again after
    // the matching Pop.
    _FdkLightPack* current = pack(current_);
    for (int32_t i = 0; current && i < kLightsPerPack; ++i) {
        _FdkLightPack::Entry& entry = current->entries[i];
        if (entry.permitted && !entry.published) {
            entry.published = true;
            return i;
        }
    }
    return -1;
}

bool FdkLightServer::CheckAmbientID() const {
    return !isFailed() && (packs_.empty() || !packs_[current_].ambientInUse);
}

void FdkLightServer::SetPermission(int32_t light, uint32_t permitted) {
    if (pack(current_) && isPackLight(light)) {
        packs_[current_].entries[light].permitted = permitted != 0;
    }
}

void FdkLightServer::Release(int32_t light, int32_t packNumber) {
    _FdkLightPack* owner = pack(packNumber);
    if (!owner || light < 0) {
        return;
    }
    if (isPackLight(light)) {
        owner->entries[light].published = false;
    } else {
        owner->ambient.vAmbient = {0, 0, 0, 1};
        owner->ambientInUse = false;
    }
}

TkLight* FdkLightServer::GetLight(int32_t light) {
    _FdkLightPack* current = pack(current_);
    if (!current || light < 0) {
        return nullptr;
    }
    return isPackLight(light) ? &current->entries[light].light : &current->ambient;
}

bool FdkSetDefaultLightServer(FdkLightServer* server) {
    // Even the server that is already the default is refused, so a change needs
    // FdkEraseDefaultLightServer first.
    if (_gpDefLightServer) {
        return false;
    }
    _gpDefLightServer = server;
    return true;
}

void FdkEraseDefaultLightServer() {
    _gpDefLightServer = nullptr;
}

FdkLightServer* _fdkGetDefaultLightServer() {
    return _gpDefLightServer;
}
