/*
 * Opens object files for the handlers: `createStream` passes the opened file to the virtual
 * `createStreamChain`, which hands it back as it is or inside an LZW adapter.
 */
#include "foundation/serial/serialize_handler.h"

#include "foundation/stream/lzw.h"

namespace peltrano {

std::unique_ptr<Stream> SerializeHandler::createStream(const char* path, StreamMode mode) const {
    auto file = std::make_unique<FileStream>(path, mode);
    // Checked before wrapping, so a file that did not open gives null and not a chain around it.
    return file->isAvailable() ? createStreamChain(std::move(file)) : nullptr;
}

std::unique_ptr<Stream>
SerializeHandlerBinary::createStreamChain(std::unique_ptr<Stream> file) const {
    return file;
}

std::unique_ptr<Stream>
SerializeHandlerBinaryLZW::createStreamChain(std::unique_ptr<Stream> file) const {
    return std::make_unique<StreamAdapterLZW>(std::move(file));
}

} // namespace peltrano
