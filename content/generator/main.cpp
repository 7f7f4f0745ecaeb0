#include "content/generator/generator.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: hvzdata DIRECTORY    writes the default data set there\n", stderr);
        return 2;
    }
    return content::writeDataSet(content::make(content::recipes()), argv[1]) ? 0 : 1;
}
