#pragma once

#include <cstdint>
#include <span>

/// Converts a byte string in an `_sFont::Encoding` to UCS-2. `out` is not empty, and its text is
/// always terminated: cut where it does not fit, ended where the source is malformed.
/// Answers the units to keep for it, the terminator included. That is 0 for an empty or cut
/// Shift_JIS or EUC-JP text, whose room the next text takes again.
uint32_t convertToUcs2(std::span<uint16_t> out, const char* text, int32_t encoding);
