#include "content/data/characters/scene_cast.h"
#include "content/generator/generator.h"
#include "foundation/file/volume_xaf.h"
#include "game/score/cut_scene/scene_models.h"
#include "tests/support/temporary_directory.h"

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using content::Bank;
using File = content::Output::File;

std::vector<File> defaultData() {
    return content::make(content::recipes());
}

/// A copy of a prop that the cut scenes show: only they ask for it, by the table's whole path.
bool isPropInAScene(const fs::path& path) {
    for (int32_t row = 0; row < kVirtualResourceCount; ++row) {
        if (path == virtual_resource_tbl[size_t(row)].file) {
            return content::cast::propShownAs(row).has_value();
        }
    }
    return false;
}

/// The end of a path by which the game asks for the file. Hit shapes are named after their bones,
/// so they are asked for with their folder.
std::string nameAskedFor(const fs::path& path) {
    const bool isHitShape = path.filename().string().starts_with("col_colli_");
    // The cut-scene player asks for a stage's scene file with its folders.
    const bool isSceneFile = path.parent_path().parent_path().filename() == "scene";
    if (isSceneFile) {
        return fs::path("scene") / path.parent_path().filename() / path.filename();
    }
    // Only the cut scenes ask for the ruin's pillar, by its whole path; the prop is another file.
    if (isPropInAScene(path) || path == "model/accessories/ty_st5_hasira/ty_st5_hasira.zfo") {
        return path;
    }
    // The stages' arrangements are asked for with their folders.
    if (path.parent_path().parent_path() == "enemyctrl") {
        return path;
    }
    // The lizard is asked for with the folder's slash.
    if (path == "object/prop/ti_muloch.zfo") {
        return "/ti_muloch.zfo";
    }
    return isHitShape ? path.parent_path().filename() / path.filename() : path.filename();
}

TEST(DefaultData, IsTheSameOnEveryRunWhateverTheOrderOfItsRecipes) {
    const std::vector<File> first = defaultData();
    const std::vector<File> second =
        content::make({content::recipes().rbegin(), content::recipes().rend()});
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].path, second[i].path);
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << first[i].path;
    }
}

TEST(DefaultData, HasFilesThatTheGameCanTellApartAndPair) {
    const std::vector<File> files = defaultData();
    size_t total = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const File& file = files[i];
        total += file.bytes.size();
        EXPECT_FALSE(file.bytes.empty()) << file.path;
        if (file.path.ends_with(".fdr")) {
            EXPECT_TRUE(i > 0 && files[i - 1].path == fs::path(file.path).replace_extension(".fdd"))
                << file.path;
        }
        const std::string name = nameAskedFor(file.path);
        for (const File& other : files) {
            if (&other != &file && file.bank != Bank::None && other.bank != Bank::None) {
                EXPECT_FALSE(other.path.ends_with(name)) << other.path << " hides " << file.path;
            }
        }
    }
    // A guard against data that runs away, with room for what the stages and screens add.
    EXPECT_LT(total, 256'000'000u);
}

TEST(Generator, WritesArchivesInWhichFilesKeepTheirOrder) {
    const test::TemporaryDirectory directory;
    content::Output out;
    out.addEffect(Bank::Stage5, "fx/b", {1}, {2});
    out.addEffect(Bank::Stage5, "fx/a", {3}, {4, 5});
    out.addFile("data/adx/tune.adx", {6, 7, 8});
    ASSERT_TRUE(content::writeDataSet(out.files, directory.path()));

    brevo::VolumeXAF archive;
    ASSERT_TRUE(archive.open((directory / "data/bank_stage5.xaf").c_str()));
    archive.createFileList();
    const std::vector<std::string> expected{"stage5/fx/b.fdd", "stage5/fx/b.fdr", "stage5/fx/a.fdd",
                                            "stage5/fx/a.fdr"};
    EXPECT_EQ(archive.getFileList(), expected);
    EXPECT_EQ(fs::file_size(directory / "data/adx/tune.adx"), 3u);
}

TEST(Generator, AFailedWriteIsAnErrorAndLeavesTheOldArchiveWhole) {
    const test::TemporaryDirectory directory;
    const std::string archive = directory / "data/bank_system.xaf";
    ASSERT_TRUE(content::writeDataSet({{Bank::System, "a.bin", {1}}}, directory.path()));
    const uintmax_t size = fs::file_size(archive);

    // The draft lands on a device that is always full.
    fs::create_symlink("/dev/full", archive + ".new");
    const File large{Bank::System, "a.bin", content::Bytes(100'000, 7)};
    EXPECT_FALSE(content::writeDataSet({large}, directory.path()));
    EXPECT_EQ(fs::file_size(archive), size);
    EXPECT_FALSE(fs::exists(fs::symlink_status(archive + ".new")));

    std::ofstream(directory / "file") << "not a directory";
    EXPECT_FALSE(content::writeDataSet({}, directory / "file"));
}

TEST(Generator, RefusesARepeatedPath) {
    const test::TemporaryDirectory directory;
    for (const Bank bank : {Bank::Common, Bank::None}) {
        EXPECT_FALSE(content::writeDataSet({{bank, "a", {1}}, {bank, "a", {2}}}, directory.path()));
    }
}

} // namespace
