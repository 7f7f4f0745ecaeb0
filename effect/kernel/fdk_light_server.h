#pragma once

#include "effect/kernel/fdk_base.h"

#include <vector>

class TkLight;

/// A stack of light sets, by which an effect changes lights without disturbing other effects.
///
/// It is a log of the frame: `Push` and `Pop` both use up a pack until `ServerExec` rewinds it.
/// Running out of packs fails the server for good. A light index is 0 to 7; where the ambient light
/// is allowed, any higher index names it. Other indices are refused.
class FdkLightServer : public _fdkBase {
public:
    static constexpr int32_t kLightsPerPack = 8;
    static constexpr int32_t kDefaultPackCount = 20;

    FdkLightServer();
    /// A server that is the default stops being it.
    ~FdkLightServer() override;

    /// Gives every pack new lights, all permitted and none published.
    void Init();
    /// Replaces the packs and rewinds.
    void SetStackCount(int32_t count);
    /// Once a frame, before any effect draws.
    void ServerExec();

    bool Push();
    /// Returns to the state before the last `Push` that is still open; false when there is none.
    bool Pop();
    int32_t GetCurrentStackNum() const { return current_; }

    /// Takes the first permitted light that is free; -1 when there is none.
    int32_t PublishID();
    /// Whether the ambient light is free.
    bool CheckAmbientID() const;
    void SetPermission(int32_t light, uint32_t permitted);
    /// Frees a light of pack number `pack`; a freed ambient light turns black.
    void Release(int32_t light, int32_t pack);
    TkLight* GetLight(int32_t light);
    /// Effects do not light the engine's models.
    void SetLight(int32_t /*light*/) {}

    struct _FdkLightPack;
    /// White lights that shine along -Z.
    static void _InitLightPack(_FdkLightPack* pack);

private:
    /// Null on a failed server and for a number outside the packs.
    _FdkLightPack* pack(int32_t number);
    bool advance();
    static void _PushLightPack(_FdkLightPack* destination, const _FdkLightPack* source);
    static void _PopLightPack(_FdkLightPack* destination, const _FdkLightPack* source);

    std::vector<_FdkLightPack> packs_;
    int32_t current_ = 0;
};

/// The server of trunks that are started without one. Setting fails while there is one.
bool FdkSetDefaultLightServer(FdkLightServer* server);
void FdkEraseDefaultLightServer();
FdkLightServer* _fdkGetDefaultLightServer();
