/*
 * Keeps background sounds going as direction items: TDirectionSoundEnv plays or fades sound files,
 * and TDirectionAudioEnv plays or stops a cue at a place. Both count a delay down in calc and call
 * start when it reaches 0; without a delay the work begins at construction or with the first calc.
 * From then on TDirectionSoundEnv adjusts its volumes in shape, and each item terminates once its
 * sound or fade is over. The destructors give back the voices and the handle.
 */
#include "game/direction/items/environments.h"

#include "game/core/console.h"
#include "game/enemy/boss_services.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/sound/sound.h"
#include "game/stage/stage_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// The same as volumeOf gives for half the gain.
constexpr int32_t kQuietVolume = -60;
constexpr float kVolumePerDoubling = 60;
constexpr float kGainAhead = 0.25f;
constexpr float kGainPerRadian = 2;
constexpr float kSpeedOfFullVolume = 30;
// How much of a fade is kept for each of its remaining frames.
constexpr float kFadeInLag = 0.2f;
constexpr float kFadeOutLag = 5;

/// Silent unless the gain is a positive number.
int32_t volumeOf(float gain) {
    // Written this way round so that NaN is silent too, as it fails the comparison.
    if (!(gain > 0)) {
        return kVolumeSilent;
    }
    // Each halving of the gain takes off 60: 1 gives 0, 0.5 gives -60 and 0.25 gives -120. Gains
    // above 1 are capped.
    return static_cast<int32_t>(kVolumePerDoubling * std::log2(std::min(gain, 1.0f)));
}

int32_t playOnFreeVoice(const __dir_sound_data& sound, int32_t volume) {
    const int32_t voice = test_get_adx_handle();
    if (voice != kNoVoice) {
        test_request_adx_locked(voice, get_adx_filename(sound.file), kLoopAsFile, sound.routing,
                                volume);
    }
    return voice;
}

float volumeOfFile(int32_t file) {
    return static_cast<float>(test_get_volume(get_adx_filename(file)));
}

} // namespace

TDirectionSoundEnv::TDirectionSoundEnv(Type type, std::span<const __dir_sound_data> entries,
                                       int32_t delayFrames) {
    lifeTime = kEndless;
    if (type < kPlain || type > kBySpeed || entries.empty()) {
        return;
    }
    type_ = type;
    // This is a view, not a copy: the entries must still exist when start reads them after the
    // delay.
    entries_ = entries;
    delayFrames_ = std::max(delayFrames, 0);
    if (delayFrames_ == 0) {
        start();
    }
}

TDirectionSoundEnv::TDirectionSoundEnv(int32_t file, int32_t routing, int32_t fadeFrames,
                                       int32_t volume)
    : file_(file), fadeFrames_(std::max(fadeFrames, 0)), volume_(static_cast<float>(volume)) {
    // With a fade the voice starts silent and fadeIn raises it; otherwise it has its volume at
    // once.
    voices_ = {playOnFreeVoice({file, routing}, fadeFrames_ != 0 ? kVolumeSilent : volume)};
    if (voices_[0] != kNoVoice) {
        type_ = kPlain;
    }
}

TDirectionSoundEnv::TDirectionSoundEnv(int32_t file, int32_t fadeFrames, int32_t delayFrames)
    : type_(kFadeOut), file_(file), delayFrames_(std::max(delayFrames, 0)),
      fadeFrames_(std::max(fadeFrames, 0)), volume_(volumeOfFile(file)) {}

TDirectionSoundEnv::~TDirectionSoundEnv() {
    for (const int32_t voice : voices_) {
        test_release_adx_handle(voice);
    }
}

void TDirectionSoundEnv::start() {
    if (type_ == kFadeOut) {
        // Read again after the delay, as the volume may have changed since the constructor read
        // it.
        volume_ = volumeOfFile(file_);
    }
    for (const __dir_sound_data& entry : entries_) {
        voices_.push_back(playOnFreeVoice(entry, kVolumeFull));
    }
    if (type_ == kQuietPair && voices_.size() == 2) {
        test_set_volume_ch(voices_[0], kQuietVolume);
        test_set_volume_ch(voices_[1], kQuietVolume);
    }
}

void TDirectionSoundEnv::calc() {
    if (delayFrames_ != 0) {
        // A delay of 3 returns on two calls; the third starts the sound and goes straight on to
        // shape.
        if (--delayFrames_ != 0) {
            return;
        }
        start();
    }
    if (!shape()) {
        terminate();
    }
}

