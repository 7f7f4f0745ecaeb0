/*
 * Decodes a byte string into UCS-2 with the decoder for its encoding, and turns each decoder's own
 * way of reporting length into one count that includes the terminator.
 */
#include "engine/font/text_encoding.h"

#include "engine/font/delvin/code_utils.h"
#include "engine/font/font.h"

#include <algorithm>

using delvin::CodeUtils;

namespace {

uint32_t fromUtf8(std::span<uint16_t> out, const char* text) {
    const int32_t bytes = CodeUtils::decodeStrUTF8toUCS2(
        out.data(), text, CodeUtils::strlen(text) + 1, static_cast<uint32_t>(out.size_bytes()));
    const size_t units = bytes / sizeof(uint16_t);
    if (units > 0 && out[units - 1] == 0) {
        return static_cast<uint32_t>(units);
    }
    // Reached when the decoder wrote no terminator. It goes after the last unit, or over it when
    // the buffer is full: 8 units in a buffer of 8 give length 7 and the answer 8.
    const size_t length = std::min(units, out.size() - 1);
    out[length] = 0;
    return units > 0 ? static_cast<uint32_t>(length + 1) : 0;
}

uint32_t fromSjis(std::span<uint16_t> out, const char* text) {
    const int32_t length =
        CodeUtils::convertStrSJIStoUCS2(out.data(), text, static_cast<int32_t>(out.size()));
    return length > 0 ? length + 1 : 0;
}

uint32_t fromEuc(std::span<uint16_t> out, const char* text) {
    if (!text || *text == 0) {
        return 0;
    }
    return CodeUtils::convertStrEUCtoUCS2(out.data(), text, static_cast<int32_t>(out.size())) + 1;
}

} // namespace

uint32_t convertToUcs2(std::span<uint16_t> out, const char* text, int32_t encoding) {
    // Set before decoding, so that an unknown encoding still leaves a terminated, empty text.
    out[0] = 0;
    switch (encoding) {
    case _sFont::kENCODING_UTF8:
        return fromUtf8(out, text);
    case _sFont::kENCODING_SJIS:
        return fromSjis(out, text);
    case _sFont::kENCODING_EUC:
        return fromEuc(out, text);
    default:
        return 0;
    }
}
