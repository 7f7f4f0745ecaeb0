/*
 * Gives the plant boss's children their shared behaviour: they hang on a joint of the boss, show
 * sights to shoot at, and pass the damage on to the boss. beginFrame fetches the joint matrix and
 * tells whether the child is awake, calc_sight moves the sights and settles hits, and endFrame
 * advances the sight and the timers. The boss is known by task id alone, so its loss shows up as a
 * null lookup. A running sight points into sight_matrices, which ties the lifetimes of the two
 * together.
 */
#include "game/enemy/plant/plant_child.h"

#include "game/collision/grid_module.h"
#include "game/enemy/boss.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "game/sound/cues.h"

namespace {

constexpr CueId kCueBreakOneShot = 0x4071B01;
constexpr CueId kCueBreakGauge = 0x4081B00;
constexpr CueId kCueHitFirstPlayer = 0x4061A01;
constexpr CueId kCueHitSecondPlayer = 0x4051A00;
constexpr CueId kCueShotOnBody = 0xFF4806;

} // namespace

PlantChild::~PlantChild() {
    deleteSight();
}

void PlantChild::setUpChild(const EnemyData& data, const _sMatrix34* parent, TaskHandle boss,
                            int32_t slot, size_t sightMatrixCount) {
    boss_id = boss;
    index = slot;
    offset_matrix = parent ? *parent : _sMatrix34::unit;
    HVZEnemyModules& modules = getModules();
    modules.so.initSceneObject(data.model, data.animations);
    modules.so.initSequence(data.sequences);
    // The old sight goes before assign below, which may move the matrices that it points to.
    sight.reset();
    sight_result = 0;
    sight_on = false;
    modules.so.setWorldMatrix(&joint_matrix);
    position = joint_matrix.translation();
    modules.move.setPosition(position);
    modules.so.updateTree();
    modules.so.automaticDamageAndDeath = false;
    modules.so.setSeqNameTbl(data.sequenceNames);
    modules.camera.resetPriority();
    modules.camera.setPriority(0);
    modules.move.probesWallsAtOwnHeight = true;
    modules.so.transfersRootMotion = false;
    sight_matrices.assign(sightMatrixCount, _sMatrix34::unit);
    // A new child starts asleep: until wakeUp, beginFrame answers false and keeps it undrawn.
    sleeping = true;
    active = true;
}

// A sleeping child reports state -1 whatever its real state is. Without withSightOn, the caller's
// earlier sight_on value stays as it was.
void PlantChild::fillStatus(__child_status& status, bool withSightOn) const {
    status.state = sleeping ? -1 : state;
    status.sight_timer = sight != nullptr;
    if (withSightOn)
        status.sight_on = sight_on;
}

// Answers 1 when the time or the switch differs from what is stored and 0 for a repeat, so a
// caller can add up the answers to count the children it changed.
int32_t PlantChild::requestSight(int32_t time, bool on) {
    if (on == sight_on && time == sight_time)
        return 0;
    sight_on = on;
    setSightTime(time);
    return 1;
}

// The sight's life is kept as the child's maximum life, which startSight reads, so set it before
// the sight starts.
void PlantChild::setSightLife(float life) {
    getModules().life.setLifeMax(life, true);
}

bool PlantChild::debugSightPos(_sVector3d& out) const {
    if (sleeping || !sight)
        return false;
    for (int32_t i = 0; i < sight->getSightNum(); ++i) {
        if (sight->debug_get_pos(i, out))
            return true;
    }
    return false;
}

// Looks the boss up on each call instead of keeping a pointer, since it may end before its
// children. An id of 0 or less, or one that belongs to another type of task, gives null, so
// callers must check.
TEnemyBossPlant* PlantChild::findBoss() const {
    return boss_id > 0 ? dynamic_cast<TEnemyBossPlant*>(_sIdManager::get(boss_id)) : nullptr;
}

// The boss's slots hold plain pointers to their children, so the slot has to be cleared before
// this object goes away.
void PlantChild::beginTerminateFunc() {
    if (TEnemyBossPlant* boss = findBoss())
        boss->forget_child(this);
}

int32_t PlantChild::get_boss_phase() const {
    const TEnemyBossPlant* boss = findBoss();
    return boss ? boss->getMode() : -1;
}

// True just for the call that ends the sleep; calling it on a child that is awake changes nothing.
bool PlantChild::wakeUp() {
    if (!sleeping)
        return false;
    sleeping = false;
    relink();
    return true;
}

void PlantChild::relink() {
    if (HVZCollisionGridModule* shapes = getHitShapes()) {
        shapes->m_bEnable = true;
        shapes->updateLink();
    }
}

