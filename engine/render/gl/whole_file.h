#pragma once

#include <optional>
#include <string>

/// The bytes of a file, read through `_sStorage`; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const char* path);
