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
        bool matches(const std::string& pattern, const char* extension) const;
    };

    explicit Catalogue(const std::string& directory);

    /// The paths of those that hold anything.
    const std::vector<std::string>& archives() const { return archives_; }

    /// The files with that extension whose path contains one of the patterns, pattern by pattern.
    /// A line on standard error names each pattern that matches nothing.
    std::vector<Entry> find(const std::vector<std::string>& patterns, const char* extension) const;

    /// How many they are, without a complaint.
    int count(const std::vector<std::string>& patterns, const char* extension) const;

private:
    std::vector<std::string> archives_;
    std::vector<Entry> entries_;
};

} // namespace view
