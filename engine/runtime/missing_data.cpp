/*
 * Turns a missing piece of game data into advice that fits the way the program was set up. A path
 * that cannot be read is combined with the running program's directory, which is matched against
 * the install layout first and the build tree second. A program found in neither place gets the
 * reinstall advice without a prefix.
 */
#include "engine/runtime/missing_data.h"

#include "engine/runtime/system.h"

#include <cstdio>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Where this program was built, and where an install puts it below its prefix.
const fs::path kSourceTree = HVZ_SOURCE_DIR;
const fs::path kBuildTree = HVZ_BINARY_DIR;
const fs::path kInstalledDirectory = HVZ_INSTALLED_DIR;

// Links are resolved in as much of the path as exists, so a missing file still gets a whole path;
// on an error the plain absolute path serves.
fs::path normal(const fs::path& path) {
    std::error_code error;
    const fs::path whole = fs::weakly_canonical(fs::absolute(path, error), error);
    return (error ? fs::absolute(path, error) : whole).lexically_normal();
}

bool isWithin(const fs::path& path, const fs::path& directory) {
    // /a/b/c against /a/b gives c and passes, while /a/bc gives ../bc and fails; the directory
    // itself gives a dot and passes.
    const fs::path relative = normal(path).lexically_relative(normal(directory));
    return !relative.empty() && *relative.begin() != "..";
}

// The prefix that the program was installed into, or empty when it lies elsewhere.
fs::path installPrefix(const fs::path& directory) {
    fs::path prefix = normal(directory);
    // Strips one part for each part of the installed directory: with lib/game, /opt/lib/game
    // leaves /opt.
    for (auto part = std::distance(kInstalledDirectory.begin(), kInstalledDirectory.end());
         part > 0; --part) {
        prefix = prefix.parent_path();
    }
    // Joining the two again shows whether the stripped parts really were the installed directory.
    return prefix / kInstalledDirectory == normal(directory) ? prefix : fs::path();
}

} // namespace

std::string missingDataMessage(const fs::path& path, const fs::path& programDirectory) {
    std::string line = "hvzgame: " + normal(path).string() + " is missing; ";
    const std::string build = "cmake --build " + kBuildTree.string() + " --target data";
    const fs::path prefix = installPrefix(programDirectory);
    if (prefix.empty() && isWithin(programDirectory, kBuildTree)) {
        line += "run " + (kSourceTree / "scripts/play").string() + " or " + build +
                ", which build the game's data";
    } else {
        line += "the game was installed without its data: build it with " + build +
                " and install the game again with cmake --install " + kBuildTree.string() +
                (prefix.empty() ? "" : " --prefix " + prefix.string());
    }
    return line + "\n";
}

fs::path programDirectory() {
    std::error_code error;
    // When the link cannot be read this is an empty path.
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool _sSystem::requireData(const char* path) {
    if (access(path, R_OK) == 0) {
        return true;
    }
    std::fputs(missingDataMessage(path, programDirectory()).c_str(), stderr);
    return false;
}
