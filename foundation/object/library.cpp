#include "foundation/object/library.h"

#include "foundation/object/object_system.h"
#include "foundation/platform.h"
#include "foundation/serial/serialize_handler.h"
#include "foundation/serial/serializer.h"

namespace peltrano {
namespace {

std::unique_ptr<SerializeHandler> createHandler(const Extension& extension) {
    if (extension.packing == Extension::Lzw) {
        return std::make_unique<SerializeHandlerBinaryLZW>(extension.order);
    }
    return std::make_unique<SerializeHandlerBinary>(extension.order);
}

} // namespace

LibraryBase::LibraryBase(const char* name, int32_t version,
                         std::initializer_list<Extension> extensions)
    : name_(name), version_(version), extensions_(extensions) {}

LibraryBase::~LibraryBase() = default;

void LibraryBase::setRegistered(bool registered) {
    const kiv::Platform::GlobalLock lock;
    if (ObjectSystem* system = Object::getObjectSystem()) {
        registered ? system->registerLibrary(this) : system->unregisterLibrary(this);
    }
}

void LibraryBase::setExtensionsRegistered(bool registered) {
    const kiv::Platform::GlobalLock lock;
    if (!registered) {
        for (const auto& handler : handlers_) {
            Serializer::unregisterHandler(handler.get());
        }
        handlers_.clear();
    } else if (handlers_.empty()) {
        for (const Extension& extension : extensions_) {
            handlers_.push_back(createHandler(extension));
            Serializer::registerHandler(handlers_.back().get(), extension.name);
        }
    }
}

Libpeltrano::Libpeltrano()
    : Library("peltrano", getSystemVersion(),
              {{"pbo"},
               {"pbl", Extension::Plain, ByteOrder::Little},
               {"pbb", Extension::Plain, ByteOrder::Big},
               {"pbz", Extension::Lzw}}) {}

} // namespace peltrano
