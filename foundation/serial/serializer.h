#pragma once

#include "foundation/object/object.h"
#include "foundation/object/system.h"
#include "foundation/serial/object_database.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace peltrano {

class SerializeHandler;
class Stream;

/// Names the file that this thread's reads come from for as long as it lives, so that the refusal
/// of one read from memory says which file was dropped. The innermost of nested ones counts.
class ReadingFile {
public:
    explicit ReadingFile(std::string_view name) : name_(name), outer_(innermost_) {
        innermost_ = this;
    }
    ~ReadingFile() { innermost_ = outer_; }
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    /// Null outside every scope.
    static const char* current() { return innermost_ ? innermost_->name_.c_str() : nullptr; }

private:
    std::string name_;
    const ReadingFile* outer_;
    static inline thread_local const ReadingFile* innermost_ = nullptr;
};

/// Reads or writes one object file.
///
///     peltrano::Serializer serializer;
///     peltrano::Ref<Crate> crate = peltrano::dynamicCast<Crate>(serializer.deserialize(path));
///
/// A bad file is refused whole, with a diagnosis that ends by naming it (the path, or else the
/// `ReadingFile` of the thread), and leaves an empty database. The objects of a
/// good one live as long as the serializer, and after that as long as strong references hold them:
/// keep the serializer for as long as you follow weak references.
class Serializer {
public:
    enum BUFFER_TYPE {
        BUFFER_DETECT = 0, ///< Anything that lacks an object file's magic is passed over silently.
        BUFFER_BINARY = 1, ///< The buffer must be an object file.
    };

    Serializer();
    ~Serializer();

    /// Reads `path` through the handler of its extension, or reads `stream` as it is. Answers the
    /// root; null when nothing could be read, or when imports remain, which `resolve` can mend.
    Ref<Object> deserialize(const char* path, Stream* stream = nullptr);
    /// The same for a plain object file in memory, which is needed only during the call.
    Ref<Object> deserializeFromMemory(const void* data, size_t size,
                                      BUFFER_TYPE type = BUFFER_DETECT);
    /// Read the name and the tables but no objects. Null when nothing could be read.
    const ObjectDatabase* deserializeHeaderOnly(const char* path, Stream* stream = nullptr);
    const ObjectDatabase* deserializeFromMemoryHeaderOnly(const void* data, size_t size,
                                                          BUFFER_TYPE type = BUFFER_DETECT);

    /// What was read. Never null.
    const ObjectDatabase* getObjectDatabase() const { return database_.get(); }
    /// Adds a database to look for imports in. One that has gone by then is passed over.
    void appendReferenceDatabase(const ObjectDatabase* database);
    void clearReferenceDatabases() { referenceDatabases_.clear(); }
    /// Looks for the imports that are still missing; answers the root once none is.
    Ref<Object> resolve();

    /// Has the next write offer `object` to other files as `symbol`.
    void exportObject(Object* object, std::string_view symbol);
    /// Has the next write leave `object` out and refer to another file's `symbol` in its place.
    void importObject(Object* object, std::string_view symbol);

    /// Writes `root` and all it refers to, in the form that the extension of `path` asks for, or
    /// to `stream` as it is. Without a `name` the database keeps its own, or takes the path's base
    /// name. False without a handler, when the bytes do not arrive, or when the graph has a cycle
    /// of strong references, a chain of more than 1000 of them, or more than 22767 objects.
    bool serialize(Object* root, const char* path, const char* name = nullptr,
                   Stream* stream = nullptr);
    /// The bytes that `serialize` would leave in the file `path`; empty when it would fail.
    std::vector<uint8_t> serializeToMemory(Object* root, const char* path,
                                           const char* name = nullptr);

    /// Binds an extension (without the dot). The handler stays the caller's; the first one wins.
    static void registerHandler(const SerializeHandler* handler, const char* extension);
    static void unregisterHandler(const SerializeHandler* handler);
    /// The handler for the text after the last dot of `path`, or null.
    static const SerializeHandler* findHandler(std::string_view path);

private:
    enum class Extent { Header, Everything };

    std::vector<uint8_t> buildImage(Object* root, const char* path, const char* name);
    bool readStream(const char* path, Stream* stream, Extent extent);
    bool readBuffer(std::span<const uint8_t> bytes, BUFFER_TYPE type, Extent extent);

    System system_;
    std::shared_ptr<ObjectDatabase> database_;
    std::vector<std::weak_ptr<const ObjectDatabase>> referenceDatabases_;
    std::vector<Symbol> exports_;
    std::vector<Symbol> imports_;
};

} // namespace peltrano
