#include "engine/runtime/program.h"
#include "engine/runtime/system.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, GameHooks());
}
