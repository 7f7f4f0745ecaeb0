#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include "foundation/platform.h"
#include "platform/audio/clip.h"
#include "platform/audio/sound.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform::audio {
namespace {

/// Leaves room for the busiest fight; the limiter is only for what no fight should reach.
constexpr float kMasterGain = 0.5f;

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

/// How often the audio library mixes when a device does not say.
constexpr ALCint kStretchesPerSecond = 50;

Output selectedOutput = Output::Speakers;

/// The sound libraries print a screenful for each device that they try in vain.
ALCdevice* openSpeakersQuietly() {
    const int errorStream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool redirected = errorStream >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (redirected) {
        dup2(errorStream, STDERR_FILENO);
    }
    close(nowhere);
    close(errorStream);
    return device;
}

// A capture is left unlimited, so that a test hears whether the mix itself stays in range.
ALCcontext* createContext(ALCdevice* device, Output output) {
    const bool capture = output == Output::Capture;
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, capture ? ALC_FALSE : ALC_TRUE};
    if (capture) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_QUAD_SOFT, ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT, ALC_FREQUENCY, Mixer::kCaptureRate});
    }
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

/// Fills clips on a thread of its own, so that music never queues behind a stage's loading.
class Decoder {
public:
    Decoder() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

    void add(const Sound& sound, std::weak_ptr<Clip> clip) {
        const std::lock_guard lock(mutex_);
        orders_.push_back({sound, std::move(clip)});
        changed_.notify_all();
    }

    void waitIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return orders_.empty(); });
    }

private:
    struct Order {
        Sound sound;
        std::weak_ptr<Clip> clip; // Nobody may want it any more by its turn.
    };

    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !orders_.empty(); })) {
            const Order& order = orders_.front();
            lock.unlock();
            if (const std::shared_ptr<Clip> clip = order.clip.lock()) {
                clip->fill(order.sound.decode());
            }
            lock.lock();
            orders_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Order> orders_;
    std::jthread thread_;
};

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

} // namespace

ScopedOutput::ScopedOutput(Output output) : previous_(std::exchange(selectedOutput, output)) {}

ScopedOutput::~ScopedOutput() {
    selectedOutput = previous_;
}

struct Mixer::Device {
    /// A stopped sound, still heard while its level falls to nothing.
    struct Fading {
        uint32_t source;
        std::shared_ptr<const Clip> clip;
        int64_t silencedAt; ///< On the device's clock.
    };

    /// Nanoseconds of sound that the device has mixed so far.
    int64_t clock() const {
        ALCint64SOFT nanoseconds = 0;
        alcGetInteger64vSOFT(handle.get(), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return nanoseconds;
    }

    std::unique_ptr<ALCdevice, CloseDevice> handle;
    std::unique_ptr<ALCcontext, DestroyContext> context;
    Decoder decoder;
    /// The device takes a new level at the start of a stretch of its mixing and moves to it over
    /// that stretch; one may be under way when the level is set, so two cover the fall.
    int64_t fadeTime = 0;
    std::vector<Fading> fading;
    std::vector<uint32_t> spare; ///< Sources that have faded out, for channels to take.
};

Mixer::Mixer() {
    if (selectedOutput == Output::Silent) {
        return;
    }
    auto device = std::make_unique<Device>();
    device->handle.reset(selectedOutput == Output::Capture ? alcLoopbackOpenDeviceSOFT(nullptr)
                                                           : openSpeakersQuietly());
    if (device->handle) {
        device->context.reset(createContext(device->handle.get(), selectedOutput));
    }
    if (!device->context) {
        kiv::Platform::diagnose(kiv::Platform::Severity::Warning,
                                "there is no audio device; the game runs silently");
        return;
    }
    alcMakeContextCurrent(device->context.get());
    // A capture mixes the stretches that it is asked for, and does not say how long they are.
    ALCint stretchesPerSecond = 0;
    alcGetIntegerv(device->handle.get(), ALC_REFRESH, 1, &stretchesPerSecond);
    device->fadeTime = 2 * kNanosecondsPerSecond /
                       (stretchesPerSecond > 0 ? stretchesPerSecond : kStretchesPerSecond);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
    device_ = std::move(device);
}

Mixer::~Mixer() {
    if (device_) {
        for (const Device::Fading& fading : device_->fading) {
            alSourceStop(fading.source);
            alDeleteSources(1, &fading.source);
        }
        alDeleteSources(static_cast<ALsizei>(device_->spare.size()), device_->spare.data());
    }
}

std::shared_ptr<const Clip> Mixer::load(const Sound& sound) {
    if (!device_) {
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    device_->decoder.add(sound, clip);
    return clip;
}

void Mixer::finishLoading() {
    if (device_) {
        device_->decoder.waitIdle();
    }
}

// Frames may come faster than the device mixes, as when the game catches up after a slow one: what
// the device has mixed since, and not the frames, tells when the fall has been heard.
void Mixer::update() {
    if (!device_) {
        return;
    }
    const int64_t now = device_->clock();
    std::erase_if(device_->fading, [this, now](const Device::Fading& fading) {
        if (now - fading.silencedAt < device_->fadeTime) {
            return false;
        }
        alSourceStop(fading.source);
        alSourcei(fading.source, AL_BUFFER, 0);
        alSourcef(fading.source, AL_GAIN, 1);
        device_->spare.push_back(fading.source);
        return true;
    });
}

uint32_t Mixer::spareSource() {
    if (!device_) {
        return 0;
    }
    uint32_t source = 0;
    if (!device_->spare.empty()) {
        source = device_->spare.back();
        device_->spare.pop_back();
        return source;
    }
    alGetError();
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

void Mixer::fadeOut(uint32_t source, std::shared_ptr<const Clip> clip) {
    alSourcef(source, AL_GAIN, 0);
    device_->fading.push_back({source, std::move(clip), device_->clock()});
}

void Mixer::capture(std::span<float> interleaved) {
    if (device_) {
        alcRenderSamplesSOFT(device_->handle.get(), interleaved.data(),
                             static_cast<ALCsizei>(interleaved.size() / kCaptureChannels));
    }
}

} // namespace platform::audio
