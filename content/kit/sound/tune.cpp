/*
 * Turns a `Tune` into a left and a right channel, with the sixteenth-note step as the unit of
 * time. `perform` builds a `Performance`, which splits the chords and melody into words and checks
 * that their counts agree before anything is synthesised. `run` then goes through the passes and
 * bars, mixing every note and drum hit into both channels at the sample where its step begins.
 * Notes and drums are synthesised at their first use and kept for later ones. At the end a looping
 * tune has its tail folded onto its start, and both channels are scaled together.
 */
#include "content/kit/sound/tune.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <tuple>

namespace kit {
namespace {

using enum Shape;

// Both channels and all notes and drums must share this rate, because `Wave::add` mixes sample by
// sample without converting.
constexpr uint32_t kMusicRate = 32000;
constexpr float kMusicPeak = 0.36f;
constexpr int kStepsPerBar = 16;
constexpr int kOctave = 12; // Semitones. Notes are numbered so that middle C is 60.
constexpr int kConcertA = 69;

enum class Part { Lead, Bell, Arpeggio, Chord, Bass };

/// Who plays in one pass through the bars, besides chords, bass and drums.
struct Scoring {
    Part melody;
    bool arpeggio;
};
// Taken in turn by pass number, starting over after the last: five passes are scored Lead, Bell,
// Lead, Lead, Bell.
constexpr Scoring kPasses[] = {{Part::Lead, false}, {Part::Bell, true}, {Part::Lead, true}};

[[noreturn]] void reject(const std::string& notation) {
    std::fprintf(stderr, "a tune has the bad notation '%s'\n", notation.c_str());
    std::abort();
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    std::erase(words, "|");
    return words;
}

/// Semitones above C of the note name that the word begins with.
int pitchClassOf(const std::string& word) {
    // The position in this string is the number of semitones, with blanks standing for the black
    // keys: D is at 2, F at 5 and B at 11.
    const size_t natural = std::string_view("C D EF G A B").find(word.front());
    if (natural == std::string_view::npos) {
        reject(word);
    }
    // For a one-letter word, `word[1]` is the string's terminating zero, so the note stays
    // natural. The result may leave 0 to 11: "Cb" gives -1, which makes "Cb5" note 71, the B
    // below.
    return static_cast<int>(natural) + (word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0);
}

int chordNote(const std::string& chord, char degree, int octave) {
    // The last character decides between a minor and a major third. For "Am", degree '3' and
    // octave 3 this gives 4 * 12 + 9 + 3 = 60, middle C.
    const int third = chord.back() == 'm' ? 3 : 4;
    const int interval = degree == '3' ? third : degree == '5' ? 7 : degree == '8' ? kOctave : 0;
    return (octave + 1) * kOctave + pitchClassOf(chord) + interval;
}

// `seconds` is the written length of the note. The bell rings 0.3 seconds past it, under a short
// strike two octaves higher, so its wave overlaps the notes that follow.
Patch instrument(Part part, Shape lead, float hertz, float seconds) {
    switch (part) {
    case Part::Lead:
        return {{.shape = lead,
                 .from = hertz,
                 .seconds = seconds,
                 .attack = 0.01f,
                 .decay = 0.4f,
                 .gain = 0.26f,
                 .cutoff = 3200,
                 .pulseRate = 5.5f,
                 .vibrato = 0.005f}};
    case Part::Bell:
        return {{.from = hertz, .seconds = seconds + 0.3f, .gain = 0.36f},
                {.from = hertz * 4, .seconds = 0.12f, .gain = 0.1f}};
    case Part::Arpeggio:
        return {{.shape = Triangle, .from = hertz, .seconds = seconds, .gain = 0.17f}};
    case Part::Chord:
        return {{.shape = Saw,
                 .from = hertz,
                 .seconds = seconds,
                 .attack = 0.15f,
                 .decay = 0.3f,
                 .gain = 0.06f,
                 .cutoff = 1100}};
    case Part::Bass:
        break;
    }
    return {{.shape = Saw,
             .from = hertz,
             .seconds = seconds,
             .decay = 0.8f,
             .gain = 0.34f,
             .cutoff = 480,
             .resonance = 1.4f}};
}

Patch drum(char letter) {
    switch (letter) {
    case 'k':
        return {{.from = 130, .to = 38, .seconds = 0.18f, .gain = 0.55f}};
    case 's':
        return {{.shape = Noise, .from = 2600, .seconds = 0.16f, .decay = 3, .gain = 0.36f},
                {.from = 210, .to = 150, .seconds = 0.09f, .gain = 0.2f}};
    case 'h':
        return {{.shape = Noise, .from = 9000, .seconds = 0.05f, .gain = 0.11f, .resonance = 1.5f}};
    case 't':
        return {{.from = 170, .to = 125, .seconds = 0.22f, .decay = 3, .gain = 0.32f}};
    case 'c':
        return {{.from = 340, .to = 290, .seconds = 0.12f, .decay = 3, .gain = 0.22f}};
    default:
        reject({letter});
    }
}

// Good for one `run`, which moves the channels out. It keeps a reference to the tune, which must
// outlive it.
class Performance {
public:
    explicit Performance(const Tune& tune)
        : tune_(tune), chords_(wordsOf(tune.chords)), melody_(wordsOf(tune.melody)),
          stepSeconds_(60 / tune.beatsPerMinute / 4) {
        // Eight melody words go with each chord, counted after the bar marks are dropped: four
        // chords need 32 words.
        if (melody_.size() != chords_.size() * kStepsPerBar / 2) {
            reject(tune.melody);
        }
    }

