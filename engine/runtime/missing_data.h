#pragma once

#include <filesystem>
#include <string>

/// The line that start-up prints when a file or directory of the game's data is not there: the
/// whole path, and what to do about it, which depends on where the program lies. A program in its
/// build tree is told how to build the data there; an installed one, how to install it again with
/// its data. A relative `path` is taken from the current directory. Ends with a line feed.
std::string missingDataMessage(const std::filesystem::path& path,
                               const std::filesystem::path& programDirectory);

/// The directory of the running program.
std::filesystem::path programDirectory();
