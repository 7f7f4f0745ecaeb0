#pragma once

#include "effect/kernel/fdk_base.h"

#include <unordered_map>
#include <vector>

class _fdkMomBase;
struct _fdkBranchStatus;
struct _fdkLeafStatus;
struct _fdkTrunkStatus;

/// Knows how to make a module of each type id.
class FdkMomServer : public _fdkBase {
public:
    /// Returns a module made with `new`, which the leaf then owns; null fails the leaf.
    using SetUp = _fdkMomBase* (*)(_fdkTrunkStatus*, _fdkBranchStatus*, _fdkLeafStatus*);
    using GetId = uint32_t (*)();

    /// A server that is the default stops being it.
    ~FdkMomServer() override;

    /// Refuses a null function and an id that is taken.
    bool AttachMomentum(SetUp setUp, GetId getId);
    /// Null for an unknown id.
    SetUp _GetMomentumSetup(uint32_t id) const;

private:
    std::unordered_map<uint32_t, SetUp> setUps_;
};

/// The ids attached to any server, and those of which any server has made a module, since the
/// program started; ascending. They tell a tool which modules a run of the game has reached.
std::vector<uint32_t> FdkGetAttachedMomentumIds();
std::vector<uint32_t> FdkGetMadeMomentumIds();

/// The server of trunks that are started without one. Setting fails while there is one.
bool FdkSetDefaultMomentumServer(FdkMomServer* server);
void FdkEraseDefaultMomentumServer();
FdkMomServer* _fdkGetDefaultMomentumServer();
