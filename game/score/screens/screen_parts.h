#pragma once

#include "engine/font/font_database.h"
#include "game/score/number_text.h"
#include "game/score/owned_effect.h"
#include "game/score/text_queue.h"
#include "game/sound/cues.h"

// What the result and ranking screens are made of. They all run while the game is paused or a cut
// scene plays, and so disregard both.

inline constexpr CueId kCueCountUp = 0x1F580D00;
inline constexpr CueId kCueLowRating = 0x1F580D04;
inline constexpr CueId kCueResultFinal = 0x1F580D05;
inline constexpr CueId kCueHighRating = 0x1F580D06;
inline constexpr CueId kCueGaugeRising = 0x1F580D07;
inline constexpr CueId kCueDrumRoll = 0x1F580D08;
inline constexpr CueId kCueScoresSettled = 0x1F580D09;
inline constexpr CueId kCueStamp = 0x1F580D0A;
inline constexpr CueId kCueLifeUp = 0x1F580D0B;
inline constexpr CueId kCueRankIn = 0x1F580D0C;
inline constexpr CueId kCueGaugeSettled = 0x1F580D0D;
inline constexpr CueId kCueKeyBreaks = 0x00FF4E03;

inline void playOnScreen(CueId cue) {
    hvzAudio_request_add_base(cue, 0, true);
}

/// A cue that plays until it is stopped, or this goes.
class ScreenSound {
public:
    ScreenSound() = default;
    ScreenSound(const ScreenSound&) = delete;
    ScreenSound& operator=(const ScreenSound&) = delete;
    ~ScreenSound() { stop(); }

    /// Does nothing while it holds one.
    void start(CueId cue);
    void stop() { hvzAudio_release_keep_add_base(std::exchange(handle_, kNoSound)); }
    void play(CueId cue, bool on) { on ? start(cue) : stop(); }

private:
    SoundHandle handle_ = kNoSound;
};

/// A font file that fills a slot for as long as this lives; without the file the slot is empty.
class ScreenFont {
public:
    /// The boards' digits, for the texts of their effects.
    ScreenFont();
    /// For the text queue.
    explicit ScreenFont(hvzFont::FontSlot slot);
    ~ScreenFont();

private:
    ScreenFont(const char* file, _sFontManager* manager, uint32_t slot);

    _sFontDatabase fontDatabase;
    _sFontManager* manager_;
    uint32_t slot_;
};

/// The numbers of a board, as the values of its texts. Declare it before the board's effects.
template <size_t Count>
class BoardNumbers {
public:
    BoardNumbers() {
        for (size_t i = 0; i < Count; ++i) {
            variants[i] = texts_[i];
        }
    }
    BoardNumbers(const BoardNumbers&) = delete;
    BoardNumbers& operator=(const BoardNumbers&) = delete;

    void set(int32_t index, int32_t value) { setStrComma(texts_[index], value); }
    void set(int32_t index, int32_t value, int32_t width) {
        gSetStrComma(texts_[index], value, width);
    }

    std::array<TextValue, Count> variants;

private:
    char texts_[Count][kNumberTextSize] = {};
};

OwnedEffect startBoardEffect(int32_t dataNo, int32_t trunkNo, bool visible = true,
                             hvzFandrell::MOVE_TYPE move = hvzFandrell::MOVE_NONE);

/// Shows a hidden effect from its beginning.
void reveal(const OwnedEffect& effect);

/// Puts a gauge, whose frames are its levels, to a level.
void setGauge(const OwnedEffect& gauge, int32_t level);

/// Whether either start button went down in this frame, be its player in play or not.
bool isStartPressed();

float sinDegrees(float degrees);
