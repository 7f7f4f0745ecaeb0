#pragma once

#include <cstdint>
#include <cstdio>

/// One file opened by `_sStorage`; closes it when it goes out of scope.
struct _sFileInfo {
    _sFileInfo() = default;
    ~_sFileInfo();
    _sFileInfo(const _sFileInfo&) = delete;
    _sFileInfo& operator=(const _sFileInfo&) = delete;

    std::FILE* stream = nullptr; ///< Null when no file is open.
};

/// Reading plain files. Nothing here prints a message. Any thread may read; the directory is set
/// before there are others.
class _sStorage {
public:
    /// Sets the text that is put directly in front of every path; at first there is none.
    static void changeDirectory(const char* prefix);

    /// Opens a regular file for reading. False, with a null stream, when it cannot.
    static bool openFile(const char* path, _sFileInfo* info);

    /// The size in bytes, and reading goes on from the start. 0 when no file is open or it is
    /// 2 GiB or larger.
    static int32_t getFileSize(_sFileInfo* info);

    /// Answers `length` when that many bytes were read, else 0.
    static uint32_t readFile(_sFileInfo* info, void* buffer, uint32_t length);

    static void closeFile(_sFileInfo* info);
};
