#pragma once

#include "content/kit/sound/synth.h"

#include <array>
#include <string>

namespace kit {

/// A piece for lead, arpeggio, chords, bass and drums, in bars of four beats. The patterns last one
/// bar, with one character for each sixteenth note and '.' for a rest.
struct Tune {
    float beatsPerMinute = 120;

    /// One chord for each bar: a note name, with 'm' for minor, as in "Am F C# Bb".
    std::string chords;

    /// One word for each eighth note: a note with its octave ("C#5"), '-' to hold the note before,
    /// '.' for a rest. "|" may mark the bars.
    std::string melody;

    Shape lead = Shape::Square;

    /// Notes of the bar's chord: 1 the root, 3 the third, 5 the fifth, 8 the octave.
    std::string bass;
    std::string arpeggio;

    /// k kick, s snare, h hi-hat, t low hand drum, c high hand drum.
    std::string drums;

    /// A looping tune goes through its bars three times, differently scored; a jingle plays once.
    bool loops = true;

    /// Times that a looping tune goes through its bars, the scorings taken in turn: more for one
    /// that is heard through once but must last as long as what it goes with.
    int passes = 3;
};

/// The left and the right channel, at a level that leaves room for the game's sounds.
/// Notation that cannot be read ends the program: it is a mistake in a recipe.
std::array<Wave, 2> perform(const Tune& tune);

} // namespace kit
