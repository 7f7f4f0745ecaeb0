#pragma once

#include "game/object/animated_object.h"

/// The character classes that `new_ObjAiAM` makes.
enum eAiAMTYPE : int32_t {
    AIAMTYPE_HUMAN01 = 0, ///< A crew member.
    AIAMTYPE_HUMAN02 = 1, ///< A story character on the jeep.
    AIAMTYPE_INSECT01 = 2,
    AIAMTYPE_NONE = 3,
};

/// A row of the class's data table.
enum eAiAMTYPE_SUB : int32_t {
    AIAMTYPE_SUB_00 = 0,
    AIAMTYPE_SUB_01,
    AIAMTYPE_SUB_02,
    AIAMTYPE_SUB_03,
    AIAMTYPE_SUB_04,
    AIAMTYPE_SUB_05,
    AIAMTYPE_SUB_NONE = 6,
};

/// A character that stands, rides and acts: a point body that can follow a matrix (a seat of the
/// jeep), an animated model and an *AI mode* machine. A derived class's `procAI` runs one mode
/// step a frame (`beginModeStep`, then the handler of `aiMode`); creators and handlers write
/// `aiMode` or call `requestAIMode`, and the change is seen by the next mode step, whose
/// `modeEntry` is then true and whose `modeTime` is 0.
class TObjAiAM : public TObjAnimated {
public:
    enum AIMODE : int32_t {
        AIMODE_NONE = 0, ///< As a request: none.
        AIMODE_NORMAL = 1,
        AIMODE_DEATH = 2,
        AIMODE_CONTROLL = 3, ///< A creator steers the character itself.
        AIMODE_ACT01 = 4,    // The act modes mean what the class says.
        AIMODE_ACT02,
        AIMODE_ACT03,
        AIMODE_ACT04,
        AIMODE_ACT05,
        AIMODE_ACT06,
        AIMODE_ACT07,
        AIMODE_ACT08,
        AIMODE_COUNT,
    };

    /// With `lowLifeDeath`, death begins once this much life is left.
    static constexpr float kLowLifeSeconds = 3;

    static inline int32_t s_iCount = 0;
    static inline int32_t s_iCountSum = 0;
    /// The death voice played last, by any character.
    static inline int32_t s_iVoice = 0;

    /// The statics as the program starts, with no death voice played, so that a start after
    /// another in the same process deals its first game as the first start did.
    static void initStatics() { s_iVoice = 0; }

    TObjAiAM();
    TObjAiAM(const TObjAiAM&) = delete;
    ~TObjAiAM() override;

    /// The members of this class back to their first values; not the body or the sequencer.
    virtual void init();
    virtual void finish() {}
    void procAI() override { applyLowLifeRule(); }

    /// Takes effect at the next mode step.
    void requestAIMode(AIMODE mode) { requestedAIMode = mode; }

    eAiAMTYPE type = AIAMTYPE_NONE;
    eAiAMTYPE_SUB subtype = AIAMTYPE_SUB_NONE;
    int32_t aiMode = AIMODE_NORMAL;
    int32_t dispatchedAIMode = AIMODE_NORMAL; ///< Of the last mode step.
    int32_t previousAIMode = AIMODE_NORMAL;   ///< Before the last change.
    int32_t requestedAIMode = AIMODE_NONE;
    bool modeEntry = true;
    float modeTime = 0; ///< Seconds.
    bool lowLifeDeath = true;
    int32_t phase = -1; ///< Of the scripted acts; the ally jeep writes 1 to release a waiting one.
    TaskHandle weaponId = kNoTask;

protected:
    /// The steps of the mode step before the handler: the low-life rule, the request and the
    /// bookkeeping of a change.
    void beginModeStep();

private:
    void applyLowLifeRule();
    void resetMembers();
};

/// Null for a type or subtype that names no class or row. Adds the strands that the model asks for.
TObjAiAM* new_ObjAiAM(eAiAMTYPE type, eAiAMTYPE_SUB subtype);