    std::array<Wave, 2> run() {
        int step = 0;
        for (int pass = 0; pass < (tune_.loops ? tune_.passes : 1); ++pass) {
            const Scoring& scoring = kPasses[static_cast<size_t>(pass) % std::size(kPasses)];
            playMelody(step, scoring.melody);
            for (const std::string& chord : chords_) {
                // A jingle has just the first pass, whose scoring lacks the arpeggio, so it is
                // switched on here.
                playBar(step, chord, scoring.arpeggio || !tune_.loops);
                step += kStepsPerBar;
            }
        }
        // `step` has counted on through all passes and is now the whole length: four bars played
        // three times make 192 steps.
        return finish(sampleOf(step));
    }

private:
    // Each position is computed from the start of the tune rather than by adding up rounded steps,
    // so rounding errors do not build up.
    size_t sampleOf(int step) const {
        return channels_[0].samplesIn(static_cast<float>(step) * stepSeconds_);
    }

    /// `pan` runs from -1, left, to 1.
    void place(const Wave& wave, int step, float pan, float gain = 1) {
        // The squares of the two gains add up to 2 at any pan, which keeps the power even as a
        // sound moves sideways. The centre gives 1 and 1; a pan of 0.6 gives about 0.63 and 1.26.
        channels_[0].add(wave, sampleOf(step), gain * std::sqrt(1 - pan));
        channels_[1].add(wave, sampleOf(step), gain * std::sqrt(1 + pan));
    }

    // The lead's shape and the tempo are fixed for the whole performance, so the key can leave
    // them out. The reference stays valid when later notes are added, since a map does not move
    // its elements.
    const Wave& note(Part part, int number, int steps) {
        const auto [entry, isNew] = notes_.try_emplace({part, number, steps});
        if (isNew) {
            // Twelve semitones double the frequency: note 60 is nine below concert A, so about
            // 261.6 Hz.
            const float hertz = 440 * std::exp2(static_cast<float>(number - kConcertA) / kOctave);
            const float seconds = static_cast<float>(steps) * stepSeconds_;
            entry->second =
                synthesize(instrument(part, tune_.lead, hertz, seconds), {.rate = kMusicRate});
        }
        return entry->second;
    }

