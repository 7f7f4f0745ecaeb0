#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace playtest {

class Json;

/// What the process holds at one moment: the things that a game takes and must give back before
/// the next, and the memory in use. Compared from one title screen to the next, they show a leak.
struct Holdings {
    int32_t tasks = 0;         ///< In every task manager.
    int32_t handles = 0;       ///< Task handles given out.
    int32_t effectSlots = 0;   ///< Taken in the effect pool; -1 without one.
    int32_t soundHandles = 0;  ///< Kept cue handles and reserved voices.
    int32_t glObjects = 0;     ///< Textures, buffers, framebuffers, shaders and programs.
    int32_t databaseSlots = 0; ///< Scene databases in a slot or under a name.
    double residentMb = 0;     ///< Resident memory once free pages are handed back.
    double collectedMb = 0;    ///< Freed since the game last collected, and resident until now.
    double heapMb = 0;         ///< Taken from the allocator now, less the playtest's own record.
    double heapFreeMb = 0;     ///< Freed and kept by the allocator, though not its whole pages.

    /// As one object.
    void write(Json& out) const;
    std::string json() const;

    /// `ownBytes` are what the playtest itself holds on the heap, which grows with every frame.
    static Holdings now(size_t ownBytes);
};

} // namespace playtest
