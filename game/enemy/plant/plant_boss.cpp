/*
 * Builds the plant boss, runs its frame and answers its children. While ready is false, calc does
 * nothing but grow the children one after another; then reinit sets the starting state and later
 * frames run the modules, the timers and the seed sounds. Children call back with their slot and
 * kind, and the drum through noticeDrum; these calls only leave values such as birth_timer,
 * battle_result or drum_hit, which the fight's steps act on later. The boss also looks after the
 * drum, two captive models and a hair chain, holding the drum and chain by task id because they
 * can go before it does.
 */
#include "game/enemy/plant/plant_boss.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_node.h"
#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/plant/plant_arm_a.h"
#include "game/enemy/plant/plant_arm_b.h"
#include "game/enemy/plant/plant_flower.h"
#include "game/enemy/plant/plant_parts.h"
#include "game/enemy/plant/plant_seed.h"
#include "game/object/decoration/chain_object.h"
#include "game/object/prop/drum.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/render/shadow_flags.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"

#include <cmath>

namespace {

/// The boss's place in the frame of the stage's current area.
constexpr _sVector3d offset_pos = {0, 9, -346};
// Applied along the stump's own axis, before its rotation, so it isn't a drop in world height.
constexpr float arm_base_bias_y = -6.0f;

// Both are played together for each seed shot.
constexpr CueId kCueSeedShot[2] = {0x1F721E0A, 0x1F721E0D};
/// What the drum's blast takes from the enemies within its reach.
constexpr float kDrumPowerOnEnemies = 300;

// Drops the bool result.
void commandOf(int32_t* ints, float* floats) {
    EnemyBossPlantCommand(ints, floats);
}

const EnemyRegistration
    kRegistration({.kind = kEnemyBossPlant, .create = new_EnemyBossPlant, .command = commandOf});

} // namespace

// A player who doesn't exist counts as not in play.
bool plantAnyPlayerInPlay() {
    return (g_pPlayer1 && g_pPlayer1->isInPlay()) || (g_pPlayer2 && g_pPlayer2->isInPlay());
}

bool plantBothPlayersInPlay() {
    return g_pPlayer1 && g_pPlayer1->isInPlay() && g_pPlayer2 && g_pPlayer2->isInPlay();
}

_sVector3d plantScreenCentre() {
    const _sVector2d size = windowSize();
    return {size.x / 2, size.y / 2, 0};
}

// There can be one boss at a time: a second request gets null until the destructor clears the
// global. The global is set after the constructor returns, so nothing called from init can find
// the boss through it.
HVZEnemyBase* new_EnemyBossPlant(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    if (enemy_boss_plant)
        return nullptr;
    enemy_boss_plant = new TEnemyBossPlant(matrix, options);
    return enemy_boss_plant;
}

HVZEnemyBase* new_EnemyBossPlant(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemyBossPlant(gEnemyManager_getCreateMatrixFromPos(position), options);
}

// Ignores its arguments; the call itself is the message. The steps that wait for the stage compare
// the running count.
bool EnemyBossPlantCommand(int32_t* /*args*/, float* /*fargs*/) {
    if (!enemy_boss_plant)
        return false;
    enemy_boss_plant->countStageCommand();
    return true;
}

