#include "platform/cabinet/backup_files.h"
#include "tests/support/temporary_directory.h"

#include <fstream>

#include <gmock/gmock.h>

namespace {

// A state folder that cannot be made, for a file lies in its place, is told of once, in one line
// that says why, whether the settings or a mark are written first.
TEST(BackupFiles, AnUnwritableFolderIsReportedOnceWithTheReason) {
    const struct {
        const char* first;
        bool markFirst;
    } orders[] = {{"the settings", false}, {"a mark", true}};
    for (const auto& [first, markFirst] : orders) {
        const test::TemporaryDirectory state;
        std::ofstream(state / "hvzgame") << "a file in the folder's place";
        testing::internal::CaptureStderr();
        {
            platform::BackupFiles files(state / "hvzgame");
            const auto writeSettings = [&] {
                files.write(platform::BackupBank::Sram, {1, 2, 3});
                files.flush();
            };
            if (!markFirst) {
                writeSettings();
            }
            files.setMark("warning-shown");
            if (markFirst) {
                writeSettings();
            }
            EXPECT_TRUE(files.hasMark("warning-shown")) << first;
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("hvzgame: cannot write " + state.path() +
                                          "/hvzgame/[a-z-]+\\.(bin|mark) \\([A-Za-z ]+\\); "
                                          "settings and rankings are not kept\n"))
            << first;
    }
}

} // namespace
