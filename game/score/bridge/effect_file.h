#pragma once

#include "game/score/effect_bridge.h"

/// An effect with a finer variant for close by. Either name may be null, for no effect.
struct EffectFile {
    const char* farName = nullptr;
    const char* nearName = farName;

    /// Negative when there is no effect at that distance, or its file is missing.
    int32_t dataNoAt(const _sVector3d& point) const {
        const char* name = gCheckDistEffect(point) ? farName : nearName;
        return name ? hvzFandrell::getDataNo(name) : -1;
    }
};
