/*
 * Wraps the C library's memory and output calls and brings diagnoses together in one function,
 * deliver. Both diagnose and refuse end there: it formats the text, then takes the global lock and
 * calls the installed handler or writes to standard error. GlobalLock holds one recursive mutex,
 * which setDiagnosisHandler takes as well.
 */
#include "foundation/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>

namespace kiv::Platform {
namespace {

constexpr size_t kBlockAlignment = 16;
constexpr size_t kMaxDiagnosisLength = 1024;
static_assert(alignof(std::max_align_t) >= kBlockAlignment, "malloc must align blocks for SSE");

// Constant initialization makes the mutex usable by static constructors of other source files,
// whatever their order. It is recursive because a holder may call functions that lock again.
constinit std::recursive_mutex globalMutex;
DiagnosisHandler diagnosisHandler = nullptr;

[[gnu::format(printf, 2, 0)]] void deliver(Severity severity, const char* format,
                                           va_list arguments) {
    char text[kMaxDiagnosisLength];
    // Text beyond 1023 characters is cut off; the standard error branch makes up for a newline
    // lost that way.
    std::vsnprintf(text, sizeof text, format, arguments);
    const GlobalLock lock;
    if (diagnosisHandler) {
        diagnosisHandler(severity, text);
    } else {
        std::fprintf(stderr, "%s%s", text, std::string_view(text).ends_with('\n') ? "" : "\n");
    }
}

} // namespace

void* raw_malloc(size_t size) {
    return raw_realloc(nullptr, size);
}

void* raw_realloc(void* block, size_t size) {
    // Allocators align smaller blocks less, and take a size of 0 for a release.
    return std::realloc(block, size < kBlockAlignment ? kBlockAlignment : size);
}

void raw_free(void* block) {
    std::free(block);
}

void fastMemCopy(void* destination, const void* source, size_t count) {
    // memcpy must not be given null pointers, even for a count of 0.
    if (count > 0) {
        std::memcpy(destination, source, count);
    }
}

int printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vprintf(format, arguments);
    va_end(arguments);
    return length;
}

void diagnose(Severity severity, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    deliver(severity, format, arguments);
    va_end(arguments);
}

bool refuse(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    deliver(Severity::Error, format, arguments);
    va_end(arguments);
    return false;
}

DiagnosisHandler setDiagnosisHandler(DiagnosisHandler handler) {
    const GlobalLock lock;
    return std::exchange(diagnosisHandler, handler);
}

GlobalLock::GlobalLock() {
    globalMutex.lock();
}

GlobalLock::~GlobalLock() {
    globalMutex.unlock();
}

} // namespace kiv::Platform
