// The bank manager's lifetime and its archives.

#include "game/stage/bank_manager.h"

#include "effect/kernel/fdk_data_inst.h"
#include "engine/font/font_database.h"
#include "engine/runtime/system.h"
#include "foundation/file/file.h"
#include "foundation/file/file_manager.h"
#include "foundation/file/volume_xaf.h"
#include "game/core/console.h"
#include "game/stage/bank_jobs.h"
#include "game/stage/load_request.h"
#include "game/stage/name_match.h"

#include <algorithm>

namespace {

using FileKind = hvzBankManager::FileKind;

constexpr int kParallelReads = 3;
constexpr size_t kMaxVolumeNameLength = 31;

constexpr const char* kSystemArchive = "./data/bank_system.xaf";
constexpr struct {
    BankSlot slot;
    const char* path;
} kOtherArchives[] = {
    {kBankCommon, "./data/bank_common.xaf"},   {kBankStage1, "./data/bank_stage1.xaf"},
    {kBankStage2, "./data/bank_stage2.xaf"},   {kBankStage3, "./data/bank_stage3.xaf"},
    {kBankStage5, "./data/bank_stage5.xaf"},   {kBankStage6, "./data/bank_stage6.xaf"},
    {kBankArrange, "./data/bank_arrange.xaf"}, {kBankExtra, "./data/bank_extra.xaf"},
};

// Endings are compared exactly, including case, so "a.ZFO" is Other and is never built.
FileKind kindOf(std::string_view name) {
    constexpr std::pair<const char*, FileKind> kEndings[] = {
        {".zfo", FileKind::Scene},          {".oxa", FileKind::Animation},
        {".pbo", FileKind::Object},         {".fdd", FileKind::EffectNative},
        {".fdr", FileKind::EffectResource}, {"$img$", FileKind::Image},
    };
    for (const auto& [ending, kind] : kEndings) {
        if (name.ends_with(ending)) {
            return kind;
        }
    }
    return FileKind::Other;
}

// The volume is the first folder: "system/other/font/a.dfo" gives "system". Without a slash,
// find() returns the largest value and the name is cut at 31 characters.
std::string volumeNameOf(const std::string& path) {
    return path.substr(0, std::min(path.find('/'), kMaxVolumeNameLength));
}

/// Why the manager cannot take an archive with these files; null when it can.
const char* objectionTo(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return "it has no files";
    }
    if (paths.size() > hvzBankManager::kMaxFiles) {
        return "it has too many files";
    }
    // Stored names have the form "volume:path", so the volume's length and one character for the
    // colon come off the limit. With "system" a path may have kMaxNameLength - 7 characters.
    const size_t room = hvzBankManager::kMaxNameLength - volumeNameOf(paths.front()).size() - 1;
    const bool fits = std::all_of(paths.begin(), paths.end(),
                                  [&](const std::string& path) { return path.size() <= room; });
    return fits ? nullptr : "a file name is too long";
}

} // namespace

hvzBankManager::hvzBankManager()
    : bankFile(brevo::File::create()), backgroundFile_(brevo::File::create()) {
    // The thread pool must exist before the manager is created, as it is passed on here.
    brevo::FileManager::create(_sSystem::pThreadPool, kParallelReads)->setDefaultVolume("VOL");
    g_pBankManager = this;
}

// The order matters: closing the archives drops the effect data, which must go before the effect
// system that unloadFonts deletes. The file objects go before the file manager, and the global
// pointer stays set until the end.
hvzBankManager::~hvzBankManager() {
    for (int32_t slot = kBankCount - 1; slot >= 0; --slot) {
        closeFileXaf(slot);
    }
    unloadFonts();
    bankFile.reset();
    backgroundFile_.reset();
    brevo::FileManager::destroy();
    g_pBankManager = nullptr;
}

// Nothing is written to archives_ until every check has passed, so a failed open leaves the slot
// closed and free for another try.
bool hvzBankManager::openFileXaf(int32_t slot, const char* path) {
    if (isOpen(slot)) {
        g_dbgConsole.errPrintf("Something is already open.");
        return false;
    }
    auto volume = brevo::VolumeXAF::create();
    // The slot range is tested here because isOpen() also answers false for a slot out of range.
    if (slot < 0 || slot >= kBankCount || !volume->open(path)) {
        g_dbgConsole.errPrintf("BANK:cannot open %s(%d)\n", path, slot);
        return false;
    }
    volume->createFileList();
    const std::vector<std::string>& paths = volume->getFileList();
    if (const char* objection = objectionTo(paths)) {
        g_dbgConsole.errPrintf("BANK:cannot use %s(%d): %s\n", path, slot, objection);
        return false;
    }
    const std::string volumeName = volumeNameOf(paths.front());
    if (!brevo::FileManager::getInstance()->registerVolume(volume.get(), volumeName)) {
        g_dbgConsole.errPrintf("BANK:cannot use %s(%d): its volume name is taken\n", path, slot);
        return false;
    }
    // No archive provides this volume, so a name without one never finds a stray file.
    brevo::FileManager::getInstance()->setDefaultVolume("TEST");

    Archive& archive = archives_[slot];
    const std::string prefix = volumeName + ':';
    for (const std::string& file : paths) {
        // The index must equal the position in the list, since findFile and partnerOf use it that
        // way.
        const auto index = static_cast<int32_t>(archive.files.size());
        archive.files.push_back({prefix + file, kindOf(file), FileState::NotLoaded, slot, index});
    }
    archive.volumeName = volumeName;
    // isOpen() tests this member, so the slot counts as open from here on. Moving the owner does
    // not move the volume itself, whose address was registered above.
    archive.volume = std::move(volume);
    return true;
}

