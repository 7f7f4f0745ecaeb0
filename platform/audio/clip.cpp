/*
 * Uploads decoded PCM into an OpenAL buffer, and deletes that buffer with the clip.
 */
#include "platform/audio/clip.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace platform::audio {
namespace {

ALenum sampleFormat(uint32_t channels) {
    return channels == 1 ? AL_FORMAT_MONO16 : channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_QUAD16;
}

} // namespace

Clip::~Clip() {
    if (const ALuint buffer = buffer_) {
        alDeleteBuffers(1, &buffer);
    }
}

void Clip::fill(const Pcm& pcm) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sampleFormat(pcm.format.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)),
                 static_cast<ALsizei>(pcm.format.sampleRate));
    if (pcm.format.loops()) {
        // The points count sample frames; without them a looping source repeats the whole buffer.
        const ALint points[] = {static_cast<ALint>(pcm.format.loopStart),
                                static_cast<ALint>(pcm.format.loopEnd)};
        alBufferiv(buffer, AL_LOOP_POINTS_SOFT, points);
    }
    // Stored last, so that a thread that sees a nonzero buffer() finds the samples and loop points
    // already in place.
    buffer_ = buffer;
}

} // namespace platform::audio