void PlantChild::unlink() {
    if (HVZCollisionGridModule* shapes = getHitShapes()) {
        shapes->m_bEnable = false;
        shapes->unlink();
    }
}

void PlantChild::TerminateNow() {
    if (_sTask* task = _sIdManager::get(getTaskID()))
        task->terminate();
}

bool PlantChild::beginFrame() {
    TEnemyBossPlant* boss = findBoss();
    if (!boss) {
        TerminateNow();
        return false;
    }
    // Done for sleepers as well, so a child that wakes already has the current matrix of its
    // joint.
    boss->get_joint_matrix_world(&joint_matrix, partKind(), index);
    drawEnabled = !sleeping;
    return !sleeping;
}

void PlantChild::endFrame(bool scaleFromBattle) {
    if (sight) {
        if (scaleFromBattle) {
            // In mode 3 the sight's scale follows the battle's lost value, and it is set before
            // calc so that this frame's step uses it.
            if (const TEnemyBossPlant* boss = findBoss(); boss && boss->getMode() == 3)
                sight->set_scale_up_down(boss->getBattleLost());
        }
        sight->calc();
    }
    // Counts down and rests at zero: a timer set to 3 is 0 after three calls.
    if (wait_timer != 0)
        --wait_timer;
    if (sub_timer != 0)
        --sub_timer;
}

void PlantChild::trackFrames() {
    const HVZEnemySOModule& so = getModules().so;
    prev_frame = cur_frame;
    cur_frame = so.getCurrentAnimation() ? so.getCurrentFrame() : -1.0f;
    prev_sequence = cur_sequence;
    cur_sequence = so.getCurrentSequence();
    // A new sequence starts from -1 so that a test such as prev < frame <= cur also catches frame
    // 0: with cur_frame at 0, an old value of 40 would miss it, while -1 < 0 <= 0 holds.
    if (prev_sequence != cur_sequence)
        prev_frame = -1.0f;
}

// Negative times pass through unadjusted; the others go through the sight module's adjustment.
int32_t PlantChild::get_sight_time(int32_t time) {
    return time < 0 ? time : HVZEnemySightModule::getAdjustSightTime(time);
}

// Refuses while a sight is running or before setUpChild has made room for matrices. The smaller
// list sets the number of sights: three records and two matrices give two.
bool PlantChild::startSight(int32_t time, int32_t warning, float radius, int32_t type, bool quiet) {
    if (sight || sight_matrices.empty())
        return false;
    const auto count = int32_t(std::min(sight_set.size(), sight_matrices.size()));
    sight = std::make_unique<HVZSightTimeModule>();
    sight->init(sight_matrices.data(), time, warning, count, true, type);
    sight->setRadius(radius);
    sight->initLife(getModules().life.lifeMax);
    if (quiet) {
        sight->set_EnableSoundHitBreak(false);
        sight->set_EnableTimeUpScale(true);
    }
    sight->setON();
    for (int32_t i = 0; i < count; ++i)
        sight->setSightColliMatrixPointer(&sight_matrices[size_t(i)], i);
    return true;
}

void PlantChild::deleteSight() {
    if (sight) {
        sight->del();
        sight.reset();
    }
}

float PlantChild::bodyDamage() const {
    // The power of the last shot that hit sight 0 itself.
    const HVZCollisionNoModelModule* record = sight ? sight->get_colli_nomodel_mod(0) : nullptr;
    return record ? record->m_fHitPower : 0.0f;
}

