// Turning bank files into databases, objects and effect data, on the main thread.

#include "anim/anim_database.h"
#include "effect/kernel/fdk_chunks.h"
#include "effect/kernel/fdk_data_inst.h"
#include "engine/database/scene_database.h"
#include "foundation/file/file.h"
#include "foundation/serial/serializer.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"

#include <algorithm>

namespace {

using _sSerial::_sSceneDatabase;

/// The lowest free entry; null when the table is full.
template <class Entry>
Entry* claimEntry(std::vector<Entry>& table) {
    // A freed entry is reused in place instead of being erased, because positions in such a table
    // are handed out as numbers, as by getFDDataNo, and must not shift.
    const auto free =
        std::find_if(table.begin(), table.end(), [](const Entry& entry) { return entry.isFree(); });
    if (free != table.end()) {
        return &*free;
    }
    // With kMaxFiles entries all in use the answer is null. Growing the vector can move its
    // entries, so a returned pointer holds only until the next claim on the same table.
    return table.size() < hvzBankManager::kMaxFiles ? &table.emplace_back() : nullptr;
}

bool isBuildable(hvzBankManager::FileKind kind) {
    return kind != hvzBankManager::FileKind::Image && kind != hvzBankManager::FileKind::Other;
}

// A view, not a copy: it holds only while the file keeps its buffer, so whoever needs the bytes
// longer must copy them.
std::span<const uint8_t> contentsOf(const brevo::File& file) {
    return {file.getData(), static_cast<size_t>(file.getSize())};
}

} // namespace

void hvzBankManager::load(const char* pattern, bool irregular) {
    waitForCurrentRequest(pattern);
    if (irregular) {
        g_dbgConsole.printf("irregular load [ %s ]\n", pattern);
    }
    for (Archive& archive : archives_) {
        for (BankFile& file : archive.files) {
            // A negative result from sh() means no match. The loop goes on after a hit, so one
            // pattern can build several files.
            if (sh(pattern, file.name.c_str()) < 0) {
                continue;
            }
            // Judged before build() runs, because a successful build turns the state to Loaded.
            if (irregular && file.state != FileState::Loaded && isBuildable(file.kind)) {
                g_dbgConsole.reportLateFile(file.name.c_str());
            }
            build(file);
        }
    }
}

// Returns the number of files in the archive, not the number built: with 10 files of which 2 are
// broken it still gives 10. A slot that is not open gives 0.
uint32_t hvzBankManager::loadFileXaf(int32_t slot) {
    createSceneDatabaseBank(slot);
    createAnimDatabaseBank(slot);
    createPBODataBank(slot);
    createFDDataBank(slot);
    return static_cast<uint32_t>(getFileCount(slot));
}

uint32_t hvzBankManager::loadFileXaf(int32_t slot, const char* path) {
    // The condition of ?: is the whole "open already, or opened now". For a slot that is already
    // open the path is ignored and its present archive is loaded.
    return isOpen(slot) || openFileXaf(slot, path) ? loadFileXaf(slot) : 0;
}

void hvzBankManager::createSceneDatabaseBank(int32_t slot) {
    buildAll(slot, {FileKind::Scene});
}

void hvzBankManager::createAnimDatabaseBank(int32_t slot) {
    buildAll(slot, {FileKind::Animation});
}

void hvzBankManager::createPBODataBank(int32_t slot) {
    buildAll(slot, {FileKind::Object});
}

void hvzBankManager::createFDDataBank(int32_t slot) {
    // Both kinds go in one pass, because a resource file looks for its native data in the file
    // just before it. Two passes with the resources first would find none.
    buildAll(slot, {FileKind::EffectNative, FileKind::EffectResource});
}

// Files are built in archive order; the order of the kinds in the list has no effect.
void hvzBankManager::buildAll(int32_t slot, std::initializer_list<FileKind> kinds) {
    for (BankFile& file : filesOf(slot)) {
        if (std::find(kinds.begin(), kinds.end(), file.kind) != kinds.end()) {
            build(file);
        }
    }
}

// Does nothing for a file that is already Loaded, so repeated loads are cheap. A file in state
// Building is still built here, and initializeOne later leaves its Loaded state alone. After a
// failure the state is unchanged, so the next load tries again.
void hvzBankManager::build(BankFile& file) {
    if (file.state == FileState::Loaded || !isBuildable(file.kind)) {
        return;
    }
    const peltrano::ReadingFile reading(file.name);
    // The left side must come first: it fills the buffer that contentsOf() looks into.
    if (bankFile->loadAuto(file.name.c_str()) && buildFromImage(file, contentsOf(*bankFile))) {
        file.state = FileState::Loaded;
    } else {
        reportBroken(file);
    }
    // Reached on success and failure alike. The bytes are given up here, which is why both effect
    // stores take their own copy.
    bankFile->freeAutoBuffer();
}

void hvzBankManager::reportBroken(const BankFile& file) {
    if (file.kind == FileKind::Scene) {
        g_dbgConsole.errPrintf("cannot create from memory bank[%d] [%d]\n", file.slot, file.index);
    }
    g_dbgConsole.errPrintf("BANK:cannot load %s\n", file.name.c_str());
}

