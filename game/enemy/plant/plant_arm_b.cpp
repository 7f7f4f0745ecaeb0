/*
 * Runs a boss's tentacle that rises, sways, warns of a strike with a sight and lashes at the
 * screen unless it is shot down first. The boss places it with an offset matrix, wakes it through
 * reinit, and turns its sight on. From then on runState chooses the sequences from the sight's
 * result, while ebProcessSequenceFunc follows the frames of the playing sequence for sound, speed,
 * the attack's pause and the death fade. The two share hold_timer, so the state machine can start
 * a fade that the sequence code counts down. Sleep ends a life, and another wake-up starts the
 * next from state 0.
 */
#include "game/enemy/plant/plant_arm_b.h"

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_parts.h"
#include "game/sound/cues.h"

namespace {

// Sequences refer to these entries by index, so inserting or moving a file changes what every
// later index plays.
constexpr SAnimationTable Animation_PlantArmB[] = {
    {"tt_plant_b_start01.oxa"}, {"tt_plant_b_wait01.oxa"},   {"tt_plant_b_wait02.oxa"},
    {"tt_plant_b_wait03.oxa"},  {"tt_plant_b_attack01.oxa"}, {"tt_plant_b_attack02.oxa"},
    {"tt_plant_b_dead01.oxa"},  {"tt_plant_b_dead02.oxa"},
};

constexpr const char* Anim_PlantArmB_NameTbl[] = {
    "start01", "wait01", "wait02", "wait03", "attack01", "attack02", "dead01", "dead02", "END"};
// Evaluated at compile time, so the file table and the short names have to be edited together.
static_assert(plantAnimationsFollowShortNames(Animation_PlantArmB, Anim_PlantArmB_NameTbl,
                                              "tt_plant_b_", 0, "tt_plant_b_"));

// The order matters: the code adds a variant to a base number, 0 to 2 for the waits and 0 or 1 for
// attacks and deaths. The categories matter as well, because runState takes the return from attack
// to normal as the end of a lash.
constexpr SSequence Sequence_PlantArmB[] = {
    enemySequence(kSequenceNormal, {playOnce(0, kCut)}),
    enemySequence(kSequenceNormal, {playLoop(1, kCut)}),
    enemySequence(kSequenceNormal, {playLoop(2, kCut)}),
    enemySequence(kSequenceNormal, {playLoop(3, kCut)}),
    enemySequence(kSequenceAttack, {playOnce(4)}),
    enemySequence(kSequenceAttack, {playOnce(5)}),
    enemySequence(kSequenceNormal, {playLoop(6, kCut)}),
    // The second death plays the first's animation.
    enemySequence(kSequenceNormal, {playLoop(6, kCut)}),
};

constexpr const char* Sequence_PlantArmB_NameTbl[] = {"READY_01", "WAIT_01",   "WAIT_02",
                                                      "WAIT_03",  "ATTACK_01", "ATTACK_02",
                                                      "DEAD_01",  "DEAD_02",   "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_PlantArmB[] = {
    {"su_plant_syokusyu_b_col/col_colli_j_pelvis.pbo", "j_pelvis"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyub_a1.pbo", "j_syokusyub_a1"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyub_a2.pbo", "j_syokusyub_a2"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyub_b1.pbo", "j_syokusyub_b1"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyub_b2.pbo", "j_syokusyub_b2"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b1.pbo", "j_syokusyututa_b1"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b2.pbo", "j_syokusyututa_b2"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b3.pbo", "j_syokusyututa_b3"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b4.pbo", "j_syokusyututa_b4"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b5.pbo", "j_syokusyututa_b5"},
    {"su_plant_syokusyu_b_col/col_colli_j_syokusyututa_b6.pbo", "j_syokusyututa_b6"},
};

constexpr const char* kTip = "j_syokusyututa_b1";
// The sight sits 7 units along the tip bone's own x axis, the same offset that set_camera uses for
// its target.
constexpr PlantSightRecord SightData_PlantArmB[] = {{kTip, {7, 0, 0}, 10}};

constexpr CueId kCueRise = 0x1F725413;
constexpr CueId kCueSway = 0xFF1E09;
constexpr CueId kCueLash = 0xFF5412;
constexpr CueId kCueShotDown = 0xFF5411;
// Used twice: runState lands the hit when the lash crosses this frame, and ebProcessSequenceFunc
// freezes the animation there.
constexpr float kAttackFrame = 37;

// An arm made through the registry has no parent, boss or slot, which is why the calls that report
// to the boss first test what findBoss returns.
HVZEnemyBase* createArmB(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new_EnemyPlantArmB(matrix, options, nullptr, kNoTask, -1, 1.0f);
}

const EnemyRegistration kRegistration({.kind = kEnemyPlantArmB, .create = createArmB});

} // namespace

constinit const EnemyData EnemyPlantArmBData = {
    .kind = kEnemyPlantArmB,
    .model = "su_plant_syokusyu_b.zfo",
    .sequences = Sequence_PlantArmB,
    .animations = Animation_PlantArmB,
    .collisions = Collision_PlantArmB,
    .sequenceNames = Sequence_PlantArmB_NameTbl,
};

// The first matrix is ignored; the joint comes from the parent, or is the unit matrix without one.
// The arm is built inactive and unlinked, so it takes part only after a wake-up.
TEnemyPlantArmB::TEnemyPlantArmB(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot,
                                 float scale_)
    : PlantChildTask(kEnemyPlantArmB, boss), scale(scale_) {
    active = false;
    joint_matrix = parent ? *parent : _sMatrix34::unit;
    setUpChild(EnemyPlantArmBData, parent, boss, slot, 1);
    collision.init(EnemyPlantArmBData.collisions);
    // The model gets the address of the member matrix, so offset_matrix has to stay in place as
    // long as the model uses it.
    modules.so.setWorldMatrix(&offset_matrix);
    sight_set = SightData_PlantArmB;
    parseOptionData(options);
    modules.so.setScaleVector({scale, scale, scale});
    modules.so.compensatesScale = false;
    modules.so.setCenterBone(kTip);
    unlink();
}

HVZEnemyBase* new_EnemyPlantArmB(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot,
                                 float scale) {
    return new TEnemyPlantArmB(_sMatrix34::unit, options, parent, boss, slot, scale);
}

// Creation from a bare position is refused with a console message and null, so callers need the
// overload that takes a parent, boss and slot.
HVZEnemyBase* new_EnemyPlantArmB(const _sVector3d& /*position*/,
                                 const HVZEnemyOptionData* /*options*/) {
    g_dbgConsole.errPrintf("Can't Create. Sorry (%s)\n", "EnemyPlantArmB");
    return nullptr;
}

void TEnemyPlantArmB::calc() {
    if (!beginFrame())
        return;
    modules.calc();
    endFrame(false);
}

void TEnemyPlantArmB::draw() {
    if (!sleeping)
        modules.draw();
}

// Prepares a new life but does not wake the arm; set_wakeup_child_arm_b calls wakeUp afterwards.
// It answers false before changing anything if the attack variant is not 0 or 1.
bool TEnemyPlantArmB::reinit(int32_t type, int32_t rise_skip) {
    if (attack_variant < 0 || attack_variant > 1)
        return false;
    HVZEnemySOModule& so = modules.so;
    so.setWorldMatrix(&offset_matrix);
    position = offset_matrix.translation();
    modules.move.setPosition(position);
    alpha = 1.0f;
    // Undoes the transparency and forced alpha that an earlier death fade left on the model.
    if (_sTree* tree = so.getTree()) {
        tree->setTransparency(1.0f);
        tree->enableForcedAlpha(false);
    }
    local_matrix = _sMatrix34::unit;
    speed_request = false;
    speed_done = true;
    wait_variant = int32_t(_sRandom::getRandMT_U32() % 3);
    so.clearStack();
    // Only type 2 with a nonzero rise_skip goes straight to a sway, with its own appear time and a
    // request for a random starting point. Any other combination plays the rise and queues the
    // sway behind it.
    if (type == 2 && rise_skip != 0) {
        so.requestSequence(kWait + wait_variant, AnimationSequencer::kOwnPriority);
        wait_timer = wait_appear_sub;
        speed_request = true;
        speed_done = false;
    } else {
        so.requestSequence(kReady, AnimationSequencer::kOwnPriority);
        so.enqueueSequence(kWait + wait_variant);
        wait_timer = wait_appear;
    }
    state = 0;
    // Forgets the last life's sequence and frame, so the old position cannot be compared with the
    // new sequence's first frames.
    cur_sequence = prev_sequence = -1;
    cur_frame = prev_frame = -1.0f;
    sub_timer = 0;
    hold_timer = 0;
    body_hit = false;
    return true;
}

// Answers 1 only when the arm was awake, so a second call is harmless when both the fade timer and
// the animation's end ask for sleep. Clearing sight_on means that a woken arm opens no sight until
// it is told to again.
int32_t TEnemyPlantArmB::set_sleep() {
    if (sleeping)
        return 0;
    sleeping = true;
    unlink();
    sight_on = false;
    return 1;
}

// The radius grows with the arm's scale while the collision gets the inverse: at scale 2 the
// radius doubles and the collision factor is 0.5. A scale of 0 skips the division.
void TEnemyPlantArmB::set_sight() {
    if (!startSight(get_sight_time(sight_time), sight_warning, sight_radius * scale, 2, true))
        return;
    if (scale != 0)
        sight->setSightColliScale(1.0f / scale, 0);
}

void TEnemyPlantArmB::set_camera() {
    HVZEnemyCameraModule& camera = modules.camera;
    camera.resetPriority();
    camera.range = 300;
    camera.setPriority(3);
    camera.duration = 0;
    camera.weight = 10;
    camera.followsBone = true;
    camera.setBoneIDByName(kTip);
    // Turns the tip's local offset into a world direction, so the camera target follows the way
    // the tip points at this moment.
    camera.offset = modules.so.getNodeWorldMatrix(kTip)->transformDirection({7, 0, 0});
}

void TEnemyPlantArmB::dead_arm_b() {
    if (TEnemyBossPlant* boss = findBoss())
        boss->sleep_child_b(index);
}

// The order counts: frames and sight are updated before runState reads them, and the camera comes
// last so that it sees a sight opened or dropped in the same frame.
void TEnemyPlantArmB::ebProcessAIFunc() {
    trackFrames();
    calc_sight();
    runState();
    if (sight) {
        set_camera();
    } else {
        modules.camera.resetPriority();
        modules.camera.setPriority(0);
    }
}

void TEnemyPlantArmB::runState() {
    switch (state) {
    case 0:
        // The rise is also a normal sequence, so the category alone would not wait for it;
        // wait_timer is what holds the arm here.
        if (wait_timer == 0 && category() == kSequenceNormal)
            state = 1;
        break;
    case 1:
        if (sight_on && !sight) {
            set_sight();
            state = 2;
        }
        break;
    case 2:
        // No result while the sight exists means keep waiting. If the sight has gone without a
        // result, state 1 may open another.
        if (sight_result == 0) {
            if (!sight)
                state = 1;
        } else if (sight_result == 1) {
            requestNow(kAttack + attack_variant);
            // The queued sway brings the category back to normal after the lash, which is what
            // lets state 3 return to state 1.
            queue(kWait + wait_variant);
            // In phase 2 the arm lashes once per order: state 1 opens no further sight until
            // sight_on is set again.
            if (get_boss_phase() == 2)
                sight_on = false;
            state = 3;
        } else if (sight_result == 3) {
            requestNow(kDead1 + int32_t(_sRandom::getRandMT_U32() % 2));
            // Starts the fade that ebProcessSequenceFunc runs during the death sequence. State 4
            // has no case of its own, so the arm makes no more decisions until reinit.
            hold_timer = wait_dead;
            alpha = 1.0f;
            dead_arm_b();
            cueAt(kCueShotDown, kTip);
            state = 4;
        }
        break;
    case 3:
        if (category() == kSequenceNormal) {
            // The blow is aimed at the screen's centre, not at one player, and is skipped when no
            // player is in play.
            state = 1;
        } else if (check_frame_step_over(kAttack + attack_variant, kAttackFrame) &&
                   plantAnyPlayerInPlay()) {
            modules.attack.beginAttack();
            modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN,
                                     plantScreenCentre(), 0.0f);
            modules.attack.endAttack();
        }
        break;
    default:
        break;
    }
}

