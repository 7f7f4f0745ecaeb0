/*
 * Finds a stage event by its number in the stage tables and runs it, and supplies the functions
 * that those entries are written with. Most of these create timed items at once and give them
 * their delays, so an entry returns straight away and what it set up plays out later; load and
 * playScenes act during the call itself. An entry is a plain function without arguments, so it
 * reads any state it needs from globals.
 */
#include "game/direction/script/script.h"

#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/direction/items/camera_item.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound_files.h"
#include "game/stage/bank_manager.h"

void new_DirectionStageEvent(int32_t entry) {
    using namespace direction_script;
    if (entry == kEntryClear) {
        TDirection::AllClear();
        return;
    }
    // The search doesn't stop at a match: a number held by two tables would run both entries, in
    // stage order. A number in no table does nothing.
    for (const auto& stage :
         {kStage1Entries, kStage2Entries, kStage3Entries, kStage5Entries, kStage6Entries}) {
        for (const Entry& candidate : stage) {
            if (candidate.number == entry) {
                candidate.run();
            }
        }
    }
}

namespace direction_script {
namespace {

constexpr float kBreath = 0.15f;
constexpr char kInstructionFolder[] = "extra:extra/other/fandrell/extra/";

// Each line starts once the one before has ended and a breath has passed. Two lines of 1.3 seconds
// from delay 0 start at 0 and 1.45, and the second ends at 2.75, so whatever is timed to the end
// of a talk has to count the breaths.
void inTurn(std::initializer_list<Line> lines, float delay, void (*step)(int32_t, float, float)) {
    for (const Line& line : lines) {
        step(line.number, line.duration, delay);
        delay += line.duration + kBreath;
    }
}

} // namespace

void subtitle(int32_t line, float duration, float delay) {
    show(kSubtitleFile, line, duration, delay);
}

void voice(int32_t line, float duration, float delay) {
    soundFile(hvzSoundGetADXFileName(line), duration, delay);
}

void say(int32_t line, float duration, float delay) {
    subtitle(line, duration, delay);
    voice(line, duration, delay);
}

void sayByMood(int32_t firstLine, float duration, float delay) {
    say(firstLine + g_GetPlayerAISHOU(), duration, delay);
}

void talk(std::initializer_list<Line> lines, float delay) {
    inTurn(lines, delay, say);
}

void subtitles(std::initializer_list<Line> lines, float delay) {
    inTurn(lines, delay, subtitle);
}

void show(const char* file, int32_t line, float duration, float delay) {
    new TDirectionFandrell(file, duration, delay, line);
}

void fadeIntoScene(const char* file, float duration) {
    constexpr float kMostHold = 0.5f;
    (new TDirectionFandrell(file, duration, 0, 0))->holdIntoScene(kMostHold);
}

void instruct(const Instruction& instruction, float duration, float delay) {
    const InstructionFiles& files = instruction.files();
    load((kInstructionFolder + std::string(files.native)).c_str());
    load((kInstructionFolder + std::string(files.resource)).c_str());
    show(files.resource, 0, duration, delay);
    // Two separate items switch the gauges. A panel shown for 4 seconds from 6.5 turns them off at
    // 6.5 and on again at 10.5.
    call(PlayerHPGaugeOFF, delay);
    call(PlayerHPGaugeON, delay + duration);
}

void load(const char* path) {
    if (g_pBankManager) {
        g_pBankManager->load(path);
    }
}

void soundFile(const char* name, float duration, float delay) {
    (new TDirectionSound)->initSubtitle(name, duration, delay);
}

void cue(CueId id, float duration, float delay) {
    (new TDirectionAudio)->initSubtitle(id, duration, delay);
}

void cueAt(CueId id, const _sMatrix34& place, float duration, float delay) {
    auto* item = new TDirectionAudio;
    item->initSubtitle(id, duration, delay);
    item->placement = place;
}

void fadeOutFiles(std::initializer_list<int32_t> files, int32_t frames) {
    for (const int32_t file : files) {
        new TDirectionSoundEnv(file, frames, 0);
    }
}

void arms(Side side, int32_t mode, const ArmMotions& motions, float delay) {
    (new TDirectionUdeAnim)
        ->initSubtitle(side, mode, motions.left, motions.right, motions.item, delay);
}

// Uses the same item as arms: kRide goes where the side would be, act in place of the mode, and
// motion in place of the left hand's.
void elephant(int32_t act, int32_t motion, float delay) {
    (new TDirectionUdeAnim)->initSubtitle(TDirectionUdeAnim::kRide, act, motion, 0, 0, delay);
}

void call(TDirectionCall::Function function, float delay) {
    new TDirectionCall(delay, function);
}

void scriptedView(float duration) {
    call(PlayerToOrtha);
    call(PlayerReturnOrtha, duration);
}

void prompts(ActionSequenceNo sequence, float delay) {
    (new TDirectionAction)->initSubtitle(sequence, 1, delay);
}

// The end frame goes in the argument where lookAt passes seconds.
void cameraPath(const char* file, float endFrame) {
    (new TDirectionCamera(TDirectionCamera::kPath, endFrame, 0, true, true))->setSplineFile(file);
}

void lookAt(const _sVector3d& point, float duration, float delay, int32_t group) {
    (new TDirectionCamera(TDirectionCamera::kTarget, duration, delay, false, true))
        ->setTargetCam(point, kAutoCamKeyTarget, group);
}

// The list must hold at least one scene, because the first is read without a test. Without a scene
// player nothing is started or queued.
void playScenes(std::initializer_list<int32_t> scenes) {
    if (!g_pFDScene) {
        return;
    }
    g_pFDScene->start(*scenes.begin());
    for (const int32_t scene : std::span(scenes).subspan(1)) {
        g_pFDScene->add(scene);
    }
}

bool isFirstOfThePair() {
    return g_iSelectStageType == 0 && g_Progress.route == 1;
}

_sMatrix34 nearRide(const _sVector3d& offset) {
    // Without a ride the offset counts from the world's origin.
    const _sMatrix34& ride = g_pVehicle ? g_pVehicle->getWorldMatrix() : _sMatrix34::unit;
    return ride * _sMatrix34::fromTranslation(offset);
}

_sVector3d randomPoint(const _sVector3d& low, const _sVector3d& high) {
    const float x = _sRandom::range(low.x, high.x);
    const float y = _sRandom::range(low.y, high.y);
    const float z = _sRandom::range(low.z, high.z);
    return {x, y, z};
}

} // namespace direction_script
