// The default data against the engine's list of scene databases, which has room for 511.

#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/runtime/system.h"
#include "game/core/stage_number.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"
#include "game/stage/stage_definition.h"
#include "tests/support/running_engine.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using _sSerial::DatabaseTable;

/// Left free for what the game builds while it plays (cut scenes, screens, the effects that it
/// starts by name) and for the data still to come. The game itself, in the first stage, needs about
/// a dozen.
constexpr int32_t kRoomForThePlay = 64;
constexpr int32_t kUsableSlots = DatabaseTable::kSlotCount - 1; // slot 0 is never chosen
constexpr int32_t kBiggestUsersShown = 15;

int32_t slotsInUse() {
    return int32_t(std::count_if(DatabaseTable::slots.begin(), DatabaseTable::slots.end(),
                                 [](const _sSerial::_sSceneDatabase* p) { return p != nullptr; }));
}

struct User {
    int32_t slots;
    std::string file;
};

/// Builds the files one by one, as the game does, and notes how many slots each takes. A picture
/// shared between files is charged to the first.
int32_t loadCounting(hvzBankManager& banks, const std::vector<std::string>& files,
                     std::vector<User>& users) {
    const int32_t before = slotsInUse();
    for (const std::string& file : files) {
        const int32_t at = slotsInUse();
        banks.load(file.c_str());
        if (slotsInUse() > at) {
            users.push_back({slotsInUse() - at, file});
        }
    }
    return slotsInUse() - before;
}

std::vector<std::string> filesOf(const hvzBankManager& banks, int32_t bank) {
    std::vector<std::string> files;
    files.reserve(banks.getFileCount(bank));
    for (int32_t index = 0; index < banks.getFileCount(bank); ++index) {
        files.emplace_back(banks.fileName(bank, index));
    }
    return files;
}

bool staysLoaded(int32_t bank) {
    return bank == kBankSystem || bank == kBankCommon || bank == kBankArrange || bank == kBankExtra;
}

/// What a stage has loaded once all its preloads are done: its own bank, and whatever its lists
/// name elsewhere, in the banks' order, so that an effect's native data comes before the rest.
std::vector<std::string> filesOfStage(const hvzBankManager& banks, int32_t stage) {
    std::set<std::pair<int32_t, int32_t>> places;
    const int32_t own = isPlayableStage(stage) ? bankOfStage(stage) : kBankCount;
    for (int32_t bank = 0; bank < kBankCount; ++bank) {
        for (int32_t index = 0; index < banks.getFileCount(bank); ++index) {
            if (bank == own) {
                places.insert({bank, index});
            }
            for (const StageDefinition::Preload& preload : stageDefinition(stage).preloads) {
                if (!staysLoaded(bank) &&
                    sh(preload.pattern.c_str(), banks.fileName(bank, index)) >= 0) {
                    places.insert({bank, index});
                }
            }
        }
    }
    std::vector<std::string> files;
    files.reserve(places.size());
    for (const auto& [bank, index] : places) {
        files.emplace_back(banks.fileName(bank, index));
    }
    return files;
}

// Always loaded are the system, common and arrangement banks, and the extra bank's files stay once
// they are asked for; a stage adds its own bank and what its preload lists name. With the stage
// that adds the most, all of them must leave room for the play, and the report names who takes the
// most.
TEST(SceneSlots, TheBanksLeaveRoomForWhatThePlayBuilds) {
    test::RunningEngine engine;
    ASSERT_TRUE(engine.started);
    // As the game runs: files that share pictures and names share databases.
    _sSystem::setFlag(_sSystem::kFlagShareTextures | _sSystem::kFlagReuseDatabases, true);
    new_BankManager(true);
    hvzBankManager& banks = *g_pBankManager;
    ASSERT_GT(banks.getFileCount(kBankCommon), 0) << "no default data";

    std::vector<User> users;
    const int32_t system = slotsInUse();
    const int32_t common = loadCounting(banks, filesOf(banks, kBankCommon), users);
    const int32_t arrange = loadCounting(banks, filesOf(banks, kBankArrange), users);
    const int32_t extra = loadCounting(banks, filesOf(banks, kBankExtra), users);
    int32_t largestStage = 0;
    int32_t largest = kStage1;
    for (int32_t stage = 0; stage < kStageCount; ++stage) {
        const std::vector<std::string> files = filesOfStage(banks, stage);
        const int32_t slots = loadCounting(banks, files, users);
        if (slots > largestStage) {
            largestStage = slots;
            largest = stage;
        }
        for (const std::string& file : files) {
            banks.del(file.c_str());
        }
        engine.runFrames(3); // until the databases are released
    }
    delete_BankManager();

    const int32_t total = system + common + arrange + extra + largestStage;
    std::stable_sort(users.begin(), users.end(),
                     [](const User& a, const User& b) { return a.slots > b.slots; });
    std::ostringstream report;
    report << total << " of " << kUsableSlots << " slots: system and fonts " << system
           << ", common " << common << ", arrangement " << arrange << ", extra " << extra << ", "
           << "stage " << largest << " " << largestStage << ". The biggest users:\n";
    for (size_t i = 0; i < users.size() && i < size_t(kBiggestUsersShown); ++i) {
        report << "  " << users[i].slots << "  " << users[i].file << "\n";
    }
    std::map<std::string, int32_t> folders;
    for (const User& user : users) {
        folders[user.file.substr(0, user.file.rfind('/') + 1)] += user.slots;
    }
    std::vector<User> byFolder;
    byFolder.reserve(folders.size());
    for (const auto& [folder, slots] : folders) {
        byFolder.push_back({slots, folder});
    }
    std::stable_sort(byFolder.begin(), byFolder.end(),
                     [](const User& a, const User& b) { return a.slots > b.slots; });
    report << "and folders:\n";
    for (size_t i = 0; i < byFolder.size() && i < size_t(kBiggestUsersShown); ++i) {
        report << "  " << byFolder[i].slots << "  " << byFolder[i].file << "\n";
    }
    EXPECT_LE(total + kRoomForThePlay, kUsableSlots) << report.str();
    RecordProperty("slots", total);
}

} // namespace