void TEnemyPlantArmB::ebProcessSequenceFunc() {
    const int32_t s = cur_sequence;
    auto crossed = [&](float frame) { return check_frame_step_over(s, frame); };
    HVZEnemySOModule& so = modules.so;
    if (s == kReady) {
        if (crossed(1))
            cueAt(kCueRise, kTip);
    } else if (s >= kWait && s < kAttack) {
        if (check_frame_step_over_2(s, 1) || check_frame_step_over_2(s, 60))
            cueAt(kCueSway, kTip);
        // Takes two frames: the first sets the random speed and marks it done, the second restores
        // speed 1 and clears the request. A draw of 0.5 gives a speed of 60.5.
        if (speed_request) {
            if (speed_done) {
                setFrameSpeed(1.0f);
                speed_request = false;
            } else {
                // One frame at a random speed lands the sway at a random point of its cycle.
                setFrameSpeed(1.0f + 119.0f * _sRandom::getRandMT_F32());
                so.setNextBlendFrames(8);
                speed_done = true;
            }
        }
    } else if (s == kAttack || s == kAttack + 1) {
        if (crossed(0)) {
            cueAt(kCueLash, kTip);
            // Asks the sway after this lash to start at a random point too; the request stays
            // pending until a wait sequence plays.
            speed_request = true;
            speed_done = false;
        }
        // Freezes the lash at its attack frame for wait_attack frames, then lets it run on. The
        // frame test is skipped while the timer runs, so the pause cannot restart itself.
        if (hold_timer != 0) {
            if (--hold_timer == 0)
                setFrameSpeed(1.0f);
        } else if (crossed(kAttackFrame)) {
            setFrameSpeed(0);
            hold_timer = wait_attack;
        }
    } else if (s == kDead1 || s == kDead2) {
        if (crossed(0))
            setFrameSpeed(dead_frame_speed);
        if (hold_timer != 0) {
            if (--hold_timer == 0) {
                set_sleep();
            } else {
                // The share removed grows as the timer runs down. With hold_timer at 3, alpha goes
                // from 1 to 0.8 (one fifth off), then to about 0.53 (one third off), and on the
                // next frame the arm sleeps.
                alpha -= alpha / float(2 * hold_timer + 1);
                if (_sTree* tree = so.getTree()) {
                    tree->setTransparency(alpha);
                    tree->enableForcedAlpha(true);
                }
            }
        }
    }
}

