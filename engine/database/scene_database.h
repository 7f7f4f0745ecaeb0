#pragma once

#include "engine/database/file.h"
#include "engine/records/resource.h"

namespace peltrano {
class Serializer;
}

/// Calls `X(Name, member)` for each record array of a database; its records are `_sName`.
#define HVZ_DATABASE_ARRAYS(X)                                                                     \
    X(ShapeHeader, shapeHeader)                                                                    \
    X(State, state)                                                                                \
    X(Geometry, geometry)                                                                          \
    X(DisplayList, displayList)                                                                    \
    X(Texture, texture)                                                                            \
    X(Skeleton, skeleton)                                                                          \
    X(TextureImage, textureImage)

namespace _sSerial {

class _sBone;
class _sDisplayList;
class _sGeometry;
class _sShapeHeader;
class _sSkeleton;
class _sState;
class _sTexture;
class _sTextureImage;

/// The root record of a scene file, and what that file becomes once it is loaded: models,
/// materials, textures and skeletons, uploaded to OpenGL and found by slot number or by name.
///
///     _sSceneDatabase* scene = _sSceneDatabase::createFromMemory(bytes, size, bank, 0);
///     scene->deleteTextureFile();     // OpenGL has its own copies by now
///     scene->deleteVertexArray();
///     ...
///     scene->destroy();
///
/// A loaded database has two references, its serializer's and its creator's, and `destroy` counts
/// on that: keep plain pointers to it, not handles. Main thread only, except for `deserialize...`.
class _sSceneDatabase : public _sResource {
    PELTRANO_CLASS(_sSceneDatabase, _sResource);

public:
    /// A background load; see "engine/database/scene_load.h".
    class LoadObj;
    using Hook = void (*)(_sSceneDatabase*);

    enum Result : int32_t {
        kResultOk = 0,
        kResultRunning = 1,
        kResultNothingRead = 2,
        kResultUnresolved = 3,       ///< Read, but it refers to records of other files.
        kResultMissingReference = 4, ///< Those files are not all loaded in its bank yet.
        kResultNotAScene = 5,
        kResultIdle = 6,
        kResultUpdateFailed = 7,
    };

    static constexpr uint32_t kNewestVersion = 0x04112904;
    static constexpr uint32_t kPlatform = 1;
    /// In place of a slot number: the first free slot.
    static constexpr uint32_t kAnySlot = 0;

    // For debugging tools: called around the uploads, and by `destroy`.
    static inline Hook _fpPreCreate = nullptr;
    static inline Hook _fpPostCreate = nullptr;
    static inline Hook _fpPreDestroy = nullptr;

    uint32_t magic = 0;
    uint32_t fileSize = 0;
    uint32_t version = 0;
    uint32_t platform = 0;
    peltrano::ObjectVector<_sShapeHeader> shapeHeader;
    peltrano::ObjectVector<_sState> state;
    peltrano::ObjectVector<_sGeometry> geometry;
    peltrano::ObjectVector<_sDisplayList> displayList;
    peltrano::ObjectVector<_sTexture> texture;
    peltrano::ObjectVector<_sSkeleton> skeleton;
    peltrano::ObjectVector<_sTextureImage> textureImage;
    // The size words are stored and handed back; nothing interprets them.
    uint32_t textureSize = 0;
    uint32_t textureImageSize = 0;
    uint32_t shapeHeaderSize = 0;
    uint32_t geometrySize = 0;
    uint32_t displayListSize = 0;
    uint32_t skeletonSize = 0;
    peltrano::Vector<_sFile> userFile;
    peltrano::Vector<peltrano::String> userFileName;

