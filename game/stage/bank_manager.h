#pragma once

#include "engine/font/font_manager.h"
#include "foundation/object/object.h"
#include "game/stage/bank_slot.h"

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

class FdkDataInst;
class _sStandardModel;
namespace _sSerial {
class _sSceneDatabase;
}
namespace brevo {
class File;
class VolumeXAF;
} // namespace brevo
namespace oxa {
class AnimDatabase;
}
namespace tovel {
class WorkerThread;
}

/// What a lookup does when the file is not loaded.
enum BankLookup : int32_t {
    kLookupLoad = 0,   ///< Loads it at once; a file that a bank holds was then late.
    kLookupReport = 1, ///< Says so on the console. Animations, objects and effects load it first.
    kLookupProbe = 2,  ///< Never loads. Silent for scenes and effects.
    kLookupExpect = 3, ///< Never loads. A file that no bank holds is a missing file.
};

/// Owns the bank archives and everything built from their files; callers keep plain pointers.
///
/// A file's name is "volume:path". Lookups take the *end* of a name; loading and deleting take a
/// pattern that occurs *anywhere* in it. To load in the background:
///
///     banks.loadRequest("ny_horsefly.zfo");
///     ...
///     if (!banks.isLoading() && !banks.isSetInitData()) { /* look it up */ }     // once a frame
///
/// Main thread only.
class hvzBankManager {
public:
    static constexpr int32_t kMaxFiles = 1024; ///< Of an archive, the queue and each table.
    static constexpr size_t kMaxNameLength = 254;
    static constexpr int32_t kNoData = -1;
    /// Lookups and deletions by name search the animation ids from 1 to this. The table's last id
    /// is never searched, so a clip that was built there is neither found nor deleted by name.
    static constexpr uint32_t kLastSearchedAnimationId = 1023;

    enum class FileState : int32_t { NotLoaded, Queued, Reading, Building, Loaded };
    enum class FileKind { Scene, Animation, Object, EffectNative, EffectResource, Image, Other };
    enum STATUS : int32_t {
        kStatusIdle = 0,
        kStatusReading = 1,
        kStatusBuilding = 2,
        kStatusBuilt = 3,
        kStatusOpenFailed = 5, ///< Shown on the screen for a while; then the file is dropped.
    };

    /// Has no archives, and is `g_pBankManager` for as long as it lives.
    hvzBankManager();
    ~hvzBankManager();

    /// Loads the fonts from the system archive and starts the effect system.
    void initFandrellSystem();

    // Archives.

    /// False, with a console error, when the slot is in use or the archive missing or broken.
    bool openFileXaf(int32_t slot, const char* path);
    /// Destroys all that was loaded from the slot, which stays open.
    void deleteFileXaf(int32_t slot);
    void closeFileXaf(int32_t slot);
    bool isOpen(int32_t slot) const;
    int32_t getFileCount(int32_t slot) const;
    /// Null, or not loaded, when there is no such file.
    const char* fileName(int32_t slot, int32_t index) const;
    FileState fileState(int32_t slot, int32_t index) const;
    /// Counts the files whose names contain `pattern` and stores the place of the first. Each
    /// further one is a console error.
    int32_t searchBankFile(const char* pattern, int32_t* slot, int32_t* index) const;
    /// Whether a file of some open archive, loaded or not, has a name that ends with `name`.
    bool isInSomeBank(const char* name) const;

    // Lookups. `mode` is a `BankLookup`; a miss gives null or `kNoData`.

    _sSerial::_sSceneDatabase* getSceneDatabase(const char* name, int32_t mode = kLookupLoad);
    oxa::AnimDatabase* getAnimDatabase(const char* name, int32_t mode = kLookupLoad);
    peltrano::Object* getPeltranoObject(const char* name, int32_t mode = kLookupLoad);
    /// The effect data number of a ".fdr" file.
    int32_t getFDDataNo(const char* name, int32_t mode = kLookupLoad);
    /// The entry of a ".fdd" file. Never loads.
    int32_t getFDNativeNo(const char* name, int32_t mode) const;
    bool isSceneDatabase(const char* name) const;

    /// By effect data number: null, or empty, when nothing has that number.
    FdkDataInst* fdDataInst(int32_t number) const;
    const char* fdResourceName(int32_t number) const;

