/*
 * Maps module type ids to the functions that make the modules, one table per server. The default
 * server and the two id sets are shared by the whole program: the default is pointed to but not
 * owned, and the sets are never cleared, so ids stay listed after their server is gone.
 */
#include "effect/kernel/fdk_module_server.h"

#include <bitset>

namespace {

FdkMomServer* defaultServer = nullptr;

/// Every module id is below this; a larger one is not recorded.
constexpr uint32_t kRecordedIds = 1024;
std::bitset<kRecordedIds> attachedIds;
std::bitset<kRecordedIds> madeIds;

void record(std::bitset<kRecordedIds>& ids, uint32_t id) {
    if (id < kRecordedIds) {
        ids.set(id);
    }
}

std::vector<uint32_t> listed(const std::bitset<kRecordedIds>& ids) {
    std::vector<uint32_t> list;
    for (uint32_t id = 0; id < kRecordedIds; ++id) {
        if (ids.test(id)) {
            list.push_back(id);
        }
    }
    return list;
}

} // namespace

FdkMomServer::~FdkMomServer() {
    // Without this the default pointer would dangle.
    if (defaultServer == this) {
        FdkEraseDefaultMomentumServer();
    }
}

bool FdkMomServer::AttachMomentum(SetUp setUp, GetId getId) {
    if (!setUp || !getId) {
        return false;
    }
    const uint32_t id = getId();
    // `emplace` keeps the first function under an id, so a duplicate changes nothing and is not
    // recorded.
    if (!setUps_.emplace(id, setUp).second) {
        return false;
    }
    record(attachedIds, id);
    return true;
}

FdkMomServer::SetUp FdkMomServer::_GetMomentumSetup(uint32_t id) const {
    const auto found = setUps_.find(id);
    if (found == setUps_.end()) {
        return nullptr;
    }
    // The lookup itself counts as making, before the caller runs the function.
    record(madeIds, id);
    return found->second;
}

std::vector<uint32_t> FdkGetAttachedMomentumIds() {
    return listed(attachedIds);
}

std::vector<uint32_t> FdkGetMadeMomentumIds() {
    return listed(madeIds);
}

bool FdkSetDefaultMomentumServer(FdkMomServer* server) {
    if (defaultServer) {
        return false;
    }
    defaultServer = server;
    return true;
}

void FdkEraseDefaultMomentumServer() {
    defaultServer = nullptr;
}

FdkMomServer* _fdkGetDefaultMomentumServer() {
    return defaultServer;
}
