/*
 * Runs the credits as a task that counts effect frames up to `kStaffRollFrames`. `new_StuffRoll`
 * creates the task and passes on just its effect slot. Once the count is full, the task terminates
 * and ends the closing scene, if that is still the current one.
 */
#include "game/score/cut_scene/staff_roll.h"

#include "engine/runtime/interface_jvs.h"
#include "game/core/arcade_system.h"
#include "game/core/task.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/effect_pair.h"
#include "game/score/owned_effect.h"

namespace {

constexpr int32_t kHurryFrames = 8;

bool isStartHeld() {
    return _sInterfaceJvs::checkStsOn(_sInterfaceJvs::portOfSide(0),
                                      _sInterfaceJvs::kSwitchStart) ||
           _sInterfaceJvs::checkStsOn(_sInterfaceJvs::portOfSide(1), _sInterfaceJvs::kSwitchStart);
}

bool isClosingScenePlaying() {
    return g_pFDScene && kStaffRollScenes.holds(g_pFDScene->currentScene());
}

class TStuffRoll : public _acpTask<TStuffRoll> {
public:
    TStuffRoll() : _acpTask(kLINK_END) { attachProc(kProcCalc, &TStuffRoll::calc); }

    void calc() {
        if (rollFrames >= kStaffRollFrames) {
            terminate();
            if (isClosingScenePlaying()) {
                g_pFDScene->del();
            }
            return;
        }
        const int32_t extra = isStartHeld() ? kHurryFrames : 0;
        rollSlot.advance(extra);
        rollSlot.exec();
        // Grows by 9 a call while start is held, otherwise by 1: 5200 frames take 578 calls or
        // 5200.
        rollFrames += extra + 1;
    }

    int32_t slot() const { return rollSlot.number(); }

private:
    // Must stay declared before `rollSlot`, whose initialiser reads `files_`: members are
    // initialised in order of declaration.
    EffectPair files_{acpSystem::isHomeRegion() ? "ny_stuffroll" : "ny_ENGLISHstuffroll"};
    OwnedEffect rollSlot{files_.dataNo(), 0, hvzFandrell::MOVE_MANUAL};
    int32_t rollFrames = 0;
};

} // namespace

int32_t new_StuffRoll() {
    return (new TStuffRoll)->slot();
}
