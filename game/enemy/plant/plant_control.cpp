/*
 * Directs the plant boss's arms and flowers from the boss's side: it wakes them, hands out sights,
 * lets arms throw seeds and tests what state they are in. Decisions rest on the status copy in
 * each `ChildWork` slot, not on the child itself, so `get_child_status_all` must have refreshed
 * the copies for the answers to be current. Orders go out through one free function per child
 * kind. Counted wake-ups share `grow_count` and `birth_timer`, while `mode` and `ground_round`
 * select times, slots and placement. The boss's hurt motion, life floor, seed points and camera
 * follow at the end.
 */
#include "engine/math/random.h"
#include "game/enemy/plant/plant_arm_a.h"
#include "game/enemy/plant/plant_arm_b.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_flower.h"
#include "game/enemy/plant/plant_seed.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"

#include <vector>

namespace {

// The arms B of each ground round after the first.
constexpr int32_t SightData_ArmB_2a[] = {0, 1, 2, 3};
constexpr int32_t SightData_ArmB_2b[] = {4, 5, 6, 7};
// Entries are direct indices into `arm_b`, up to 7, and the loops over them check for a child but
// not against `armBCount()`. The slot table must therefore have at least eight entries whenever
// these rounds run.
constexpr int32_t SightData_ArmB_3[] = {0, 1, 6, 7};
constexpr int32_t SightData_ArmB_4[] = {0, 1, 2, 3, 4, 5, 6, 7};
// Entries 0 and 1 are the two halves of round 1, entry 2 is round 2 and entry 3 is round 3.
// `groundSightList` relies on this order.
constexpr std::span<const int32_t> sight_table_arm_b[] = {SightData_ArmB_2a, SightData_ArmB_2b,
                                                          SightData_ArmB_3, SightData_ArmB_4};

/// The camera's target height above the joint "offset", by camera number.
constexpr std::array<float, 9> cposY_for_camera = {60, 60, -10, 60, 60, 120, 120, 120, 110};
constexpr CueId kCueHurt = 0x1F71540E;

// Maps a raw draw to 0 to n - 1 by remainder: a draw of 17 with n = 5 gives 2. `n` must be
// positive, as zero would divide by zero; callers that pick from a list leave first when it is
// empty.
uint32_t drawBelow(int32_t n) {
    return _sRandom::getRandMT_U32() % uint32_t(n);
}

} // namespace

// The sight period for the current mode, or -1 where the mode has none. `PlantChild::setSightTime`
// ignores a negative time, so a child then keeps the one it had.
int32_t TEnemyBossPlant::get_sight_time() const {
    switch (mode) {
    case 0:
        return NormalA_sight_time;
    case 1:
        return NormalC_sight_time;
    case 2:
        // After the last round there is none.
        return ground_round >= 0 && ground_round < 4 ? Ground_sight_time[size_t(ground_round)] : -1;
    case 3:
        return Battle2P_sight_time;
    case 5:
        return NormalB_sight_time;
    case 6:
        return Drumcan_sight_time;
    default:
        return -1;
    }
}

// Gives the pause before the next counted wake-up. In mode 2 only the first round waits, longer or
// shorter by whether step 13 is reached; later rounds get 0, so arms can follow each other without
// a gap.
int32_t TEnemyBossPlant::get_barth_wait() {
    if (mode == 2)
        return ground_round == 0 ? (step < 13 ? Ground_wait_barth_start : Ground_wait_barth) : 0;
    if (mode == 5)
        return NormalB_wait_barth;
    // The upper bound is exclusive: with limits of 30 and 90 the result runs from 30 to 89. The
    // maximum must be greater than the minimum, because the difference is the divisor of the draw.
    return Birth_wait_min + int32_t(drawBelow(Birth_wait_max - Birth_wait_min));
}

// Books one counted wake-up: it uses up one of `grow_count` and restarts the pause. The counted
// paths refuse to wake anything until `birth_timer` is 0 again, so this must run once per child
// woken that way.
void TEnemyBossPlant::countedWakeUp() {
    --grow_count;
    birth_timer = get_barth_wait();
}

void TEnemyBossPlant::wakeArmA(ChildWork& work, bool set_sight) {
    set_wakeup_child_arm_a(work.child, mode);
    if (set_sight)
        set_child_sight_arm_a(work.child, get_sight_time(), false);
    // Reads the status back at once. Otherwise the slot's copy would still say -1, and another
    // wake-up before the next refresh could choose the same arm again.
    get_child_status_arm_a(work.child, &work.status);
}

