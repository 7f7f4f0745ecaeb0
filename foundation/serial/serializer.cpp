/*
 * Carries object files between streams or memory and object graphs, and keeps the table that maps
 * extensions to handlers. Reads from a path or stream go through `readStream` into `readBuffer`,
 * which runs an `ObjectFileReader` over the bytes; `resolve` then fills in imports from the
 * reference databases and answers the root. Writes build the whole image with an
 * `ObjectFileWriter` before a stream is opened. Each read replaces the database, while a write
 * only updates the name in it.
 */
#include "foundation/serial/serializer.h"

#include "foundation/platform.h"
#include "foundation/serial/object_file_reader.h"
#include "foundation/serial/object_file_writer.h"
#include "foundation/serial/serialize_handler.h"

#include <algorithm>
#include <optional>

namespace peltrano {
namespace {

using kiv::Platform::GlobalLock;
using kiv::Platform::refuse;

struct HandlerEntry {
    std::string extension;
    const SerializeHandler* handler;
};

// Callers hold the `GlobalLock` for as long as they use the table.
std::vector<HandlerEntry>& handlerTable() {
    // Never destroyed: libraries take their handlers out as late as the end of the program.
    static auto* const table = new std::vector<HandlerEntry>;
    return *table;
}

std::string_view baseNameOf(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so nothing is removed. The
    // directory goes first so that a dot in it does not count: "data.old/crate.v2.bin" becomes
    // "crate.v2".
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

const SerializeHandler* requireHandler(const char* path) {
    const SerializeHandler* handler = Serializer::findHandler(path);
    if (!handler) {
        refuse("no handler for <%s>.\n", path);
    }
    return handler;
}

std::unique_ptr<Stream> openStream(const char* path, StreamMode mode) {
    const SerializeHandler* handler = requireHandler(path);
    auto stream = handler ? handler->createStream(path, mode) : nullptr;
    // A missing handler has been diagnosed by `requireHandler`, so only a failed opening is
    // reported here.
    if (handler && !stream) {
        refuse("cannot open <%s>.\n", path);
    }
    return stream;
}

std::span<const uint8_t> bytesAt(const void* data, size_t size) {
    // Null data gives an empty span, whatever size was passed.
    return {static_cast<const uint8_t*>(data), data ? size : 0};
}

} // namespace

Serializer::Serializer() : database_(std::make_shared<ObjectDatabase>()) {}

Serializer::~Serializer() = default;

Ref<Object> Serializer::deserialize(const char* path, Stream* stream) {
    return readStream(orEmpty(path), stream, Extent::Everything) ? resolve() : nullptr;
}

Ref<Object> Serializer::deserializeFromMemory(const void* data, size_t size, BUFFER_TYPE type) {
    return readBuffer(bytesAt(data, size), type, Extent::Everything) ? resolve() : nullptr;
}

const ObjectDatabase* Serializer::deserializeHeaderOnly(const char* path, Stream* stream) {
    return readStream(orEmpty(path), stream, Extent::Header) ? database_.get() : nullptr;
}

const ObjectDatabase* Serializer::deserializeFromMemoryHeaderOnly(const void* data, size_t size,
                                                                  BUFFER_TYPE type) {
    return readBuffer(bytesAt(data, size), type, Extent::Header) ? database_.get() : nullptr;
}

bool Serializer::readStream(const char* path, Stream* stream, Extent extent) {
    // `readBuffer` does this too, but a path that cannot be opened never gets there and must not
    // leave the previous read's database in place.
    database_ = std::make_shared<ObjectDatabase>();
    // A given stream's path may be no more than an extension.
    std::optional<ReadingFile> reading;
    if (!stream) {
        // Lives until this function returns, so that a refusal in `readBuffer` can still name the
        // path.
        reading.emplace(path);
    }
    const auto opened = stream ? nullptr : openStream(path, StreamMode::Read);
    Stream* source = stream ? stream : opened.get();
    // With `BUFFER_BINARY`, a file without the magic is refused with a diagnosis and not passed
    // over silently.
    if (!source || !readBuffer(source->read(), BUFFER_BINARY, extent)) {
        return false;
    }
    // A name stored in the file wins over the one taken from the path.
    if (database_->name_.empty()) {
        database_->name_ = baseNameOf(path);
    }
    return true;
}

bool Serializer::readBuffer(std::span<const uint8_t> bytes, BUFFER_TYPE type, Extent extent) {
    database_ = std::make_shared<ObjectDatabase>();
    if (type != BUFFER_BINARY && !object_file::detectByteOrder(bytes)) {
        return false;
    }
    ObjectFileReader reader(*database_);
    if (reader.processHeader(bytes) && (extent == Extent::Header || reader.processObjects())) {
        return true;
    }
    // Drops whatever the reader had filled in before it failed. The message then says "read for
    // <path>" inside a `ReadingFile` scope and "read from memory" outside one.
    database_ = std::make_shared<ObjectDatabase>();
    const char* file = ReadingFile::current();
    return refuse("the object file read %s%s%s is refused: nothing of it is kept.\n",
                  file ? "for <" : "from memory", file ? file : "", file ? ">" : "");
}

void Serializer::appendReferenceDatabase(const ObjectDatabase* database) {
    // An expired entry locks to null, which never equals the non-null `database`, so it does not
    // count as known.
    const auto isSame = [database](const auto& known) { return known.lock().get() == database; };
    // A file's own exports are left out: through them its objects could come to own themselves.
    if (database && database != database_.get() &&
        std::none_of(referenceDatabases_.begin(), referenceDatabases_.end(), isSame)) {
        // Held weakly, so the list does not keep a database alive. It must be owned by a
        // `shared_ptr`; otherwise the entry is empty and `resolve` skips it.
        referenceDatabases_.push_back(database->weak_from_this());
    }
}

Ref<Object> Serializer::resolve() {
    // Databases are asked in the order they were appended, until no import is missing.
    for (const auto& reference : referenceDatabases_) {
        if (const auto other = reference.lock(); other && !database_->isResolved()) {
            database_->resolveAgainst(*other);
        }
    }
    return database_->getRootObject();
}

void Serializer::exportObject(Object* object, std::string_view symbol) {
    exports_.push_back({object, symbol});
}

void Serializer::importObject(Object* object, std::string_view symbol) {
    imports_.push_back({object, symbol});
}

bool Serializer::serialize(Object* root, const char* path, const char* name, Stream* stream) {
    path = orEmpty(path);
    // Built first, so that a graph that cannot be written leaves an existing file alone.
    const std::vector<uint8_t> image = buildImage(root, path, name);
    // Empty can only mean failure, since a finished image has at least its header.
    if (image.empty()) {
        return false;
    }
    const auto opened = stream ? nullptr : openStream(path, StreamMode::Write);
    Stream* sink = stream ? stream : opened.get();
    // Without a sink `openStream` has already given the diagnosis. `refuse` answers false, which
    // becomes the result.
    return sink && (sink->write(image) || refuse("cannot write <%s>.\n", path));
}

std::vector<uint8_t> Serializer::serializeToMemory(Object* root, const char* path,
                                                   const char* name) {
    const SerializeHandler* handler = requireHandler(orEmpty(path));
    if (!handler) {
        return {};
    }
    auto memory = std::make_unique<MemoryStream>();
    // The chain takes over the stream, but the stream object itself stays where it is, so this
    // reference is good for as long as `chain` lives.
    std::vector<uint8_t>& written = memory->written();
    const auto chain = handler->createStreamChain(std::move(memory));
    return serialize(root, path, name, chain.get()) ? std::move(written) : std::vector<uint8_t>();
}

std::vector<uint8_t> Serializer::buildImage(Object* root, const char* path, const char* name) {
    // Taken out even if the write then fails, so symbols count for one write only. The locals must
    // outlive the writer, which keeps just spans of them.
    const std::vector<Symbol> exports = std::exchange(exports_, {});
    const std::vector<Symbol> imports = std::exchange(imports_, {});
    if (!root || std::any_of(exports.begin(), exports.end(),
                             [](const Symbol& symbol) { return !symbol.object; })) {
        refuse("null object to write to <%s>.\n", path);
        return {};
    }
    if (name) {
        database_->name_ = name;
    } else if (database_->name_.empty()) {
        database_->name_ = baseNameOf(path);
    }
    const SerializeHandler* handler = findHandler(path);
    // A caller that brings its own stream may give a path without a handler; the native order is
    // used then.
    ObjectFileWriter writer(handler ? handler->getByteOrder() : ByteOrder::Native, exports,
                            imports);
    return writer.write(*root, database_->name_.c_str());
}

void Serializer::registerHandler(const SerializeHandler* handler, const char* extension) {
    const GlobalLock lock;
    handlerTable().push_back({extension, handler});
}

void Serializer::unregisterHandler(const SerializeHandler* handler) {
    const GlobalLock lock;
    // Removes the handler under all its extensions. A handler registered later for one of them
    // takes over from then on.
    std::erase_if(handlerTable(), [=](const auto& entry) { return entry.handler == handler; });
}

const SerializeHandler* Serializer::findHandler(std::string_view path) {
    const size_t dot = path.rfind('.');
    const GlobalLock lock;
    for (const HandlerEntry& entry : handlerTable()) {
        // The test for `npos` must come first: `npos` + 1 is 0, and a path without a dot, such as
        // "bin", would be compared whole and could match.
        if (dot != path.npos && entry.extension == path.substr(dot + 1)) {
            return entry.handler;
        }
    }
    return nullptr;
}

} // namespace peltrano
