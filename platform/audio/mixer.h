#pragma once

#include "platform/audio/pcm.h"

#include <memory>
#include <span>

namespace platform::audio {

class Sound;

/// A sound made ready for playing. It must not outlive its mixer.
class Clip;

/// Where a new `Mixer` sends its output.
enum class Output {
    Speakers, ///< The machine's default device, with the speakers that it has.
    Capture,  ///< Nowhere, until `Mixer::capture` asks for it; without the speakers' limiter.
    Silent,
};

/// Selects the output for its own lifetime; otherwise it is `Output::Speakers`.
class ScopedOutput {
public:
    explicit ScopedOutput(Output output);
    ~ScopedOutput();
    ScopedOutput(const ScopedOutput&) = delete;
    ScopedOutput& operator=(const ScopedOutput&) = delete;

private:
    Output previous_;
};

/// The audio device. One exists at a time, on the main thread. Without a device it gives one
/// warning, and it and its channels then accept every call and do nothing.
class Mixer {
public:
    static constexpr uint32_t kCaptureRate = 48000;
    static constexpr uint32_t kCaptureChannels = 4; ///< In the order of `SoundFormat::channels`.

    Mixer();
    ~Mixer();

    /// Returns at once; the sound is decoded on the mixer's own thread. Null without a device.
    std::shared_ptr<const Clip> load(const Sound& sound);

    /// Waits until everything loaded so far can play.
    void finishLoading();

    /// Under `Output::Capture`: mixes the next stretch of sound. Full scale is 1.
    void capture(std::span<float> interleaved);

    /// Once a frame: lets go of what the channels stopped and the device has since mixed down to
    /// nothing.
    void update();

private:
    friend class Channel;

    /// A source that nothing plays on, set as new; 0 when there is none to be had.
    uint32_t spareSource();
    /// Silences the source, and frees it once that has been heard.
    void fadeOut(uint32_t source, std::shared_ptr<const Clip> clip);

    struct Device;
    std::unique_ptr<Device> device_;
};

/// Plays one clip at a time. It must not outlive its mixer.
class Channel {
public:
    explicit Channel(Mixer& mixer);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Replaces what plays. The clip starts now, or at the first `resume` after it is decoded.
    /// With `loop` it goes round its loop points until stopped.
    void play(std::shared_ptr<const Clip> clip, bool loop);

    /// Starts a clip that was not ready: a looping one where it would be by now, another from its
    /// beginning.
    void resume(float secondsLate);

    /// What plays falls silent over the device's next stretch of mixing rather than in one step,
    /// which would click. The channel is free again at once.
    void stop();

    /// Lets a looping clip run on to its end.
    void leaveLoop();

    /// Trades what plays, with its gain and place, with another channel of the same mixer.
    void swap(Channel& other) noexcept;

    /// 1 is the sound's own level.
    void setGain(float gain);

    void setRouting(Routing routing);

    /// Pans toward a direction from the listener: x to the right, y up, z backward.
    void setDirection(float x, float y, float z);

private:
    void place(float x, float y, float z, float leftAngle, float rightAngle);
    /// Hands what plays to the mixer to fade out; false when it cannot take it.
    bool handOver();

    Mixer* mixer_;
    uint32_t source_ = 0;
    std::shared_ptr<const Clip> clip_;
    bool waiting_ = false;
    bool looping_ = false;
};

} // namespace platform::audio