TEnemyBossPlant::TEnemyBossPlant(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(kEnemyBossPlant) {
    // Keeps calc in its growing phase and draw idle until the children are there.
    ready = false;
    init(matrix, options);
}

void TEnemyBossPlant::init(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    load(EnemyBossPlantData, matrix);
    // The fight decides when the boss flinches, through set_damage_motion.
    modules.so.automaticDamageAndDeath = false;
    modules.move.probesWallsAtOwnHeight = true;
    set_camera(0);
    parseOptionData(options);
    pending_damage = 0;

    // It stands in its place of the area, facing the camera, wherever it was made.
    const _sVector3d at = currentAreaMatrix().transformPoint(offset_pos);
    const _sVector3d eye = gEnemyManager_getCamPos();
    // Turns about the vertical axis alone. A camera straight ahead along +z gives atan2(0, d) = 0,
    // no turn; one straight along +x gives atan2(d, 0), a quarter turn.
    const float heading = _sMath::atan2(eye.x - at.x, eye.z - at.z);
    place(_sMatrix34::fromTranslation(at) * _sMatrix34::rotationY(heading));

    setStateShadowCaster(name_arm_base, false);
    _sSerial::_sSceneDatabase* stump =
        g_pBankManager ? g_pBankManager->getSceneDatabase(name_arm_base) : nullptr;
    for (int32_t i = 0; i < kArmACount; ++i) {
        const __plant_arm_a_data& row = ArmA_PosRotData.rows[i];
        // Without the stump's model the trees stay without a root, which calc and draw test before
        // using them.
        if (stump)
            arm_base[size_t(i)].initialize(getSceneManager(), stump);
        // Read from the right: shift the stump along its own axis, roll it with a quarter turn
        // taken off, pitch it, turn it, then move it to the row's position. Apart from the shift
        // and the quarter turn this is the order of childOffset, so stump and arm line up.
        arm_base_local[size_t(i)] = _sMatrix34::fromTranslation(row.position) *
                                    _sMatrix34::rotationY(row.rotation.y) *
                                    _sMatrix34::rotationX(row.rotation.x) *
                                    _sMatrix34::rotationZ(row.rotation.z - _sMath::PI / 2) *
                                    _sMatrix34::fromTranslation({0, arm_base_bias_y, 0});
    }
    // Stored before the hair chain and the children are made, since they are given this id.
    task_id = getTaskID();
    for (ChildWork& work : arm_a)
        work = {};
    // Sized from the data tables and zeroed by make_unique, so each child pointer starts null,
    // which is how growChildren knows a slot to fill.
    arm_b = std::make_unique<ChildWork[]>(size_t(ArmB_PosRotScaleData.count));
    flower_l = std::make_unique<ChildWork[]>(size_t(FlowerL_PosRotData.count));
    flower_s = std::make_unique<ChildWork[]>(size_t(FlowerS_PosRotData.count));
    // Hidden until reinit turns it on.
    modules.lifeMeter.setDispSwitch(false);
    stage_command_count = 0;

    captive[0].model.initAnimation(kPlantCaptiveModels[0], BossPlant_Anim_Dunmo);
    captive[0].model.initAnimationTable(BossPlant_AnimTable_Dunmo);
    captive[1].model.initAnimation(kPlantCaptiveModels[1], BossPlant_Anim_Veliah);
    captive[1].model.initAnimationTable(BossPlant_AnimTable_Veliah);
    captive[0].visible = captive[1].visible = false;
    captive_base = captive_work = modules.so.getWorldMatrix();
    hair_anchor = captive_base;
    // Points either at the head node's matrix or, if the model or node is missing, at the member
    // hair_anchor. Neither is a local, so the pointer outlasts this function.
    const _sMatrix34* head = &hair_anchor;
    if (_sTree* tree = captive[1].model.getTree()) {
        if (_sSceneNode* node = tree->getNodeByName("j_head"))
            head = &node->mtxW;
    }
    hair_chain_id = new_ObjChain_VeliaHair(head, task_id);
    if (auto* chain = _sIdManager::getAs<TObjBase>(hair_chain_id))
        chain->stopMode = TObjBase::kStopAfterStep; // it runs only when the model shows
    mode = 0;
}

// The drum and the chain are looked up by id, since either may have ended already.
TEnemyBossPlant::~TEnemyBossPlant() {
    hvzAudio_release3d_keep_add_base(kept_sound, false);
    kept_sound = kNoSound;
    if (_sTask* drum = drum_id > 0 ? _sIdManager::get(drum_id) : nullptr)
        drum->terminate();
    if (auto* chain = _sIdManager::getAs<TObjBase>(hair_chain_id))
        chain->setTerminate(true);
    // Clears the global only if it names this boss.
    if (enemy_boss_plant == this)
        enemy_boss_plant = nullptr;
}

int32_t TEnemyBossPlant::armBCount() const {
    return ArmB_PosRotScaleData.count;
}

// Looks the node up by name on each call and returns a copy. The model must have a node named
// "offset", as the result is dereferenced directly.
_sMatrix34 TEnemyBossPlant::offsetJoint() {
    return *modules.so.getNodeWorldMatrix("offset");
}

// Plays at the position that StartFunc last stored.
void TEnemyBossPlant::playCue(CueId cue) {
    hvzAudio_request3d_add_base(cue, 0, position);
}

// Creation and frame.

bool TEnemyBossPlant::growChildren() {
    // The slots in their order: arms A, arms B, the large and the small flower.
    for (int32_t i = 0; i < kArmACount; ++i) {
        // Each call walks from the first slot again and stops at the first one that is empty or
        // not yet active, so at most one child is made per frame: one call fills slot 0, and a
        // later one goes on to slot 1 once slot 0 is active. If creation returns null, the same
        // slot is tried again next frame.
        ChildWork& work = arm_a[size_t(i)];
        const __plant_arm_a_data& row = ArmA_PosRotData.rows[i];
        if (!work.child) {
            work.kind = row.kind;
            work.child = create_child_arm_a(row, i);
            return false;
        }
        if (!get_child_active_arm_a(work.child))
            return false;
        get_child_status_arm_a(work.child, &work.status);
        // Gives the arm its sight time but leaves the sight off; the fight's steps light it.
        set_child_sight_arm_a(work.child, get_sight_time(), false);
    }
    for (int32_t i = 0; i < armBCount(); ++i) {
        // Reached once all slots of the arm A table are active.
        ChildWork& work = arm_b[size_t(i)];
        if (!work.child) {
            work.kind = kSlotArmB;
            work.child = create_child_arm_b(ArmB_PosRotScaleData.rows[i], i);
            return false;
        }
        if (!get_child_active_arm_b(work.child))
            return false;
        get_child_status_arm_b(work.child, &work.status);
        set_child_sight_arm_b(work.child, get_sight_time(), false);
    }
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i) {
        ChildWork& work = flower_l[size_t(i)];
        if (!work.child) {
            work.kind = kSlotFlowerL;
            work.child = create_child_flower_l(FlowerL_PosRotData.rows[i], i);
            return false;
        }
        // Flowers get no sight time here; runBattle2P sets it for the large ones.
        if (!get_child_active_flower_l(work.child))
            return false;
        get_child_status_flower_l(work.child, &work.status);
    }
    for (int32_t i = 0; i < FlowerS_PosRotData.count; ++i) {
        ChildWork& work = flower_s[size_t(i)];
        if (!work.child) {
            work.kind = kSlotFlowerS;
            work.child = create_child_flower_s(FlowerS_PosRotData.rows[i], i);
            return false;
        }
        if (!get_child_active_flower_s(work.child))
            return false;
        get_child_status_flower_s(work.child, &work.status);
    }
    return true;
}

