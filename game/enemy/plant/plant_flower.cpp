/*
 * Runs the large and small flowers of the boss plant: their clip, sequence and collision tables,
 * their creation, and one state machine shared by both sizes. The free functions at the end are
 * the way in for other code; they check the enemy, then either store a request in the flower or
 * restart it through reinit. In ebProcessAIFunc a stored action goes to action_change, and in a
 * frame without one runState moves the state on from the timer, the sight result and the running
 * sequence. Sequences are named in the large flower's numbering and pass through sequenceOf before
 * they reach the sequencer.
 */
#include "game/enemy/plant/plant_flower.h"

#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_parts.h"

namespace {

// Row order matters: the sequences pick a clip by its index here, through LargeClip. The first 7
// files carry the kw prefix and the rest the tt prefix, and the static_assert below is given that
// split.
constexpr SAnimationTable Animation_PlantFlowerL[] = {
    {"kw_plant_c_at1a.oxa"},  {"kw_plant_c_at1b.oxa"},  {"kw_plant_c_at1c.oxa"},
    {"kw_plant_c_at2a.oxa"},  {"kw_plant_c_at2b.oxa"},  {"kw_plant_c_dam01.oxa"},
    {"kw_plant_c_reb01.oxa"}, {"tt_plant_c_at4a.oxa"},  {"tt_plant_c_at4b.oxa"},
    {"tt_plant_c_at4c.oxa"},  {"tt_plant_c_at4d.oxa"},  {"tt_plant_c_at4e.oxa"},
    {"tt_plant_c_at4f.oxa"},  {"tt_plant_c_dam4a.oxa"},
};
// The order differs from the large table, so the two sets of indices can't be mixed: at2a is row 0
// here but row 3 there. The prefix changes after 6 files, because there is no second at2 clip.
constexpr SAnimationTable Animation_PlantFlowerS[] = {
    {"kw_plant_d_at2a.oxa"},  {"kw_plant_d_dam01.oxa"}, {"kw_plant_d_reb01.oxa"},
    {"kw_plant_d_at1a.oxa"},  {"kw_plant_d_at1b.oxa"},  {"kw_plant_d_at1c.oxa"},
    {"tt_plant_d_at4a.oxa"},  {"tt_plant_d_at4b.oxa"},  {"tt_plant_d_at4c.oxa"},
    {"tt_plant_d_at4d.oxa"},  {"tt_plant_d_at4e.oxa"},  {"tt_plant_d_at4f.oxa"},
    {"tt_plant_d_dam4a.oxa"},
};

constexpr const char* Anim_PlantFlowerL_NameTbl[] = {"at1a",  "at1b",  "at1c", "at2a",  "at2b",
                                                     "dam01", "reb01", "at4a", "at4b",  "at4c",
                                                     "at4d",  "at4e",  "at4f", "dam4a", "END"};
constexpr const char* Anim_PlantFlowerS_NameTbl[] = {"at2a", "dam01", "reb01", "at1a", "at1b",
                                                     "at1c", "at4a",  "at4b",  "at4c", "at4d",
                                                     "at4e", "at4f",  "dam4a", "END"};
// Stops the build when a file and its short name no longer match. Row 0 passes because
// "kw_plant_c_", "at1a" and ".oxa" together make the whole file name. The name table must also be
// one entry longer, 15 against 14, to hold END. The enums below are outside this check and have to
// be kept in step by hand.
static_assert(plantAnimationsFollowShortNames(Animation_PlantFlowerL, Anim_PlantFlowerL_NameTbl,
                                              "kw_plant_c_", 7, "tt_plant_c_"));
static_assert(plantAnimationsFollowShortNames(Animation_PlantFlowerS, Anim_PlantFlowerS_NameTbl,
                                              "kw_plant_d_", 6, "tt_plant_d_"));

// Indices into the tables above, by short name.
enum LargeClip : int32_t {
    // The values simply count up from 0, so a clip added in the middle of the table needs its
    // enumerator at the same place, or the sequences after it play their neighbour's clip.
    at1a,
    at1b,
    at1c,
    at2a,
    at2b,
    dam01,
    reb01,
    at4a,
    at4b,
    at4c,
    at4d,
    at4e,
    at4f,
    dam4a
};
enum SmallClip : int32_t {
    // Both enums are unscoped and share one namespace, so the s_ prefix is what keeps these names
    // from clashing with the large ones.
    s_at2a,
    s_dam01,
    s_reb01,
    s_at1a,
    s_at1b,
    s_at1c,
    s_at4a,
    s_at4b,
    s_at4c,
    s_at4d,
    s_at4e,
    s_at4f,
    s_dam4a
};

// Rows are addressed by PlantFlower::Sequence, so row 9 must stay kCatch3Dun. Row 0 is the only
// one in the normal category; states 3, 15 and 18 of runState wait for that category to learn that
// the flower is back in its wait.
constexpr SSequence Sequence_PlantFlowerL[] = {
    enemySequence(kSequenceNormal, {playLoop(at2a)}),
    enemySequence(kSequenceAttack, {playLoop(at2b)}),
    enemySequence(kSequenceDamage, {playOnce(dam01)}),
    enemySequence(kSequenceAppear, {playOnce(reb01)}),
    enemySequence(kSequenceAppear, {playOnce(at1a)}),
    enemySequence(kSequenceAppear, {playLoop(at1b, kCut)}),
    enemySequence(kSequenceAppear, {playOnce(at1c)}),
    enemySequence(kSequenceAppear, {playOnce(at4a)}),
    enemySequence(kSequenceAppear, {playLoop(at4b)}),
    enemySequence(kSequenceAppear, {playOnce(at4c)}),
    enemySequence(kSequenceAppear, {playOnce(at4d)}),
    enemySequence(kSequenceAppear, {playLoop(at4e)}),
    enemySequence(kSequenceAppear, {playOnce(at4f)}),
    enemySequence(kSequenceAppear, {playOnce(dam4a)}),
};
// There is no attack row, so from the damage row on each row stands one lower than in the large
// table: DAMAGE_02 is row 12 here and 13 there. sequenceOf makes that shift.
constexpr SSequence Sequence_PlantFlowerS[] = {
    enemySequence(kSequenceNormal, {playLoop(s_at2a)}),
    enemySequence(kSequenceDamage, {playOnce(s_dam01)}),
    enemySequence(kSequenceAppear, {playOnce(s_reb01)}),
    enemySequence(kSequenceAppear, {playOnce(s_at1a)}),
    enemySequence(kSequenceAppear, {playLoop(s_at1b, kCut)}),
    enemySequence(kSequenceAppear, {playOnce(s_at1c)}),
    enemySequence(kSequenceAppear, {playOnce(s_at4a)}),
    enemySequence(kSequenceAppear, {playLoop(s_at4b)}),
    enemySequence(kSequenceAppear, {playOnce(s_at4c)}),
    enemySequence(kSequenceAppear, {playOnce(s_at4d)}),
    enemySequence(kSequenceAppear, {playLoop(s_at4e)}),
    enemySequence(kSequenceAppear, {playOnce(s_at4f)}),
    enemySequence(kSequenceAppear, {playOnce(s_dam4a)}),
};

// One name for each sequence row, in the same order, then END. No assertion compares these with
// the rows, so a new row needs its name added at the same place.
constexpr const char* Sequence_PlantFlowerL_NameTbl[] = {
    "WAIT_01",      "ATTACK_01",    "DAMAGE_01",    "BARTH_01",     "CLOSE_NOW",
    "CLOSE_WAIT",   "OPEN_NOW",     "CATCH_01_DUN", "CATCH_02_DUN", "CATCH_03_DUN",
    "CATCH_01_VEL", "CATCH_02_VEL", "CATCH_03_VEL", "DAMAGE_02",    "END"};
constexpr const char* Sequence_PlantFlowerS_NameTbl[] = {
    "WAIT_01",      "DAMAGE_01",    "BARTH_01",     "CLOSE_NOW",    "CLOSE_WAIT",
    "OPEN_NOW",     "CATCH_01_DUN", "CATCH_02_DUN", "CATCH_03_DUN", "CATCH_01_VEL",
    "CATCH_02_VEL", "CATCH_03_VEL", "DAMAGE_02",    "END"};

// Each collision file is paired with the joint that its own name ends in.
constexpr HVZEnemyCollisionModelModule::SDataTable Collision_PlantFlowerL[] = {
    {"su_plant_flower_l_col/col_colli_j_pelvis.pbo", "j_pelvis"},
    {"su_plant_flower_l_col/col_colli_j_flower_a1.pbo", "j_flower_a1"},
    {"su_plant_flower_l_col/col_colli_j_flower_a2.pbo", "j_flower_a2"},
    {"su_plant_flower_l_col/col_colli_j_flower_b1.pbo", "j_flower_b1"},
    {"su_plant_flower_l_col/col_colli_j_flower_b2.pbo", "j_flower_b2"},
    {"su_plant_flower_l_col/col_colli_j_flower_c1.pbo", "j_flower_c1"},
    {"su_plant_flower_l_col/col_colli_j_flower_c2.pbo", "j_flower_c2"},
    {"su_plant_flower_l_col/col_colli_j_flower_d1.pbo", "j_flower_d1"},
    {"su_plant_flower_l_col/col_colli_j_flower_d2.pbo", "j_flower_d2"},
};
constexpr HVZEnemyCollisionModelModule::SDataTable Collision_PlantFlowerS[] = {
    {"su_plant_flower_s_col/col_colli_j_pelvis.pbo", "j_pelvis"},
    {"su_plant_flower_s_col/col_colli_j_kuki_1.pbo", "j_kuki_1"},
    {"su_plant_flower_s_col/col_colli_j_kuki_2.pbo", "j_kuki_2"},
    {"su_plant_flower_s_col/col_colli_j_kuki_3.pbo", "j_kuki_3"},
    {"su_plant_flower_s_col/col_colli_j_flowers_a1.pbo", "j_flowers_a1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_a2.pbo", "j_flowers_a2"},
    {"su_plant_flower_s_col/col_colli_j_flowers_b1.pbo", "j_flowers_b1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_b2.pbo", "j_flowers_b2"},
    {"su_plant_flower_s_col/col_colli_j_flowers_c1.pbo", "j_flowers_c1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_c2.pbo", "j_flowers_c2"},
    {"su_plant_flower_s_col/col_colli_j_flowers_d1.pbo", "j_flowers_d1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_d2.pbo", "j_flowers_d2"},
    {"su_plant_flower_s_col/col_colli_j_flowers_e1.pbo", "j_flowers_e1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_e2.pbo", "j_flowers_e2"},
    {"su_plant_flower_s_col/col_colli_j_flowers_f1.pbo", "j_flowers_f1"},
    {"su_plant_flower_s_col/col_colli_j_flowers_f2.pbo", "j_flowers_f2"},
};

constexpr PlantSightRecord SightData_PlantFlowerL[] = {{"j_pelvis", {16, 0, 0}, 10}};
constexpr PlantSightRecord SightData_PlantFlowerS[] = {{"j_pelvis", {0, 0, 0}, 10}};

// A flower made through the registry has no parent, no boss task and slot -1. That is one reason
// why the code below tests findBoss() for null before using it.
HVZEnemyBase* createFlowerL(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new_EnemyPlantFlowerL(matrix, options, nullptr, kNoTask, -1);
}
HVZEnemyBase* createFlowerS(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new_EnemyPlantFlowerS(matrix, options, nullptr, kNoTask, -1);
}

const EnemyRegistration kRegistrationL({.kind = kEnemyPlantFlowerL, .create = createFlowerL});
const EnemyRegistration kRegistrationS({.kind = kEnemyPlantFlowerS, .create = createFlowerS});

// The gate for the entry points that take an enemy. dynamic_cast gives null for a null pointer and
// for an enemy that is no flower, and the size test turns away a flower of the other size, so the
// callers need just one null check.
PlantFlower* flowerOf(HVZEnemyBase* enemy, bool large) {
    auto* flower = dynamic_cast<PlantFlower*>(enemy);
    return flower && flower->isLarge() == large ? flower : nullptr;
}

} // namespace