void hvzBankManager::closeFileXaf(int32_t slot) {
    if (!isOpen(slot)) {
        return;
    }
    // Requests and built data refer to the BankFile records of this archive, so they go first and
    // the records last. The volume name is still needed to unregister.
    forgetRequests(slot);
    deleteFileXaf(slot);
    brevo::FileManager::getInstance()->unregisterVolume(archives_[slot].volumeName);
    archives_[slot] = {};
}

bool hvzBankManager::isOpen(int32_t slot) const {
    // The range test stands first, so other methods can pass any slot without checking it.
    return slot >= 0 && slot < kBankCount && archives_[slot].volume;
}

int32_t hvzBankManager::getFileCount(int32_t slot) const {
    return isOpen(slot) ? static_cast<int32_t>(archives_[slot].files.size()) : 0;
}

const hvzBankManager::BankFile* hvzBankManager::findFile(int32_t slot, int32_t index) const {
    return index >= 0 && index < getFileCount(slot) ? &archives_[slot].files[index] : nullptr;
}

std::span<hvzBankManager::BankFile> hvzBankManager::filesOf(int32_t slot) {
    return isOpen(slot) ? archives_[slot].files : std::span<BankFile>();
}

// A resource belongs to the file listed just before it. For index 0 that is -1, for which findFile
// gives null. The partner's kind is not checked here.
const hvzBankManager::BankFile* hvzBankManager::partnerOf(const BankFile& resource) const {
    return findFile(resource.slot, resource.index - 1);
}

const char* hvzBankManager::fileName(int32_t slot, int32_t index) const {
    const BankFile* file = findFile(slot, index);
    return file ? file->name.c_str() : nullptr;
}

hvzBankManager::FileState hvzBankManager::fileState(int32_t slot, int32_t index) const {
    const BankFile* file = findFile(slot, index);
    return file ? file->state : FileState::NotLoaded;
}

// Returns the number of hits and fills slot and index from the first one; with no hit both stay as
// they were. Three hits print two messages, for the second and the third.
int32_t hvzBankManager::searchBankFile(const char* pattern, int32_t* slot, int32_t* index) const {
    int32_t hits = 0;
    for (const Archive& archive : archives_) {
        for (const BankFile& file : archive.files) {
            if (sh(pattern, file.name.c_str()) < 0) {
                continue;
            }
            if (++hits == 1) {
                *slot = file.slot;
                *index = file.index;
            } else {
                g_dbgConsole.errPrintf("search data HIT NUM = %d [ %s ] -> [ %s ]\n", hits, pattern,
                                       file.name.c_str());
            }
        }
    }
    return hits;
}

// Compares plain endings, as the lookups of loaded data do, and not with sh() as load() does.
bool hvzBankManager::isInSomeBank(const char* name) const {
    const std::string_view wanted(name);
    for (const Archive& archive : archives_) {
        for (const BankFile& file : archive.files) {
            if (std::string_view(file.name).ends_with(wanted)) {
                return true;
            }
        }
    }
    return false;
}

void new_BankManager(bool testMode) {
    auto* banks = new hvzBankManager;
    banks->openFileXaf(kBankSystem, kSystemArchive);
    // Needs the system archive opened just above, where the fonts are, and comes before any effect
    // data is built.
    banks->initFandrellSystem();
    for (const auto& [slot, path] : kOtherArchives) {
        // An archive that cannot be opened is reported and left out; loading its slot later simply
        // gives 0.
        banks->openFileXaf(slot, path);
    }
    banks->loadFileXaf(kBankSystem);
    // In test mode the archives are open, but only the system bank is built and there is no load
    // request object.
    if (!testMode) {
        banks->loadFileXaf(kBankCommon);
        banks->loadFileXaf(kBankArrange);
        g_pLoadRequest = new hvzLoadRequest;
    }
}

void delete_BankManager(bool) {
    // The request object goes before the manager. In test mode the pointer is null and the delete
    // does nothing.
    delete std::exchange(g_pLoadRequest, nullptr);
    delete g_pBankManager;
}
