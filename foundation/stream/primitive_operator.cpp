/*
 * Moves texts, names, counts and length-prefixed blocks between memory and a file's bytes. Writing
 * appends to `written_`, and reading takes from the front of `unread_` through `readBytes`, whose
 * failure empties what is left so that later reads yield nothing.
 */
#include "foundation/stream/primitive_operator.h"

#include <algorithm>

namespace peltrano {

PrimitiveOperator& PrimitiveOperator::operator<<(const String& text) {
    const size_t length = text.empty() ? 0 : text.size() + 1;
    if (length > UINT16_MAX) {
        fail();
        return *this;
    }
    *this << static_cast<uint16_t>(length);
    writeBytes(text.c_str(), length);
    return *this;
}

PrimitiveOperator& PrimitiveOperator::operator>>(String& text) {
    const auto bytes = readBytes(read<uint16_t>());
    // The bytes are passed on as a C string without a length, so the last one must be the zero.
    if (!bytes.empty() && bytes.back() != 0) {
        fail();
    }
    text.set(ok() && !bytes.empty() ? reinterpret_cast<const char*>(bytes.data()) : "");
    return *this;
}

void PrimitiveOperator::writeName(const char* name) {
    writeBytes(name, std::strlen(name) + 1);
}

const char* PrimitiveOperator::readName() {
    // Without a zero the length is all that is left, and asking for one byte more makes
    // `readBytes` fail.
    const auto length = std::find(unread_.begin(), unread_.end(), 0) - unread_.begin();
    const auto bytes = readBytes(static_cast<size_t>(length) + 1);
    return bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data());
}

void PrimitiveOperator::writeRawData(const void* bytes, size_t length) {
    writeCount(length);
    writeBytes(bytes, length);
}

std::vector<uint8_t> PrimitiveOperator::readRawData() {
    const auto bytes = readBytes(readCount(1));
    return {bytes.begin(), bytes.end()};
}

void PrimitiveOperator::writeBytes(const void* bytes, size_t length) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    written_.insert(written_.end(), first, first + length);
}

size_t PrimitiveOperator::beginBlock() {
    *this << uint32_t{0};
    // An offset stays valid when `written_` reallocates, where a pointer would not.
    return written_.size();
}

void PrimitiveOperator::endBlock(size_t mark) {
    const size_t length = written_.size() - mark;
    if (length > INT32_MAX) {
        fail();
    }
    // Overwriting the placeholder bypasses `operator<<`, so the byte order is applied here.
    const uint32_t stored = ordered(static_cast<uint32_t>(length));
    std::memcpy(&written_[mark - sizeof stored], &stored, sizeof stored);
}

PrimitiveOperator PrimitiveOperator::readBlock() {
    PrimitiveOperator block(readBytes(read<uint32_t>()), order_);
    // A failed length must not look like an empty block.
    block.failed_ = failed_;
    return block;
}

void PrimitiveOperator::writeCount(size_t count) {
    if (count > INT32_MAX) {
        fail();
    }
    *this << static_cast<int32_t>(count);
}

size_t PrimitiveOperator::readCount(size_t elementSize) {
    const auto count = read<int32_t>();
    // Dividing avoids the overflow a product could have: 10 bytes left hold 2 elements of 4 bytes,
    // so a count of 3 fails.
    if (count < 0 || static_cast<size_t>(count) > remaining() / std::max<size_t>(elementSize, 1)) {
        fail();
    }
    return ok() ? static_cast<size_t>(count) : 0;
}

} // namespace peltrano