void TEnemyPlantArmB::ebAnimLoopFunc() {
    const int32_t s = cur_sequence;
    if (s >= kWait && s < kAttack) {
        // Draws a new sway at each loop, possibly the same one again. wait_variant is left alone,
        // so the sway queued after a lash is still the one drawn in reinit.
        modules.so.requestSequence(kWait + int32_t(_sRandom::getRandMT_U32() % 3),
                                   AnimationSequencer::kOwnPriority);
    } else if (s == kDead1 || s == kDead2) {
        // Ends a death whose animation finishes before the fade, or one from beginDeathFunc, which
        // starts no timer.
        set_sleep();
    }
}

// This death is reported through dead_child, whereas an arm shot down through its sight reports
// through sleep_child_b.
void TEnemyPlantArmB::beginDeathFunc() {
    requestNow(kDead1 + int32_t(_sRandom::getRandMT_U32() & 1));
    if (TEnemyBossPlant* boss = findBoss())
        boss->dead_child(index, TEnemyBossPlant::kSlotArmB);
}

int32_t get_child_status_arm_b(HVZEnemyBase* enemy, __child_status* status) {
    return plantChildStatus<TEnemyPlantArmB>(enemy, status);
}

int32_t set_child_sight_arm_b(HVZEnemyBase* enemy, int32_t time, bool on) {
    return plantChildSight<TEnemyPlantArmB>(enemy, time, on);
}

