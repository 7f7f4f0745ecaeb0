// hvzplaytest: the whole game with a scripted cabinet and a virtual clock, unpaced and repeatable,
// played by a bot. Its last line of output tells in one JSON object how the run went.

#include "engine/math/random.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/program.h"
#include "engine/runtime/system.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/launch.h"
#include "platform/audio/mixer.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "platform/clock/clock.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/counts.h"
#include "tools/playtest/floor.h"
#include "tools/playtest/json.h"
#include "tools/playtest/options.h"
#include "tools/playtest/record.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <png.h>

namespace playtest {
namespace {

/// Of a listened run.
constexpr std::chrono::duration<double, std::ratio<1, 60>> kFrameTime{1};

/// Without a limit, watching the attract sequence ends after ten minutes of it.
constexpr int64_t kWatchFrames = 10 * 60 * 60;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The window as the draw phase left it, before the buffers are swapped.
bool writeShot(const std::string& path) {
    const int width = int(_sSystem::ulWindowSizeX);
    const int height = int(_sSystem::ulWindowSizeY);
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = uint32_t(width);
    file.height = uint32_t(height);
    file.format = PNG_FORMAT_RGBA;
    // A negative stride writes the bottom row, which OpenGL gives first, last.
    const bool written =
        png_image_write_to_file(&file, path.c_str(), 0, pixels.data(), -width * 4, nullptr) != 0;
    if (!written) {
        std::fprintf(stderr, "hvzplaytest: cannot write %s\n", path.c_str());
    }
    return written;
}

int countGlErrors() {
    int count = 0;
    while (glGetError() != GL_NO_ERROR && count < 1000) {
        ++count;
    }
    return count;
}

/// Draws what the frame queued, and answers the GL errors that it caused.
int drawFrame(Record& record) {
    const auto start = std::chrono::steady_clock::now();
    _sScene::setDrawEnabled(true);
    _sScene::execute();
    _sScene::executeEnd();
    _sScene::setDrawEnabled(false);
    record.draw.add(millisecondsSince(start));
    return countGlErrors();
}

class Run {
public:
    explicit Run(const Options& options)
        : options_(options), cabinet_(options.region, options.state), bot_(options) {
        record_.tellsBlows = options.tellBlows;
        if (!options.paced) {
            scopedClock_.emplace(clock_);
        }
    }

    int play() {
        const std::string shots = prepareShots();
        tovel::ThreadPool::setDeterministic(true);
        _sRandom::initRandMT(options_.seed);
        _sScene::setDrawEnabled(options_.paced && options_.draw);
        GameLaunch launch{.firstStage = options_.stage != 0 ? options_.stage : kStage1,
                          .singleStage = options_.stage != 0};
        const bool started = _sSystem::boot(gameHooks(launch));
        const char* ended = started ? run(shots) : "stuck";
        // A stage that could not be played ends the run in error, however the game went on.
        if (record_.hasUnplayableStage() && std::string_view(ended) != "stuck") {
            ended = "error";
        }
        const int status = _sSystem::shutDown();
        tovel::ThreadPool::setDeterministic(false);

        const std::vector<std::string> errors = g_dbgConsole.getErrors();
        const std::vector<std::string> missing = g_dbgConsole.getMissingFiles();
        const std::vector<std::string> late = g_dbgConsole.getLateFiles();
        for (const std::string& line : errors) {
            std::fprintf(stderr, "console error: %s\n", line.c_str());
        }
        for (const std::string& name : missing) {
            std::fprintf(stderr, "missing file: %s\n", name.c_str());
        }
        for (const std::string& name : late) {
            std::fprintf(stderr, "late file: %s\n", name.c_str());
        }
        if (options_.slowest > 0) {
            std::fprintf(stderr, "hvzplaytest: %s\n", record_.slowFrames(options_.slowest).c_str());
        }
        std::fflush(stderr);
        Json report;
        report.beginObject();
        record_.write(report, ended, bot_.continues(), int(errors.size()), int(missing.size()));
        report.key("late_files").number(int64_t(late.size()));
        if (options_.floorEvery > 0) {
            floor_.write(report);
        }
        report.key("games").number(int64_t(gamesPlayed_));
        report.key("titles").beginArray();
        for (const Holdings& held : titles_) {
            held.write(report);
        }
        report.end();
        const int64_t drawn = options_.paced ? int64_t(_sSystem::ulDrawnCount) : drawnFrames_;
        report.key("frames_drawn").number(drawn);
        report.key("wall_s").number(wallSeconds_, 3);
        report.end();
        std::printf("%s\n", report.text().c_str());
        const bool failed = !started || status != 0 || isStuck_ || failed_ ||
                            record_.hasUnplayableStage() || !errors.empty() || !missing.empty() ||
                            !late.empty() || record_.glErrors != 0;
        return failed ? 1 : 0;
    }

private:
    std::string prepareShots() {
        if (options_.shots.empty()) {
            return {};
        }
        std::error_code error;
        std::filesystem::create_directories(options_.shots, error);
        return options_.shots;
    }

