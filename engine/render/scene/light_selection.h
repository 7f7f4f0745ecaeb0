#pragma once

#include <cstdint>

/// The lights that are switched on. A model takes a copy when it is queued.
struct LightSelection {
    static constexpr uint32_t kMaxLights = 4;

    /// One value, 0 to 9, for each mix of directional and point lights.
    uint8_t combination = 0;
    uint8_t count = 0;
    uint8_t directionalCount = 0;
    uint8_t directionalOrPointCount = 0;
    /// Slots in `_sScene::pLightList`, directional lights first.
    uint8_t slots[kMaxLights] = {};
};
