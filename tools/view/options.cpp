/*
 * Turns the command line into an Options value, or into nothing when a word can't be used.
 * Options::parse walks the words once: a word that starts with -- and isn't one of the two bare
 * switches takes the next word as its value, which readOption hands to the read overload for the
 * field's type. Plain words fill the output path first, then the patterns. Checks that span
 * several words wait until the loop is done.
 */
#include "tools/view/options.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace view {

// The numbers in brackets repeat the defaults set in Options, so the two must change together.
const char* const kUsage =
    "usage: hvzview SHEET.png PATTERN... [OPTION...]\n"
    "Draws the scene files of the archives whose path contains a PATTERN (* matches anything),\n"
    "each skeleton and each loose model in a cell of its own. The ground has squares of 10 units.\n"
    "  --clip PATTERN    a row for each matching clip; may be repeated\n"
    "  --mirror          binds the clips with left and right swapped\n"
    "  --course PATTERN  a row for each matching camera clip, through its camera\n"
    "  --height H        raises that camera\n"
    "  --frames N        cells in such a row (5)\n"
    "  --views N         cells from all round the model (1)\n"
    "  --yaw D --pitch D where the camera stands, in degrees from the model's front (35, 18)\n"
    "  --zoom F          moves it closer (1)\n"
    "  --eye X,Y,Z --target X,Y,Z   places it outright\n"
    "  --only TEXT       just the skeletons and models whose name contains TEXT\n"
    "  --together        all in one cell, as --course and --eye imply\n"
    "  --size W --columns N         of the cells\n"
    "When the patterns match effects (.fdr) and no scenes, each trunk gets a row.\n"
    "  --trunks A,B,...  only these\n"
    "  --branches A,B,... starts these branches\n"
    "  --time T          the row's last frame (the trunk's end, or 60); --frames 1 shows just "
    "that\n";

namespace {

// Zero and negative numbers fail, so the 0 that size and columns start with can only mean that the
// option wasn't given. Text after the number is ignored: 12px reads as 12.
bool read(const char* text, int& value) {
    return std::sscanf(text, "%d", &value) == 1 && value > 0;
}

bool read(const char* text, float& value) {
    return std::sscanf(text, "%f", &value) == 1;
}

bool read(const char* text, _sVector3d& value) {
    return std::sscanf(text, "%f,%f,%f", &value.x, &value.y, &value.z) == 3;
}

bool read(const char* text, std::string& value) {
    value = text;
    return true;
}

// Appends, so a repeated option adds to the earlier values. %n gives the characters consumed, and
// the loop steps over them and one comma: 3,5 yields 3, then 5, and ends at the terminator, while
// 3,x stops at the x and fails.
bool read(const char* text, std::vector<int>& values) {
    int value = 0;
    for (int length = 0; std::sscanf(text, "%d%n", &value, &length) == 1; text += *text == ',') {
        values.push_back(value);
        text += length;
    }
    return *text == '\0';
}

bool readOption(Options& options, const std::string& name, const char* text) {
    const auto is = [&](const char* known, auto& value) {
        return name == known && read(text, value);
    };
    if (name == "--clip") {
        return read(text, options.clips.emplace_back());
    }
    if (name == "--eye") {
        return read(text, options.eye.emplace());
    }
    return is("--trunks", options.trunks) || is("--branches", options.branches) ||
           is("--time", options.time) || is("--course", options.course) ||
           is("--only", options.only) || is("--frames", options.frames) ||
           is("--views", options.views) || is("--size", options.size) ||
           is("--columns", options.columns) || is("--yaw", options.yaw) ||
           is("--pitch", options.pitch) || is("--zoom", options.zoom) ||
           is("--height", options.height) || is("--target", options.target);
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--together") {
            options.together = true;
        } else if (word == "--mirror") {
            options.mirror = true;
        } else if (word.starts_with("--")) {
            // The next word is taken whatever it looks like: --only --mirror sets only to
            // "--mirror" and leaves mirror off.
            if (++i == argc || !readOption(options, word, argv[i])) {
                return std::nullopt;
            }
        } else if (options.output.empty()) {
            options.output = std::filesystem::absolute(word);
        } else {
            options.patterns.push_back(word);
        }
    }
    options.together |= options.eye || !options.course.empty();
    const bool isComplete = options.output.ends_with(".png") && !options.patterns.empty();
    return isComplete ? std::optional(options) : std::nullopt;
}

} // namespace view
