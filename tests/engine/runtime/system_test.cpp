/*
 * Tests the program from its command line to its frames. The Program tests run it whole in child
 * processes and judge exit code and stderr, while the Engine tests run scripted hooks in this
 * process on a virtual clock, so frame counts and times can be foretold. Smaller tests cover the
 * message for missing data, the text overlay and file reading. Settings made through the
 * environment or the working directory are shared by the process, which is why their order matters
 * here.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/interface_jvs.h"
#include "engine/runtime/missing_data.h"
#include "engine/runtime/program.h"
#include "engine/runtime/storage.h"
#include "engine/runtime/system.h"
#include "tests/support/private_display.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

namespace {

using testing::ExitedWithCode;

// Takes the arguments without the program's own name, unlike the list that Program::run builds.
CommandLine parse(std::vector<const char*> arguments) {
    return parseCommandLine(arguments);
}

TEST(CommandLine, ReadsTheSettings) {
    // Gives the default state directory a known parent, whatever the user's environment holds.
    setenv("XDG_STATE_HOME", "/var/state", 1);
    const CommandLine defaults = parse({});
    EXPECT_EQ(defaults.stateDirectory, "/var/state/hvzgame");
    EXPECT_EQ(defaults.region, 2);
    EXPECT_FALSE(defaults.windowed);

    const CommandLine given = parse({"--region", "1", "--state", "saves", "--windowed"});
    EXPECT_EQ(given.error, "");
    // A relative directory comes back absolute, resolved against the working directory at the time
    // of parsing.
    EXPECT_EQ(given.stateDirectory, std::filesystem::current_path() / "saves");
    EXPECT_EQ(given.region, 1);
    EXPECT_TRUE(given.windowed);

    // The answer says what is so, and sends nobody to look for settings that are not there.
    EXPECT_EQ(parse({"-t"}).error, "the operator's test mode (-t) is not part of this game");
    // An unknown option, options whose value is missing, and regions out of range. "12" begins
    // with a valid digit, so it shows that the whole value is read.
    for (const auto& bad : std::vector<std::vector<const char*>>{
             {"--fast"}, {"--region"}, {"--region", "4"}, {"--region", "12"}, {"--state"}}) {
        EXPECT_NE(parse(bad).error, "") << bad.front();
    }
}

/// Runs the whole program, in the child of a death test.
class Program : public testing::Test {
protected:
    void SetUp() override {
        // In this style the child starts the test binary anew and runs the test from its
        // beginning, instead of forking a process that may have threads. Whatever stands before an
        // EXPECT_EXIT is therefore run again in its child.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        test::enterRunDirectory();
    }

    // Returns the exit code instead of exiting, so that the temporary state directory is removed
    // before the caller passes the code to exit(). The option takes the place of --windowed, so a
    // run given "-t" does not ask for a window.
    static int run(const GameHooks& hooks, const char* option = "--windowed") {
        const test::TemporaryDirectory state;
        const char* const arguments[] = {"hvzgame", "--state", state.path().c_str(), option};
        return runProgram(4, arguments, hooks);
    }

    // Called inside EXPECT_EXIT, so the variable changes in the child and the next case starts
    // from the old environment.
    static int runWith(const char* variable, const char* value) {
        setenv(variable, value, 1);
        return run({});
    }

    static int runWithoutOpenGl() {
        // A server with its GLX extension turned off. It has to outlive the run, so it is a local
        // of this function.
        const test::PrivateDisplay display("-extension GLX");
        return run({});
    }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // Anchored at both ends with one newline at the last place, so any further line on stderr
    // fails the match.
    const auto oneLine = [](const std::string& part) {
        return "^hvzgame: [^\n]*" + part + "[^\n]*\n$";
    };
    // Code 2 stands for a command line that was refused, code 1 for a start that failed.
    EXPECT_EXIT(exit(run({}, "-t")), ExitedWithCode(2), oneLine("test mode"));
    EXPECT_EXIT(exit(runWith("DISPLAY", "")), ExitedWithCode(1), oneLine("set DISPLAY"));
    EXPECT_EXIT(exit(runWith("KIV_DIR", "/nowhere")), ExitedWithCode(1), oneLine("scripts/play"));
    EXPECT_EXIT(exit(runWithoutOpenGl()), ExitedWithCode(1), oneLine("OpenGL"));

    // One of the engine's programs, neither in source nor in the cache.
    namespace fs = std::filesystem;
    const test::TemporaryDirectory data;
    fs::copy(fs::path(test::runDirectory()) / "shader", data / "shader",
             fs::copy_options::recursive);
    // Either file alone could be enough to load the program, so both must go. They are deleted
    // from a copy, as other tests need the run directory whole.
    fs::remove(data / "shader/Cg/vs/vs_C_T2.cg");
    fs::remove(data / "shader/Cg/vs/vs_C_T2.asm_gl");
    EXPECT_EXIT(exit(runWith("KIV_DIR", data.path().c_str())), ExitedWithCode(1),
                oneLine("shader file [^\n]*vs_C_T2.cg"));
}

TEST(MissingData, NamesTheWholePathAndWhatToDoWhereTheGameLies) {
    namespace fs = std::filesystem;
    const fs::path build = fs::path(test::runDirectory()).parent_path();
    const std::string buildData = "cmake --build " + build.string() + " --target data";
    const test::TemporaryDirectory elsewhere;
    // Where the program lies decides the advice. From /opt/games/libexec/hvzgame the last two
    // parts are dropped, which leaves /opt/games as the prefix; a program in neither kind of place
    // gets the install command without a prefix.
    const struct {
        fs::path program;
        std::string says, saysNot;
    } cases[] = {
        {build / "run", "/scripts/play or " + buildData, "install"},
        {build / "tests/engine/runtime", "scripts/play", "install"},
        // Installed, even into a folder of the build tree.
        {"/opt/games/libexec/hvzgame",
         buildData + " and install the game again with cmake --install " + build.string() +
             " --prefix /opt/games\n",
         "scripts/play"},
        {build / "prefix/libexec/hvzgame", "--prefix " + (build / "prefix").string() + "\n",
         "scripts/play"},
        {elsewhere.path(), "install the game again with cmake --install " + build.string() + "\n",
         "--prefix"},
    };
    const fs::path kept = fs::current_path();
    fs::current_path(elsewhere.path());
    for (const auto& [program, says, saysNot] : cases) {
        const std::string line = missingDataMessage("./data/bank_system.xaf", program);
        // The message names the resolved path, so the expected one is made canonical too, in case
        // the temporary directory is reached through a symbolic link.
        EXPECT_THAT(line, testing::StartsWith(
                              "hvzgame: " +
                              (fs::canonical(elsewhere.path()) / "data/bank_system.xaf").string() +
                              " is missing; "));
        EXPECT_THAT(line, testing::HasSubstr(says)) << program;
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(saysNot))) << program;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    }
    // Goes back before the temporary directory, declared earlier, is deleted on return.
    fs::current_path(kept);
}

// The lambdas capture nothing, so the signal's number reaches them as a template argument.
template <int signalNumber>
constexpr GameHooks kSignalledGame = {
    .userExecute =
        [] {
            // The signal is raised in frame 2 and only asks for a close. The else branch first
            // sees that request in frame 3, so the last hook prints 3.
            if (_sSystem::ulCount == 2) {
                std::raise(signalNumber);
            } else if (_sSystem::isCloseRequested()) {
                _sSystem::terminate();
            }
        },
    .userTerminate = [] { std::fprintf(stderr, "ended in frame %u", _sSystem::ulCount); },
};

TEST_F(Program, ShutsDownInOrderOnASignal) {
    EXPECT_EXIT(exit(run(kSignalledGame<SIGINT>)), ExitedWithCode(0), "ended in frame 3");
    EXPECT_EXIT(exit(run(kSignalledGame<SIGTERM>)), ExitedWithCode(0), "ended in frame 3");
}

TEST(Engine, RunsAScriptedGameOnVirtualTimeAndBootsAgain) {
    constexpr uint8_t kLamp = 0x80;
    // Lights the lamp while the second player's start switch is held, and ends the game on a coin.
    // Input is received first, so each frame answers the newest state.
    const GameHooks echo = {.userExecute = [] {
        _sInterfaceJvs::receive();
        const bool held =
            _sInterfaceJvs::checkStsOn(_sInterfaceJvs::kPORT_2, _sInterfaceJvs::kSwitchStart);
        _sInterfaceJvs::setOutput(held ? kLamp : 0);
        _sInterfaceJvs::request();
        if (_sInterfaceJvs::takeCoins() != 0) {
            _sSystem::terminate();
        }
    }};
    // The second round is also the second boot in one process, so it fails if the first shutdown
    // left something behind.
    for (const bool draw : {false, true}) {
        test::RunningEngine engine(echo);
        ASSERT_TRUE(engine.started);
        _sScene::setDrawEnabled(draw);
        // The cabinet counts players from 0, so 1 is the switch read at kPORT_2.
        engine.cabinet.setStart(1, true);
        ASSERT_TRUE(engine.runFrames(60));
        EXPECT_EQ(engine.cabinet.outputs(), kLamp);
        EXPECT_EQ(_sSystem::ulCount, 60u);
        // Sixty frames of a sixtieth of a second are 1000 ms, give or take one frame.
        EXPECT_NEAR(_sSystem::getTime(), 1000, 17);

        engine.cabinet.insertCoin();
        // runFrames() returns false once the game has ended itself.
        EXPECT_FALSE(engine.runFrames(1));
    }
    EXPECT_EQ(_sSystem::pThreadPool, nullptr);
}

/// A game whose every drawn frame costs the given time on a clock of the test's, which moves only
/// by that cost and by the frames' sleeps.
struct SlowDrawing {
    struct Run {
        uint64_t microseconds;
        uint32_t drawn;
        // The longest row of frames without a draw between them, not the sum of skipped frames.
        uint32_t longestSkipped;
    };

    static Run run(uint64_t drawMicroseconds, uint32_t frames) {
        test::RunningEngine engine({.userExecute = [] {
            // A skipped draw skips the whole of it: the game phase tells by the switch, which
            // the frame turns off for its draw phase.
            if (_sScene::isDrawEnabled()) {
                clock->advance(cost);
                skipped = 0;
            } else {
                longest = std::max(longest, ++skipped);
            }
        }});
        EXPECT_TRUE(engine.started);
        // Set before runFrames(), since the hook goes through this pointer on each drawn frame.
        clock = &engine.clock;
        cost = drawMicroseconds;
        skipped = longest = 0;
        // The counter may not start at zero, so the draws of this run are taken as a difference.
        const uint32_t drawnBefore = _sSystem::ulDrawnCount;
        const uint64_t start = engine.clock.nowMicroseconds();
        EXPECT_TRUE(engine.runFrames(int(frames)));
        return {engine.clock.nowMicroseconds() - start, _sSystem::ulDrawnCount - drawnBefore,
                longest};
    }

    // Static because the hook captures nothing and can reach no locals. run() sets them anew each
    // time, and the clock belongs to its engine, so the pointer is good only until run() returns.
    static inline platform::VirtualClock* clock = nullptr;
    static inline uint64_t cost = 0;
    static inline uint32_t skipped = 0;
    static inline uint32_t longest = 0;
};

// Whole microseconds: the division gives 16,666.
constexpr uint64_t kFrameMicroseconds = 1'000'000 / 60;

TEST(Engine, SkipsDrawsThatWouldPutTheGameBehindRealTime) {
    // The engine starts three times: a server that resets as its last client goes would refuse
    // the second.
    const test::PrivateDisplay display;
    // Drawing in time skips nothing.
    const SlowDrawing::Run quick = SlowDrawing::run(kFrameMicroseconds / 2, 120);
    EXPECT_EQ(quick.drawn, 120u);
    EXPECT_EQ(quick.longestSkipped, 0u);
    EXPECT_NEAR(double(quick.microseconds), 120.0 * kFrameMicroseconds, kFrameMicroseconds);

    // Each draw taking two and a half frames' time: drawing every frame would take five seconds.
    // The game keeps to two, behind by no more than the last draw and the frame it came late in,
    // and draws as often as they leave time for.
    constexpr uint64_t kSlowDraw = kFrameMicroseconds * 5 / 2;
    const SlowDrawing::Run slow = SlowDrawing::run(kSlowDraw, 120);
    EXPECT_NEAR(double(slow.microseconds), 120.0 * kFrameMicroseconds,
                kSlowDraw + kFrameMicroseconds);
    // A slow draw takes 41,665 microseconds, and 48 of them fill the 1,999,920 of 120 frames
    // exactly. So 48 draws are expected, with one either way for how the run starts and ends.
    EXPECT_GE(slow.drawn, 120u * 2 / 5 - 1);
    EXPECT_LE(slow.drawn, 120u * 2 / 5 + 1);
    EXPECT_LE(slow.longestSkipped, 2u);

    // Drawing far too slow to keep up with: the picture still moves every eleventh frame.
    const SlowDrawing::Run crawling = SlowDrawing::run(250'000, 33);
    // A draw costs about 15 frames here, so the limit on skipping decides: ten skipped and one
    // drawn make eleven, and 33 frames hold three such groups.
    EXPECT_EQ(crawling.drawn, 3u);
    EXPECT_EQ(crawling.longestSkipped, _sSystem::kMostDrawsSkipped);
}

int countRedPixels(int column, int row) {
    uint8_t pixels[_sFix::kCellWidth * _sFix::kCellHeight][4];
    glReadPixels(column * _sFix::kCellWidth,
                 static_cast<int>(_sSystem::ulWindowSizeY) - (row + 1) * _sFix::kCellHeight,
                 _sFix::kCellWidth, _sFix::kCellHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return static_cast<int>(
        std::count_if(std::begin(pixels), std::end(pixels),
                      [](const auto& pixel) { return pixel[0] == 255 && pixel[1] < 128; }));
}

TEST(TextOverlay, DrawsEachCharacterInItsCell) {
    const test::PrivateDisplay uncovered;
    const test::RunningEngine engine;
    ASSERT_TRUE(engine.started);
    glClear(GL_COLOR_BUFFER_BIT);
    // The first # is padded to 20 columns, so the second lands in column 4 + 20 = 24. The newline
    // returns to column 4, one row down, which gives the three cells checked below.
    _sFix::put(4, 10, _sFix::kColorRed, "%-20s#\n#", "#");
    _sFix::execute();
    for (const auto& [column, row] : {std::pair(4, 10), {24, 10}, {4, 11}}) {
        EXPECT_GT(countRedPixels(column, row), 10) << column << "," << row;
        // Empty neighbours on both sides show that no character spills out of its cell.
        EXPECT_EQ(countRedPixels(column - 1, row) + countRedPixels(column + 1, row), 0);
    }
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Storage, ReadsWholeBlocksOfRegularFilesOnly) {
    const test::TemporaryDirectory directory;
    std::ofstream(directory / "five") << "12345";
    _sFileInfo file;
    char buffer[8] = {};
    ASSERT_TRUE(_sStorage::openFile((directory / "five").c_str(), &file));
    // One byte more than the file holds gives 0, not a short read of 5. The full read after it
    // still starts at the first byte, so the refusal moved nothing.
    EXPECT_EQ(_sStorage::readFile(&file, buffer, 6), 0u);
    EXPECT_EQ(_sStorage::getFileSize(&file), 5);
    EXPECT_EQ(_sStorage::readFile(&file, buffer, 5), 5u);
    EXPECT_STREQ(buffer, "12345");

    EXPECT_FALSE(_sStorage::openFile(directory.path().c_str(), &file));
    // The same object described a file of 5 bytes before, so a failed open must also reset the
    // size.
    EXPECT_EQ(_sStorage::getFileSize(&file), 0);
}

} // namespace