namespace {

// Roll, then pitch, then turn, and the move last, so the position isn't affected by the rotation.
_sMatrix34 childOffset(const _sVector3d& position, const _sVector3d& rotation) {
    return _sMatrix34::fromTranslation(position) * _sMatrix34::rotationY(rotation.y) *
           _sMatrix34::rotationX(rotation.x) * _sMatrix34::rotationZ(rotation.z);
}

} // namespace

// A row of the arm A table may name a flower, so arm_a can hold flowers too, numbered by their
// slot in this table. An unknown kind gives null, which leaves the slot empty.
HVZEnemyBase* TEnemyBossPlant::create_child_arm_a(const __plant_arm_a_data& row, int32_t slot) {
    const _sMatrix34 joint = offsetJoint();
    const _sMatrix34 offset = childOffset(row.position, row.rotation);
    switch (row.kind) {
    case kSlotArmA:
        return new_EnemyPlantArmA(joint, nullptr, &offset, task_id, slot);
    case kSlotFlowerL:
        return new_EnemyPlantFlowerL(joint, nullptr, &offset, task_id, slot);
    case kSlotFlowerS:
        return new_EnemyPlantFlowerS(joint, nullptr, &offset, task_id, slot);
    default:
        return nullptr;
    }
}

// Unlike the others, this offset is worked out by calc_offset_matrix_arm_b, and the row's scale
// goes along.
HVZEnemyBase* TEnemyBossPlant::create_child_arm_b(const __pos_rot_scale& row, int32_t slot) {
    _sMatrix34 offset;
    calc_offset_matrix_arm_b(row, offset);
    return new_EnemyPlantArmB(offsetJoint(), nullptr, &offset, task_id, slot, row.scale);
}

HVZEnemyBase* TEnemyBossPlant::create_child_flower_l(const __pos_rot& row, int32_t slot) {
    const _sMatrix34 offset = childOffset(row.position, row.rotation);
    return new_EnemyPlantFlowerL(offsetJoint(), nullptr, &offset, task_id, slot);
}

