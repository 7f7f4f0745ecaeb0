#pragma once

#include "foundation/stream/byte_order.h"
#include "foundation/stream/stream.h"

#include <memory>

namespace peltrano {

/// Decides how the object files of one extension are wrapped and in which byte order they are
/// written. A reader takes the order from the file itself.
class SerializeHandler {
public:
    explicit SerializeHandler(ByteOrder order = ByteOrder::Native) : order_(order) {}
    virtual ~SerializeHandler() = default;

    ByteOrder getByteOrder() const { return order_; }
    /// Puts the handler's adapters around a stream that carries the file's bytes.
    virtual std::unique_ptr<Stream> createStreamChain(std::unique_ptr<Stream> file) const = 0;
    /// Opens `path` with that chain; null when it cannot be opened.
    std::unique_ptr<Stream> createStream(const char* path, StreamMode mode) const;

private:
    ByteOrder order_;
};

/// Plain object files.
class SerializeHandlerBinary final : public SerializeHandler {
public:
    using SerializeHandler::SerializeHandler;
    std::unique_ptr<Stream> createStreamChain(std::unique_ptr<Stream> file) const override;
};

/// Object files inside an LZW stream.
class SerializeHandlerBinaryLZW final : public SerializeHandler {
public:
    using SerializeHandler::SerializeHandler;
    std::unique_ptr<Stream> createStreamChain(std::unique_ptr<Stream> file) const override;
};

} // namespace peltrano
