/*
 * Names the two byte orders, with `Native` equal to the running machine's own.
 */
#pragma once

#include <bit>

namespace peltrano {

enum class ByteOrder {
    Little,
    Big,
    Native = std::endian::native == std::endian::little ? Little : Big,
};

} // namespace peltrano