HVZEnemyBase* TEnemyBossPlant::create_child_flower_s(const __pos_rot& row, int32_t slot) {
    const _sMatrix34 offset = childOffset(row.position, row.rotation);
    return new_EnemyPlantFlowerS(offsetJoint(), nullptr, &offset, task_id, slot);
}

// Puts the fight at mode 0, step 0, with timers, round counters and drum results cleared. Called
// from calc once the children are active, because it already resets the flowers.
void TEnemyBossPlant::reinit() {
    modules.lifeMeter.setDispSwitch(true);
    // -1 matches no real sequence, so the first StartFunc sees a change and doesn't compare frames
    // with an earlier state.
    cur_sequence = prev_sequence = -1;
    cur_frame = prev_frame = -1;
    mode = 0;
    step = 0;
    modules.so.requestSequence(0, AnimationSequencer::kOwnPriority);
    wait_timer = 120;
    step_timer = birth_timer = seed_sight_timer = 0;
    ground_round = ground_sights = seed_round = ground_half = ground_skip = 0;
    battle_round = battle_result = battle_lost = attack_side = battle_first_shot = 0;
    seed_sound_timer = 0;
    grow_count = 0;
    drum_id = 0;
    all_arms = drum_sight_on = drum_hit = drum_timed_out = false;
    reset_child_flower_l(false);
    reset_child_flower_s(false);
    kept_sound = hvzAudio_request_keep_add_base(0);
}

void TEnemyBossPlant::calc() {
    // The frame that completes the children also returns here, so the fight starts with the next
    // one.
    if (!ready) {
        if (growChildren()) {
            ready = true;
            reinit();
            // Set rather than added to, so commands that came while the children were growing
            // don't count. The steps' tests for more than 1 and more than 2 therefore mean one and
            // two commands since this point.
            stage_command_count = 1;
        }
        return;
    }
    limit_life();
    // camera_offset is given in the joint's axes, so it has to be turned into world axes again as
    // the joint moves.
    if (modules.camera.followsBone)
        modules.camera.offset = offsetJoint().transformDirection(camera_offset);
    modules.calc();
    // Timers stop at 0 and stay there, so a step may test for 0 in any later frame.
    for (int32_t* timer : {&wait_timer, &step_timer, &birth_timer, &seed_sight_timer}) {
        if (*timer != 0)
            --*timer;
    }
    if (seed_sound_timer != 0) {
        // The slots sound from the last to the first. If seed_shot_sound were 10, the timer would
        // start at 60, reach 50 after ten frames and play slot 5, then slot 4 at 40, and so on
        // down to slot 0 at 0.
        const int32_t t = --seed_sound_timer;
        if (t % seed_shot_sound == 0 && t / seed_shot_sound < kArmACount) {
            _sVector3d at;
            // An arm that gives no position makes no sound.
            if (get_child_pos_for_seed(arm_a[size_t(t / seed_shot_sound)].child, at)) {
                for (CueId cue : kCueSeedShot)
                    hvzAudio_request3d_add_base(cue, 0, at);
            }
        }
    }
    // An arm A shows them again in the frames that need them.
    captive[0].visible = captive[1].visible = false;
    for (int32_t i = 0; i < kArmACount; ++i) {
        _sTree& tree = arm_base[size_t(i)];
        const __plant_arm_a_data& row = ArmA_PosRotData.rows[i];
        // Done after modules.calc, so the stumps follow their joints as the modules left them this
        // frame.
        tree.mtxRoot = *modules.so.getNodeWorldMatrix(row.joint) * arm_base_local[size_t(i)];
        if (tree.pRootNode)
            tree.update();
    }
}

void TEnemyBossPlant::draw() {
    if (!ready)
        return;
    modules.draw();
    for (const _sTree& tree : arm_base) {
        if (tree.pRootNode)
            tree.addScene();
    }
}

void TEnemyBossPlant::append_damage_func() {
    // Shots on the stalk itself cost it nothing: only what its children passed on.
    HVZEnemyLifeModule& life = modules.life;
    // Handed over and cleared at once, so damage from a child is counted a single time.
    life.pendingDamage = pending_damage;
    life.hitVector = _sVector3d::zero;
    pending_damage = 0;
}

