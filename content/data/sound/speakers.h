/*
 * Keeps the players' voices in one place, so that whoever speaks for them uses the same values.
 */
#pragma once

#include "content/kit/sound/murmur.h"

namespace content {

inline constexpr kit::Speaker kFirstPlayer = {.pitch = 118, .brightness = 1};
inline constexpr kit::Speaker kSecondPlayer = {.pitch = 225, .brightness = 1.2f};

/// The same voice, crying out.
constexpr kit::Speaker raised(kit::Speaker speaker) {
    // For kFirstPlayer this gives 177 and 1.05.
    return {speaker.pitch * 1.5f, speaker.brightness * 1.05f};
}

} // namespace content
