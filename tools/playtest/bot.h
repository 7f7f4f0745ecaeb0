#pragma once

#include "engine/math/vector.h"
#include "game/core/side.h"
#include "game/player/auto_player.h"
#include "tools/playtest/options.h"
#include "tools/playtest/targets.h"

#include <random>

namespace platform {
class ScriptedCabinet;
}

namespace playtest {

/// Works the cabinet for the players between two frames. It reads the game's state to aim, but
/// acts only through the guns, the start buttons and the coin slot.
class Bot {
public:
    explicit Bot(const Options& options);

    /// Sets the controls for the next frame.
    void act(platform::ScriptedCabinet& cabinet);

    /// Coins paid to continue.
    int continues() const { return continues_; }

    /// Lets go of every control until `startOver`: between two games, so that the next is not
    /// begun before the title screen is back.
    void rest() { isResting_ = true; }
    /// Pays for and starts the players again, as at the first game.
    void startOver();

private:
    struct Hand {
        AutoPlayer autoPlayer;
        _sVector2d sight{680, 384};
        bool startHeld = false;
        bool triggerHeld = false;
        bool hasPaidContinue = false;
        const void* target = nullptr; ///< What the aim bot shoots at.
        /// While it fires at a marker: the life that the marker had when it last fell, the
        /// frames on it since then, and which part of the marker the sight is on.
        float targetLife = -1;
        int32_t framesWithoutEffect = 0;
        int32_t markerSpot = 0;
        int coinsPaid = 0;
    };

    void enter(platform::ScriptedCabinet& cabinet);
    void play(platform::ScriptedCabinet& cabinet, int32_t side, Hand& hand);
    /// Answers a prompt that waits for its answer as a good player would; false with none.
    bool answerPrompt(int32_t side, Hand& hand) const;
    /// Moves the sight towards a target and fires at it; false with nothing to shoot at.
    bool takeAim(int32_t side, Hand& hand);
    /// Where on the target the sight goes: off a marker's centre where shots there do nothing.
    static _sVector2d spotOn(const Target& target, Hand& hand);
    void chooseStage(platform::ScriptedCabinet& cabinet, int32_t side, Hand& hand);
    void enterName(int32_t side, Hand& hand);
    void mash(platform::ScriptedCabinet& cabinet, int32_t side, Hand& hand);
    bool missesThisPrompt() const;
    /// Whether the bot plays for itself: aims, answers prompts, pays to go on, enters a name.
    bool aims() const;
    /// Whether the careless bot's gun is down this frame.
    bool isLookingAway() const;

    Options options_;
    Hand hands_[kSideCount];
    std::mt19937 random_;
    bool hasEntered_ = false;
    bool isResting_ = false;
    int continues_ = 0;
    int64_t frame_ = 0;
    int64_t nameEntryStart_ = -1; ///< The frame in which the name entry began; -1 outside it.
};

} // namespace playtest
