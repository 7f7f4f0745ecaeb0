#pragma once

#include <cstddef>

/// The platform base: raw memory, console output, diagnosis and the global lock.
namespace kiv::Platform {

/// A block of `size` bytes, aligned to 16 and not cleared; null when the system has none.
[[nodiscard]] void* raw_malloc(size_t size);
/// Resizes a block of `raw_malloc`. Null, with the old block still valid, when there is no room.
[[nodiscard]] void* raw_realloc(void* block, size_t size);
/// Releases a block of `raw_malloc`; null is allowed.
void raw_free(void* block);
/// Copies `count` bytes between ranges that do not overlap. With a count of 0 both may be null.
void fastMemCopy(void* destination, const void* source, size_t count);

/// Prints on the program's standard output and answers the number of characters.
[[gnu::format(printf, 1, 2)]] int printf(const char* format, ...);
/// The levelled debug trace. It is compiled out: prints nothing and answers 0.
[[gnu::format(printf, 2, 3)]] inline int dprintf(int /*level*/, const char* /*format*/, ...) {
    return 0;
}

enum class Severity { Error = 1, Warning = 2 };

/// Says why a file or an operation was refused. May be called from any thread.
[[gnu::format(printf, 2, 3)]] void diagnose(Severity severity, const char* format, ...);
/// Diagnoses an error and answers false, so that a check reads `return refuse("...");`.
[[gnu::format(printf, 1, 2)]] bool refuse(const char* format, ...);

/// Receives each diagnosis, under the global lock.
using DiagnosisHandler = void (*)(Severity severity, const char* text);
/// Installs a handler and answers the previous one. Null is the default: the standard error stream.
DiagnosisHandler setDiagnosisHandler(DiagnosisHandler handler);

/// Holds the process-wide recursive lock that guards the foundation's registries.
class GlobalLock {
public:
    GlobalLock();
    ~GlobalLock();
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;
};

} // namespace kiv::Platform
