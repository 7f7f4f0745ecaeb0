#pragma once

#include "foundation/file/volume.h"

#include <vector>

namespace view {

/// The files in the archives of a directory.
class Catalogue {
public:
    struct Entry {
        std::string path;
        brevo::FileLocation location;

        /// The path's last part, without its extension.
        std::string stem() const;
        /// Empty when the file cannot be read.
        std::vector<uint8_t> read() const;
    };

    explicit Catalogue(const std::string& directory);

    /// The files with that extension whose path contains one of the patterns, pattern by pattern.
    /// A line on standard error names each pattern that matches nothing.
    std::vector<Entry> find(const std::vector<std::string>& patterns, const char* extension) const;

private:
    std::vector<Entry> entries_;
};

} // namespace view
