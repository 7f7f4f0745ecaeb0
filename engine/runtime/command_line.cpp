/*
 * Turns the program's arguments into settings and supplies the matching help text. Parsing starts
 * from defaults, stops at the first error and leaves its message in the result, so the caller must
 * look at `error` before using the rest.
 */
#include "engine/runtime/command_line.h"

#include "platform/cabinet/desktop_cabinet.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// A relative XDG_STATE_HOME is passed over as if unset. Without HOME the path starts at the
// working directory and is made absolute later by parseCommandLine().
fs::path defaultStateDirectory() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome != nullptr && fs::path(stateHome).is_absolute()) {
        return fs::path(stateHome) / "hvzgame";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/state/hvzgame";
}

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    CommandLine result;
    fs::path state = defaultStateDirectory();
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index, so the value is not read again as an option. A missing value
        // comes back empty, which both callers report as an error.
        const auto takeValue = [&] {
            return std::string_view(++i < arguments.size() ? arguments[i] : "");
        };
        if (option == "--help") {
            result.help = true;
        } else if (option == "--windowed") {
            result.windowed = true;
        } else if (option == "--state") {
            state = takeValue();
            if (state.empty()) {
                result.error = "--state needs a directory";
            }
        } else if (option == "--region") {
            const std::string_view value = takeValue();
            // The whole value is compared, so "12" is refused and the single digit can be
            // converted directly: '3' - '0' is 3.
            if (value == "1" || value == "2" || value == "3") {
                result.region = value[0] - '0';
            } else {
                result.error = "--region needs 1, 2 or 3";
            }
        } else if (option == "-t") {
            result.error = "the operator's test mode (-t) is not part of this game";
        } else {
            result.error = "unknown option '" + std::string(option) + "'; --help lists the options";
        }
    }
    // A relative path needs the working directory, which may be unavailable. The error code avoids
    // an exception, and the path is then kept as given.
    std::error_code noWorkingDirectory;
    const fs::path absolute = fs::absolute(state, noWorkingDirectory);
    result.stateDirectory = noWorkingDirectory ? state : absolute;
    return result;
}

// The defaults are spelled out by hand and must follow CommandLine::region and
// defaultStateDirectory().
std::string commandLineHelp() {
    return std::string(
               "Usage: hvzgame [--windowed] [--state DIR] [--region 1|2|3] [--help]\n"
               "\n"
               "Options:\n"
               "  --windowed        play in a window instead of full screen\n"
               "  --state DIR       keep settings and rankings in DIR\n"
               "                    (default: $XDG_STATE_HOME/hvzgame)\n"
               "  --region 1|2|3    1 is the home region, 2 and 3 are export regions (default: 2)\n"
               "  --help            show this text\n"
               "\n"
               "Controls:\n") +
           platform::DesktopCabinet::kControlsHelp;
}