// Always counted, and draws evenly among the eligible sleepers, whereas `reset_child_arm_a` goes
// by slot order. False means that nothing was woken and neither the count nor the timer was
// touched.
bool TEnemyBossPlant::reset_child_arm_a_random() {
    if (grow_count <= 0 || birth_timer != 0)
        return false;
    std::vector<int32_t> sleeping;
    for (int32_t i = 0; i < kArmACount; ++i) {
        const ChildWork& work = arm_a[size_t(i)];
        if (isArmAEligible(i) && work.child && work.status.state == -1)
            sleeping.push_back(i);
    }
    if (sleeping.empty())
        return false;
    wakeArmA(arm_a[size_t(sleeping[drawBelow(int32_t(sleeping.size()))])], true);
    countedWakeUp();
    return true;
}

// Counted, it wakes just the first match in slot order and stops; uncounted, it wakes every match
// and ignores `grow_count` and `birth_timer`. `include_awake` also restarts arms that are already
// up.
bool TEnemyBossPlant::reset_child_arm_a(bool counted, bool include_awake, bool set_sight) {
    if (counted && (grow_count <= 0 || birth_timer != 0))
        return false;
    bool any = false;
    for (int32_t i = 0; i < kArmACount; ++i) {
        ChildWork& work = arm_a[size_t(i)];
        if (!isArmAEligible(i) || !work.child || !(include_awake || work.status.state == -1))
            continue;
        wakeArmA(work, set_sight);
        if (counted) {
            countedWakeUp();
            return true;
        }
        any = true;
    }
    return any;
}

// Places the arm before waking it. The base matrix is computed here from the vehicle and
// `ground_round`, so an arm's place reflects both as they are at the moment of waking. The slot
// must hold a child.
void TEnemyBossPlant::wakeArmB(int32_t slot) {
    ChildWork& work = arm_b[size_t(slot)];
    const __pos_rot_scale& row = ArmB_PosRotScaleData.rows[slot];
    _sMatrix34 base;
    calc_offset_matrix_arm_b(row, base);
    set_child_offset_matrix_arm_b(work.child, base);
    set_wakeup_child_arm_b(work.child, mode, row.attack, ground_round);
    set_child_sight_arm_b(work.child, get_sight_time(), false);
    get_child_status_arm_b(work.child, &work.status);
}

// Counted, one random sleeper wakes and is booked; uncounted, all of them wake at once. Unlike
// arms A, there is no eligibility test beyond the slot having a child.
bool TEnemyBossPlant::reset_child_arm_b(bool counted) {
    if (counted && (grow_count <= 0 || birth_timer != 0))
        return false;
    std::vector<int32_t> sleeping;
    for (int32_t i = 0; i < armBCount(); ++i) {
        if (arm_b[size_t(i)].child && arm_b[size_t(i)].status.state == -1)
            sleeping.push_back(i);
    }
    if (sleeping.empty())
        return false; // nothing to choose from, and no draw
    if (counted) {
        wakeArmB(sleeping[drawBelow(int32_t(sleeping.size()))]);
        countedWakeUp();
        return true;
    }
    for (int32_t slot : sleeping)
        wakeArmB(slot);
    return true;
}

// The slots that take part in the current ground round. Round 1 switches between its two lists by
// the lowest bit of `ground_half`; round 0 and anything past 3 give an empty list, over which
// callers simply do nothing or take their general path.
std::span<const int32_t> TEnemyBossPlant::groundSightList() const {
    switch (ground_round) {
    case 1:
        return sight_table_arm_b[ground_half & 1];
    case 2:
        return sight_table_arm_b[2];
    case 3:
        return sight_table_arm_b[3];
    default:
        return {};
    }
}