void TEnemyBossPlant::ebProcessTransformPreFunc() {
    // Keeps the boss rooted whatever the modules have set.
    modules.move.velocity = _sVector3d::zero;
}

// What the children call.

void TEnemyBossPlant::get_joint_matrix_world(_sMatrix34* out, int32_t kind, int32_t slot) {
    if (!out)
        return;
    // Arms B are checked first, against their own table. The other child kinds are checked against
    // kArmACount, and a kind outside that range passes with any slot. If the check fails, out is
    // left untouched, so the caller should fill it beforehand.
    const bool valid = kind == kSlotArmB                           ? slot >= 0 && slot < armBCount()
                       : kind >= kSlotArmA && kind <= kSlotFlowerS ? slot >= 0 && slot < kArmACount
                                                                   : true;
    if (valid)
        *out = offsetJoint();
}

// Starts the pause before the next arm grows, in mode 5 alone. A pause already running isn't
// restarted: if two arms fall asleep close together, the first sets the length.
void TEnemyBossPlant::sleep_child_a(int32_t slot) {
    if (slot >= 0 && slot < kArmACount && arm_a[size_t(slot)].child && mode == 5 &&
        birth_timer == 0)
        birth_timer = NormalB_wait_barth;
}

void TEnemyBossPlant::sleep_child_b(int32_t slot) {
    if (slot < 0 || slot >= armBCount() || !arm_b[size_t(slot)].child || mode != 2 ||
        birth_timer != 0)
        return;
    // The pause applies to the first ground round: the start value while its arms are still coming
    // up, before step 13, and the other value after that. In later rounds it is 0.
    birth_timer = ground_round == 0 ? (step < 13 ? Ground_wait_barth_start : Ground_wait_barth) : 0;
}

// Clears arm A slots alone; the other kinds are dropped through forget_child.
void TEnemyBossPlant::dead_child(int32_t slot, int32_t kind) {
    if (kind == kSlotArmA && slot >= 0 && slot < kArmACount)
        arm_a[size_t(slot)].child = nullptr;
}

// Searches all four lists by pointer, so the caller needs neither kind nor slot. A list not yet
// allocated is passed over.
void TEnemyBossPlant::forget_child(const HVZEnemyBase* child) {
    const auto forget = [child](ChildWork* works, int32_t count) {
        for (int32_t i = 0; works && i < count; ++i) {
            if (works[i].child == child)
                works[i].child = nullptr;
        }
    };
    forget(arm_a.data(), kArmACount);
    forget(arm_b.get(), armBCount());
    forget(flower_l.get(), FlowerL_PosRotData.count);
    forget(flower_s.get(), FlowerS_PosRotData.count);
}

// A random frame within the row's range, drawn anew on each call: limits of 30 and 50 with a draw
// of 0.25 give 35. An invalid slot gives -1.
float TEnemyBossPlant::get_seed_attack_frame(int32_t slot) const {
    if (slot < 0 || slot >= kArmACount)
        return -1.0f;
    const __plant_arm_a_data& row = ArmA_PosRotData.rows[slot];
    return row.seedFrameMin + (row.seedFrameMax - row.seedFrameMin) * _sRandom::getRandMT_F32();
}

// Called for each outcome of a two-player round. The first shot is just noted, the second makes
// the result -1, and a timeout makes it 1 even after a first shot. runBattle2P must clear both
// fields before a round, or an old first shot would count as half of the next.
void TEnemyBossPlant::send_2p_result(bool timed_out) {
    if (timed_out)
        battle_result = 1;
    else if (battle_first_shot == 0)
        battle_first_shot = 1;
    else
        battle_result = -1;
}