// constinit makes the compiler reject a run-time initialiser here, so these two objects are
// complete before dynamic initialisation starts and can be read from it in whatever order the
// source files come.
constinit const EnemyData EnemyPlantFlowerLData = {
    .kind = kEnemyPlantFlowerL,
    .model = "su_plant_flower_l.zfo",
    .sequences = Sequence_PlantFlowerL,
    .animations = Animation_PlantFlowerL,
    .collisions = Collision_PlantFlowerL,
    .sequenceNames = Sequence_PlantFlowerL_NameTbl,
};
constinit const EnemyData EnemyPlantFlowerSData = {
    .kind = kEnemyPlantFlowerS,
    .model = "su_plant_flower_s.zfo",
    .sequences = Sequence_PlantFlowerS,
    .animations = Animation_PlantFlowerS,
    .collisions = Collision_PlantFlowerS,
    .sequenceNames = Sequence_PlantFlowerS_NameTbl,
};

// The matrix argument is not used: the parent matrix goes to setUpChild, and reinit later takes
// the position from joint_matrix.
TEnemyPlantFlowerL::TEnemyPlantFlowerL(const _sMatrix34& /*matrix*/,
                                       const HVZEnemyOptionData* options, const _sMatrix34* parent,
                                       TaskHandle boss, int32_t slot)
    : PlantChildTask(kEnemyPlantFlowerL, boss) {
    active = false;
    setUpChild(EnemyPlantFlowerLData, parent, boss, slot, 1);
    collision.init(EnemyPlantFlowerLData.collisions);
    sight_set = SightData_PlantFlowerL;
    parseOptionData(options);
    unlink();
}

