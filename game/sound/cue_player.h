#pragma once

#include "engine/math/matrix34.h"
#include "game/sound/playback.h"

#include <array>
#include <deque>
#include <optional>

/// The channels on which cues play, the limits on requests, and the handles that keep cues.
class CuePlayer {
public:
    static constexpr size_t kChannelCount = 48;
    static constexpr int32_t kMostStartsPerFrame = 16;
    static constexpr int32_t kHandleCount = 256;

    struct Request {
        CueId cue = kNoCue;
        std::optional<_sVector3d> position;
        bool follow = false;
    };

    /// `worldToListener` is read whenever a cue is panned.
    CuePlayer(SoundLibrary& library, platform::audio::Mixer& mixer,
              const _sMatrix34& worldToListener);

    /// Starts a cue that nobody keeps.
    bool play(const Request& request) { return start(request, kNoSound); }

    /// Starts a cue in place of the handle's. When it is refused, the old one plays on.
    bool playOn(SoundHandle handle, const Request& request);

    SoundHandle reserve();
    void release(SoundHandle handle, bool letFinish);
    void makeLocal(SoundHandle handle);
    void move(SoundHandle handle, const _sVector3d& position);
    void stop(SoundHandle handle);
    bool isPlaying(SoundHandle handle) { return instanceOf(handle) != nullptr; }
    int32_t heldCount() const;

    void stopCue(CueId cue, bool includeKept);
    void stopAll();
    void update();

private:
    struct Instance {
        explicit Instance(platform::audio::Mixer& mixer) : playback(mixer) {}

        Playback playback;
        Request request;
        SoundHandle keeper = kNoSound;
        bool local = false;
    };

    struct Keeper {
        SoundHandle handle = kNoSound; // The last one given out for this slot.
        bool held = false;
        bool local = false;
    };

    bool start(const Request& request, SoundHandle handle);
    bool isWithinLimit(CueId cue, int32_t limit, const Instance* replaced) const;
    Instance* takeChannel();
    void pan(Instance& instance) const;
    Keeper* keeperOf(SoundHandle handle);
    Instance* instanceOf(SoundHandle handle);

    SoundLibrary& library_;
    const _sMatrix34& worldToListener_;
    std::deque<Instance> instances_;
    size_t lastChannel_ = 0;
    std::array<Keeper, kHandleCount> keepers_;
    int32_t startsThisFrame_ = 0;
};
