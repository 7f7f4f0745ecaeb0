#pragma once

/// The engine's development console.
class _sDebug {
public:
    /// Takes one printf-style line. The game has no development console, so the line is dropped.
    [[gnu::format(printf, 1, 2)]] static void putConsole(const char* /*format*/, ...) {}
};
