// Every file that the game's tables name is in the default data, where the game looks for it: the
// models, clips, objects and effects in the bank archives, the sounds and cue sheets in their
// folders.

#include "game/core/stage_number.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/sound/cue_tables.h"
#include "game/sound/sound_files.h"
#include "game/stage/bank_manager.h"
#include "tests/support/running_game.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Files that a table names and that no stage has made yet, with the table that names them. A
/// stage that makes one takes it off this list.
const std::set<std::string> kNotYetMade = {
    "dds_stage02.zfo", // the river's views end in its trees, and no area of it has stand-in quads
};

/// What a file is called in its table, and the source file of the table.
using NamedFiles = std::map<std::string, std::string>;

std::string withoutComments(const std::string& text) {
    static const std::regex comment(R"(//[^\n]*|/\*[^*]*\*+([^/*][^*]*\*+)*/)");
    return std::regex_replace(text, comment, " ");
}

/// A quoted text that the code joins to something before it (a macro's prefix, or "+"), so that it
/// is only the end of a name: `prefix "run01.oxa"`, `part + "_col.pbo"`.
bool isNameEnd(const std::string& code, size_t quote) {
    size_t at = quote;
    while (at > 0 && std::isspace(static_cast<unsigned char>(code[at - 1]))) {
        --at;
    }
    if (at == 0) {
        return false;
    }
    if (code[at - 1] == '+') {
        return true;
    }
    size_t word = at;
    while (word > 0 &&
           (code[word - 1] == '_' || std::isalnum(static_cast<unsigned char>(code[word - 1])))) {
        --word;
    }
    return word < at && code.compare(word, at - word, "return") != 0;
}

/// The whole file names that the game's sources hold in quotes. A name made with a number ("%"),
/// or whose beginning the code adds, is not one.
NamedFiles namedInTables() {
    static const std::regex quoted(R"re("([A-Za-z0-9_./-]+\.(zfo|oxa|pbo|fdr|fdd))")re");
    NamedFiles names;
    const fs::path root = fs::path(HVZ_SOURCE_DIR) / "game";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = withoutComments(text.str());
        for (std::sregex_iterator at(code.begin(), code.end(), quoted), end; at != end; ++at) {
            if (!isNameEnd(code, static_cast<size_t>(at->position(0)))) {
                names.try_emplace((*at)[1].str(), fs::relative(entry.path(), root).string());
            }
        }
    }
    return names;
}

/// Every sound that the tables name by number, the cut scenes' sounds and music, and the stages'
/// music.
std::set<std::string> soundsNamed() {
    std::set<std::string> names;
    const auto add = [&](const char* name) {
        if (name && *name) {
            names.insert(name);
        }
    };
    for (int32_t i = 0; i < kSpokenLineCount; ++i) {
        add(hvzSoundGetADXFileName(i));
    }
    for (int32_t i = 0; i < kSoundFileCount; ++i) {
        add(get_adx_filename(i));
    }
    add(hvzSoundGetAIXFileName(kMultiTrackSwarm));
    for (const SceneRecord& scene : scene_tbl) {
        if (scene.multiTrack != SceneRecord::kNone) {
            add(hvzSoundGetAIXFileName(scene.multiTrack));
        }
        add(scene.music);
    }
    for (const int32_t stage : {kStage1, kStage2, kStage3, kStage5, kStage6}) {
        add(hvzSoundGetStageBGMFileName(stage));
    }
    for (const char* music :
         {kBgmTitle, kBgmStageSelect, kBgmBoss, kBgmResult, kBgmRanking, kJingleGameOver}) {
        add(music);
    }
    return names;
}

class TableFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.started); }

    /// The banks hold a file whose name ends in `name`, as a lookup by name asks.
    static bool isInBanks(const std::string& name) {
        int32_t slot = -1;
        int32_t index = -1;
        return g_pBankManager->searchBankFile(name.c_str(), &slot, &index) > 0 &&
               g_pBankManager->fileName(slot, index) &&
               std::string_view(g_pBankManager->fileName(slot, index)).ends_with(name);
    }

    test::RunningGame game;
};

TEST_F(TableFiles, AreAllInTheBanks) {
    const NamedFiles names = namedInTables();
    ASSERT_GT(names.size(), 500u) << "the tables were not read";
    std::vector<std::string> missing;
    for (const auto& [name, source] : names) {
        const bool isMade = isInBanks(name);
        if (kNotYetMade.contains(name)) {
            EXPECT_FALSE(isMade) << name << " is made: take it off the files not yet made";
        } else if (!isMade) {
            std::string entry(name);
            entry.append(" (").append(source).append(")");
            missing.push_back(entry);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
    for (const std::string& name : kNotYetMade) {
        EXPECT_TRUE(names.contains(name)) << name << " is named by no table";
    }
}

TEST_F(TableFiles, SoundsAreAllInTheirFolders) {
    std::vector<std::string> missing;
    for (const std::string& name : soundsNamed()) {
        if (!fs::is_regular_file(fs::path("data/adx") / name)) {
            missing.push_back(name);
        }
    }
    for (int32_t sheet = 0; sheet < 256; ++sheet) {
        const std::string_view name = cueSheetFileName(sheet);
        if (!name.empty() && !fs::is_regular_file(fs::path("data/csb") / name)) {
            missing.emplace_back(name);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