TEnemyPlantFlowerS::TEnemyPlantFlowerS(const _sMatrix34& /*matrix*/,
                                       const HVZEnemyOptionData* options, const _sMatrix34* parent,
                                       TaskHandle boss, int32_t slot)
    : PlantChildTask(kEnemyPlantFlowerS, boss) {
    active = false;
    setUpChild(EnemyPlantFlowerSData, parent, boss, slot, 1);
    collision.init(EnemyPlantFlowerSData.collisions);
    sight_set = SightData_PlantFlowerS;
    parseOptionData(options);
    unlink();
}

// Passes the unit matrix on in place of the caller's, which the constructor would ignore anyway.
// The caller gets a new object.
HVZEnemyBase* new_EnemyPlantFlowerL(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                    const _sMatrix34* parent, TaskHandle boss, int32_t slot) {
    return new TEnemyPlantFlowerL(_sMatrix34::unit, options, parent, boss, slot);
}

// The overload for a bare position creates nothing: it prints an error and returns null, so a
// caller has to cope with null.
HVZEnemyBase* new_EnemyPlantFlowerL(const _sVector3d& /*position*/,
                                    const HVZEnemyOptionData* /*options*/) {
    g_dbgConsole.errPrintf("Can't Create. Sorry (%s)\n", "EnemyPlantFlowerL");
    return nullptr;
}

