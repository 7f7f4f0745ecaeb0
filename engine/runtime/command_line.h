#pragma once

#include <span>
#include <string>

/// The settings that an arcade board would hold, taken from the command line.
struct CommandLine {
    bool help = false;
    bool windowed = false;
    int region = 2;
    std::string stateDirectory; ///< Absolute, so that it outlasts a change of directory.
    std::string error;          ///< One line; empty when the arguments are good.
};

/// Reads the arguments that follow the program's name.
CommandLine parseCommandLine(std::span<const char* const> arguments);

/// The options and the controls.
std::string commandLineHelp();
