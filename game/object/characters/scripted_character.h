#pragma once

#include "game/object/character.h"
#include "game/sound/cues.h"

#include <array>
#include <span>

/// What one row of a character class's data table names.
struct CharacterRow {
    const char* sceneFile;
    std::span<const SAnimationTable> animations;
    std::span<const SSequence> sequences;
    const char* const* sequenceNames; ///< For looking sequences up by name; ends with "END".
    const char* const* actionNames;
};

/// What sets one class of scripted characters apart, beside its handlers.
struct CharacterKind {
    static constexpr float kUnchanged = -1;

    eAiAMTYPE type;
    std::array<CharacterRow, AIAMTYPE_SUB_NONE> rows;
    float probeHeight = kUnchanged; ///< How far above the body its probes start.
    float friction = kUnchanged;
    bool clearsCameraMatrix = false;
    TObjBase::ATTACHMODE attachMode;
    /// A bit for each AI mode in which the animation's root motion moves the body's seat.
    uint32_t rootMotionModes;
};

/// The family of the stage's scripted characters: each class is a `CharacterKind` and the
/// handlers of its act modes. All of them share the death mode and the actions below.
class TObjScriptedCharacter : public TObjAiAM {
public:
    using TObjAiAM::init;
    void finish() override {}
    void beginDeathFunc() override { aiMode = AIMODE_DEATH; }
    void procAI() override;
    void procModule() override;
    /// Applies the root motion: to the seat in the class's root-motion modes, and against the body
    /// while sequence 2 plays.
    void procModuleSoAdjust();
    /// Lets go, hops and cries out once, with a voice other than the last one.
    void procAIModeDeath();
    // Modes and hooks in which the scripted characters do nothing.
    void funcAiModeJustChange() {}
    void procAIModeNormal() {}
    void procAIModeControll() {}
    void initDecoration(int32_t) {}

protected:
    TObjScriptedCharacter(const CharacterKind& kind, eAiAMTYPE_SUB subtype);

    /// The handler of an act mode; modes that the class does not list do nothing.
    virtual void procAct(int32_t mode) = 0;

    /// Runs the handler of `mode` from the class's table, which begins with `AIMODE_ACT01`.
    template <class Character, size_t N>
    static void runAct(Character& character, const std::array<void (Character::*)(), N>& handlers,
                       int32_t mode) {
        const size_t index = size_t(mode - AIMODE_ACT01);
        if (index < N)
            (character.*handlers[index])();
    }

    // The shared actions.

    /// For a weapon id that names a live weapon: whether it fires, at the held rates.
    void setWeapon(bool firing);
    void setWeaponQuiet() { setWeapon(false); }
    /// Ends the character when the point is off the screen less the margins.
    void endOffScreen(const _sVector3d& point, int32_t marginX, int32_t marginY);
    /// The same at a node of the model; nothing when the model lacks it.
    void endOffScreenAt(const char* node, int32_t marginX, int32_t marginY);
    /// On the ground, the body stops.
    void stopOnGround();
    void say(const char* file);
    void play(CueId cue);
    void showSubtitle(float duration, int32_t line);
    /// How often the current sequence's animation has run past its end. A sequence requested in
    /// this step starts only in `procModule`.
    int32_t animationEnds() const { return sequencer.getAnimationEnds(); }

private:
    void init(eAiAMTYPE_SUB subtype);

    const CharacterKind& kind_;
};
