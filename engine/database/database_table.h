#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace _sSerial {

class _sSceneDatabase;

/// The two process-wide tables through which loaded scene databases are found. Their entries hold
/// no references. Main thread only.
struct DatabaseTable {
    static constexpr uint32_t kSlotCount = 512;
    using SlotList = std::array<_sSceneDatabase*, kSlotCount>;
    using NameMap = std::map<std::string, _sSceneDatabase*, std::less<>>;

    static inline SlotList slots{};
    static inline NameMap names;

    /// Empties both tables and releases nothing.
    static void reset();
    /// Kills every database in a slot, however many users it has, and forgets all names.
    static void releaseAll();
};

} // namespace _sSerial
