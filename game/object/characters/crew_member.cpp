/*
 * Gives the crew member its six act handlers, which run step by step while their mode lasts.
 * modeEntry marks the first step, where a handler requests its sequence and sets up what else the
 * act needs, such as camera, weapon or body; later steps watch modeTime, phase or the animation's
 * end count. Acts that end the object wait for a finished animation pass, for it to be off the
 * screen, or for both.
 */
#include "game/object/characters/crew_member.h"

#include "game/object/characters/character_tables.h"

namespace {

// Sequences of the crew's table.
enum Sequence : int32_t {
    kDrive = 0,
    kWave = 1,
    kSpeakAndDrop = 2,
    kWaitOnJeep = 3,
    kLetGo = 4,
    kFightBug = 5,
    kLookAhead = 6,
};

constexpr int32_t kNoCameraGroup = 0;
constexpr int32_t kCameraGroupChest = 5;
constexpr int32_t kProbeType = 0x100; // the land
constexpr float kHighProbe = 100;

// Speaking, dropping and firing.
constexpr float kDropTime = 1.5f;       ///< Seconds in the mode.
constexpr float kSecondLineTime = 1.5f; ///< Seconds in the mode.
constexpr float kLeaveTime = 2.5f;      ///< Seconds in the mode.
constexpr int32_t kFirstLine = 294;
constexpr int32_t kSecondLine = 295;
constexpr float kFirstLineSeconds = 1.5f;
constexpr float kSecondLineSeconds = 1;
constexpr CueId kCueOpenFire = 0x223806;

// Waiting on the jeep.
constexpr float kLetGoTime = 1;   ///< Seconds after the release.
constexpr float kGoneTime = 1.5f; ///< Seconds after letting go.

constexpr float kWalkOffTime = 2.5f; ///< Seconds in the mode.

// Screen margins in pixels, left and right, beyond which a crew member has gone.
constexpr int32_t kHeadMargin = 50;
constexpr int32_t kBodyMargin = 10;

} // namespace

TObjHumanType01::TObjHumanType01(eAiAMTYPE_SUB subtype)
    : TObjScriptedCharacter(kCrewMemberKind, subtype) {}

void TObjHumanType01::procAct(int32_t mode) {
    using Self = TObjHumanType01;
    static constexpr std::array<void (Self::*)(), 6> kHandlers = {
        &Self::procAIModeAct01, &Self::procAIModeAct02, &Self::procAIModeAct03,
        &Self::procAIModeAct04, &Self::procAIModeAct05, &Self::procAIModeAct06,
    };
    runAct(*this, kHandlers, mode);
}

// Act numbers and sequence numbers differ: act 1 requests sequence 5.
void TObjHumanType01::procAIModeAct01() {
    if (modeEntry)
        sequencer.requestSequence(kFightBug);
}

void TObjHumanType01::procAIModeAct02() {
    if (modeEntry) {
        sequencer.requestSequence(kWave);
        setWeaponQuiet();
        cameraGroup = kNoCameraGroup;
    }
    if (animationEnds() > 0)
        setTerminate(true);
}

void TObjHumanType01::procAIModeAct05() {
    if (modeEntry)
        sequencer.requestSequence(kLookAhead);
}

void TObjHumanType01::procAIModeAct06() {
    if (modeEntry)
        sequencer.requestSequence(kDrive);
    // Past 2.5 seconds the test repeats each step until the head is off the screen by the margin.
    if (modeTime >= kWalkOffTime)
        endOffScreenAt("j_head", kHeadMargin, 0);
}

// Phases 0 to 2 share one clock that starts with the mode. At 1.5 seconds the drop and the second
// line fall in the same step, since both times are equal; phase 2 then waits for 2.5 seconds.
void TObjHumanType01::procAIModeAct03() {
    if (modeEntry) {
        phase = 0;
        attachMode = ATTACHMODE_KEEP;
        body.setCollisionMode(kCollideLand);
        showSubtitle(kFirstLineSeconds, kFirstLine);
        say("CRWb_007.adx");
        sequencer.requestSequence(kSpeakAndDrop);
        cameraGroup = kNoCameraGroup;
        setWeaponQuiet();
    }
    // A phase that is over lets the next one's test run in the same step.
    if (phase == 0 && modeTime >= kDropTime) {
        body.setForcedAttachOff();
        cameraGroup = kNoCameraGroup;
        setWeapon(true);
        play(kCueOpenFire);
        phase = 1;
    }
    if (phase == 1 && modeTime >= kSecondLineTime) {
        showSubtitle(kSecondLineSeconds, kSecondLine);
        say("CRWb_008.adx");
        phase = 2;
    }
    if (phase == 2 && modeTime >= kLeaveTime) {
        cameraGroup = kNoCameraGroup;
        // The check for leaving the screen waits for a full animation pass, then repeats on the
        // frozen model.
        if (animationEnds() > 0) {
            sequencer.freeze();
            endOffScreenAt("j_chest", kBodyMargin, 0);
        }
    }
    stopOnGround();
}

// The release is a write of 1 to phase from outside, and it must come after the entry step, which
// sets phase back to 0.
void TObjHumanType01::procAIModeAct04() {
    if (modeEntry) {
        phase = 0;
        attachMode = ATTACHMODE_KEEP;
        body.setCollisionMode(kCollideLand);
        body.setCollisionType(kProbeType);
        body.fCollisionStartLength = kHighProbe;
        sequencer.requestSequence(kWaitOnJeep);
        // Without that node cameraMatrix keeps its former value.
        if (const _sMatrix34* chest = sequencer.getNodeWorldMatrix("j_chest"))
            cameraMatrix = chest;
        setWeaponQuiet();
    }
    // Phase 0 waits for the jeep.
    if (phase == 1) {
        sequencer.requestSequence(kLetGo);
        cameraGroup = kCameraGroupChest;
        say("CRWb_010.adx");
        phase = 2;
        // Each phase restarts the clock, so kLetGoTime counts from the release and cannot be met
        // in this same step. The off-screen test thus starts about 1 + 1.5 = 2.5 seconds after the
        // release.
        modeTime = 0;
        setWeaponQuiet();
    }
    if (phase == 2 && modeTime >= kLetGoTime) {
        body.setForcedAttachOff();
        phase = 3;
        cameraGroup = kNoCameraGroup;
        modeTime = 0;
    }
    if (phase == 3 && modeTime >= kGoneTime)
        endOffScreen(body.position(), kBodyMargin, 0);
}