HVZEnemyBase* new_EnemyPlantFlowerS(const _sMatrix34& /*matrix*/, const HVZEnemyOptionData* options,
                                    const _sMatrix34* parent, TaskHandle boss, int32_t slot) {
    return new TEnemyPlantFlowerS(_sMatrix34::unit, options, parent, boss, slot);
}

HVZEnemyBase* new_EnemyPlantFlowerS(const _sVector3d& /*position*/,
                                    const HVZEnemyOptionData* /*options*/) {
    g_dbgConsole.errPrintf("Can't Create. Sorry (%s)\n", "EnemyPlantFlowerS");
    return nullptr;
}

void PlantFlower::flowerCalc() {
    if (!beginFrame()) {
        // next lasts for one pass only. It is cleared on this early way out as well as at the end,
        // so a request that comes while the flower is not in state 9 is dropped and can't end a
        // later catch.
        next = false;
        return;
    }
    getModules().calc();
    endFrame(isLarge());
    next = false;
}

void PlantFlower::flowerDraw() {
    if (!sleeping)
        getModules().draw();
}

// Restarts the flower at its joint. Type 3 starts the catch of the battle for two; any other type
// goes straight to the wait in state 16. Both ways clear the pending action, so an action given
// before the wake-up is lost and has to be given after it.
void PlantFlower::reinit(int32_t type) {
    HVZEnemySOModule& so = getModules().so;
    so.setWorldMatrix(&joint_matrix);
    position = joint_matrix.translation();
    getModules().move.setPosition(position);
    local_matrix = _sMatrix34::unit;
    if (type == 3) {
        wait_timer = 240;
        // Without a boss the side stays -1 and the wait stays 240. As only side 0 selects the Dun
        // clips, -1 plays the Vel ones.
        int32_t side = -1;
        if (const TEnemyBossPlant* boss = findBoss()) {
            side = boss->get_2p_attack_side();
            wait_timer = TEnemyBossPlant::Battle2P_sight_wait;
        }
        sight_on = false;
        sight_result = 0;
        // The old queue has to go first, or its leftovers would play between the catch clips. With
        // side 0 the large flower then gets sequences 7, 8, 9 and 0, and the small one 6, 7, 8 and
        // 0. The second of them loops, so the chain stays there until state 9 asks it to advance.
        so.clearStack();
        const bool dunmo = side == 0;
        so.requestSequence(sequenceOf(dunmo ? kCatch1Dun : kCatch1Vel),
                           AnimationSequencer::kOwnPriority);
        so.enqueueSequence(sequenceOf(dunmo ? kCatch2Dun : kCatch2Vel));
        so.enqueueSequence(sequenceOf(dunmo ? kCatch3Dun : kCatch3Vel));
        so.enqueueSequence(sequenceOf(kWait));
        // Only the large flower shows a sight during the catch. For the small one sight_on stays
        // false, which also keeps state 1 from starting a sight afterwards until one is requested.
        if (isLarge())
            sight_on = true;
        state = 8;
    } else {
        wait_timer = 0;
        state = 16;
        requestNow(sequenceOf(kWait));
    }
    // -1 matches no sequence and no frame, so nothing left from before the restart can pass for
    // progress of the new sequence.
    cur_sequence = prev_sequence = -1;
    cur_frame = prev_frame = -1.0f;
    pending_action = -1;
    body_hit = false;
    next = false;
    body_damage = 0;
}

