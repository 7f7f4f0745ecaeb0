// Any bytes, as a sound file and as a cue sheet: refused, or decoded to the size that they declare.

#include "platform/audio/cue_sheet.h"

#include <cstdlib>

namespace {

void decode(const platform::audio::Sound& sound) {
    const platform::audio::SoundFormat& format = sound.format();
    if (sound.decode().samples.size() != size_t{format.length} * format.channels ||
        format.loopEnd > format.length || (format.loops() && format.loopStart >= format.loopEnd)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    if (const auto sound = platform::audio::Sound::parse(file)) {
        decode(*sound);
    }
    if (const auto sheet = platform::audio::CueSheet::parse(file)) {
        for (const auto& cue : sheet->cues) {
            decode(sheet->sounds.at(cue.firstSound + cue.alternatives - 1u));
        }
    }
    return 0;
}
