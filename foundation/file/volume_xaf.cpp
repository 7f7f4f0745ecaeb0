/*
 * Reads an archive's record table once, in open, and answers find from a map in memory. readTable
 * checks the header and fetches the table, readRecords rebuilds full paths from parent numbers,
 * and isSound checks where each file lies. Every location shares the one open DiskFile, so the
 * contents are read only when a location is. createFileList has to be called after each open,
 * because open empties the list.
 */
#include "foundation/file/volume_xaf.h"

#include "foundation/file/xaf_format.h"
#include "foundation/platform.h"
#include "foundation/stream/lzw.h"
#include "foundation/stream/primitive_operator.h"

#include <array>

namespace brevo {
namespace {

using peltrano::PrimitiveOperator;

struct RecordTable {
    uint32_t count = 0;
    std::vector<uint8_t> bytes;
};

// The table size is held against what the file has left before anything is allocated, so a damaged
// header cannot ask for more memory than the file's own length.
bool readTable(const DiskFile& disk, uint32_t sectorSize, RecordTable& table) {
    std::array<uint8_t, xaf::kHeaderSize> header;
    if (disk.getSize() < header.size() || !disk.read(0, header)) {
        return false;
    }
    uint32_t magic, storedSectorSize, tableSize;
    PrimitiveOperator(header, xaf::kByteOrder) >> magic >> storedSectorSize >> table.count >>
        tableSize;
    if (magic != xaf::kMagic || storedSectorSize != sectorSize ||
        tableSize > disk.getSize() - header.size()) {
        return false;
    }
    table.bytes.resize(tableSize);
    return disk.read(header.size(), table.bytes);
}

// Sums and products are worked out in 64 bits, so large 32-bit fields cannot wrap around and pass.
// An encoding other than Stored or Lzw fails.
bool isSound(const FileLocation& file) {
    const bool sizesAgree =
        file.encoding == Encoding::Lzw
            ? file.size <= uint64_t{file.storedSize} * peltrano::kMaxExpansionLZW
            : file.encoding == Encoding::Stored && file.size == file.storedSize;
    return sizesAgree && file.size <= INT32_MAX &&
           file.offset + file.storedSize <= file.disk->getSize();
}

} // namespace

bool VolumeXAF::open(const char* path, uint32_t sectorSize) {
    files_.clear();
    fileList_.clear();
    const auto disk = DiskFile::open(path);
    if (!disk) {
        return false;
    }
    if (!readRecords(disk, sectorSize)) {
        // Records before the damaged one are already in the map and must not be found.
        files_.clear();
        return kiv::Platform::refuse("archive <%s> is damaged.\n", path);
    }
    return true;
}

bool VolumeXAF::readRecords(const std::shared_ptr<const DiskFile>& disk, uint32_t sectorSize) {
    RecordTable table;
    if (!readTable(*disk, sectorSize, table)) {
        return false;
    }
    PrimitiveOperator in(table.bytes, xaf::kByteOrder);
    // Maps a record's number to its path with a closing slash. A parent must come before its
    // children: if record 1 is directory "a", a file "b" with parent 1 becomes "a/b".
    std::map<uint32_t, std::string> directories = {{xaf::kRootNumber, ""}};
    for (uint32_t index = 0; index < table.count; ++index) {
        const auto parent = directories.find(in.read<uint32_t>());
        const auto kind = in.read<xaf::RecordKind>();
        const char* name = in.readName();
        if (parent == directories.end() || !xaf::isSoundName(name)) {
            return false;
        }
        const std::string path = parent->second + name;
        if (path.size() > xaf::kMaxPathLength) {
            return false;
        }
        if (kind == xaf::RecordKind::Directory) {
            // Numbers start at 1 because 0 is the root, hence index + 1. File records use up
            // numbers too.
            directories.emplace(index + 1, path + '/');
            continue;
        }
        // The record holds a sector number: 3 with sectors of 2048 bytes is offset 6144.
        FileLocation file{disk, uint64_t{in.read<uint32_t>()} * sectorSize};
        in >> file.storedSize >> file.size >> file.encoding;
        // The map's size before the insertion is the file's place in the table, from 0. A path
        // that occurs twice makes the whole archive fail.
        if (kind != xaf::RecordKind::File || !isSound(file) ||
            !files_.try_emplace(path, Entry{files_.size(), file}).second) {
            return false;
        }
    }
    return in.ok() && in.remaining() == 0;
}

void VolumeXAF::createFileList() {
    fileList_.resize(files_.size());
    for (const auto& [path, entry] : files_) {
        // The map is sorted by path, but the orders run from 0 to size - 1 without gaps, so each
        // slot is filled exactly once.
        fileList_[entry.order] = path;
    }
}

std::optional<FileLocation> VolumeXAF::find(std::string_view path) const {
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second.location);
}

} // namespace brevo
