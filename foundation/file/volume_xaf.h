#pragma once

#include "foundation/file/volume.h"

#include <map>
#include <vector>

namespace brevo {

/// An XAF archive.
class VolumeXAF final : public Volume {
public:
    static constexpr uint32_t kSectorSize = 2048;

    static std::unique_ptr<VolumeXAF> create() { return std::make_unique<VolumeXAF>(); }

    /// Reads and checks the archive's records. False, leaving the volume empty, when the file is
    /// missing, damaged or laid out for another sector size.
    bool open(const char* path, uint32_t sectorSize = kSectorSize);

    /// Builds the list that `getFileList` answers; it is empty before.
    void createFileList();
    /// The paths of all files, each of up to 255 characters, in the order of the record tree.
    const std::vector<std::string>& getFileList() const { return fileList_; }
    int getFileCount() const { return static_cast<int>(fileList_.size()); }

    std::optional<FileLocation> find(std::string_view path) const override;

private:
    struct Entry {
        size_t order;
        FileLocation location;
    };

    bool readRecords(const std::shared_ptr<const DiskFile>& disk, uint32_t sectorSize);

    std::map<std::string, Entry, std::less<>> files_;
    std::vector<std::string> fileList_;
};

} // namespace brevo
