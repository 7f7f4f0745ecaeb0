#pragma once

#include <cstdint>

/// Four characters as a word, the first in the most significant byte.
constexpr uint32_t WdMakeTag(const char (&text)[5]) {
    return static_cast<uint32_t>(text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3]);
}

/// Base of the objects of the utility and render layers. Its tag tells a live object from a dead
/// one in a memory dump.
class WdBase {
public:
    static constexpr uint32_t kLiveTag = WdMakeTag("BASE");
    static constexpr uint32_t kDeadTag = WdMakeTag("DEAD");

    WdBase() = default;
    WdBase(const WdBase&) = delete;
    WdBase& operator=(const WdBase&) = delete;
    virtual ~WdBase() { tag_ = kDeadTag; }

    uint32_t tag() const { return tag_; }
    bool isFailed() const { return (status_ & kFailed) != 0; }

protected:
    static constexpr uint32_t kFailed = 1u << 30;

    uint32_t tag_ = kLiveTag;
    uint32_t status_ = 0;
};

/// Names the heap that the game gave to the effects. No allocation goes through it.
class WdHeap : public WdBase {
public:
    explicit WdHeap(uint32_t heapId) : id_(heapId) {}

    uint32_t id() const { return id_; }

private:
    uint32_t id_;
};
