#pragma once

#include "engine/render/gl/gl_api.h"

#include <cstddef>
#include <cstdint>

// What the setters of _sRender share.

/// Stores `value` and tells whether that changed anything.
template <class T>
bool updateCached(T& cached, const T& value) {
    if (cached == value) {
        return false;
    }
    cached = value;
    return true;
}

inline void setCachedCapability(bool& cached, GLenum capability, bool enable) {
    if (updateCached(cached, enable)) {
        setGlCapability(capability, enable);
    }
}

/// Whether a value, which may come from a file, has an entry in a table of enumerants.
template <size_t N>
bool isInTable(const uint32_t (&)[N], uint32_t value) {
    return value < N;
}
