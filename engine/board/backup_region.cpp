/*
 * Stores a record as two equal copies, each behind its own header, and uses one to mend the other.
 * Reading takes a view of the bank, checks both copies against a freshly computed header and
 * copies the first good one into the caller's buffer; when just one is good, it calls
 * bxBackupWrite to restore the pair. Writing builds the contents of the whole bank and hands them
 * over only if they differ.
 */
#include "engine/board/backup_region.h"

#include "platform/cabinet/cabinet.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include <zlib.h>

namespace {

using Bytes = std::span<const std::byte>;

constexpr size_t kCopyCount = 2;

/// Stands in front of each copy of the record.
struct CopyHeader {
    uint32_t crc; // Of the id and the record.
    char id[8];   // Padded with zeros.
};
// Headers are copied and compared as raw bytes, so they must have no padding and a fixed byte
// order.
static_assert(sizeof(CopyHeader) == 12 && std::endian::native == std::endian::little);

CopyHeader headerFor(const BackupRegion& region, Bytes record) {
    CopyHeader header{};
    // The bytes after the text stay zero from the initialisation above. That matters because all 8
    // enter the CRC and the comparison in soundCopy.
    std::snprintf(header.id, sizeof(header.id), "%s", region.id);
    const uLong idCrc = crc32_z(0, reinterpret_cast<const Bytef*>(header.id), sizeof(header.id));
    header.crc = static_cast<uint32_t>(
        crc32_z(idCrc, reinterpret_cast<const Bytef*>(record.data()), record.size()));
    return header;
}

/// The record of one copy in the bank; empty when that copy is cut short or damaged.
Bytes soundCopy(const BackupRegion& region, Bytes bank, size_t index, size_t recordSize) {
    const size_t copySize = sizeof(CopyHeader) + recordSize;
    // For a record of 20 bytes a copy takes 32, so copy 1 needs a bank of at least 64 bytes. A
    // shorter bank can still yield copy 0.
    if (bank.size() < (index + 1) * copySize) {
        return {};
    }
    const Bytes copy = bank.subspan(index * copySize, copySize);
    const Bytes record = copy.subspan(sizeof(CopyHeader));
    const CopyHeader expected = headerFor(region, record);
    return std::memcmp(copy.data(), &expected, sizeof(expected)) == 0 ? record : Bytes();
}

std::vector<uint8_t> bankContentsFor(const BackupRegion& region, Bytes record) {
    const CopyHeader header = headerFor(region, record);
    const size_t copySize = sizeof(header) + record.size();
    std::vector<uint8_t> contents(kCopyCount * copySize);
    for (size_t offset = 0; offset < contents.size(); offset += copySize) {
        std::memcpy(&contents[offset], &header, sizeof(header));
        std::memcpy(&contents[offset + sizeof(header)], record.data(), record.size());
    }
    return contents;
}

} // namespace

BackupStatus bxBackupRead(const BackupRegion& region, std::span<std::byte> record) {
    platform::BackupMemory& memory = platform::cabinet().backup();
    const Bytes bank = std::as_bytes(std::span(memory.read(region.bank)));
    if (bank.empty()) {
        return BackupStatus::Empty;
    }
    const Bytes first = soundCopy(region, bank, 0, record.size());
    const Bytes second = soundCopy(region, bank, 1, record.size());
    if (first.empty() && second.empty()) {
        std::fprintf(stderr,
                     "hvzgame: both copies of the %s record are damaged; starting from defaults\n",
                     region.bank == platform::BackupBank::Eeprom ? "EEPROM" : "SRAM");
        memory.setAside(region.bank);
        return BackupStatus::Lost;
    }
    const Bytes sound = first.empty() ? second : first;
    // The sound copy is a view into the bank, so its bytes are taken out before bxBackupWrite
    // replaces them; that call also reads them from the filled record.
    std::copy(sound.begin(), sound.end(), record.begin());
    if (first.empty() || second.empty()) {
        bxBackupWrite(region, record);
        return BackupStatus::Repaired;
    }
    return BackupStatus::Intact;
}

void bxBackupWrite(const BackupRegion& region, std::span<const std::byte> record) {
    platform::BackupMemory& memory = platform::cabinet().backup();
    std::vector<uint8_t> contents = bankContentsFor(region, record);
    if (contents != memory.read(region.bank)) {
        memory.write(region.bank, std::move(contents));
    }
}