// Like `reset_child_arm_b`, but after the first round only slots on the round's list may wake.
bool TEnemyBossPlant::reset_child_arm_b2(bool counted) {
    if (ground_round == 0)
        return reset_child_arm_b(counted);
    if (counted && (grow_count <= 0 || birth_timer != 0))
        return false;
    bool anyAsleep = false;
    // Looks at all arms B, not just the listed ones, so a sleeper outside the list is enough to
    // get past this test and spend a random draw.
    for (int32_t i = 0; i < armBCount(); ++i)
        anyAsleep |= arm_b[size_t(i)].child && arm_b[size_t(i)].status.state == -1;
    if (!anyAsleep)
        return false;
    // `k` is the number of listed sleepers to pass over. With `grow_count` 3 and a draw of 1,
    // sleepers in slots 4 and 6 lead to slot 6. If `k` is not less than the number of listed
    // sleepers, nothing wakes, the count and timer stay as they are, and a later call draws again.
    int32_t k = counted ? int32_t(drawBelow(grow_count)) : 0;
    bool woke = false;
    for (int32_t slot : groundSightList()) {
        const ChildWork& work = arm_b[size_t(slot)];
        if (!work.child || work.status.state != -1)
            continue;
        if (!counted || k == 0) {
            wakeArmB(slot);
            woke = true;
            if (counted) {
                countedWakeUp();
                return true;
            }
        } else {
            --k;
        }
    }
    return woke;
}

// Flowers wake without touching `grow_count` or `birth_timer`, and get no sight time here;
// `set_child_sight_time_flower_l_all` passes that separately.
void TEnemyBossPlant::reset_child_flower_l(bool include_awake) {
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i) {
        ChildWork& work = flower_l[size_t(i)];
        if (work.child && (include_awake || work.status.state == -1)) {
            set_wakeup_child_flower_l(work.child, mode);
            get_child_status_flower_l(work.child, &work.status);
        }
    }
}

void TEnemyBossPlant::reset_child_flower_s(bool include_awake) {
    for (int32_t i = 0; i < FlowerS_PosRotData.count; ++i) {
        ChildWork& work = flower_s[size_t(i)];
        if (work.child && (include_awake || work.status.state == -1)) {
            set_wakeup_child_flower_s(work.child, mode);
            get_child_status_flower_s(work.child, &work.status);
        }
    }
}

// Sights.

void TEnemyBossPlant::set_child_sight_arm_a_all(bool on) {
    for (ChildWork& work : arm_a) {
        if (work.kind == kSlotArmA)
            set_child_sight_arm_a(work.child, get_sight_time(), on);
    }
}

namespace {

/// Shows one more of the idle children without a sight, while fewer than `max` show one.
template <class Work>
void showOneMore(Work* slots, int32_t count, int32_t max, auto show) {
    // Only state 1 without a sight can be chosen, and only state 2 with one counts towards `max`.
    // With `max` 2, one child showing and three idle, one of the three is drawn; with two showing,
    // nothing happens. At most one is added per call, so reaching `max` takes several calls.
    std::vector<int32_t> candidates;
    int32_t shown = 0;
    for (int32_t i = 0; i < count; ++i) {
        const __child_status& status = slots[i].status;
        if (!slots[i].child)
            continue;
        if (status.state == 1 && !status.sight_on)
            candidates.push_back(i);
        else if (status.state == 2 && status.sight_on)
            ++shown;
    }
    if (!candidates.empty() && shown < max)
        show(slots[candidates[drawBelow(int32_t(candidates.size()))]]);
}

} // namespace

void TEnemyBossPlant::set_child_sight_arm_a_num(int32_t max, bool on) {
    showOneMore(arm_a.data(), kArmACount, max,
                [&](ChildWork& work) { set_child_sight_arm_a(work.child, get_sight_time(), on); });
}

void TEnemyBossPlant::set_child_sight_arm_b_all() {
    for (int32_t i = 0; i < armBCount(); ++i)
        set_child_sight_arm_b(arm_b[size_t(i)].child, get_sight_time(), true);
}

void TEnemyBossPlant::set_child_sight_arm_b_num(int32_t max, bool on) {
    showOneMore(arm_b.get(), armBCount(), max,
                [&](ChildWork& work) { set_child_sight_arm_b(work.child, get_sight_time(), on); });
}

// In a later ground round this first gives every idle listed arm its sight together, ignoring
// `max`. `ground_sights` counts those given; once it reaches the list's length, say 4 in round 1,
// calls fall back to one random arm at a time. It has to be reset for a new round to open with its
// group again.
void TEnemyBossPlant::set_child_sight_arm_b_num2(int32_t max, bool on) {
    const std::span<const int32_t> list = groundSightList();
    if (ground_round == 0 || ground_sights >= int32_t(list.size())) {
        set_child_sight_arm_b_num(max, on);
        return;
    }
    for (int32_t slot : list) {
        const ChildWork& work = arm_b[size_t(slot)];
        if (work.child && work.status.state == 1 && !work.status.sight_on) {
            set_child_sight_arm_b(work.child, get_sight_time(), on);
            ++ground_sights;
        }
    }
}

