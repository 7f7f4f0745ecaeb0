/*
 * Crossfades two decks: a change sets the playing deck's level falling and starts the new piece on
 * the other, and the per-frame update moves both levels until a deck that reaches zero is stopped.
 */
#include "game/sound/music_player.h"

#include <algorithm>

void MusicPlayer::change(const SoundLibrary::File* file, int32_t fadeOutFrames,
                         int32_t fadeInFrames, bool loop) {
    if (Deck& old = decks_[current_]; old.playback.isPlaying()) {
        if (fadeOutFrames > 0) {
            // The slope assumes full level, so a piece still at 0.5 with 60 frames to fade is gone
            // after about 30.
            old.step = -1.0f / static_cast<float>(fadeOutFrames);
        } else {
            old.playback.stop();
        }
        current_ = 1 - current_;
    }
    Deck& deck = decks_[current_];
    deck.playback.stop();
    if (file != nullptr) {
        deck.level = fadeInFrames > 0 ? 0.0f : 1.0f;
        deck.step = fadeInFrames > 0 ? 1.0f / static_cast<float>(fadeInFrames) : 0.0f;
        deck.playback.setFade(deck.level);
        deck.playback.start(*file, loop);
    }
}

void MusicPlayer::stop() {
    for (Deck& deck : decks_) {
        deck.playback.stop();
    }
}

void MusicPlayer::update() {
    for (Deck& deck : decks_) {
        if (!deck.playback.isPlaying()) {
            continue;
        }
        deck.level = std::clamp(deck.level + deck.step, 0.0f, 1.0f);
        deck.playback.setFade(deck.level);
        deck.playback.advance();
        // Tested after the step is added, so a piece fading in from 0 is already above it.
        if (deck.level == 0) {
            deck.playback.stop();
        }
    }
}