void PlantFlower::ebProcessAIFunc() {
    trackFrames();
    calc_sight();
    // An action takes the whole step: runState is skipped in that frame, so the new state is first
    // judged one frame later, after trackFrames has run again.
    if (pending_action >= 0) {
        action_change(pending_action);
        pending_action = -1;
        return;
    }
    runState();
}

// Turns an action number into a first sequence, an optional follower and a new state. Unknown
// numbers change nothing. An action whose state is already current is ignored too, so a second
// flinch during state 18 does not restart the damage clip.
void PlantFlower::action_change(int32_t action) {
    int32_t first = -1;
    int32_t then = -1;
    int32_t newState = state;
    switch (action) {
    case kEmerge:
        first = kBirth;
        newState = 15;
        break;
    case kIdle:
        first = kWait;
        newState = 16;
        break;
    case kPose:
        // The small flower has no attack row. sequenceOf(kAttack) would give 1 there, which is its
        // damage sequence, so the action has to stop here.
        if (!isLarge())
            return;
        first = kAttack;
        newState = 17;
        break;
    case kFlinch:
        first = kDamage;
        then = kWait;
        newState = 18;
        break;
    case kClose:
        first = kCloseNow;
        then = kCloseWait;
        newState = 19;
        break;
    case kOpen:
        // Opening makes sense only from the closed state 19; in any other state the request is
        // dropped and not kept for later.
        if (state != 19)
            return;
        first = kOpenNow;
        then = kWait;
        newState = 1;
        break;
    default:
        return;
    }
    if (state == newState)
        return;
    requestNow(sequenceOf(Sequence(first)));
    // The follower is queued after requestNow, so it plays behind the first clip: closing gives
    // CLOSE_NOW, then the looping CLOSE_WAIT.
    if (then >= 0)
        queue(sequenceOf(Sequence(then)));
    state = newState;
}