void TEnemyBossPlant::calcDunmoVeliah() {
    for (Captive& held : captive) {
        if (!held.visible)
            continue;
        // Both captives share captive_work, so each starts again from the base; otherwise the
        // second would inherit the first one's correction.
        captive_work = captive_base;
        const int32_t entry = held.model.getAnimationTableIndex();
        // These two table entries need a correction within the base's space: the move is applied
        // first, then the x, y and z rotations.
        if (entry == 2 || entry == 3) {
            captive_work = captive_work * _sMatrix34::rotationZ(dunmoveliah_ang.z) *
                           _sMatrix34::rotationY(dunmoveliah_ang.y) *
                           _sMatrix34::rotationX(dunmoveliah_ang.x) *
                           _sMatrix34::fromTranslation(dunmoveliah_pos);
        }
        held.model.calc(&captive_work);
        const oxa::Animation* animation = held.model.getCurrentAnimation();
        _sTree* tree = held.model.getTree();
        if (entry < 0 || !animation || !tree)
            continue;
        const float f = animation->_currentFrame;
        // The stretches in which the camera is drawn to the head: entry 0 from frame 80 on, all of
        // entry 1, entry 2 up to frame 140 and entry 3 up to frame 80.
        const bool watched = (entry == 0 && f >= 80) || entry == 1 || (entry == 2 && f <= 140) ||
                             (entry == 3 && f <= 80);
        const _sSceneNode* head = tree->getNodeByName("j_head");
        if (watched && head)
            hvzSetAutoCamTarget(head->mtxW.translation(), 10.0f, 1, 5);
    }
    // The hair belongs to the second captive and runs and shows only along with it.
    if (auto* chain = _sIdManager::getAs<TObjBase>(hair_chain_id))
        chain->calcEnabled = chain->drawEnabled = captive[1].visible;
}

void TEnemyBossPlant::drawDunmoVeliah() {
    for (Captive& held : captive) {
        if (held.visible)
            held.model.draw();
    }
}

// The drum.

bool TEnemyBossPlant::create_drumcan() {
    // Class-wide, so it holds for any drum; set_sight_drumcan turns it on when the fight is ready.
    TObjOsoDrumcan::s_bSightOn = false;
    TObjOsoDrumcan* drum = new_ObjOsoDrumcan_BossPlant(task_id);
    // Looked up before drum_id is overwritten, so that the old drum can still be ended, whether or
    // not a new one was made.
    _sTask* old = drum_id > 0 ? _sIdManager::get(drum_id) : nullptr;
    if (!drum) {
        if (old)
            old->terminate();
        g_dbgConsole.errPrintf("cannot create drumcan..\n");
        return false;
    }
    // The drum has taken the class's shared power already; this one is the boss's own.
    drum->life.fEnemyDamagePow = kDrumPowerOnEnemies;
    const int32_t time = HVZEnemySightModule::getAdjustSightTime(get_sight_time());
    drum->setSightTimer(time, time);
    // The drum mustn't run out by age while the steps wait for it.
    drum->lifeTimer = TObjBase::kUnlimited;
    drum_sight_on = false;
    if (old)
        old->terminate();
    drum_id = drum->taskId;
    TObjOsoDrumcan::s_bGather = true;
    // Worked out from the boss's place once, when the drum is made.
    TObjOsoDrumcan::s_vGather = modules.so.getWorldMatrix().transformPoint(drumcan_bias_pos);
    return true;
}

// Switches the sights on even if no drum is found; the result says whether the id still leads to a
// task.
bool TEnemyBossPlant::set_sight_drumcan() {
    TObjOsoDrumcan::s_bSightOn = true;
    drum_sight_on = true;
    _sTask* task = drum_id > 0 ? _sIdManager::get(drum_id) : nullptr;
    if (auto* drum = dynamic_cast<TObjOsoDrumcan*>(task)) {
        drum->cameraGroup = 1;
        // Starts the full time again, since part of what was set at creation may have gone while
        // waiting.
        const int32_t time = HVZEnemySightModule::getAdjustSightTime(get_sight_time());
        drum->setSightTimer(time, time);
    }
    return task != nullptr;
}

// False as well when the id is set but its drum has ended, which is how runDrumcan learns that it
// is gone.
bool TEnemyBossPlant::exist_drumcan() const {
    return drum_id > 0 && _sIdManager::getAs<TObjOsoDrumcan>(drum_id) != nullptr;
}

// drum_hit means that a report came, by shot or by timeout; drum_timed_out tells the two apart.
// Step 33 clears both.
void TEnemyBossPlant::noticeDrum(bool timeUp) {
    drum_hit = true;
    drum_timed_out = timeUp;
}

// False if there is no drum or it has no sight, so out is then not to be used.
bool TEnemyBossPlant::debug_get_sight_pos(_sVector3d& out) {
    auto* drum = drum_id > 0 ? _sIdManager::getAs<TObjOsoDrumcan>(drum_id) : nullptr;
    return drum && drum->pSight && drum->pSight->debug_get_pos(0, out);
}