    // Records. Each array has these operations, shown here for textures:
    //   getTextureNumber()        the count, as a signed 16-bit number
    //   getTexture(i)             null when i is out of range or the entry is empty
    //   getTextureByName(s), getTextureByFullName(s)     the first that matches, or null
    //   createTexture(n)          replaces the array by n new records
    //   setTextureNumber(n)       replaces the array by n empty entries
    //   setTexture(i, p)          takes over a reference on p, and does not release the old entry
    //   destroyTexture()          does nothing: records go with the database
#define HVZ_DECLARE_ARRAY(Name, member)                                                            \
    int16_t get##Name##Number() const {                                                            \
        return int16_t((member).size());                                                           \
    }                                                                                              \
    _s##Name* get##Name(int32_t index) const;                                                      \
    _s##Name* get##Name##ByName(const char* text) const;                                           \
    _s##Name* get##Name##ByFullName(const char* text) const;                                       \
    void create##Name(uint32_t count);                                                             \
    void set##Name##Number(uint32_t count);                                                        \
    void set##Name(int32_t index, _s##Name* record);                                               \
    void destroy##Name() {}
    HVZ_DATABASE_ARRAYS(HVZ_DECLARE_ARRAY)
#undef HVZ_DECLARE_ARRAY

#define HVZ_STORED_WORD(Name, member)                                                              \
    uint32_t get##Name() const {                                                                   \
        return member;                                                                             \
    }                                                                                              \
    void set##Name(uint32_t word) {                                                                \
        (member) = word;                                                                           \
    }
    HVZ_STORED_WORD(Magic, magic)
    HVZ_STORED_WORD(FileSize, fileSize)
    HVZ_STORED_WORD(Version, version)
    HVZ_STORED_WORD(Platform, platform)
    HVZ_STORED_WORD(TextureSize, textureSize)
    HVZ_STORED_WORD(TextureImageSize, textureImageSize)
    HVZ_STORED_WORD(ShapeHeaderSize, shapeHeaderSize)
    HVZ_STORED_WORD(GeometrySize, geometrySize)
    HVZ_STORED_WORD(DisplayListSize, displayListSize)
    HVZ_STORED_WORD(SkeletonSize, skeletonSize)