    /// Binds the model to a shape of a scene file. False, leaving it alone, without that shape.
    bool initModel(_sStandardModel* model, const char* name, int32_t shape);
    /// Takes the first shape whose name contains `shapeName`; shape 0 for null.
    bool initModel(_sStandardModel* model, const char* name, const char* shapeName);
    /// From the engine's database of that entry. On failure the model shows "dummy.zfo".
    bool initModel(_sStandardModel* model, int32_t database, int32_t shape);
    bool initModel(_sStandardModel* model, int32_t database, const char* shapeName);

    // Deleting.

    /// Destroys the data of every loaded file whose name contains `pattern`.
    void del(const char* pattern);
    void destroySceneDatabase(const char* fullName);
    void destroySceneDatabase(int32_t entry);
    void destroyAnimDatabase(const char* fullName);
    void destroyAnimDatabase(int32_t id);
    void destroySceneDatabaseBank(int32_t slot);
    void destroyAnimDatabaseBank(int32_t slot);
    void destroyPBODataBank(int32_t slot);
    void destroyFDDataBank(int32_t slot);

    // Loading at once.

    /// Builds every file whose name contains `pattern`, after waiting out a background load.
    /// `irregular` is for a lookup that missed: it adds a console line, and each file that it has
    /// to build is a late file (`dbgConsole::reportLateFile`).
    void load(const char* pattern, bool irregular = false);
    /// Builds all of an archive and answers its file count; 0 when the slot is closed.
    uint32_t loadFileXaf(int32_t slot);
    uint32_t loadFileXaf(int32_t slot, const char* path);
    void createSceneDatabaseBank(int32_t slot);
    void createAnimDatabaseBank(int32_t slot);
    void createPBODataBank(int32_t slot);
    void createFDDataBank(int32_t slot);
    /// The root of an object file, which the manager does not keep.
    peltrano::Ref<peltrano::Object> deserializePBObject(const char* name);
    /// Keeps an object under a name; false for null and when the table is full.
    bool setPBOData(peltrano::Ref<peltrano::Object> object, const char* name);

    // Loading in the background.

    /// Queues the first file whose name contains `pattern`, unless it is loaded or on its way.
    void loadRequest(const char* pattern, bool irregular = false);
    void loadRequest(const char* name, int32_t slot, int32_t index);
    void loadRequestFileXaf(int32_t slot);
    void loadRequestFileXaf(int32_t slot, const char* path);
    /// The load step; once a frame.
    void calc();
    /// Poll once a frame. Stays true for five calls after the last work.
    bool isLoading();
    /// Abandons all requests. Poll once a frame until it is true.
    bool stopLoad();
    /// Makes one scene that was built in the background usable and answers true; when there is
    /// none left, does `setInitData` and answers false.
    bool isSetInitData();
    /// Makes all that was built in the background usable.
    void setInitData();

    // The same by kind of file. `getInit` takes over finished jobs and counts the others.
    int32_t getInitData();
    int32_t getInitZfo();
    int32_t getInitOxa();
    int32_t getInitPbo();
    bool isSetInitZfo();
    bool isSetInitOxa();
    bool isSetInitPbo();
    void setInitZfo();
    void setInitOxa();
    void setInitPbo();

    STATUS getStatus() const { return loadStatus; }
    void setStatus(STATUS status) { loadStatus = status; }
    /// Takes the head off the queue.
    void setNextRequest();

    /// For reads at once. Background reads have a file of their own, so it is always free.
    std::unique_ptr<brevo::File> bankFile;
    _sFontManager fontManager;
    /// Frames that the load step lets pass before its next action.
    int32_t loadWaitCount = 0;
    /// Has the load step make each file usable before it starts on the next.
    bool initStepFlag = false;

private:
    struct BankFile {
        std::string name;
        FileKind kind = FileKind::Other;
        FileState state = FileState::NotLoaded;
        int32_t slot = 0;
        int32_t index = 0;
    };
    struct Archive {
        std::unique_ptr<brevo::VolumeXAF> volume;
        std::string volumeName;
        std::vector<BankFile> files;
    };
    struct StoredObject {
        bool isFree() const { return pboName.empty(); }

        std::string pboName;
        peltrano::Ref<peltrano::Object> pboObject;
    };
    struct EffectNative {
        bool isFree() const { return fdNativeName.empty(); }

        std::string fdNativeName;
        std::vector<uint8_t> fdNativeData;
    };
    struct EffectResource {
        bool isFree() const { return file == nullptr; }

        BankFile* file = nullptr;
        std::vector<uint8_t> fdResourceData;
        std::unique_ptr<FdkDataInst> instance; ///< Points into both images.
        int32_t native = kNoData;
    };
    struct LoadInfo;
    struct ZfoLoadInfo;
    struct OxaLoadInfo;
    struct PboLoadInfo;
    using LoadList = std::vector<std::unique_ptr<LoadInfo>>;

