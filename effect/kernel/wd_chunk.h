#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

/// The bytes of a chunk file in memory, 4-byte aligned. Solving rewrites them in place, and
/// whatever is built on them reads them in place.
using WdImage = std::span<uint8_t>;

/// The header with which every chunk and sub-chunk begins.
struct WdChunk {
    static constexpr uint16_t kFixedUp = 0x0100;

    char tag[4] = {};
    uint32_t size = 0;       ///< Bytes, this header included.
    uint32_t dataOffset = 0; ///< From the chunk's first byte to its data.
    uint16_t flags = 0;
    uint16_t reserved = 0;

    bool hasTag(const char (&text)[5]) const { return std::memcmp(tag, text, sizeof tag) == 0; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this); }
};

/// A pointer field of a chunk, 4 bytes wide on every machine. The file holds the target's offset
/// in the chunk; the fix-up turns that into the distance from the field to the target, so a solved
/// image may be moved but a field may not be copied out of it. 0 is null.
template <class T>
class WdPointer {
public:
    WdPointer() = default;
    WdPointer(const WdPointer&) = delete;
    WdPointer& operator=(const WdPointer&) = delete;

    /// Unchecked: for fields that solving has vouched for. Follow others through `WdBounds`.
    const T* get() const {
        const uintptr_t target = reinterpret_cast<uintptr_t>(this) + static_cast<uintptr_t>(span_);
        // The distance is a stored number: it is added as one, and only a solved field follows it.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        return span_ != 0 ? reinterpret_cast<const T*>(target) : nullptr;
    }
    explicit operator bool() const { return span_ != 0; }

private:
    int32_t span_ = 0;
};

/// A count and a pointer to that many pointers: the form of every list in effect data.
template <class T>
struct WdList {
    struct Iterator {
        const WdPointer<T>* item;

        const T& operator*() const { return *item->get(); }
        void operator++() { ++item; }
        bool operator==(const Iterator&) const = default;
    };

    uint32_t count = 0;
    WdPointer<WdPointer<T>> items;

    /// Null when there is no such entry.
    const T* at(uint32_t index) const { return index < count ? items.get()[index].get() : nullptr; }
    const T& operator[](uint32_t index) const { return *items.get()[index].get(); }
    Iterator begin() const { return {items.get()}; }
    Iterator end() const { return {items.get() + count}; }
};

/// The extent of an image, against which untrusted pointers are checked.
class WdBounds {
public:
    WdBounds() = default;
    explicit WdBounds(std::span<const uint8_t> image)
        : begin_(reinterpret_cast<uintptr_t>(image.data())), size_(image.size()) {}

    /// Whether `bytes` bytes at the word-aligned `address` lie inside.
    bool holds(const void* address, uint64_t bytes) const {
        const uintptr_t at = reinterpret_cast<uintptr_t>(address);
        const uintptr_t offset = at - begin_;
        return address && at % sizeof(uint32_t) == 0 && offset <= size_ && bytes <= size_ - offset;
    }

    /// The target when `count` objects fit there, else null.
    template <class T>
    const T* follow(const WdPointer<T>& pointer, uint32_t count = 1) const {
        return holds(pointer.get(), uint64_t{sizeof(T)} * count) ? pointer.get() : nullptr;
    }

    /// Whether every entry of the list is there and lies inside.
    template <class T>
    bool holdsAll(const WdList<T>& list) const {
        const WdPointer<T>* items = follow(list.items, list.count);
        for (uint32_t i = 0; i < list.count; ++i) {
            if (!items || !follow(items[i])) {
                return false;
            }
        }
        return true;
    }

    /// The object at a byte offset from the image's start, or null when it does not fit.
    template <class T>
    const T* at(uint64_t offset) const {
        // An offset read from the file is added as a number, so a wild one is never a pointer
        // before `holds` has checked it.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto* object = reinterpret_cast<const T*>(begin_ + static_cast<uintptr_t>(offset));
        return offset <= size_ && holds(object, sizeof(T)) ? object : nullptr;
    }

private:
    uintptr_t begin_ = 0;
    size_t size_ = 0;
};

static_assert(sizeof(WdChunk) == 16 && sizeof(WdPointer<int>) == 4 && sizeof(WdList<int>) == 8);