// The large flower clears its last result once the new sight has started, so that states 2 and 9
// wait for a fresh answer. If startSight refuses, the old result stays.
void PlantFlower::set_sight() {
    if (startSight(sightTime(), sight_warning, sightRadius(), 2, isLarge()) && isLarge())
        sight_result = 0;
}

// One step of the state machine. States 4, 16, 17 and 19 have no case: the flower holds them until
// an action or a restart moves it on.
void PlantFlower::runState() {
    TEnemyBossPlant* boss = findBoss();
    switch (state) {
    case 0:
        if (wait_timer == 0)
            state = 1;
        break;
    case 1:
        if (sight_on && !sight) {
            // The state changes before the sight is asked for. If no sight starts and no result is
            // there, state 2 finds sight unset and returns to 1, where the start is tried again.
            state = 2;
            set_sight();
        }
        break;
    case 2:
        // A result is looked at before the missing sight, since a sight may be gone by the time
        // its result is read; the other order would lose the answer.
        if (sight_result == 1)
            state = 3;
        else if (sight_result == 3)
            state = 4;
        else if (!sight)
            state = 1;
        break;
    case 3:
        if (category() == kSequenceNormal)
            state = 1;
        break;
    case 8:
        // wait_timer was set by reinit and holds back the large flower's sight while the catch
        // clips already play.
        if (wait_timer == 0) {
            state = 9;
            if (isLarge() && sight_on && !sight)
                set_sight();
        }
        break;
    case 9:
        // Results 1 and 3 end the large flower's part: the boss is told true for 1 and false for
        // 3, and clearing sight_on prevents a new sight once the flower is back in state 1.
        if (isLarge() && (sight_result == 1 || sight_result == 3)) {
            if (boss)
                boss->send_2p_result(sight_result == 1);
            sight_on = false;
        }
        if (next) {
            // A negative battle result breaks the catch off with the second damage clip, and both
            // sizes then go through state 10. Otherwise the large flower goes to 10 to time its
            // closing clip, while the small one goes straight to 11.
            if (boss && boss->getBattleResult() < 0) {
                requestNow(sequenceOf(kDamage2));
                queue(sequenceOf(kWait));
                state = 10;
            } else {
                // The looping catch ends at its next loop; the queued close follows.
                getModules().so.requestAdvanceAtEnd();
                state = isLarge() ? 10 : 11;
            }
        }
        break;
    case 10: {
        // cur_sequence is in this flower's own numbering, so the names must be converted before
        // comparing: kCatch3Dun is 9 for the large flower and 8 for the small one. The frame is
        // tested only in a closing clip, because a high frame of the looping catch must not end
        // the state.
        const int32_t s = cur_sequence;
        const bool closing =
            s == sequenceOf(kCatch3Dun) || s == sequenceOf(kCatch3Vel) || s == sequenceOf(kDamage2);
        if (closing && cur_frame >= float(TEnemyBossPlant::Battle2P_finish_time))
            state = 11;
        break;
    }
    case 11:
        state = 1;
        break;
    case 15:
        if (category() == kSequenceNormal)
            state = 16;
        break;
    case 18:
        // After a flinch the large flower rests in 16 until it gets an action, while the small one
        // returns to 1, where a requested sight can start.
        if (category() == kSequenceNormal)
            state = isLarge() ? 16 : 1;
        break;
    default:
        break;
    }
}

// Tells the boss which slot has fallen. The index alone is not enough, as the slot kind says
// whether it counts among the large or the small flowers.
void PlantFlower::beginDeathFunc() {
    if (TEnemyBossPlant* boss = findBoss())
        boss->dead_child(index,
                         isLarge() ? TEnemyBossPlant::kSlotFlowerL : TEnemyBossPlant::kSlotFlowerS);
}

// The boss's hold on its flowers.