    static void procLoadEnd(void* buffer, int32_t size, void* manager);
    static void procPboDeserialize(void* record, tovel::WorkerThread* worker);

    /// The background loader and its counters wait this many frames to settle.
    static constexpr int32_t kSettleFrames = 5;

    const BankFile* findFile(int32_t slot, int32_t index) const;
    /// Empty for a closed slot.
    std::span<BankFile> filesOf(int32_t slot);
    /// The file before an effect's ".fdr" is its ".fdd"; null for an archive's first file.
    const BankFile* partnerOf(const BankFile& resource) const;
    template <class Find>
    auto findOrLoad(const char* name, int32_t mode, Find find);
    /// Tells of a lookup that missed. A file that was loaded for it, or that was expected and is in
    /// no bank, is a missing file; a probe may miss what is only not loaded yet, or try names.
    void reportMiss(const char* name, int32_t mode, bool triedToLoad) const;

    void buildAll(int32_t slot, std::initializer_list<FileKind> kinds);
    void build(BankFile& file);
    bool buildFromImage(BankFile& file, std::span<const uint8_t> image);
    bool storeEffectNative(const BankFile& file, std::span<const uint8_t> image);
    bool storeEffectResource(BankFile& file, std::span<const uint8_t> image);
    static bool adopt(_sSerial::_sSceneDatabase* database, const BankFile& file);
    static bool adopt(oxa::AnimDatabase* database, const BankFile& file);
    static peltrano::Ref<peltrano::Object> readObject(std::span<const uint8_t> image);
    static void reportBroken(const BankFile& file);

    void unloadAll(int32_t slot, std::initializer_list<FileKind> kinds);
    void unload(BankFile& file);
    void unloadEffectNative(const BankFile& file);
    void releaseEffectResource(EffectResource& resource);
    void unloadFonts();

    void forgetRequests(int32_t slot);
    void enqueue(BankFile& file);
    void stepQueue();
    void startRead();
    void finishRead();
    bool startJob(BankFile& file);
    void dropCurrentRequest();
    void waitForCurrentRequest(const char* pattern);
    int32_t takeOverJobs(LoadList& list);
    bool initializeOne(LoadList& list);
    void initializeAll(LoadList& list);

    std::array<Archive, kBankCount> archives_;
    // The tables grow to `kMaxFiles`, and their free entries are used again.
    std::vector<StoredObject> objects_;
    std::vector<EffectNative> effectNatives_;
    std::vector<EffectResource> effectResources_;
    std::unique_ptr<_sFontDatabase[]> fontDatabase; ///< Null until the effect system is started.

    std::deque<BankFile*> loadQueue;
    BankFile* currentRequest = nullptr; ///< The queue's head, once the load step has begun on it.
    STATUS loadStatus = kStatusIdle;
    std::vector<uint8_t> readBuffer;
    std::unique_ptr<brevo::File> backgroundFile_;
    int32_t settleCount = 0;
    int32_t stopCount = 0;
    int32_t openErrorFrames_ = 0; ///< Left to show that the head cannot be opened.
    LoadList zfoLoadList;
    LoadList oxaLoadList;
    LoadList pboLoadList;
};

inline hvzBankManager* g_pBankManager = nullptr;

/// Opens the archives in "./data", and loads what is always needed. The test mode needs less.
void new_BankManager(bool testMode);
void delete_BankManager(bool testMode = false);

/// Gives the debris models that effects bring along their shadow states for the current stage.
void setStateShadow_EffectModel();

// Lookups that load on a miss, and that simply miss while there is no manager.

inline _sSerial::_sSceneDatabase* bankScene(const char* name) {
    return g_pBankManager ? g_pBankManager->getSceneDatabase(name) : nullptr;
}
inline oxa::AnimDatabase* bankAnimation(const char* name) {
    return g_pBankManager ? g_pBankManager->getAnimDatabase(name) : nullptr;
}
inline peltrano::Object* bankObject(const char* name) {
    return g_pBankManager ? g_pBankManager->getPeltranoObject(name) : nullptr;
}
inline int32_t bankEffect(const char* name) {
    return g_pBankManager ? g_pBankManager->getFDDataNo(name) : hvzBankManager::kNoData;
}
inline bool bankModel(_sStandardModel& model, const char* name, int32_t shape = 0) {
    return g_pBankManager && g_pBankManager->initModel(&model, name, shape);
}
