/*
 * Turns a stage's mailbox events into enemy orders, commands and watches, once per frame. Spawn
 * orders are unpacked and carried out by the kind's own function or by `spawnEnemy`; commands go
 * to the kind's own handler or, when addressed to every kind, to the manager. One watch at a time
 * is held over several frames, and its step is completed when its condition is met, its time is up
 * or it is called off. `new_HVZEnemySetup` and `delete_HVZEnemySetup` bracket a stage and notify
 * the registered kinds.
 */
#include "game/enemy/enemy_setup.h"

#include "game/core/console.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/stage/stage_manager.h"

#include <algorithm>
#include <cmath>

using namespace enemy_event;

namespace {

constexpr int32_t kExitCourse = 1;

template <class Visit>
void forEachEnemy(int32_t kind, int32_t group, Visit visit) {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->matches(kind, group))
            visit(*enemy);
    }
}

// Admission takes the lower of the manager's and the enemy's own maximum, so both must change:
// raising only the manager's would leave listed enemies at their old limit.
void setAttackLimits(TEnemyManager& manager, int32_t attackers, int32_t approachers) {
    HVZEnemyBase::s_iMaxInAttackNumCurrent = manager.attacks.maximum = attackers;
    HVZEnemyBase::s_iMaxToAttackNumCurrent = manager.approaches.maximum = approachers;
    forEachEnemy(kAnyEnemyKind, kAnyEnemyGroup, [=](HVZEnemyBase& enemy) {
        enemy.setMaxInAttackNum(attackers);
        enemy.setMaxToAttackNum(approachers);
    });
}

/// False for what is no command.
bool commandAll(TEnemyManager& manager, int32_t command, int32_t a, int32_t b, float value) {
    switch (command) {
    case kAttackLimits:
        setAttackLimits(manager, a, b);
        return true;
    case kAttackInterval:
        // A negative interval is taken as 0.
        manager.attacks.interval = std::max(a, 0);
        manager.approaches.interval = std::max(b, 0);
        return true;
    case kFormation:
        gEnemyManager_setAttackPositionFormation(a, b);
        return true;
    case kCameraPriority:
        forEachEnemy(kAnyEnemyKind, a,
                     [=](HVZEnemyBase& enemy) { enemy.getModules().camera.setPriority(b); });
        return true;
    case kKill:
        // Killing sets the life to 0 and leaves the rest to the enemy's own processing, while
        // kRemove below asks the task to end without touching its life.
        forEachEnemy(a, b, [](HVZEnemyBase& enemy) { enemy.getModules().life.life = 0; });
        return true;
    case kRemove:
        forEachEnemy(a, b, [](HVZEnemyBase& enemy) { enemy.setTerminate(true); });
        return true;
    case kScale:
        // Zero, a negative value or a NaN is refused and reported as an illegal command.
        // `HVZEnemyModules::initCharacter` reads the scale when an enemy is set up.
        if (value > 0)
            manager.scale = _sVector3d::one * value;
        return value > 0;
    default:
        return false;
    }
}

void showBackdrop(const HVZEventModule& event) {
    if (!g_pStageManager)
        return;
    if (event.param(3) == 0) {
        g_pStageManager->FakeBGDispEnd();
        return;
    }
    const float placement[] = {event.paramFloat(4), event.paramFloat(5), event.paramFloat(6),
                               event.paramFloat(7)};
    g_pStageManager->FakeBGDispBegin(event.param(2), placement);
}

bool promptsRun() {
    return g_pActionSequence && !g_pActionSequence->ready;
}

// With kAnyEnemyKind one busy kind is enough. Kinds without an `isBusy` count as idle.
bool isAnyBusy(int32_t wanted) {
    for (int32_t kind = 0; kind < kEnemyKindCount; ++kind) {
        const auto isBusy = enemyKindEntry(kind).isBusy;
        if ((wanted == kAnyEnemyKind || wanted == kind) && isBusy && isBusy())
            return true;
    }
    return false;
}

} // namespace

HVZEnemySetup::HVZEnemySetup() : _acpTask(kLINK_END) {
    g_pEnemySetup = this;
    attachProc(kProcCalc, &HVZEnemySetup::calc);
}

HVZEnemySetup::~HVZEnemySetup() {
    g_pEnemySetup = nullptr;
}

void HVZEnemySetup::calc() {
    // Commands go first, so limits or a scale sent in the same frame are in force before the
    // orders are carried out.
    for (HVZEventModule& event : commands_) {
        if (event.take() == kEventNormal)
            command(event);
    }
    for (HVZEventModule& event : spawns_) {
        const int32_t kind = event.take();
        // An order tied to the prompts is already taken from its mailbox here, so it is dropped,
        // not postponed, when they no longer run.
        if (kind == kEventNormal || (kind == kKindWhilePrompts && promptsRun()))
            spawn(event);
    }
    watch();
    sound.calc();
}