    void playMelody(int firstStep, Part part) {
        constexpr int kEchoSteps = 3;
        for (size_t i = 0; i < melody_.size(); ++i) {
            const std::string& word = melody_[i];
            // A held word was already counted into the length of its note; one that follows a rest
            // is silent.
            if (word == "-" || word == ".") {
                continue;
            }
            size_t end = i + 1;
            // For "C5 - - ." this stops three words on, so the note lasts six steps. A hold may
            // cross a bar but not the end of the pass.
            while (end < melody_.size() && melody_[end] == "-") {
                ++end;
            }
            // The octave is a single digit at the end of the word: "C#5" is 6 * 12 + 1 = 73.
            const int number = (word.back() - '0' + 1) * kOctave + pitchClassOf(word);
            const Wave& wave = note(part, number, 2 * static_cast<int>(end - i));
            const int step = firstStep + 2 * static_cast<int>(i);
            place(wave, step, -0.15f);
            // A faint echo on the right. After the last note it may reach past the end, where
            // `finish` folds it onto the start of a loop.
            place(wave, step + kEchoSteps, 0.8f, 0.22f);
        }
    }

    // The chord lasts the whole bar, spread from left to right, with the bass an octave below it
    // and the arpeggio an octave above. For "C" the chord is 48, 52 and 55, over a bass root of
    // 36.
    void playBar(int firstStep, const std::string& chord, bool withArpeggio) {
        place(note(Part::Chord, chordNote(chord, '1', 3), kStepsPerBar), firstStep, -0.6f);
        place(note(Part::Chord, chordNote(chord, '3', 3), kStepsPerBar), firstStep, 0.6f);
        place(note(Part::Chord, chordNote(chord, '5', 3), kStepsPerBar), firstStep, 0);
        forEachHit(tune_.bass, [&](int step, char degree) {
            place(note(Part::Bass, chordNote(chord, degree, 2), 2), firstStep + step, 0);
        });
        forEachHit(withArpeggio ? tune_.arpeggio : "", [&](int step, char degree) {
            place(note(Part::Arpeggio, chordNote(chord, degree, 4), 2), firstStep + step, 0.5f);
        });
        forEachHit(tune_.drums, [&](int step, char letter) {
            // A drum sounds the same in any bar and at any tempo, so its letter alone is the key.
            if (!drums_.contains(letter)) {
                drums_[letter] = synthesize(drum(letter), {.rate = kMusicRate});
            }
            place(drums_[letter], firstStep + step, letter == 'k' || letter == 's' ? 0 : -0.4f);
        });
    }

    template <class Play>
    static void forEachHit(const std::string& pattern, Play play) {
        // An empty pattern leaves its part silent; any other must fill the bar exactly.
        if (!pattern.empty() && pattern.size() != kStepsPerBar) {
            reject(pattern);
        }
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] != '.') {
                play(static_cast<int>(step), pattern[step]);
            }
        }
    }

    std::array<Wave, 2> finish(size_t length) {
        for (Wave& channel : channels_) {
            if (tune_.loops) {
                channel.wrapAround(length);
            }
        }
        // Measured after the wrap, since the folded tail can raise the peak. One factor for both
        // channels keeps the balance between left and right.
        const float peak = std::max(channels_[0].peak(), channels_[1].peak());
        for (Wave& channel : channels_) {
            channel.scale(kMusicPeak / peak);
        }
        return std::move(channels_);
    }

    const Tune& tune_;
    const std::vector<std::string> chords_;
    const std::vector<std::string> melody_;
    // At 120 beats per minute, 60 / 120 / 4 = 0.125 seconds, or 4000 samples.
    const float stepSeconds_;
    std::array<Wave, 2> channels_ = {Wave{.rate = kMusicRate}, Wave{.rate = kMusicRate}};
    std::map<std::tuple<Part, int, int>, Wave> notes_;
    std::map<char, Wave> drums_;
};

} // namespace

std::array<Wave, 2> perform(const Tune& tune) {
    return Performance(tune).run();
}

} // namespace kit