namespace {

int32_t statusOf(HVZEnemyBase* enemy, bool large, __child_status* status) {
    PlantFlower* flower = flowerOf(enemy, large);
    if (!flower || !status)
        return 0;
    flower->fillStatus(*status, false);
    return 1;
}

// Returns 1 only when the request changes something. Asking for the setting that is already in
// force gives 0, as a wrong enemy does, so 0 does not always mean failure.
int32_t sightOf(HVZEnemyBase* enemy, bool large, bool on) {
    PlantFlower* flower = flowerOf(enemy, large);
    if (!flower || flower->isSightRequested() == on)
        return 0;
    flower->requestSight(flower->getSightTime(), on);
    return 1;
}

int32_t wakeUpOf(HVZEnemyBase* enemy, bool large, int32_t type) {
    PlantFlower* flower = flowerOf(enemy, large);
    if (!flower)
        return 0;
    if (type == 3) {
        // The battle's catch restarts even an awake flower, and leaves a sleeping one asleep.
        flower->reinit(3);
        // The result is 0 although the flower was restarted, so a caller can't use it to tell
        // whether type 3 took effect.
        return 0;
    }
    if (!flower->isSleeping())
        return 0;
    // Waking comes before the restart. A flower that is already awake was turned away above, so a
    // repeated wake-up does not throw its current state away.
    flower->wakeUp();
    flower->reinit(type);
    return 1;
}

int32_t actionOf(HVZEnemyBase* enemy, bool large, int32_t action) {
    PlantFlower* flower = flowerOf(enemy, large);
    if (!flower || flower->isSleeping())
        return 0;
    // Only stored here; ebProcessAIFunc applies it. A second action before that replaces the
    // first.
    flower->setAction(action);
    return 1;
}

int32_t nextOf(HVZEnemyBase* enemy, bool large) {
    PlantFlower* flower = flowerOf(enemy, large);
    if (!flower || flower->isSleeping())
        return 0;
    flower->next = true;
    return 1;
}

} // namespace

int32_t get_child_status_flower_l(HVZEnemyBase* enemy, __child_status* status) {
    return statusOf(enemy, true, status);
}
int32_t get_child_status_flower_s(HVZEnemyBase* enemy, __child_status* status) {
    return statusOf(enemy, false, status);
}
int32_t set_child_sight_flower_l(HVZEnemyBase* enemy, bool on) {
    return sightOf(enemy, true, on);
}
int32_t set_child_sight_flower_s(HVZEnemyBase* enemy, bool on) {
    return sightOf(enemy, false, on);
}
int32_t set_child_sight_time_flower_l(HVZEnemyBase* enemy, int32_t time) {
    if (!flowerOf(enemy, true))
        return 0;
    // The enemy serves only as a check; the time goes to the value shared by all large flowers. A
    // negative time leaves it as it is but still returns 1.
    if (time >= 0)
        TEnemyPlantFlowerL::sight_time = time;
    return 1;
}
bool get_child_active_flower_l(HVZEnemyBase* enemy) {
    const PlantFlower* flower = flowerOf(enemy, true);
    return flower && flower->isActive();
}
bool get_child_active_flower_s(HVZEnemyBase* enemy) {
    const PlantFlower* flower = flowerOf(enemy, false);
    return flower && flower->isActive();
}
int32_t set_wakeup_child_flower_l(HVZEnemyBase* enemy, int32_t type) {
    return wakeUpOf(enemy, true, type);
}
int32_t set_wakeup_child_flower_s(HVZEnemyBase* enemy, int32_t type) {
    return wakeUpOf(enemy, false, type);
}
int32_t set_action_child_flower_l(HVZEnemyBase* enemy, int32_t action) {
    return actionOf(enemy, true, action);
}
int32_t set_action_child_flower_s(HVZEnemyBase* enemy, int32_t action) {
    return actionOf(enemy, false, action);
}
int32_t set_next_child_flower_l(HVZEnemyBase* enemy, int32_t /*unused*/) {
    return nextOf(enemy, true);
}
int32_t set_next_child_flower_s(HVZEnemyBase* enemy, int32_t /*unused*/) {
    return nextOf(enemy, false);
}
int32_t set_max_life_for_sight_flower_l(HVZEnemyBase* enemy, float life) {
    PlantFlower* flower = flowerOf(enemy, true);
    if (!flower)
        return 0;
    flower->setSightLife(life);
    return 1;
}
int32_t debug_get_child_sight_pos_flower_l(HVZEnemyBase* enemy, _sVector3d& out) {
    PlantFlower* flower = flowerOf(enemy, true);
    return flower && flower->debugSightPos(out) ? 1 : 0;
}