void TEnemyBossPlant::set_child_sight_time_arm_a_all() {
    for (ChildWork& work : arm_a)
        set_child_sight_time_arm_a(work.child, get_sight_time());
}

void TEnemyBossPlant::set_child_sight_time_flower_l_all() {
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i)
        set_child_sight_time_flower_l(flower_l[size_t(i)].child, get_sight_time());
}

void TEnemyBossPlant::debug_set_child_sight_arm_a_all() {
    for (ChildWork& work : arm_a)
        debug_set_child_sight_arm_a(work.child, get_sight_time());
}

void TEnemyBossPlant::debug_set_child_sight_arm_b_all() {
    for (int32_t i = 0; i < armBCount(); ++i)
        debug_set_child_sight_arm_b(arm_b[size_t(i)].child, get_sight_time());
}

void TEnemyBossPlant::set_max_life_for_sight_arm_a_all(float life) {
    for (ChildWork& work : arm_a)
        set_max_life_for_sight_arm_a(work.child, life);
}

void TEnemyBossPlant::set_max_life_for_sight_arm_b_all(float life) {
    for (int32_t i = 0; i < armBCount(); ++i)
        set_max_life_for_sight_arm_b(arm_b[size_t(i)].child, life);
}

void TEnemyBossPlant::set_max_life_for_sight_flower_l_all(float life) {
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i)
        set_max_life_for_sight_flower_l(flower_l[size_t(i)].child, life);
}

// Requests.

void TEnemyBossPlant::set_next_child_arm_a_all() {
    for (int32_t i = 0; i < kArmACount; ++i) {
        const ChildWork& work = arm_a[size_t(i)];
        if (isArmAEligible(i) && work.child && work.status.state != -1)
            set_next_child_arm_a(work.child, mode);
    }
}

void TEnemyBossPlant::set_next_child_flower_l_all() {
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i)
        set_next_child_flower_l(flower_l[size_t(i)].child, mode);
}

void TEnemyBossPlant::set_next_child_flower_s_all() {
    for (int32_t i = 0; i < FlowerS_PosRotData.count; ++i)
        set_next_child_flower_s(flower_s[size_t(i)].child, mode);
}

void TEnemyBossPlant::set_action_child_flowers(int32_t action) {
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i)
        set_action_child_flower_l(flower_l[size_t(i)].child, action);
    for (int32_t i = 0; i < FlowerS_PosRotData.count; ++i)
        set_action_child_flower_s(flower_s[size_t(i)].child, action);
}

// Lets one arm that waits in state 13 go on to its throw, unless `max` arms are already in state
// 14. The status copy is not read back here, so until the next refresh the arm still looks ready;
// `seed_sight_timer` is what spaces the throws.
bool TEnemyBossPlant::set_child_seed_arm_a_num(int32_t max) {
    if (seed_sight_timer != 0)
        return false;
    std::vector<int32_t> ready;
    int32_t throwing = 0;
    for (int32_t i = 0; i < kArmACount; ++i) {
        const ChildWork& work = arm_a[size_t(i)];
        if (!work.child)
            continue;
        if (work.status.state == 13)
            ready.push_back(i);
        throwing += work.status.state == 14;
    }
    if (ready.empty() || throwing >= max)
        return false;
    set_next_child_arm_a(arm_a[size_t(ready[drawBelow(int32_t(ready.size()))])].child, mode);
    seed_sight_timer = Seed_wait_sight_seed;
    return true;
}

// Status.

void TEnemyBossPlant::get_child_status_all() {
    for (ChildWork& work : arm_a)
        get_child_status_arm_a(work.child, &work.status);
    for (int32_t i = 0; i < armBCount(); ++i)
        get_child_status_arm_b(arm_b[size_t(i)].child, &arm_b[size_t(i)].status);
    for (int32_t i = 0; i < FlowerL_PosRotData.count; ++i)
        get_child_status_flower_l(flower_l[size_t(i)].child, &flower_l[size_t(i)].status);
    for (int32_t i = 0; i < FlowerS_PosRotData.count; ++i)
        get_child_status_flower_s(flower_s[size_t(i)].child, &flower_s[size_t(i)].status);
}

