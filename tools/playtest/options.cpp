/*
 * Turns the command line into an `Options` value, or into nothing if any part of it is wrong.
 * `parse` goes through the arguments once: bare switches are handled first, and every other name
 * takes the argument after it as its value. Numbers go through `readNumber`, which checks both
 * form and range, so the run can rely on the limits set here. An option given twice keeps its last
 * value.
 */
#include "tools/playtest/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace playtest {

// Printed by `main` when `parse` answers nothing, so a new option needs a line here as well as a
// branch there.
const char* const kUsage =
    "usage: hvzplaytest [--stage N] [--players 0|1|2] [--bot aim|idle|random|careless]\n"
    "                   [--seed N] [--region N] [--frames N] [--no-draw]\n"
    "                   [--shots DIR --every N]\n"
    "                   [--state DIR] [--first-stage 2|3] [--miss-last-prompt]\n"
    "                   [--games N] [--floor N] [--slowest N]\n"
    "                   [--blows] [--listen] [--paced]\n"
    "Plays the game with a scripted cabinet and a virtual clock, and ends with one line of JSON.\n"
    "--paced plays on the real clock instead, drawn and paced by the engine's frame as the game\n"
    "is, which skips draws to keep up with real time.\n"
    "--slowest N tells on stderr where the frames over an eighth of a frame's time were, and the\n"
    "N slowest of them. --blows tells there each area entered, each sequence of prompts, each\n"
    "loss of life, by what took it, and each wait of over five seconds with nothing to do.\n"
    "--listen plays the sound on the audio device, in time: no faster than 60 frames a second.\n"
    "--bot careless aims as the aim bot does, but lets its gun drop for eight seconds in every\n"
    "twenty, so that markers run out and blows land.\n";

namespace {

// The whole text has to be one number within both limits: "12x" stops short of the end and fails,
// as does an empty text. `value` is written only on success, so a refused argument leaves the
// default in place.
template <class Number>
bool readNumber(const char* text, Number& value, Number least, Number most) {
    const std::string_view view(text);
    Number read{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), read);
    if (error != std::errc{} || end != view.data() + view.size() || read < least || read > most) {
        return false;
    }
    value = read;
    return true;
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // The switches come before the check for a following argument, so that one of them may
        // stand last and none swallows its neighbour.
        if (name == "--no-draw") {
            options.draw = false;
            continue;
        }
        if (name == "--blows") {
            options.tellBlows = true;
            continue;
        }
        if (name == "--listen") {
            options.listen = true;
            continue;
        }
        if (name == "--miss-last-prompt") {
            options.missLastPrompt = true;
            continue;
        }
        if (name == "--paced") {
            options.paced = true;
            continue;
        }
        // A name that needs a value but ends the line is refused, and so is an unknown name in
        // last place.
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        // Steps over the value too, so the loop goes on with the next name.
        const char* value = argv[++i];
        bool good = true;
        if (name == "--stage") {
            // Stage 4 lies within the range but is refused. Zero can't be given either; the run
            // takes it to mean that no single stage was chosen.
            good = readNumber(value, options.stage, 1, 6) && options.stage != 4;
        } else if (name == "--players") {
            good = readNumber(value, options.players, 0, 2);
        } else if (name == "--bot") {
            const std::string_view kind = value;
            // An unknown kind falls through to `Aim` here, and only the check below turns it away.
            options.bot = kind == "idle"       ? BotKind::Idle
                          : kind == "random"   ? BotKind::Random
                          : kind == "careless" ? BotKind::Careless
                                               : BotKind::Aim;
            good = kind == "aim" || kind == "idle" || kind == "random" || kind == "careless";
        } else if (name == "--seed") {
            // The type is spelled out because the two limits differ in type, and the template
            // could not deduce one from them.
            good = readNumber<uint32_t>(value, options.seed, 0, UINT32_MAX);
        } else if (name == "--region") {
            good = readNumber(value, options.region, 0, 255);
        } else if (name == "--frames") {
            good = readNumber<int64_t>(value, options.frames, 1, INT64_MAX);
        } else if (name == "--shots") {
            options.shots = value;
            // The run reads an empty directory name as no shots wanted, so an empty one is refused
            // rather than quietly ignored.
            good = !options.shots.empty();
        } else if (name == "--every") {
            // At least 1, because the run divides the frame number by it to pick the frames to
            // shoot.
            good = readNumber(value, options.every, 1, 1 << 30);
        } else if (name == "--state") {
            options.state = value;
            good = !options.state.empty();
        } else if (name == "--games") {
            // One game ends the run as soon as it is over; with more, the run goes on to the front
            // screens after each.
            good = readNumber(value, options.games, 1, 1 << 20);
        } else if (name == "--floor") {
            // Also a divisor, of the count of drawn frames; the study is off while it is 0, which
            // can't be asked for by hand.
            good = readNumber(value, options.floorEvery, 1, 1 << 30);
        } else if (name == "--slowest") {
            good = readNumber(value, options.slowest, 1, 1000);
        } else if (name == "--first-stage") {
            good = readNumber(value, options.firstStage, 2, 3);
        } else {
            good = false;
        }
        // One bad value rejects the whole line, so no run starts with half of its options.
        if (!good) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace playtest
