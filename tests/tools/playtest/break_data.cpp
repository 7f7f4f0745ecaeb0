// Breaks one file of a copy of the game's data, for the damaged-data playtest.
//
//   break_data list DIR                 every file: "ARCHIVE PATH" for a file in an archive,
//                                       "- PATH" for one on its own; paths below DIR
//   break_data MODE DIR ARCHIVE PATH    MODE is missing, empty or short (half its bytes);
//                                       ARCHIVE is "-" for a file on its own
//
// An archive is written again with the one file changed and every other as it was.

#include "foundation/file/volume_xaf.h"
#include "foundation/file/xaf_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Mode { Missing, Empty, Short };

bool list(const fs::path& root) {
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.path().extension() != ".xaf") {
            lines.push_back("- " + relative);
            continue;
        }
        brevo::VolumeXAF archive;
        if (!archive.open(entry.path().c_str())) {
            std::fprintf(stderr, "break_data: cannot read %s\n", relative.c_str());
            return false;
        }
        archive.createFileList();
        const std::string prefix = relative + " ";
        for (const std::string& path : archive.getFileList()) {
            lines.push_back(prefix + path);
        }
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) {
        std::printf("%s\n", line.c_str());
    }
    return true;
}

void cut(std::vector<uint8_t>& bytes, Mode mode) {
    bytes.resize(mode == Mode::Empty ? 0 : bytes.size() / 2);
}

bool breakLoose(const fs::path& path, Mode mode) {
    std::error_code error;
    if (mode == Mode::Missing) {
        return fs::remove(path, error);
    }
    const uintmax_t size = fs::file_size(path, error);
    if (error) {
        return false;
    }
    fs::resize_file(path, mode == Mode::Empty ? 0 : size / 2, error);
    return !error;
}

bool breakInArchive(const fs::path& archivePath, std::string_view target, Mode mode) {
    brevo::VolumeXAF archive;
    if (!archive.open(archivePath.c_str())) {
        return false;
    }
    archive.createFileList();
    brevo::XafWriter rewritten;
    bool found = false;
    for (const std::string& path : archive.getFileList()) {
        const std::optional<brevo::FileLocation> location = archive.find(path);
        std::vector<uint8_t> bytes(location ? location->size : 0);
        if (!location || !location->read(bytes.data())) {
            return false;
        }
        if (path == target) {
            found = true;
            if (mode == Mode::Missing) {
                continue;
            }
            cut(bytes, mode);
        }
        if (!rewritten.add(path, bytes, location->encoding)) {
            return false;
        }
    }
    return found && rewritten.write(archivePath.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "list") {
        return list(args[1]) ? 0 : 1;
    }
    if (args.size() != 4 || (args[0] != "missing" && args[0] != "empty" && args[0] != "short")) {
        std::fputs("usage: break_data list DIR | break_data missing|empty|short DIR ARCHIVE PATH\n",
                   stderr);
        return 2;
    }
    const Mode mode = args[0] == "missing" ? Mode::Missing
                      : args[0] == "empty" ? Mode::Empty
                                           : Mode::Short;
    const fs::path root(args[1]);
    const bool broken = args[2] == "-" ? breakLoose(root / args[3], mode)
                                       : breakInArchive(root / args[2], args[3], mode);
    if (!broken) {
        std::fprintf(stderr, "break_data: cannot break %s %s\n", std::string(args[2]).c_str(),
                     std::string(args[3]).c_str());
        return 1;
    }
    return 0;
}
