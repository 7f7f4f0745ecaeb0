#pragma once

#include "engine/math/vector3.h"
#include "game/direction/items/item.h"
#include "game/sound/cues.h"

#include <span>
#include <vector>

// Ambient sound for a stretch of a stage. These items count their delays in frames, have no life
// time, and end when their sound does.

struct __dir_sound_data {
    int32_t file; ///< For `get_adx_filename`.
    int32_t routing;
};

/// Plays sound files on voices that it reserves, and shapes their volume.
class TDirectionSoundEnv : public TDirection {
public:
    enum Type : int32_t {
        kInvalid = -1,
        kPlain,
        kPairByHeading, ///< A left and a right file, of which the one that the view faces is heard.
        kQuietPair,
        kBySpeed, ///< The first file swells with the ride's speed.
        kFadeOut,
    };

    /// Plays a table, which must outlive the item.
    TDirectionSoundEnv(Type type, std::span<const __dir_sound_data> entries, int32_t delayFrames);
    /// Plays one file, fading in to `volume`.
    TDirectionSoundEnv(int32_t file, int32_t routing, int32_t fadeFrames, int32_t volume);
    /// Fades out and stops a file that is playing.
    TDirectionSoundEnv(int32_t file, int32_t fadeFrames, int32_t delayFrames);
    ~TDirectionSoundEnv() override;

    void calc() override;

private:
    void start();
    /// Each answers whether the item goes on.
    bool shape();
    bool fadeIn();
    bool fadeOut();
    void balance() const;
    bool isPlaying() const;

    Type type_ = kInvalid;
    std::span<const __dir_sound_data> entries_;
    std::vector<int32_t> voices_;
    int32_t file_ = -1;
    int32_t delayFrames_ = 0;
    int32_t fadeFrames_ = 0;
    float volume_ = 0;
};

/// Keeps one cue playing at a place.
class TDirectionAudioEnv : public TDirection {
public:
    enum Type : int32_t {
        kInWorld,
        kByListener,     ///< In the listener's own axes.
        kInArea,         ///< In the current area's axes.
        kInAreaFollowed, ///< The same, panned anew as the listener moves.
        kStop,           ///< Stops the cue, whoever plays it.
    };

    TDirectionAudioEnv(CueId cue, int32_t type, int32_t delayFrames, float x, float z);
    ~TDirectionAudioEnv() override;

    void calc() override;

private:
    void start() const;

    CueId cue_;
    int32_t type_;
    int32_t delayFrames_;
    SoundHandle handle_ = kNoSound;
    _sVector3d position_;
};
