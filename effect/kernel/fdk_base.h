#pragma once

#include <cstddef>
#include <cstdint>

class TkTextureSurface;
class WdHeap;

/// Base of every kernel object: a word of flags.
class _fdkBase {
public:
    enum Flag : uint32_t {
        kSleeping = 1u << 26,
        kEnded = 1u << 27,
        kStarted = 1u << 28,
        kFailed = 1u << 30, ///< The object refuses its operations.
        kRunning = 1u << 31,
    };

    _fdkBase();
    _fdkBase(const _fdkBase&) = delete;
    _fdkBase& operator=(const _fdkBase&) = delete;
    virtual ~_fdkBase() = default;

    /// Whether any of `flags` is set.
    bool hasFlag(uint32_t flags) const { return (flags_ & flags) != 0; }
    void setFlag(uint32_t flags, bool on = true) { flags_ = on ? flags_ | flags : flags_ & ~flags; }
    void clearFlag(uint32_t flags) { setFlag(flags, false); }

    bool isEnded() const { return hasFlag(kEnded); }
    bool isFailed() const { return hasFlag(kFailed); }

    /// The kernel's heap when the last kernel object was made.
    static inline WdHeap* _pHeap = nullptr;

private:
    uint32_t flags_ = 0;
};

/// Starts the kernel; a second call keeps the first heap.
void FdkInitFandrellSystem(WdHeap* heap);
void FdkExitFandrellSystem();

// Kept for whoever sets them; the kernel depends on neither.
void FdkSetRuntimeMode(uint32_t mode);
uint32_t FdkGetRuntimeMode();
void FdkSetStencilBuffer(TkTextureSurface* surface);
TkTextureSurface* _fdkGetStencilBuffer();

/// Memory from the global allocator, whatever the heap.
void* _fdkSystemHeapAlloc(size_t size, uint32_t unused = 0);
void _fdkSystemHeapFree(void* memory);
/// The heap keeps no log.
inline void _fdkPrintHeapLog() {}
