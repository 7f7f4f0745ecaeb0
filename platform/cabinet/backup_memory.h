#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// The two memories that keep their contents without power.
enum class BackupBank { Eeprom, Sram };
inline constexpr size_t kBackupBankCount = 2;

/// The game's share of the EEPROM and the SRAM, and the marks that the board keeps in a scratch
/// folder until it is switched off. This base keeps them for its own lifetime only; `BackupFiles`
/// keeps them on disk.
class BackupMemory {
public:
    virtual ~BackupMemory() = default;

    /// What was last written to the bank; empty when nothing ever was.
    const std::vector<uint8_t>& read(BackupBank bank) const {
        return banks_[static_cast<size_t>(bank)];
    }

    /// Replaces the bank's contents as a whole. Does not wait for the medium.
    virtual void write(BackupBank bank, std::vector<uint8_t> contents) {
        banks_[static_cast<size_t>(bank)] = std::move(contents);
    }

    /// Empties a damaged bank, keeping its contents for inspection where the medium allows.
    virtual void setAside(BackupBank bank) { banks_[static_cast<size_t>(bank)].clear(); }

    /// Whether the mark of that name has been set since the machine was switched on.
    virtual bool hasMark(const std::string& name) const { return marks_.contains(name); }

    /// Sets a mark, which lasts until the machine is switched off. Names are plain words.
    virtual void setMark(const std::string& name) { marks_.insert(name); }

private:
    std::array<std::vector<uint8_t>, kBackupBankCount> banks_;
    std::set<std::string> marks_;
};

} // namespace platform
