#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The debug console. Any thread may print; printing never fails and changes nothing in the game.
class dbgConsole {
public:
    static constexpr size_t kKeptLineCount = 64;

    /// Adds one line; a closing line feed is dropped.
    [[gnu::format(printf, 2, 3)]] void printf(const char* format, ...);

    /// Adds one line that begins with "ERROR:". It also goes to standard error, unless the same
    /// line has been there before.
    [[gnu::format(printf, 2, 3)]] void errPrintf(const char* format, ...);

    /// An error line for a data file that does not exist. These are counted apart.
    void reportMissingFile(const char* name);
    /// An error line for a data file that was asked for before it was loaded, and had to be loaded
    /// at once. These are counted apart too.
    void reportLateFile(const char* name);

    /// The newest lines, oldest first.
    std::vector<std::string> getLines() const;

    /// The different lines of `errPrintf` since `clear`, in the order in which they first came.
    std::vector<std::string> getErrors() const;

    /// The different names given to `reportMissingFile` since `clear`.
    std::vector<std::string> getMissingFiles() const;
    /// The different names given to `reportLateFile` since `clear`.
    std::vector<std::string> getLateFiles() const;

    void clear();

private:
    void addLine(std::string line);
    void addError(const std::string& text, std::vector<std::string>& seen, const std::string& key);

    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> missingFiles_;
    std::vector<std::string> lateFiles_;
};

extern dbgConsole g_dbgConsole;
