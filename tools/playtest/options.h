#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace playtest {

extern const char* const kUsage;

/// `Careless` aims as `Aim` does, but now and then lets its gun drop for a while, as a player
/// who looks away: markers run out and blows land, and it pays to go on as `Aim` does.
enum class BotKind { Aim, Idle, Random, Careless };

/// The command line, as `kUsage` explains it.
struct Options {
    int stage = 0; ///< 0 plays a whole game from the attract sequence.
    int players = 1;
    BotKind bot = BotKind::Aim;
    uint32_t seed = 5489;
    int region = 2;
    int64_t frames = 0; ///< 0 runs until the game ends or is stuck.
    bool draw = true;
    std::string shots; ///< Where PNG frames go; empty for none.
    int every = 60;
    std::string state; ///< The backup memory's directory; empty for fresh state.
    int firstStage = 2;
    bool missLastPrompt = false;
    bool tellBlows = false; ///< Tells each loss of life and long wait on the error output.
    int games = 1; ///< Coin games played one after another, back to the title screen each time.
    int floorEvery =
        0; ///< Draws the post chain's floor after every so many drawn frames; 0 for never.
    int slowest = 0;     ///< How many of the slowest frames to tell on stderr.
    bool listen = false; ///< Opens the audio device, and keeps play to 60 frames a second.
    bool paced = false;  ///< On the real clock, drawn by the engine's frame as the game is.

    /// Nothing for a command line that makes no sense.
    static std::optional<Options> parse(int argc, const char* const* argv);
};

} // namespace playtest
