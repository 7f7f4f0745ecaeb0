#pragma once

#include "effect/kernel/wd_base.h"
#include "effect/kernel/wd_chunk.h"

#include <optional>
#include <set>

// The pointer-offset list, the data of a "POF0" chunk, says which words of a chunk are pointers.
// It is a length word, then one code per field: the distance in words from the field before.

/// Reads a list field by field. It never reads beyond the list's length word.
class WdPOF0Reader {
public:
    explicit WdPOF0Reader(const void* list);

    /// The next field's byte offset in the chunk; nothing at the end of the list.
    std::optional<uint64_t> next();
    /// Whether the list ended in the middle of a code.
    bool isCutShort() const { return cutShort_; }

private:
    std::span<const uint8_t> codes_;
    uint64_t position_ = 0;
    bool cutShort_ = false;
};

enum WdPOF0Mode : uint32_t {
    kWdPOF0Clear = 0, ///< Turns `WdPointer`s back into offsets.
    kWdPOF0FixUp = 1, ///< Turns offsets into `WdPointer`s.
};

/// Rewrites every listed field of the chunk at `base`; with `swap` a field is read byte-swapped.
/// The walk ends at a field that lies beyond the chunk's size. Fails only for a null argument.
bool WdPOF0_ManualControl(WdChunk* base, const void* list, WdPOF0Mode mode, bool swap);
bool WdPOF0_ManualInitialize(WdChunk* base, const void* list, bool swap);
bool WdPOF0_ManualClrAdrInfo(WdChunk* base, const void* list, bool swap);

/// Collects the pointer fields of a chunk that is being assembled and writes their list.
class WdChunkAddress : public WdBase {
public:
    /// Without a chunk every operation fails.
    explicit WdChunkAddress(WdChunk* chunk) : chunk_(chunk) {}

    /// Records a field that holds an offset. Fails when it is already recorded; null is ignored.
    bool AttachOffsetAddress(const uint32_t* field);
    /// Turns the `WdPointer` at `offset` into an offset, then records it. A null one is ignored.
    bool AttachOffsetAddressEx(uint32_t offset);

    /// The bytes that `Out` writes, a multiple of 4.
    uint32_t GetSize() const;
    /// Fails, writing nothing, when no field is recorded.
    bool Out(uint32_t* buffer) const;

private:
    WdChunk* chunk_;
    std::set<uint32_t> fieldWords_; ///< Each field's position in words from the chunk's start.
};
