// The default data against the engine's list of scene databases, which has room for 511.

#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/runtime/system.h"
#include "game/stage/bank_manager.h"
#include "tests/support/running_engine.h"

#include <algorithm>
#include <map>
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
constexpr int32_t kStageBanks[] = {kBankStage1, kBankStage2, kBankStage3, kBankStage5, kBankStage6};

int32_t slotsInUse() {
    return int32_t(std::count_if(DatabaseTable::slots.begin(), DatabaseTable::slots.end(),
                                 [](const _sSerial::_sSceneDatabase* p) { return p != nullptr; }));
}

struct User {
    int32_t slots;
    std::string file;
};

/// Builds the bank's files one by one, as the game does, and notes how many slots each takes. A
/// picture shared between files is charged to the first.
int32_t loadCounting(hvzBankManager& banks, int32_t bank, std::vector<User>& users) {
    const int32_t before = slotsInUse();
    for (int32_t index = 0; index < banks.getFileCount(bank); ++index) {
        const int32_t at = slotsInUse();
        banks.load(banks.fileName(bank, index));
        if (slotsInUse() > at) {
            users.push_back({slotsInUse() - at, banks.fileName(bank, index)});
        }
    }
    return slotsInUse() - before;
}

// Always loaded are the system, common and arrangement banks, and the extra bank's files stay once
// they are asked for; a stage adds its whole bank. With the largest stage bank, all of them must
// leave room for the play, and the report names who takes the most.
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
    const int32_t common = loadCounting(banks, kBankCommon, users);
    const int32_t arrange = loadCounting(banks, kBankArrange, users);
    const int32_t extra = loadCounting(banks, kBankExtra, users);
    int32_t largestStage = 0;
    int32_t largestBank = kBankStage1;
    for (const int32_t bank : kStageBanks) {
        const int32_t stage = loadCounting(banks, bank, users);
        if (stage > largestStage) {
            largestStage = stage;
            largestBank = bank;
        }
        banks.deleteFileXaf(bank);
    }
    delete_BankManager();

    const int32_t total = system + common + arrange + extra + largestStage;
    std::stable_sort(users.begin(), users.end(),
                     [](const User& a, const User& b) { return a.slots > b.slots; });
    std::ostringstream report;
    report << total << " of " << kUsableSlots << " slots: system and fonts " << system
           << ", common " << common << ", arrangement " << arrange << ", extra " << extra << ", "
           << BankIDName[largestBank] << " " << largestStage << ". The biggest users:\n";
    for (size_t i = 0; i < users.size() && i < size_t(kBiggestUsersShown); ++i) {
        report << "  " << users[i].slots << "  " << users[i].file << "\n";
    }
    std::map<std::string, int32_t> folders;
    for (const User& user : users) {
        folders[user.file.substr(0, user.file.rfind('/') + 1)] += user.slots;
    }
    std::vector<User> byFolder;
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