    const char* run(const std::string& shots) {
        const int64_t limit = options_.frames > 0     ? options_.frames
                              : options_.players == 0 ? kWatchFrames
                                                      : -1;
        const auto begun = std::chrono::steady_clock::now();
        while (limit < 0 || record_.frames < limit) {
            if (options_.listen) {
                std::this_thread::sleep_until(begun + record_.frames * kFrameTime);
            }
            bot_.act(cabinet_);
            record_.noteContinues(bot_.continues());
            const auto start = std::chrono::steady_clock::now();
            if (record_.frames == 0) {
                firstFrame_ = start;
            }
            const bool ran = _sSystem::runFrame();
            wallSeconds_ = millisecondsSince(firstFrame_) / 1000;
            if (!ran) {
                std::fputs("hvzplaytest: the game closed by itself\n", stderr);
                failed_ = true;
                return "stuck";
            }
            const double logic = millisecondsSince(start);
            record_.observe();
            record_.noteLogic(logic, options_.slowest > 0);
            const bool isShot = !shots.empty() && record_.frames % options_.every == 0;
            // On the real clock the engine's frame has drawn, or skipped its draw, itself.
            const bool drawsHere = !options_.paced && (isShot || (options_.draw && shots.empty()));
            if (drawsHere) {
                if (options_.floorEvery > 0) {
                    studyFloor();
                } else {
                    record_.glErrors += drawFrame(record_);
                    ++drawnFrames_;
                }
            }
            if (isShot) {
                char name[32];
                std::snprintf(name, sizeof name, "/frame%07lld.png",
                              static_cast<long long>(record_.frames));
                failed_ = !writeShot(shots + name) || failed_;
            }
            if (isFloorDue_) {
                floor_.drawFloor();
                record_.glErrors += countGlErrors();
                isFloorDue_ = false;
            }
            if (isAtFrontScreens() && (awaitingTitle_ || !hasSeenTitle_) && options_.games > 1) {
                noteTitle();
                if (gamesPlayed_ >= options_.games) {
                    return lastEnded_;
                }
                bot_.startOver();
                record_.startOver();
            }
            if (!awaitingTitle_ && record_.isGameOver()) {
                lastEnded_ = record_.hasFinished(options_.stage != 0) ? "finished" : "game_over";
                ++gamesPlayed_;
                if (options_.games == 1) {
                    return lastEnded_;
                }
                awaitingTitle_ = true;
                bot_.rest();
            }
            if (record_.isStuck()) {
                isStuck_ = true;
                std::fputs("hvzplaytest: nothing has advanced for three minutes\n", stderr);
                return "stuck";
            }
        }
        return "frames";
    }

    // The frame is timed to `glFinish`; every so often the floor is drawn after it, and after its
    // shot.
    void studyFloor() {
        const auto start = std::chrono::steady_clock::now();
        record_.glErrors += drawFrame(record_);
        glFinish();
        floor_.noteFrame(g_Progress.stage, millisecondsSince(start));
        if (isAtFrontScreens()) {
            floor_.noteAttract();
        }
        isFloorDue_ = ++drawnFrames_ % options_.floorEvery == 0;
    }

    /// The title, or one of the attract sequence's still screens before it: after a game, the logo.
    static bool isAtFrontScreens() {
        return !g_Progress.gameLoop && g_Progress.phase == GamePhase::Title;
    }

    // What the process holds as the front screens come back, before the first game and after
    // each: a leak shows as a count that grows from one to the next.
    void noteTitle() {
        const size_t samples = record_.logic.samples.capacity() + record_.draw.samples.capacity();
        const Holdings held = Holdings::now(samples * sizeof(double));
        std::fprintf(stderr, "hvzplaytest: title after %d games at frame %lld: %s\n", gamesPlayed_,
                     static_cast<long long>(record_.frames), held.json().c_str());
        titles_.push_back(held);
        hasSeenTitle_ = true;
        awaitingTitle_ = false;
    }

    Options options_;
    platform::VirtualClock clock_;
    platform::ScriptedCabinet cabinet_;
    platform::audio::ScopedOutput output_{options_.listen ? platform::audio::Output::Speakers
                                                          : platform::audio::Output::Silent};
    std::optional<platform::ScopedClock> scopedClock_; ///< None on the real clock.
    platform::ScopedCabinet scopedCabinet_{cabinet_};
    Bot bot_;
    Record record_;
    FloorStudy floor_;
    int64_t drawnFrames_ = 0;
    std::chrono::steady_clock::time_point firstFrame_;
    double wallSeconds_ = 0; ///< From the start of the first frame to the end of the last.
    bool isFloorDue_ = false;
    bool isStuck_ = false;
    bool failed_ = false;
    int gamesPlayed_ = 0;
    const char* lastEnded_ = "game_over";
    bool hasSeenTitle_ = false;
    bool awaitingTitle_ = false;   ///< A game is over, and the title screen has not come back yet.
    std::vector<Holdings> titles_; ///< The holdings at each title screen.
};

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    const std::optional<playtest::Options> options = playtest::Options::parse(argc, argv);
    if (!options) {
        std::fputs(playtest::kUsage, stderr);
        return 2;
    }
    enterProgramDirectory();
    return playtest::Run(*options).play();
}
