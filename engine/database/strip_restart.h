#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace _sSerial {

/// The index that ends one strip and starts the next while primitive restart is on.
constexpr uint16_t kRestartIndex = 0xFFFF;

/// Appends `strip` to `output`, with its joins of degenerate triangles replaced by restarts. The
/// visible triangles and their winding stay, and no more indices are appended than `strip` has.
void appendWithRestarts(std::span<const uint16_t> strip, std::vector<uint16_t>& output);

} // namespace _sSerial
