/*
 * Answers the path that the build supplies as `HVZ_RUN_DIR`.
 */
#include "tests/support/run_directory.h"

const char* test::runDirectory() {
    return HVZ_RUN_DIR;
}
