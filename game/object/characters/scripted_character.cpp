/*
 * Builds a stage character from one row of its class's table and runs the steps that all such
 * classes share. procAI picks the handler: death is handled here, and every other mode goes to the
 * class's procAct. procModule moves the body, poses the model and feeds the animation's root
 * motion back into the body's matrices. The remaining helpers are actions for the handlers to
 * call.
 */
#include "game/object/characters/scripted_character.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_node.h"
#include "game/direction/items/timed_items.h"
#include "game/object/sound_object.h"
#include "game/object/weapon_object.h"
#include "game/sound/voices.h"

namespace {

constexpr float kHeldShotInterval = 0.25f; ///< Seconds.
constexpr float kHeldCueInterval = 0.1f;   ///< Seconds.
constexpr float kSoundLife = 10;           ///< Seconds.
constexpr int32_t kSequenceAgainstBody = 2;

// The death: a hop, and one of three cries.
constexpr float kDeathDrag = 0.6f;
constexpr float kDeathHop = 45;
constexpr float kDeathHopRandom = 5;
constexpr std::array<const char*, 3> kDeathVoices = {"M1_005.adx", "M2_000.adx", "M3_000.adx"};

// Answers a voice number from 1 to 3, one more than its index in the table: a draw whose low 16
// bits are 7 gives 7 % 3 = 1, so voice 2, the entry at index 1.
int32_t drawDeathVoice() {
    return 1 + int32_t((_sRandom::getRandMT_U32() & 0xFFFF) % kDeathVoices.size());
}

} // namespace

TObjScriptedCharacter::TObjScriptedCharacter(const CharacterKind& kind, eAiAMTYPE_SUB subtype)
    : kind_(kind) {
    init(subtype);
}

void TObjScriptedCharacter::init(eAiAMTYPE_SUB row) {
    const CharacterRow& data = kind_.rows[row];
    type = kind_.type;
    subtype = row;
    body.init();
    body.setCollisionMode(kCollideLand);
    // A kind that leaves this at kUnchanged keeps the value from body.init, so the overrides have
    // to follow that call.
    if (kind_.probeHeight != CharacterKind::kUnchanged)
        body.fCollisionStartLength = kind_.probeHeight;
    if (kind_.friction != CharacterKind::kUnchanged)
        body.fFriction = kind_.friction;
    if (kind_.clearsCameraMatrix)
        cameraMatrix = nullptr;
    sequencer.initSceneObject(data.sceneFile, data.animations);
    sequencer.initSequence(data.sequences);
    sequencer.setSeqNameTbl(data.sequenceNames);
    sequencer.setActNameTbl(data.actionNames);
    sequencer.requestSequence(0);
    aiMode = dispatchedAIMode = previousAIMode = AIMODE_NORMAL;
    modeEntry = true;
    lowLifeDeath = true;
    modeTime = 0;
    attachMode = kind_.attachMode;
}

void TObjScriptedCharacter::procAI() {
    beginModeStep();
    if (aiMode == AIMODE_DEATH)
        procAIModeDeath();
    else
        procAct(aiMode);
}

void TObjScriptedCharacter::procModule() {
    // The body goes first so that the model is posed at this step's place. The root motion is read
    // last, once processAll has advanced the animation.
    body.calc();
    sequencer.setWorldMatrix(&body.mPosW);
    sequencer.processAll();
    procModuleSoAdjust();
}

void TObjScriptedCharacter::procModuleSoAdjust() {
    const _sMatrix34& delta = sequencer.getRootMotion();
    // The range check comes before the shift, since shifting by a negative count or by 32 and more
    // is undefined. Mode 3, for example, needs bit 3 (value 8) set.
    if (aiMode >= 0 && aiMode < 32 && (kind_.rootMotionModes & (1u << aiMode)) != 0)
        body.mAttachOffset *= delta;
    if (sequencer.getCurrentSequence() == kSequenceAgainstBody)
        body.mPosW *= delta.inverseUnmirrored();
}

void TObjScriptedCharacter::procAIModeDeath() {
    if (!modeEntry)
        return;
    setForcedAttachOff();
    // Sideways speed drops to 0.6 of itself, while the upward speed is replaced outright, so a
    // character that is already falling hops as well.
    body.vV.x *= kDeathDrag;
    body.vV.z *= kDeathDrag;
    body.vV.y = kDeathHop + kDeathHopRandom * _sRandom::getRandMT_F32();
    int32_t voice = drawDeathVoice();
    // Draws again until the number differs from s_iVoice. At least two of the three numbers pass,
    // so the loop finds one.
    while (voice == s_iVoice)
        voice = drawDeathVoice();
    s_iVoice = voice;
    test_request_adx(kDeathVoices[size_t(voice - 1)], kLoopAsFile, kRoutingFront, kVolumeFull,
                     false);
}

void TObjScriptedCharacter::setWeapon(bool firing) {
    if (auto* weapon = _sIdManager::getAs<TObjArms>(weaponId)) {
        weapon->firing = firing;
        weapon->shotInterval = kHeldShotInterval;
        weapon->cueInterval = kHeldCueInterval;
    }
}

void TObjScriptedCharacter::endOffScreen(const _sVector3d& point, int32_t marginX,
                                         int32_t marginY) {
    if (!isInScreen(point, marginX, marginY))
        setTerminate(true);
}

void TObjScriptedCharacter::endOffScreenAt(const char* node, int32_t marginX, int32_t marginY) {
    if (const _sMatrix34* world = sequencer.getNodeWorldMatrix(node))
        endOffScreen(world->translation(), marginX, marginY);
}

void TObjScriptedCharacter::stopOnGround() {
    if (body.bLand || body.bWall) {
        body.vV = {};
        body.vA = {};
    }
}

void TObjScriptedCharacter::say(const char* file) {
    g_NewObjSound(taskId, &body.mPosW, file, kSoundLife);
}

void TObjScriptedCharacter::play(CueId cue) {
    g_NewObjSound(taskId, &body.mPosW, cue, kSoundLife);
}

void TObjScriptedCharacter::showSubtitle(float duration, int32_t line) {
    new TDirectionFandrell(kSubtitleFile, duration, 0, line);
}
