#pragma once

#include "platform/cabinet/backup_memory.h"

#include <cstddef>
#include <span>
#include <type_traits>

/// The game's record in one of the backup memories, which holds it twice, each copy with the id
/// and a CRC-32. Main thread only.
struct BackupRegion {
    platform::BackupBank bank;
    const char* id; ///< Up to 7 characters; a record of another id or size counts as damaged.
};

enum class BackupStatus {
    Intact,
    Repaired, ///< One copy was damaged and has been restored from the other.
    Empty,    ///< Nothing was ever written.
    Lost,     ///< Both copies were damaged. Standard error has been told, and they are set aside.
};

/// Fills `record` from the region. On `Empty` and `Lost` it is left as it is, so pass the defaults.
BackupStatus bxBackupRead(const BackupRegion& region, std::span<std::byte> record);

/// Replaces the region's record without waiting for the medium. Does nothing when the region
/// already holds these bytes.
void bxBackupWrite(const BackupRegion& region, std::span<const std::byte> record);

template <class Record>
requires std::is_trivially_copyable_v<Record>
    BackupStatus bxBackupReadRecord(const BackupRegion& region, Record& record) {
    return bxBackupRead(region, std::as_writable_bytes(std::span(&record, 1)));
}

template <class Record>
requires std::is_trivially_copyable_v<Record>
void bxBackupWriteRecord(const BackupRegion& region, const Record& record) {
    bxBackupWrite(region, std::as_bytes(std::span(&record, 1)));
}
