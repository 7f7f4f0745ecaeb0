#pragma once

#include <cstddef>
#include <cstdint>

namespace _sSerial {

/// Makes a buffer object that holds a copy of the bytes, and leaves nothing bound to `target`.
uint32_t createGlBuffer(uint32_t target, const void* data, size_t size, uint32_t usage);

/// Deletes the buffer object, if there is one, and clears its name.
void deleteGlBuffer(uint32_t& name);

} // namespace _sSerial
