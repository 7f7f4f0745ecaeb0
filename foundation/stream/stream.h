#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace peltrano {

enum class StreamMode { Read, Write };

/// Carries one whole file, in one direction. A stream that failed stays failed.
class Stream {
public:
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    StreamMode getStreamMode() const { return mode_; }
    bool isAvailable() const { return available_; }

    /// The whole contents, valid until the stream goes or is read again; empty after a failure.
    std::span<const uint8_t> read();
    /// Writes the whole contents through to their destination; false when they did not arrive.
    bool write(std::span<const uint8_t> bytes);

protected:
    explicit Stream(StreamMode mode) : mode_(mode) {}
    void fail() { available_ = false; }

private:
    virtual std::span<const uint8_t> readContents() = 0;
    virtual bool writeContents(std::span<const uint8_t> bytes) = 0;

    StreamMode mode_;
    bool available_ = true;
};

class MemoryStream final : public Stream {
public:
    /// Collects what is written.
    MemoryStream() : Stream(StreamMode::Write) {}
    /// Reads the caller's bytes in place.
    explicit MemoryStream(std::span<const uint8_t> bytes)
        : Stream(StreamMode::Read), source_(bytes) {}

    std::vector<uint8_t>& written() { return written_; }

private:
    std::span<const uint8_t> readContents() override { return source_; }
    bool writeContents(std::span<const uint8_t> bytes) override;

    std::span<const uint8_t> source_;
    std::vector<uint8_t> written_;
};

class FileStream final : public Stream {
public:
    /// Opens a file to read, or creates one to write; unavailable when that fails.
    FileStream(const char* path, StreamMode mode);
    ~FileStream() override;

private:
    std::span<const uint8_t> readContents() override;
    bool writeContents(std::span<const uint8_t> bytes) override;

    std::FILE* file_;
    std::vector<uint8_t> contents_;
};

} // namespace peltrano