// True when every arm present passes the test and, for `min` of 0 or more, enough were counted.
// Only tests 0 and 3 count, so a positive `min` fails with any other. States 1, 1 and -1 under
// test 0 pass with `min` 2 but not 3. With no arms at all, a negative `min` gives true.
bool TEnemyBossPlant::check_child_status_arm_a(int32_t test, int32_t min) const {
    int32_t count = 0;
    for (const ChildWork& work : arm_a) {
        if (!work.child)
            continue;
        const int32_t s = work.status.state;
        bool holds = true;
        switch (test) {
        case 0:
            holds = s == -1 || s == 1;
            count += s == 1;
            break;
        case 1:
            holds = s == -1 || s == 1 || s == 4;
            break;
        case 2:
            holds = s == 4 || s == -1;
            break;
        case 3:
            holds = s == 6;
            count += s == 6;
            break;
        case 4:
            holds = s == 7;
            break;
        case 5:
            holds = s == 11;
            break;
        case 6:
            holds = s == -1 || s == 13;
            break;
        default:
            break;
        }
        if (!holds)
            return false;
    }
    return min < 0 || count >= min;
}

// Follows the arm A version with two tests: 0 wants each arm asleep or in state 1, and 2 wants all
// asleep. Other numbers accept any state.
bool TEnemyBossPlant::check_child_status_arm_b(int32_t test, int32_t min) const {
    int32_t count = 0;
    for (int32_t i = 0; i < armBCount(); ++i) {
        const ChildWork& work = arm_b[size_t(i)];
        if (!work.child)
            continue;
        const int32_t s = work.status.state;
        if (test == 0) {
            if (s != -1 && s != 1)
                return false;
            count += s == 1;
        } else if (test == 2 && s != -1) {
            return false;
        }
    }
    return min < 0 || count >= min;
}

// Compares the fraction of life left with the current mode's threshold. A mode outside the table,
// or a maximum life of zero, gives false before anything is indexed or divided.
bool TEnemyBossPlant::check_life() const {
    if (mode < 0 || mode >= int32_t(plant_life_table.size()) || getLifeMax() <= 0)
        return false;
    return getLife() / getLifeMax() <= plant_life_table[size_t(mode)].threshold;
}

void TEnemyBossPlant::limit_life() {
    if (mode < 0 || mode >= int32_t(plant_life_table.size()) || getLifeMax() <= 0)
        return;
    const float floor = plant_life_table[size_t(mode)].floor;
    // Trims the pending damage so that life lands exactly on the mode's floor. With 500 of 1000
    // life, 300 pending and a floor of 0.4, the hit would leave 0.2, so it is cut to 100. This
    // must run before the damage is taken off.
    if ((getLife() - pending_damage) / getLifeMax() < floor)
        pending_damage = getLife() - floor * getLifeMax();
}

bool TEnemyBossPlant::check_seed_attack_end() {
    const SeedManager* seeds = SeedManager::instance();
    // Without a seed manager the attack does not count as ended.
    return seeds && seeds->isFinish();
}

// Reports the sight position of the first arm whose sight timer runs, and false if that arm cannot
// give one. With no such arm the answer is true and `out` is not written, so the caller should
// give it a value first.
bool TEnemyBossPlant::check_child_sight_arm_a(_sVector3d& out) {
    for (ChildWork& work : arm_a) {
        if (work.status.sight_timer)
            return debug_get_child_sight_pos_arm_a(work.child, out) != 0;
    }
    return true;
}

// Motion, effects, seeds and camera.

void TEnemyBossPlant::set_damage_motion() {
    // Sequence 0 is queued behind the hurt motion, so the order of these two calls matters.
    modules.so.requestSequence(2, AnimationSequencer::kOwnPriority);
    modules.so.enqueueSequence(0);
    set_action_child_flowers(3);
    hvzAudio_request3d_add_base(kCueHurt, 0, position);
    if (g_pFandrell) {
        const _sMatrix34 joint = offsetJoint();
        g_pFandrell->beginSpecialEffectPV(kSpecialPlantBroken, joint.translation(), joint.axisZ());
    }
}