bool TDirectionSoundEnv::shape() {
    switch (type_) {
    case kPlain:
        return fadeIn();
    case kPairByHeading:
    case kQuietPair:
        if (!isPlaying() || voices_.size() != 2) {
            return false;
        }
        if (type_ == kPairByHeading) {
            balance();
        }
        return true;
    case kBySpeed: {
        if (!isPlaying()) {
            return false;
        }
        // Without a vehicle the sound is silent but the item lives on. A speed of 15 gives a gain
        // of 0.5 and so -60; from 30 up the volume is 0.
        const float speed = g_pVehicle ? g_pVehicle->getGroundSpeed() : 0;
        test_set_volume_ch(voices_[0], volumeOf(speed / kSpeedOfFullVolume));
        return true;
    }
    case kFadeOut:
        return fadeOut();
    default:
        return false;
    }
}

bool TDirectionSoundEnv::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), test_adx_check_play);
}

bool TDirectionSoundEnv::fadeIn() {
    const int32_t voice = voices_[0];
    if (!test_adx_check_play(voice)) {
        return false;
    }
    if (fadeFrames_ != 0) {
        // The step covers part of the remaining way: with 10 frames left the lag is 3, so a third
        // of it. On the last frame the lag is 1, which lands exactly on the target.
        const float lag = static_cast<float>(--fadeFrames_) * kFadeInLag + 1;
        const int32_t now = test_get_volume_ch(voice);
        const float step = (volume_ - static_cast<float>(now)) / lag;
        test_set_volume_ch(voice, now + static_cast<int32_t>(step));
    }
    return true;
}

bool TDirectionSoundEnv::fadeOut() {
    if (volume_ > 0 || fadeFrames_ == 0) {
        return false;
    }
    if (--fadeFrames_ == 0) {
        test_stop_se(get_adx_filename(file_));
        return false;
    }
    // With 2 frames left this goes 1/11 of the way to silence, with 1 left 1/6, and the last frame
    // stops the file. volume_ stays a float so that small steps add up between frames.
    volume_ += (kVolumeSilent - volume_) / (static_cast<float>(fadeFrames_) * kFadeOutLag + 1);
    test_set_volume(get_adx_filename(file_), static_cast<int32_t>(volume_));
    return true;
}

void TDirectionSoundEnv::balance() const {
    _sVector3d angles;
    if (gameCamera()) {
        calc_max2ang(gameCamera()->getWorldMatrix(), angles);
    }
    // The sign of angles.z picks the voice that is heard, and the other is silent. The gain is
    // 0.25 straight ahead and reaches the cap of 1 at 0.375 radians.
    const float gain = kGainAhead + kGainPerRadian * std::abs(angles.z);
    test_set_volume_ch(voices_[0], volumeOf(angles.z < 0 ? gain : 0));
    test_set_volume_ch(voices_[1], volumeOf(angles.z >= 0 ? gain : 0));
}

TDirectionAudioEnv::TDirectionAudioEnv(CueId cue, int32_t type, int32_t delayFrames, float x,
                                       float z)
    : cue_(cue), type_(type), delayFrames_(std::max(delayFrames, 0)), position_(x, 0, z) {
    if (type < kInWorld || type > kStop) {
        g_dbgConsole.printf("DirectionAudioEnv type error [%d]\n", type);
        type_ = kInWorld;
    }
    if (type_ != kStop) {
        handle_ = hvzAudio_get3d_keep_add_base();
    }
    if (type_ == kByListener) {
        hvzAudio_change3d_id_type_3d_pan_local(handle_);
    } else if (type_ == kInArea || type_ == kInAreaFollowed) {
        // The area is the one that is current at construction, even if a delay makes the sound
        // start later.
        position_ = currentAreaMatrix().transformPoint(position_);
        position_.y = 0;
    }
    if (delayFrames_ == 0) {
        start();
    }
}

TDirectionAudioEnv::~TDirectionAudioEnv() {
    hvzAudio_release3d_keep_add_base(handle_);
}

void TDirectionAudioEnv::start() const {
    if (type_ == kStop) {
        test_audio_stop_cue_id(cue_, true);
    } else if (handle_ != kNoSound) {
        hvzAudio_request3d_id_add_base(handle_, cue_, 0, position_, false,
                                       type_ == kInAreaFollowed);
    }
}

void TDirectionAudioEnv::calc() {
    if (delayFrames_ != 0) {
        // The call that starts the sound does not yet test whether it is playing; that begins with
        // the next one.
        if (--delayFrames_ == 0) {
            start();
        }
    } else if (!hvzAudio_check_playing_handle(handle_)) {
        terminate();
    }
}
