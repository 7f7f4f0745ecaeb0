#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brevo {

/// An open file of the operating system, which several threads may read at once.
class DiskFile {
public:
    /// Null unless `path` is a regular file that can be read.
    static std::shared_ptr<const DiskFile> open(const std::string& path);
    DiskFile(int descriptor, uint64_t size) : descriptor_(descriptor), size_(size) {}
    ~DiskFile();
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    uint64_t getSize() const { return size_; }
    /// Fills all of `bytes` from `offset` on, or answers false.
    bool read(uint64_t offset, std::span<uint8_t> bytes) const;

private:
    int descriptor_;
    uint64_t size_;
};

enum class Encoding : uint8_t { Stored = 0, Lzw = 2 };

/// Where the bytes of one file lie. It stays good after its volume has gone.
struct FileLocation {
    std::shared_ptr<const DiskFile> disk;
    uint64_t offset = 0;
    uint32_t storedSize = 0;
    uint32_t size = 0; ///< After decoding; below 2 GiB.
    Encoding encoding = Encoding::Stored;

    /// Reads and decodes the file into `size` bytes at `buffer`; false, and a diagnosis, if not.
    bool read(void* buffer) const;
};

/// A tree of files, named by paths with "/" that are relative to its root.
class Volume {
public:
    Volume() = default;
    /// Leaves the file manager, if it is still registered there.
    virtual ~Volume();
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    virtual std::optional<FileLocation> find(std::string_view path) const = 0;
};

/// A directory of the operating system. Paths that would lead out of it name nothing.
class VolumePlain final : public Volume {
public:
    explicit VolumePlain(std::string directory) : directory_(std::move(directory)) {}
    std::optional<FileLocation> find(std::string_view path) const override;

private:
    std::string directory_;
};

} // namespace brevo
