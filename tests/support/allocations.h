#pragma once

// Replaces the global allocation operators, so only one source file of a program may include it.

#include <atomic>
#include <cstdlib>

namespace test {

inline std::atomic<size_t> allocations = 0;

/// Calls of `new` since the program started.
inline size_t allocationCount() {
    return allocations;
}

} // namespace test

[[gnu::noinline]] void* operator new(size_t size) {
    ++test::allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
