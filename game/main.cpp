/*
 * Passes the game's hooks to the engine and returns its result.
 */
#include "engine/runtime/program.h"
#include "game/core/launch.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, gameHooks());
}
