#pragma once

#include "engine/font/variant.h"

#include <span>
#include <string_view>

/// A value as a text box shows it in place of `$[index:format:letters]`.
class ValueText {
public:
    /// Of `format` only printf's flags, width and precision count. `letters` may hold C, U, L and
    /// Z in either case. An unknown type or a null string gives no text; a long one is cut.
    ValueText(const TextValue& value, std::string_view format, std::string_view letters);

    /// Without a terminator.
    std::span<const uint16_t> units() const { return {units_, length_}; }

private:
    static constexpr size_t kMaxBytes = 512;
    static constexpr size_t kMaxGrouped = 32;

    void groupDigits();
    /// Adds `offset` to the units from `first` to `last`.
    void shift(uint16_t first, uint16_t last, int32_t offset);

    uint16_t units_[kMaxBytes + kMaxGrouped];
    size_t length_ = 0;
};
