#pragma once

#include "platform/audio/pcm.h"

#include <atomic>
#include <cstdint>

namespace platform::audio {

/// An OpenAL buffer that one thread fills and another plays.
class Clip {
public:
    Clip() = default;
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    void fill(const Pcm& pcm);

    /// 0 until the clip is filled.
    uint32_t buffer() const { return buffer_; }

private:
    std::atomic<uint32_t> buffer_ = 0;
};

} // namespace platform::audio
