/*
 * Picks from the arguments whether to write the data set or the icons, and exits with 0 on
 * success, 1 when writing fails and 2 after printing the usage.
 */
#include "content/generator/generator.h"
#include "content/generator/icons.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--icons") {
        return content::writeIcons(argv[2]) ? 0 : 1;
    }
    if (argc != 2) {
        std::fputs("usage: hvzdata DIRECTORY            writes the default data set there\n"
                   "       hvzdata --icons DIRECTORY    writes the game's icons there\n",
                   stderr);
        return 2;
    }
    return content::writeDataSet(content::make(content::recipes()), argv[1]) ? 0 : 1;
}