int32_t debug_set_child_sight_arm_b(HVZEnemyBase* enemy, int32_t time) {
    return plantChildSightTime<TEnemyPlantArmB>(enemy, time);
}

bool get_child_active_arm_b(HVZEnemyBase* enemy) {
    return plantChildActive<TEnemyPlantArmB>(enemy);
}

// The variant must be stored before reinit, which checks it. An attack of 2, or an enemy that is
// not this kind of arm, answers 0 with nothing changed.
int32_t set_wakeup_child_arm_b(HVZEnemyBase* enemy, int32_t type, int32_t attack,
                               int32_t rise_skip) {
    auto* arm = plantChildAs<TEnemyPlantArmB>(enemy);
    if (!arm || attack < 0 || attack > 1)
        return 0;
    arm->setAttackVariant(attack);
    if (!arm->reinit(type, rise_skip))
        return 0;
    return arm->wakeUp() ? 1 : 0;
}

int32_t set_max_life_for_sight_arm_b(HVZEnemyBase* enemy, float life) {
    return plantChildSightLife<TEnemyPlantArmB>(enemy, life);
}

// Call this before waking the arm, since reinit takes the arm's position from the offset matrix.
int32_t set_child_offset_matrix_arm_b(HVZEnemyBase* enemy, const _sMatrix34& matrix) {
    auto* arm = plantChildAs<TEnemyPlantArmB>(enemy);
    if (!arm)
        return 0;
    arm->setOffsetMatrix(matrix);
    return 1;
}

int32_t debug_get_child_sight_pos_arm_b(HVZEnemyBase* enemy, _sVector3d& out) {
    return plantChildSightPos<TEnemyPlantArmB>(enemy, out);
}