void HVZEnemySetup::spawn(const HVZEventModule& event) {
    const std::optional<EnemySpawn> order = unpackSpawn(event.parameters);
    if (!order) {
        g_dbgConsole.errPrintf("%s: illegal order 0x%08x\n", event.name, event.param(0));
        return;
    }
    // The group ID applies to what is created up to `endGroupID`, so a kind's own spawn function
    // must run inside the pair too.
    HVZEnemyBase::beginGroupID(order->group);
    if (const auto ownWay = enemyKindEntry(order->kind).spawn) {
        ownWay(*order);
    } else {
        for (int32_t i = 0; i < order->count; ++i)
            spawnEnemy(*order, i);
    }
    HVZEnemyBase::endGroupID();
}

void HVZEnemySetup::command(const HVZEventModule& event) {
    const int32_t kind = event.param(0);
    int32_t ints[] = {event.param(1), event.param(2), event.param(3)};
    float floats[] = {event.paramFloat(4), event.paramFloat(5), event.paramFloat(6)};

    // The floats are raw event parameters and may be infinite or NaN. One such value refuses the
    // whole command, even one that would not use it.
    bool understood = _sVector3d(floats[0], floats[1], floats[2]).isFinite();
    if (kind == kAnyEnemyKind && ints[0] == kBackdrop && understood &&
        std::isfinite(event.paramFloat(7))) {
        showBackdrop(event);
        return;
    }
    // A kind's own handler comes first, and what it is given counts as understood. Without a
    // handler, only a command for kAnyEnemyKind can go on to the manager.
    if (const auto ownCommand = enemyKindEntry(kind).command; understood && ownCommand) {
        ownCommand(ints, floats);
    } else {
        understood = understood && kind == kAnyEnemyKind && g_pEnemyManager &&
                     commandAll(*g_pEnemyManager, ints[0], ints[1], ints[2], floats[0]);
    }
    if (!understood)
        g_dbgConsole.errPrintf("%s: illegal command %d for kind %d\n", event.name, ints[0], kind);
}

void HVZEnemySetup::watch() {
    if (watches_.kind == kKindEndWatch) {
        watches_.take();
        // Calling off replies only if a watch was running; otherwise the message is just taken.
        if (std::exchange(watch_, std::nullopt))
            watches_.complete();
    }
    // A second watch waits in the mailbox, so that each gets its own reply.
    if (const int32_t kind = watch_ ? kEventIdle : watches_.take();
        kind == kEventNormal || kind == kKindWhilePrompts) {
        const EventParameters& p = watches_.parameters;
        watch_ = Watch{p[0], p[1], p[2], p[3], p[4], kind == kKindWhilePrompts};
    }
    // Also judged in the frame in which the watch was taken, so one that is already fulfilled
    // completes at once.
    if (watch_ && watch_->isOver()) {
        watch_.reset();
        watches_.complete();
    }
}

bool HVZEnemySetup::Watch::isOver() {
    // Counts down only from a positive value: 2 becomes 1 and the watch goes on, then 0 and it is
    // over. With 0 or less, a watch on enemies has no time limit, while kWatchTime ends at once.
    if (framesLeft > 0 && --framesLeft == 0)
        return true;
    if (endsWithPrompts && !promptsRun())
        return true;
    if (condition == kWatchTime)
        return framesLeft <= 0;

    const bool namesKind = kind == kAnyEnemyKind || isEnemyKind(kind);
    // An illegal watch counts as over, so the stage does not wait forever for its step.
    if ((condition != kWatchAlive && condition != kWatchGone) || !namesKind || mayRemain < 0) {
        g_dbgConsole.errPrintf("%s: illegal watch %d for kind %d\n", event_module::kEnemyWatch,
                               condition, kind);
        return true;
    }
    const int32_t count = condition == kWatchAlive ? gEnemyManager_getEnemyNumAlive(kind, group)
                                                   : gEnemyManager_getEnemyNumAll(kind, group);
    // Being busy says nothing of a group, or of how many are left.
    const bool wantsAll = mayRemain == 0 && group == kAnyEnemyGroup;
    return count <= mayRemain && !(wantsAll && isAnyBusy(kind));
}

HVZCourseChange::HVZCourseChange() : _acpTask(kLINK_END) {
    g_pCourseChange = this;
    attachProc(kProcCalc, &HVZCourseChange::calc);
}

HVZCourseChange::~HVZCourseChange() {
    g_pCourseChange = nullptr;
}

void HVZCourseChange::calc() {
    // The event is taken before the stage manager is tested, so it is used up even when there is
    // none.
    if (events_.take() == kEventNormal && g_pStageManager)
        g_pStageManager->course_change(kExitCourse);
}

// The constructors enter both tasks in their global pointers. A second call during a stage returns
// early, so the kinds do not get `beginStage` twice.
void new_HVZEnemySetup() {
    if (g_pEnemySetup)
        return;
    new HVZEnemySetup;
    new HVZCourseChange;
    notifyEnemyKinds(&EnemyKindEntry::beginStage);
}

void delete_HVZEnemySetup() {
    if (g_pEnemySetup)
        g_pEnemySetup->terminate();
    if (g_pCourseChange)
        g_pCourseChange->terminate();
    notifyEnemyKinds(&EnemyKindEntry::endStage);
}
