/*
 * Converts a top-based rectangle to OpenGL's origin: surface 600, y 100, height 200 give 300.
 */
#include "engine/render/scene/viewport.h"

#include "engine/runtime/system.h"

uint32_t _sViewport::yFromBottom() const {
    const uint32_t surface = targetHeight == kWindowSize ? _sSystem::ulWindowSizeY : targetHeight;
    return surface - y - height;
}
