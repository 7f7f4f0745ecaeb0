/*
 * Lists the files packed in a directory's .xaf archives and finds them by path. The constructor
 * scans the directory once and sorts what it finds, so that `find` and `count` merely filter a
 * list in memory. A file's bytes are fetched when `read` is called on its entry, through the
 * location noted during the scan.
 */
#include "tools/view/catalogue.h"

#include "foundation/file/volume_xaf.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fnmatch.h>

namespace view {

std::string Catalogue::Entry::stem() const {
    return std::filesystem::path(path).stem();
}

std::vector<uint8_t> Catalogue::Entry::read() const {
    std::vector<uint8_t> bytes(location.size);
    return location.read(bytes.data()) ? bytes : std::vector<uint8_t>();
}

bool Catalogue::Entry::matches(const std::string& pattern, const char* extension) const {
    // With no flags set, a star matches slashes too, so a pattern may hit a directory's name, and
    // may hold wildcards of its own.
    return path.ends_with(extension) &&
           fnmatch(("*" + pattern + "*").c_str(), path.c_str(), 0) == 0;
}

Catalogue::Catalogue(const std::string& directory) {
    std::error_code error;
    // With the error code passed, a directory that cannot be opened gives an empty catalogue
    // rather than an exception.
    for (const auto& file : std::filesystem::directory_iterator(directory, error)) {
        brevo::VolumeXAF archive;
        if (file.path().extension() == ".xaf" && archive.open(file.path().c_str())) {
            archive.createFileList();
            if (archive.getFileCount() > 0) {
                archives_.push_back(file.path());
            }
            for (const std::string& path : archive.getFileList()) {
                entries_.push_back({path, archive.find(path).value_or(brevo::FileLocation())});
            }
        }
    }
    std::ranges::sort(entries_, {}, &Entry::path);
}

std::vector<Catalogue::Entry> Catalogue::find(const std::vector<std::string>& patterns,
                                              const char* extension) const {
    std::vector<Entry> found;
    for (const std::string& pattern : patterns) {
        const size_t before = found.size();
        std::ranges::copy_if(entries_, std::back_inserter(found),
                             [&](const Entry& entry) { return entry.matches(pattern, extension); });

        if (found.size() == before) {
            std::fprintf(stderr, "hvzview: no %s file matches %s\n", extension, pattern.c_str());
        }
    }
    return found;
}

int Catalogue::count(const std::vector<std::string>& patterns, const char* extension) const {
    // A file that matches two patterns counts once here, while `find` returns it twice.
    return int(std::ranges::count_if(entries_, [&](const Entry& entry) {
        return std::ranges::any_of(patterns, [&](const std::string& pattern) {
            return entry.matches(pattern, extension);
        });
    }));
}

} // namespace view