// Leaves its outcome in sight_result: 1 when the time ran out, 3 when the sight stopped being
// valid after the hits, otherwise 0. The next call resets it, so it has to be read in between.
// Matrices are refreshed even without a sight, so startSight finds them up to date.
void PlantChild::calc_sight() {
    HVZEnemySOModule& so = getModules().so;
    for (size_t i = 0; i < sight_set.size() && i < sight_matrices.size(); ++i) {
        const PlantSightRecord& record = sight_set[i];
        _sMatrix34 matrix = *so.getNodeWorldMatrix(record.joint);
        // The offset is in the joint's own axes; the joint's rotation is kept and just the origin
        // moves.
        matrix.setTranslation(matrix.transformPoint(record.offset));
        sight_matrices[i] = matrix;
    }
    sight_result = 0;
    if (!sight)
        return;
    // Tested before the hits, so a shot that arrives in the frame of the time-up no longer counts.
    if (sight->isTimeUp()) {
        sight_result = 1;
        deleteSight();
        return;
    }
    TEnemyBossPlant* boss = findBoss();
    HVZCollisionGridModule* shapes = getHitShapes();
    const int32_t points = getModules().param.row ? getModules().param.row->score : 0;
    // A wake-up may have changed the records under a running period: only the module's count.
    const auto count = int32_t(std::min<size_t>(sight_set.size(), size_t(sight->getSightNum())));
    for (int32_t i = 0; i < count; ++i) {
        float power = 0;
        const HVZCollisionGridModule* shooter = nullptr;
        HVZCollisionNoModelModule* record = sight->checkCollisionNoModel(i);
        if (record) {
            power = record->m_fHitPower;
            shooter = record;
        } else if (body_hit && shapes) {
            _sVector3d screen;
            const _sVector3d struck = shapes->m_HitResult.pos;
            getProject(&screen, &struck, kEnemyCamera);
            record = sight->get_colli_nomodel_mod(i);
            // A shot that struck the body counts for this sight if its point of impact, projected
            // to the screen, falls inside it. body_hit comes from append_damage_func.
            if (!sight->check_hit_in_sight(i, screen) || !record)
                continue;
            power = bodyDamage();
            shooter = shapes;
        } else {
            continue;
        }
        // Plain hits lower the sight's life and hurt the boss, but skip the combo, effects, sounds
        // and score.
        if (plainHits()) {
            if (!sight->decLife(power, i)) {
                record->m_bHit = false;
            }
            if (boss)
                boss->add_damage(power);
            continue;
        }
        HitComboOso(shooter);
        const bool broken = sight->decLife(power, i);
        const _sVector3d at = record->getMatrixPtr(0) ? record->getMatrixPtr(0)->translation()
                                                      : sight_matrices[size_t(i)].translation();
        if (broken) {
            if (g_pFandrell)
                g_pFandrell->beginSpecialEffectP(kSpecialSightBreak, at);
            const int32_t type = sight->get_sight_type(i);
            if (type == 1)
                hvzAudio_request_add_base(kCueBreakOneShot);
            else if (type == 2)
                hvzAudio_request_add_base(kCueBreakGauge);
            if (g_pScoreManager)
                g_pScoreManager->setScoreOther(shooter, points);
        } else {
            if (g_pFandrell)
                g_pFandrell->beginSpecialEffectP(kSpecialSightHit, at);
            record->m_bHit = false;
            if (shapes) {
                hvzAudio_request_add_base(shapes->m_iHitPlayer == 0 ? kCueHitFirstPlayer
                                                                    : kCueHitSecondPlayer);
            }
        }
        if (boss)
            boss->add_damage(power);
    }
    // Waits until the loop is over, because the loop still uses the sight and its records.
    if (sight && !sight->isValid()) {
        deleteSight();
        sight_result = 3;
    }
}

void PlantChild::placeModel(const _sMatrix34& base) {
    HVZEnemyModules& modules = getModules();
    // local_matrix applies first, then the base, so the local placement is in the base's axes.
    const _sMatrix34 world = base * local_matrix;
    modules.so.setWorldMatrix(&world);
    position = world.translation();
    modules.move.setPosition(position);
    modules.move.skipTransform = true;
}

void PlantChild::requestNow(int32_t sequence) {
    HVZEnemySOModule& so = getModules().so;
    // Cleared before the request, so that what gets dropped is the older entries and not the new
    // one.
    so.clearStack();
    so.requestSequence(sequence, AnimationSequencer::kOwnPriority);
}

_sVector3d PlantChild::jointPoint(const char* joint, const _sVector3d& offset) {
    return getModules().so.getNodeWorldMatrix(joint)->transformPoint(offset);
}

void PlantChild::cueAt(CueId cue, const char* joint) {
    hvzAudio_request3d_add_base(cue, 0, jointPoint(joint));
}

// Moves the pending damage out of the life module into body_hit and body_damage, then clears it
// there, so a shot on the body reaches the boss by way of calc_sight. Both fields are overwritten
// on each call, so a call without damage resets body_hit.
void PlantChild::append_damage_func() {
    HVZEnemyLifeModule& life = getModules().life;
    body_hit = life.pendingDamage != 0;
    body_damage = life.pendingDamage;
    life.clearPendingDamage();
}

// Light, medium and heavy hits share one cue; attackHitCue supplies the attack's own, and other
// items stay silent.
CueId PlantChild::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (item) {
    case HVZEnemySoundModule::SE_ATTACK_HIT:
        return attackHitCue();
    case HVZEnemySoundModule::SE_HIT_LIGHT:
    case HVZEnemySoundModule::SE_HIT_MEDIUM:
    case HVZEnemySoundModule::SE_HIT_HEAVY:
        return kCueShotOnBody;
    default:
        return kNoCue;
    }
}
