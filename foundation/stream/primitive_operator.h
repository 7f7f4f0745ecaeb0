#pragma once

#include "foundation/object/string.h"
#include "foundation/object/value_type.h"
#include "foundation/stream/byte_order.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace peltrano {

/// One enumerator of a table that describes an enumeration.
struct EnumTag {
    int32_t value;
    const char* name;
};

/// An enumeration with a fixed underlying type, so that any stored number is a value of it.
template <class T>
concept FixedEnum = std::is_enum_v<T> && requires {
    T{0};
};

/// Such an enumeration is stored as its underlying integer.
template <FixedEnum T>
constexpr ValueType valueTypeOf(TypeTag<T>) {
    return valueTypeOf(TypeTag<std::underlying_type_t<T>>{});
}

template <class T>
concept StoredNumber = FixedEnum<T> || std::is_same_v<T, float> ||
    (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4);

/// Writes typed values into a buffer of its own, or reads them from the caller's bytes, in one byte
/// order. Failure is sticky and a failed read yields zero, so chain transfers and ask `ok()` once.
class PrimitiveOperator {
public:
    /// A writer.
    explicit PrimitiveOperator(ByteOrder order = ByteOrder::Native) : order_(order) {}
    /// A reader of `bytes`, which must outlive it.
    explicit PrimitiveOperator(std::span<const uint8_t> bytes, ByteOrder order = ByteOrder::Native)
        : order_(order), unread_(bytes) {}

    bool ok() const { return !failed_; }
    /// For a value's reader that finds its data senseless: the file is refused.
    void fail() { failed_ = true; }
    ByteOrder getByteOrder() const { return order_; }
    /// The bytes left to read. Check a stored count against it before allocating.
    size_t remaining() const { return unread_.size(); }
    const std::vector<uint8_t>& written() const { return written_; }

    template <StoredNumber T>
    PrimitiveOperator& operator<<(T value) {
        value = ordered(value);
        writeBytes(&value, sizeof value);
        return *this;
    }
    template <StoredNumber T>
    PrimitiveOperator& operator>>(T& value) {
        T stored{};
        if (const auto bytes = readBytes(sizeof stored); !bytes.empty()) {
            std::memcpy(&stored, bytes.data(), sizeof stored);
        }
        value = ordered(stored);
        return *this;
    }
    /// One byte; anything but 0 reads as true.
    template <std::same_as<bool> T>
    PrimitiveOperator& operator<<(T value) {
        return *this << static_cast<uint8_t>(value);
    }
    PrimitiveOperator& operator>>(bool& value) {
        value = read<uint8_t>() != 0;
        return *this;
    }
    /// A 16-bit length that counts the terminating zero (0 for the empty text), then those bytes.
    PrimitiveOperator& operator<<(const String& text);
    PrimitiveOperator& operator>>(String& text);

    template <class T>
    T read() {
        T value{};
        *this >> value;
        return value;
    }

    /// An enumerator as a signed 32-bit integer. A binary file has no use for the names.
    void writeEnum(const EnumTag* /*names*/, int32_t value) { *this << value; }
    void readEnum(const EnumTag* /*names*/, int32_t& value) { *this >> value; }

    /// A name in a table: its bytes and a zero. It is read in place; empty after a failure.
    void writeName(const char* name);
    const char* readName();

    /// A 32-bit length, then the bytes as they are.
    void writeRawData(const void* bytes, size_t length);
    std::vector<uint8_t> readRawData();

    /// Bytes without any framing.
    void writeBytes(const void* bytes, size_t length);
    /// The next `length` bytes, in place; empty, and a failure, when fewer are left.
    std::span<const uint8_t> readBytes(size_t length) {
        if (length > unread_.size()) {
            failed_ = true;
            unread_ = {};
            return {};
        }
        const auto bytes = unread_.first(length);
        unread_ = unread_.subspan(length);
        return bytes;
    }

    /// A block is a 32-bit byte length and that many bytes. `beginBlock` answers the mark that
    /// `endBlock` needs to fill the length in.
    size_t beginBlock();
    void endBlock(size_t mark);
    /// A reader confined to the next block, which this one passes over.
    PrimitiveOperator readBlock();

    /// A signed 32-bit element count.
    void writeCount(size_t count);
    /// Fails, answering 0, when that many elements of `elementSize` bytes cannot follow.
    size_t readCount(size_t elementSize);

private:
    template <class T>
    T ordered(T value) const {
        if constexpr (sizeof(T) == 2) {
            if (order_ != ByteOrder::Native) {
                return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<uint16_t>(value)));
            }
        } else if constexpr (sizeof(T) == 4) {
            if (order_ != ByteOrder::Native) {
                return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<uint32_t>(value)));
            }
        }
        return value;
    }

    ByteOrder order_;
    bool failed_ = false;
    std::span<const uint8_t> unread_;
    std::vector<uint8_t> written_;
};

} // namespace peltrano
