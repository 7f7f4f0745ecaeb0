#pragma once

#include "foundation/stream/stream.h"

#include <memory>
#include <optional>

namespace peltrano {

/// No LZW stream unpacks to more than this many times its own size.
inline constexpr size_t kMaxExpansionLZW = 256;

/// Whether `bytes` begin like a packed stream ("QS" and two more bytes), whatever its method.
bool isPackedStream(std::span<const uint8_t> bytes);
/// `bytes` as an LZW stream, header included.
std::vector<uint8_t> compressLZW(std::span<const uint8_t> bytes);
/// The contents of an LZW stream. Nothing, and a diagnosis, when it is damaged, has another
/// method or holds more than `limit` bytes.
std::optional<std::vector<uint8_t>> decompressLZW(std::span<const uint8_t> stream,
                                                  size_t limit = INT32_MAX);

/// Packs what is written to another stream, or unpacks what is read from it.
class StreamAdapterLZW final : public Stream {
public:
    explicit StreamAdapterLZW(Stream& inner) : Stream(inner.getStreamMode()), inner_(inner) {}
    explicit StreamAdapterLZW(std::unique_ptr<Stream> inner) : StreamAdapterLZW(*inner) {
        owned_ = std::move(inner);
    }

private:
    std::span<const uint8_t> readContents() override;
    bool writeContents(std::span<const uint8_t> bytes) override;

    Stream& inner_;
    std::unique_ptr<Stream> owned_;
    std::vector<uint8_t> contents_;
};

} // namespace peltrano
