#pragma once

struct GameHooks;

/// The whole of `main`: reads the command line, sets up the desktop cabinet and runs the game
/// until it ends. Answers 0 after an orderly shut-down, 1 when the game cannot start and 2 for a
/// bad command line.
int runProgram(int argc, const char* const* argv, const GameHooks& hooks);

/// Makes the executable's directory, where the data lies, the working directory, and also the
/// data root `KIV_DIR` unless the environment names one.
void enterProgramDirectory();
