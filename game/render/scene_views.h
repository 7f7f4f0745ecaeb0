#pragma once

#include "engine/math/color.h"
#include "game/core/views.h"

#include <array>
#include <memory>

class _sModel;
struct scenePacket;

/// Owns the game's eleven views; `viewOfSlot` finds them. Needs no OpenGL.
class HVZSceneManager {
public:
    struct SViewportClearModeInfo {
        bool colorClear = false;
        bool depthClear = false;
        _sColor8 color;
    };

    /// Runs `init`. The cameras should exist by now.
    HVZSceneManager();
    ~HVZSceneManager();
    HVZSceneManager(const HVZSceneManager&) = delete;
    HVZSceneManager& operator=(const HVZSceneManager&) = delete;

    void init();

    /// Starts this frame's packet lists, with the cameras as they stand now.
    void begin();
    void exec() {}
    /// Queues the main view's shadow casters into the shadow views, and puts its water in front of
    /// all other transparent shapes. Call it once everything has been queued.
    void end();

    _sSceneManager* getView(ViewSlot slot) const { return views_[slot].get(); }
    /// What was last applied to the view. Whoever changes the record calls `applyClearMode`.
    SViewportClearModeInfo* getViewportClearModeInfo(int32_t slot) { return &clearModes_[slot]; }
    void applyClearMode(ViewSlot slot);

private:
    static constexpr size_t kSlotCount = kViewShadow + 1;
    static constexpr size_t kMaxCasters = 1024;

    void examineShapes(scenePacket& packet);
    /// Whether `shadowRecord`, which may be null, is that of a caster.
    bool queueIfCaster(_sModel* model, const void* shadowRecord);

    std::array<std::unique_ptr<_sSceneManager>, kSlotCount> views_;
    std::array<SViewportClearModeInfo, kSlotCount> clearModes_{};
    size_t casterCount_ = 0;
    std::array<_sModel*, kMaxCasters> casters_{};
};

/// Set by whoever makes the views; null outside the game's lifetime.
inline HVZSceneManager* g_pSceneManager = nullptr;

void hvzSMExecutePacketStartCallback(void* view);
void hvzSMExecutePacketEndCallback(void* view);