// Builds one volley: a point from every arm A, then extra points that repeat randomly chosen arms
// up to the size for the round. An arm that gives no position contributes the stalk joint instead.
bool TEnemyBossPlant::set_seed_positions() {
    const _sVector3d fallback = modules.so.getNodeWorldMatrix("j_stalk_4")->translation();
    std::array<_sVector3d, kArmACount> points;
    for (int32_t i = 0; i < kArmACount; ++i) {
        if (!get_child_pos_for_seed(arm_a[size_t(i)].child, points[size_t(i)]))
            points[size_t(i)] = fallback;
    }
    const int32_t n = seed_round == 0 ? 6 : 10;
    std::vector<_sVector3d> volley(points.begin(), points.end());
    // Marks the arms already repeated, so none is repeated twice. This needs `n` to be at most
    // twice `kArmACount`; beyond that no arm would be free and `drawBelow` would get zero.
    std::array<bool, kArmACount> taken{};
    for (int32_t extra = kArmACount; extra < n; ++extra) {
        int32_t free = 0;
        for (bool t : taken)
            free += !t;
        // Counts through free arms only. With arm 1 taken and `k` = 1, arm 0 is passed over, arm 1
        // is skipped and arm 2 is chosen.
        int32_t k = int32_t(drawBelow(free));
        for (int32_t i = 0; i < kArmACount; ++i) {
            if (taken[size_t(i)])
                continue;
            if (k-- == 0) {
                taken[size_t(i)] = true;
                volley.push_back(points[size_t(i)]);
                break;
            }
        }
    }
    // `volley` ends with this function, so the points have to be taken over during the call.
    SeedManager::getInstance()->setPos(volley.data(), n);
    return true;
}

bool TEnemyBossPlant::calc_offset_matrix_arm_b(const __pos_rot_scale& row, _sMatrix34& out) const {
    // Around the players: the ride's frame, turned to the round's side.
    out = g_pVehicle ? g_pVehicle->getWorldMatrix() : modules.so.getWorldMatrix();
    // Indexed by ground round: behind by a half turn, a quarter turn to either side, then no turn.
    // Each factor in the product below works in the axes set by those to its left, so the drop of
    // 5 and the row's position follow the turn. A row x of 7 becomes (7 + 3) * 0.85 = 8.5.
    constexpr float kTurn[4] = {_sMath::PI, -_sMath::PI / 2, _sMath::PI / 2, 0};
    const float turn = ground_round >= 0 && ground_round < 4 ? kTurn[ground_round] : 0;
    out = out * _sMatrix34::rotationY(turn) * _sMatrix34::fromTranslation({0, -5, 0}) *
          _sMatrix34::fromTranslation(
              {(row.position.x + 3) * 0.85f, row.position.y, row.position.z}) *
          _sMatrix34::rotationZ(row.rotation.z) * _sMatrix34::rotationY(row.rotation.y) *
          _sMatrix34::rotationX(row.rotation.x);
    return true;
}

void TEnemyBossPlant::set_camera(int32_t camera) {
    HVZEnemyCameraModule& module = modules.camera;
    // Reset comes before the test, so a negative number releases the camera and leaves the other
    // settings untouched.
    module.resetPriority();
    if (camera < 0)
        return;
    module.range = 300;
    if (camera == 8) {
        module.setPriority(5);
        module.weight = 1.0f;
    } else {
        module.setPriority(2);
        module.weight = 50;
    }
    module.duration = 1;
    module.followsBone = true;
    module.setBoneIDByName("offset");
    // Numbers past the table use 60. Camera 4 ignores this height and takes its whole offset from
    // the ground round.
    const float height =
        camera < int32_t(cposY_for_camera.size()) ? cposY_for_camera[size_t(camera)] : 60.0f;
    switch (camera) {
    case 1:
        camera_offset = {Camera_sight_bias_x, height, 0};
        break;
    case 4: {
        constexpr _sVector3d kByRound[4] = {
            {0, 50, 80}, {-100, 50, 180}, {100, 50, 180}, {0, 50, 280}};
        camera_offset = kByRound[std::clamp(ground_round, 0, 3)];
        break;
    }
    case 8:
        camera_offset = {19, height, 0};
        break;
    default:
        camera_offset = {0, height, 0};
        break;
    }
    // `camera_offset` stays in the joint's axes; the module gets it turned by the joint's matrix
    // as it is at this call.
    module.offset = offsetJoint().transformDirection(camera_offset);
}
