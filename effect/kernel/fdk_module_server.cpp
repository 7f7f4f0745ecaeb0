#include "effect/kernel/fdk_module_server.h"

namespace {

FdkMomServer* defaultServer = nullptr;

} // namespace

FdkMomServer::~FdkMomServer() {
    if (defaultServer == this) {
        FdkEraseDefaultMomentumServer();
    }
}

bool FdkMomServer::AttachMomentum(SetUp setUp, GetId getId) {
    return setUp && getId && setUps_.emplace(getId(), setUp).second;
}

FdkMomServer::SetUp FdkMomServer::_GetMomentumSetup(uint32_t id) const {
    const auto found = setUps_.find(id);
    return found != setUps_.end() ? found->second : nullptr;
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