#undef HVZ_STORED_WORD

    /// These append a record and add a reference to it.
    void addTexture(_sTexture* record);
    void addTextureImage(_sTextureImage* record);
    /// The first match in any skeleton, or null.
    _sBone* getBoneByName(const char* text) const;
    _sBone* getBoneByFullName(const char* text) const;

    /// Replaces the user files by `count` empty, nameless ones.
    void createUserFile(uint32_t count);
    uint32_t getUserFileNumber() const {
        return uint32_t(userFile.size());
    }
    /// Null out of range, and the name also when it is empty.
    _sFile* getUserFile(uint32_t index);
    const char* getUserFileName(uint32_t index) const;
    void setUserFileName(uint32_t index, const char* text);

    /// Writes a "zfo", "zfs" or "zfz" file, named after the path's base name.
    static bool write(_sSceneDatabase* database, const char* path);

    // Loading.

    /// Reads a scene and brings it up. Null when the data are no scene file or the slot is beyond
    /// the list or none is free; a database that could not be brought up is still handed out.
    /// With `_sSystem::kFlagReuseDatabases`, a loaded database of the file's name gains a user.
    static _sSceneDatabase* createFromFile(const char* path, uint32_t bank, uint32_t slot);
    static _sSceneDatabase* createFromMemory(const void* buffer, uint32_t size, uint32_t bank,
                                             uint32_t slot);
    /// Only read. When `*out` is not null the caller is its creator, and it takes over `reader`,
    /// which `kill` deletes unless `setUserSerializer` is called.
    static Result deserializeFromFile(_sSceneDatabase** out, peltrano::Serializer* reader,
                                      const char* path, uint32_t bank, uint32_t slot);
    static Result deserializeFromMemory(_sSceneDatabase** out, peltrano::Serializer* reader,
                                        const void* buffer, uint32_t size, uint32_t bank,
                                        uint32_t slot);
    /// The loaded database whose `name` is the name that the file was written with, or null.
    static _sSceneDatabase* existCheckFromFile(const char* path);
    static _sSceneDatabase* existCheckFromMemory(const void* buffer, uint32_t size);
    /// Resolves what `reader` read against the databases of `bank`; null while anything is missing.
    static peltrano::Ref<_sSceneDatabase> searchDependencyTexture(peltrano::Serializer* reader,
                                                                  uint32_t bank);
    /// `kResultOk` or `kResultMissingReference`.
    static Result resolveReference(_sSceneDatabase* database, uint32_t bank);

    /// Takes the slot, resolves references, takes the name, shares images and uploads. After
    /// `kResultMissingReference`, call it again once more of the bank is loaded.
    Result initialize();
    /// Checks the version and uploads the records; false at the first that fails.
    bool updateDatabase(uint32_t bank, uint32_t slot);
    /// Gives each state its shader. Always true.
    bool attachShader();
    /// Has the textures use the images of equal file name in other databases of the bank.
    void searchSharedTexture();
    bool isDependencyComplete() const;
    bool isUpdated() const {
        return updated;
    }
    /// Whether this is the empty record that holds a slot during a background load.
    bool isPlaceholder() const {
        return placeholder;
    }
    /// Makes `reader` the database's serializer, but leaves deleting it to the caller.
    void setUserSerializer(peltrano::Serializer* reader);
    /// These free the copies in memory; the database cannot be uploaded again afterwards.
    void deleteTextureFile();
    void deleteVertexArray();

    // Slots and names. A slot number beyond the list names no slot.

    static _sSceneDatabase* get(uint32_t slot);
    static _sSceneDatabase* getByName(const char* text);
    /// The lowest free slot from 1 upward; 0 when there is none.
    static uint32_t getEntryID();
    /// These overwrite the slot and change no reference count.
    static void entrySceneDatabase(uint32_t slot, _sSceneDatabase* database);
    static void eraseSceneDatabase(uint32_t slot) {
        entrySceneDatabase(slot, nullptr);
    }

    uint32_t getID() const {
        return entryId;
    }
    void setID(uint32_t slot) {
        entryId = slot;
    }
    /// References are resolved, and images shared, only within a bank.
    uint32_t getBankNumber() const {
        return bankNumber;
    }
    void setBankNumber(uint32_t bank) {
        bankNumber = bank;
    }

    // Release.

    /// Gives up one user's claim. The last one removes the name and kills the database: at once, or
    /// with a countdown of n by the (n + 1)-th `checkKill`.
    void destroy();
    /// Releases the OpenGL objects, the serializer, the slot and the creator's reference.
    void kill();
    /// Once a frame: advances the release of every destroyed database.
    static void checkKill();
    /// Kills every destroyed database, whatever its countdown.
    static void killAll();
    bool isDeath() const {
        return death;
    }
    void setDestroyCount(uint8_t frames) {
        destroyCount = frames;
    }
    uint16_t getDestroyCount() const {
        return destroyCount;
    }
    void decDestroyCount() {
        --destroyCount;
    }

    // Separate images, whose bytes follow the object data as a second stream.

    /// The first offset that is not 0, or 0.
    uint32_t getSeparateImageOffset() const;
    bool isSeparateImage() const {
        return getSeparateImageOffset() != 0;
    }
    uint32_t getSeparateImageSize() const;
    bool isSeparateImageLoadFinish() const;
    /// Feeds a piece to the unfinished images in order. Answers -1 or the bytes consumed, which
    /// exceed `length` when an image's unused tail reaches beyond the piece.
    int32_t readSeparateImage(const void* data, uint32_t length);

    // Callbacks of a stream request; see "engine/database/separate_stream.h".
    static int32_t readSeparateImageHeaderCallback(void* context, void* data, int32_t size);
    static int32_t readSeparateImageNormalCallback(void* context, void* data, int32_t size);
    static int32_t readSeparateImageStreamCallback(void* context, void* data, int32_t size);
    static int32_t readSeparateImageCancelCallback(void* context, void* data, int32_t size);

private:
    friend struct DatabaseTable;

    /// The serializer's and the first creator's; any more are those of further users.
    static constexpr int32_t kBaseReferenceCount = 2;

    /// Hands out the root of what `reader` has just read.
    static Result takeRoot(_sSceneDatabase** out, peltrano::Serializer* reader, uint32_t bank,
                           uint32_t slot);
    bool uploadRecords();
    void finishRestartConversion();

    uint32_t entryId = 0;
    uint32_t bankNumber = 0;
    bool updated = false;
    bool death = false;
    bool placeholder = false;
    bool userSerializer = false;
    uint16_t destroyCount = 0;
    /// It holds a reference on this database, so only `kill` can delete it.
    peltrano::Serializer* serializer = nullptr;
};

} // namespace _sSerial