bool hvzBankManager::buildFromImage(BankFile& file, std::span<const uint8_t> image) {
    const auto size = static_cast<uint32_t>(image.size());
    switch (file.kind) {
    case FileKind::Scene:
        return adopt(_sSceneDatabase::createFromMemory(image.data(), size, 0, 0), file);
    case FileKind::Animation:
        return adopt(oxa::AnimDatabase::createFromMemory(image.data(), size, 0), file);
    case FileKind::Object:
        return setPBOData(readObject(image), file.name.c_str());
    case FileKind::EffectNative:
        return storeEffectNative(file, image);
    case FileKind::EffectResource:
        return storeEffectResource(file, image);
    case FileKind::Other:
        g_dbgConsole.errPrintf("ProcLoadEnd nop %s \n", file.name.c_str());
        return false;
    case FileKind::Image:
        break;
    }
    return false;
}

bool hvzBankManager::adopt(_sSceneDatabase* database, const BankFile& file) {
    if (!database) {
        return false;
    }
    database->deleteTextureFile();
    database->deleteVertexArray();
    // Scene lookups compare the end of this name and skip empty ones, so an unnamed database would
    // not be found.
    database->fullName = file.name.c_str();
    return true;
}

bool hvzBankManager::adopt(oxa::AnimDatabase* database, const BankFile& file) {
    if (!database) {
        return false;
    }
    // The name lives in the header; without one the database could never be found again.
    if (!database->_pSceneProperty) {
        database->destroy();
        return false;
    }
    database->setName(file.name.c_str());
    return true;
}

// Worker threads come through here too, by way of procPboDeserialize, so it works with a local
// serializer and touches no manager state.
peltrano::Ref<peltrano::Object> hvzBankManager::readObject(std::span<const uint8_t> image) {
    peltrano::Serializer serializer;
    return serializer.deserializeFromMemory(image.data(), image.size(),
                                            peltrano::Serializer::BUFFER_BINARY);
}

peltrano::Ref<peltrano::Object> hvzBankManager::deserializePBObject(const char* name) {
    if (!bankFile->loadAuto(name)) {
        return {};
    }
    // The object must be complete before the next line gives up the bytes it is read from.
    peltrano::Ref<peltrano::Object> root = readObject(contentsOf(*bankFile));
    bankFile->freeAutoBuffer();
    return root;
}

bool hvzBankManager::setPBOData(peltrano::Ref<peltrano::Object> object, const char* name) {
    // A null object claims no entry, so a failed read does not use up room in the table.
    StoredObject* entry = object ? claimEntry(objects_) : nullptr;
    if (entry) {
        *entry = {name, std::move(object)};
    }
    return entry != nullptr;
}

bool hvzBankManager::storeEffectNative(const BankFile& file, std::span<const uint8_t> image) {
    EffectNative* entry = claimEntry(effectNatives_);
    if (entry) {
        *entry = {file.name, {image.begin(), image.end()}};
    }
    return entry != nullptr;
}

// False only when the table is full. Once an entry is claimed the file counts as loaded, even if
// its native data is missing or broken; it then has a number, but perhaps no instance.
bool hvzBankManager::storeEffectResource(BankFile& file, std::span<const uint8_t> image) {
    EffectResource* entry = claimEntry(effectResources_);
    if (!entry) {
        return false;
    }
    // Points into the archive's own file list, so the entry must be dropped before that list is.
    // getFDDataNo passes over entries where it is null.
    entry->file = &file;
    entry->fdResourceData.assign(image.begin(), image.end());
    const BankFile* partner = partnerOf(file);
    if (!partner) {
        g_dbgConsole.errPrintf("BANK:no native data before %s\n", file.name.c_str());
        return true;
    }
    // The partner is only a position, so its name is looked up among the stored native data. It is
    // missing there if the file before is of another kind or could not be built.
    entry->native = getFDNativeNo(partner->name.c_str(), kLookupReport);
    if (entry->native == kNoData) {
        // The file before is not this effect's records: those are missing from the bank.
        std::string records = file.name;
        // Derives the name to report: "a/b.fdr" becomes "a/b.fdd". A name with another ending is
        // reported as it stands.
        if (records.ends_with(".fdr")) {
            records.replace(records.size() - 1, 1, "d");
        }
        g_dbgConsole.reportMissingFile(records.c_str());
    } else {
        entry->instance =
            std::make_unique<FdkDataInst>(effectNatives_[entry->native].fdNativeData, false);
        // The kernel tells what it refused, but not in which file.
        if (entry->instance->GetTrunkDataNum() == 0) {
            // Only reported: the instance stays, and the resources are still tried.
            g_dbgConsole.errPrintf("the effect %s is broken", partner->name.c_str());
        }
        // The chunks have to be solved before they are attached. If that fails, the instance stays
        // without resources.
        if (FdkSolveChunkFDRS(entry->fdResourceData)) {
            entry->instance->AttachResource(entry->fdResourceData, 0);
        } else {
            g_dbgConsole.errPrintf("the effect resources %s are broken", file.name.c_str());
        }
    }
    return true;
}
