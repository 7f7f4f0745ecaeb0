/*
 * Keeps a rolling list of recent lines and three lists of distinct errors, all behind one mutex.
 * Text is formatted before the lock is taken, then stored through `addLine` or `addError`. The
 * getters return copies, so no caller holds a reference into a list that another thread may
 * change.
 */
#include "game/core/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

dbgConsole g_dbgConsole;

namespace {

constexpr size_t kLineLength = 512;

/// An error whose text changes every frame must not fill the memory or the terminal.
constexpr size_t kKeptErrorCount = 1000;

constexpr char kErrorPrefix[] = "ERROR:";

std::mutex consoleMutex;

[[gnu::format(printf, 1, 0)]] std::string formatLine(const char* format, va_list arguments) {
    char text[kLineLength];
    // Text beyond 511 characters is cut off here.
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    // For a text of line feeds alone the search gives `npos`; adding 1 wraps it to 0, and the
    // whole line is erased.
    line.erase(line.find_last_not_of('\n') + 1);
    return line;
}

} // namespace

void dbgConsole::printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line = formatLine(format, arguments);
    va_end(arguments);
    const std::lock_guard lock(consoleMutex);
    addLine(std::move(line));
}

void dbgConsole::errPrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = kErrorPrefix + formatLine(format, arguments);
    va_end(arguments);
    addError(line, errors_, line);
}

void dbgConsole::reportMissingFile(const char* name) {
    addError(std::string(kErrorPrefix) + "missing file " + name, missingFiles_, name);
}

void dbgConsole::reportLateFile(const char* name) {
    addError(std::string(kErrorPrefix) + "late file " + name, lateFiles_, name);
}

// The caller must already hold `consoleMutex`. It is not recursive, so it must not be locked again
// here.
void dbgConsole::addLine(std::string line) {
    if (lines_.size() == kKeptLineCount) {
        lines_.erase(lines_.begin());
    }
    lines_.push_back(std::move(line));
}

void dbgConsole::addError(const std::string& text, std::vector<std::string>& seen,
                          const std::string& key) {
    const std::lock_guard lock(consoleMutex);
    addLine(text);
    // The size is tested first: once a list holds 1000 keys, further new errors still enter the
    // recent lines but no longer reach standard error.
    if (seen.size() < kKeptErrorCount && std::find(seen.begin(), seen.end(), key) == seen.end()) {
        seen.push_back(key);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

std::vector<std::string> dbgConsole::getLines() const {
    const std::lock_guard lock(consoleMutex);
    return lines_;
}

std::vector<std::string> dbgConsole::getErrors() const {
    const std::lock_guard lock(consoleMutex);
    return errors_;
}

std::vector<std::string> dbgConsole::getMissingFiles() const {
    const std::lock_guard lock(consoleMutex);
    return missingFiles_;
}

std::vector<std::string> dbgConsole::getLateFiles() const {
    const std::lock_guard lock(consoleMutex);
    return lateFiles_;
}

// With the keys gone, an error that was seen before is written to standard error once more.
void dbgConsole::clear() {
    const std::lock_guard lock(consoleMutex);
    lines_.clear();
    errors_.clear();
    missingFiles_.clear();
    lateFiles_.clear();
}
