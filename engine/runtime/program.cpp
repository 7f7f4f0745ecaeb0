/*
 * Takes the program from its command line to its exit status. Bad arguments and a request for help
 * return before anything is set up. Otherwise the signal handlers, the working directory and the
 * cabinet are in place before the engine boots, and frames then run until one reports the end.
 */
#include "engine/runtime/program.h"

#include "engine/runtime/command_line.h"
#include "engine/runtime/missing_data.h"
#include "engine/runtime/system.h"
#include "platform/cabinet/desktop_cabinet.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <signal.h>

namespace {

constexpr int kExitBadCommandLine = 2;

void closeOnSignals() {
    struct sigaction action {};
    // The handler only leaves a request, which the game phase picks up, so a signal still leads to
    // an orderly shut-down.
    action.sa_handler = [](int) { _sSystem::requestClose(); };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

void enterProgramDirectory() {
    std::error_code error;
    const std::filesystem::path directory = programDirectory();
    const char* dataRoot = std::getenv("KIV_DIR");
    // Made absolute before the working directory changes, since a relative KIV_DIR would otherwise
    // name another place afterwards. An empty variable counts as unset.
    const std::filesystem::path root = dataRoot != nullptr && *dataRoot != '\0'
                                           ? std::filesystem::absolute(dataRoot, error)
                                           : directory;
    if (!root.empty()) {
        setenv("KIV_DIR", root.c_str(), 1);
    }
    // Where this fails, start-up goes on to report the data as missing.
    std::filesystem::current_path(directory, error);
}

int runProgram(int argc, const char* const* argv, const GameHooks& hooks) {
    const std::span all(argv, static_cast<size_t>(argc));
    // Drops the program's name; an empty argv has none to drop.
    const CommandLine commandLine = parseCommandLine(all.subspan(all.empty() ? 0 : 1));
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "hvzgame: %s\n", commandLine.error.c_str());
        return kExitBadCommandLine;
    }
    if (commandLine.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    closeOnSignals();
    enterProgramDirectory();
    // Declared before boot and destroyed after shutDown has answered, so the cabinet outlives the
    // engine's whole run.
    platform::DesktopCabinet cabinet(commandLine.region, commandLine.stateDirectory);
    const platform::ScopedCabinet installed(cabinet);

    // The answer is not needed here: shutDown also follows a failed boot and supplies the exit
    // status.
    _sSystem::boot(hooks, commandLine.windowed ? _sSystem::Screen::Window : _sSystem::Screen::Full);
    while (_sSystem::runFrame()) {}
    return _sSystem::shutDown();
}
