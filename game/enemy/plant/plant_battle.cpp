// The plant boss's fight: its modes, each a run of numbered steps, one step a frame.

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_flower.h"
#include "game/enemy/plant/plant_parts.h"
#include "game/enemy/plant/plant_seed.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/stage_manager.h"

namespace {

constexpr CueId kCueKept = 0x1F721E10;
constexpr CueId kCueRoar = 0x1F71540D;
constexpr CueId kCueHurt = 0x1F71540E;

// The arm-A tests of `check_child_status_arm_a`.
constexpr int32_t kAllIdle = 0;
constexpr int32_t kAllQuiet = 1;
constexpr int32_t kAllCleared = 2;
constexpr int32_t kAllBelow = 3;
constexpr int32_t kAllBack = 4;
constexpr int32_t kAllRoundOver = 5;
constexpr int32_t kAllReadyToThrow = 6;
// Passed by steps that name no particular number of arms for the test.
constexpr int32_t kNoCount = -1;

} // namespace

// Takes a keep handle only when none is held. stopKeptCue leaves kept_sound as it is, so the next
// start plays on the same handle; the destructor gives it back.
void TEnemyBossPlant::startKeptCue() {
    if (kept_sound == kNoSound)
        kept_sound = hvzAudio_request_keep_add_base(0);
    hvzAudio_request_channel_add_base(kept_sound, kCueKept);
}

void TEnemyBossPlant::stopKeptCue() {
    hvzAudio_stop_keep_add_base(kept_sound);
}

void TEnemyBossPlant::requestAdvance() {
    ++advance_requests;
    set_advance();
}

void TEnemyBossPlant::quietCamera() {
    modules.camera.resetPriority();
    modules.camera.setPriority(0);
}

// Moves last frame's sequence and frame into the prev_ fields and reads the new ones. When the
// sequence has changed, prev_frame becomes -1, because a frame number from another animation can't
// be compared: going from frame 80 of one sequence to frame 2 of the next leaves -1 and 2, not 80
// and 2.
void TEnemyBossPlant::StartFunc() {
    const HVZEnemySOModule& so = modules.so;
    prev_frame = cur_frame;
    cur_frame = so.getCurrentAnimation() ? so.getCurrentFrame() : -1.0f;
    prev_sequence = cur_sequence;
    cur_sequence = so.getCurrentSequence();
    if (prev_sequence != cur_sequence)
        prev_frame = -1;
    position = so.getWorldMatrix().translation();
    // Read before the mode's step runs, so that the step decides on this frame's child states.
    get_child_status_all();
}

void TEnemyBossPlant::reportNoMatch() {
    // Only logs. Mode and step stay as they are, so a pair that matches nothing is reported again
    // the next frame.
    g_dbgConsole.errPrintf("C BossPlant no match ActionMove(%d:%d)\n", mode, step);
}

// The fight passes through the modes in numeric order, 0 to 6, though the function names don't
// follow it: runNormalC is mode 1 and runNormalB is mode 5. Step numbers aren't reused between
// modes, so whoever changes mode must set a step of the new mode with it. The new function first
// runs in the next frame.
void TEnemyBossPlant::ebProcessAIFunc() {
    StartFunc();
    switch (mode) {
    case 0:
        runNormalA();
        break;
    case 1:
        runNormalC();
        break;
    case 2:
        runGround();
        break;
    case 3:
        runBattle2P();
        break;
    case 4:
        runSeed();
        break;
    case 5:
        runNormalB();
        break;
    case 6:
        runDrumcan();
        break;
    default:
        break;
    }
}

void TEnemyBossPlant::ebProcessSequenceFunc() {
    // Zero life overrides the step reached so far. 36 is the closing step of runDrumcan, and the
    // cleared timer lets it request the advance without its usual delay of 45 frames.
    if (getLife() <= 0) {
        step = 36;
        step_timer = 0;
    }
}

// The opening round, steps 0 to 4: reset the arms, wait for the scene, grow four arms, light all
// their sights, then wait until they are cleared. There is no life check here, so it is played
// once and leads straight to mode 1.
void TEnemyBossPlant::runNormalA() {
    switch (step) {
    case 0:
        set_action_child_flowers(PlantFlower::kEmerge);
        // Every arm starts in its first state.
        mode = -1;
        all_arms = false;
        reset_child_arm_a(false, true, false);
        // The reset above runs under mode -1. The real mode must be back before the next frame, or
        // ebProcessAIFunc would fall into its default case and the fight would stand still.
        mode = 0;
        step = 1;
        break;
    case 1:
        // A missing scene object counts as idle, so the wait can't hang on it.
        if (!g_pFDScene || g_pFDScene->idle) {
            wait_timer = 60;
            step = 2;
        }
        break;
    case 2:
        if (wait_timer == 0) {
            all_arms = false;
            // The same 4 is what step 3 asks for before it lights the sights; change both
            // together.
            grow_count = 4;
            if (reset_child_arm_a_random())
                set_action_child_flowers(PlantFlower::kEmerge);
            set_max_life_for_sight_arm_a_all(NormalA_sight_life);
            step = 3;
        }
        break;
    case 3:
        if (wait_timer == 0 && check_child_status_arm_a(kAllIdle, 4)) {
            set_child_sight_arm_a_all(true);
            startKeptCue();
            step = 4;
        }
        reset_child_arm_a_random();
        break;
    case 4:
        if (check_child_status_arm_a(kAllCleared, kNoCount)) {
            mode = 1;
            step = 6;
            set_camera(0);
            set_damage_motion();
            stopKeptCue();
        }
        debug_set_child_sight_arm_a_all();
        break;
    default:
        reportNoMatch();
        break;
    }
}

// Repeats steps 6 to 9 until check_life passes at the end of a round, then hands over to mode 2.
// Unlike the opening round, the arms get their sights one at a time.
void TEnemyBossPlant::runNormalC() {
    const bool waiting = modules.so.getCurrentSequenceCategory() == kSequenceNormal;
    switch (step) {
    case 6:
        // The previous round ended with set_damage_motion; new arms wait until the boss is back in
        // a normal sequence.
        if (waiting) {
            all_arms = true;
            grow_count = 6;
            reset_child_arm_a_random();
            set_max_life_for_sight_arm_a_all(NormalC_sight_life);
            step = 7;
        }
        break;
    case 7:
        if (wait_timer == 0 && check_child_status_arm_a(kAllIdle, 6)) {
            set_child_sight_arm_a_num(1, true);
            startKeptCue();
            step = 8;
        }
        reset_child_arm_a_random();
        break;
    case 8:
        if (check_child_status_arm_a(kAllCleared, kNoCount)) {
            if (!check_life()) {
                step = 9;
            } else {
                mode = 2;
                step = 10;
                ground_round = 0;
                ground_sights = 0;
                grow_count = Ground_create_arm[0];
            }
            set_damage_motion();
            // Tested after the cleared case, so that a finished round doesn't light another sight.
            // Here the round is still on and the arms are quiet, so the next single arm gets its
            // turn.
            stopKeptCue();
        } else if (check_child_status_arm_a(kAllQuiet, kNoCount)) {
            set_child_sight_arm_a_num(1, true);
        }
        debug_set_child_sight_arm_a_all();
        break;
    case 9:
        if (step_timer == 0 && waiting)
            step = 6;
        break;
    default:
        reportNoMatch();
        break;
    }
}

// The arms A go below first, then arms B come up in rounds: step 11 waits for the former, 12 for
// the round's arms to be up, 13 for them to be cleared, and 14 for the arms A to return.
void TEnemyBossPlant::runGround() {
    const bool waiting = modules.so.getCurrentSequenceCategory() == kSequenceNormal;
    switch (step) {
    case 10:
        if (waiting) {
            all_arms = true;
            grow_count = 6;
            reset_child_arm_a_random();
            set_child_sight_arm_a_all(false);
            ground_round = 0;
            ground_sights = 0;
            step_timer = Ground_camera_wait_1;
            // 0 or 1, drawn once per run of this mode; nextGroundRound uses it to choose which
            // middle round is left out.
            ground_skip = int32_t(_sRandom::getRandMT_U32() % 2);
            ground_half = int32_t(_sRandom::getRandMT_U32() % 2);
            playCue(kCueRoar);
            step = 11;
        }
        break;
    case 11:
        // Tested at 1 because the timer passes that value once. It then rests at 0 while the arms
        // are awaited, and a test for 0 would set the camera again in each of those frames.
        if (step_timer == 1)
            set_camera(2);
        if (step_timer == 0 && check_child_status_arm_a(kAllBelow, 6)) {
            set_max_life_for_sight_arm_b_all(Ground_sight_life);
            grow_count = Ground_create_arm[size_t(ground_round)];
            reset_child_arm_b2(true);
            step_timer = Ground_camera_wait_2;
            step = 12;
        }
        reset_child_arm_a_random();
        break;
    // Later rounds come back here from nextGroundRound, which sets camera 4 itself and doesn't
    // restart step_timer.
    case 12:
        if (step_timer == 1)
            set_camera(3);
        if (check_child_status_arm_b(0, Ground_create_arm[size_t(ground_round)]))
            step = 13;
        else
            reset_child_arm_b2(true);
        break;
    case 13:
        if (check_child_status_arm_b(2, kNoCount)) {
            nextGroundRound();
        } else {
            reset_child_arm_b2(true);
            // The first round lights sights by fours through the plain call, the middle round by
            // fours through the second variant, and the last round by eights.
            if (ground_round == 0)
                set_child_sight_arm_b_num(4, true);
            else if (ground_round < 3)
                set_child_sight_arm_b_num2(4, true);
            else
                set_child_sight_arm_b_num2(8, true);
        }
        debug_set_child_sight_arm_b_all();
        break;
    case 14:
        if (step_timer == 0 && check_child_status_arm_a(kAllBack, kNoCount)) {
            mode = 3;
            step = 16;
            set_child_sight_arm_a_all(false);
            battle_round = 0;
            battle_lost = 0;
            // Picks the starting side, 0 or 1; each finished battle round then flips it.
            attack_side = int32_t(_sRandom::getRandMT_U32() & 1);
        }
        break;
    default:
        reportNoMatch();
        break;
    }
}

// Plays three of the four rounds. With ground_skip 0 the count goes from 0 to 1 and at once to 2,
// giving rounds 0, 2, 3; with ground_skip 1 it goes 0, 1, then through 2 to 3, giving 0, 1, 3.
void TEnemyBossPlant::nextGroundRound() {
    ++ground_round;
    if ((ground_round == 1 && ground_skip == 0) || (ground_round == 2 && ground_skip == 1))
        ++ground_round;
    ground_sights = 0;
    // Round 4 means the end and must not reach Ground_create_arm, which steps 12 and 13 index by
    // round.
    if (ground_round < 4) {
        set_camera(4);
        grow_count = Ground_create_arm[size_t(ground_round)];
        reset_child_arm_b2(true);
        step = 12;
    } else {
        set_camera(0);
        set_next_child_arm_a_all(); // out of the ground
        step = 14;
    }
}

// Up to two rounds for two players. With one player the first test fails and the mode passes
// directly to the seeds.
void TEnemyBossPlant::runBattle2P() {
    switch (step) {
    case 16:
        // Checked again before each round, so a player who drops out after the first one ends the
        // mode early.
        if (battle_round < 2 && plantBothPlayersInPlay()) {
            reset_child_arm_a(false, true, false);
            set_max_life_for_sight_arm_a_all(Battle2P_sight_life);
            reset_child_flower_l(true);
            set_max_life_for_sight_flower_l_all(Battle2P_sight_life);
            reset_child_flower_s(true);
            set_child_sight_time_arm_a_all();
            set_child_sight_time_flower_l_all();
            // Cleared before the sights can report, since send_2p_result builds on both values and
            // step 18 acts on any result other than 0.
            battle_result = 0;
            battle_first_shot = 0;
            step = 17;
        } else {
            mode = 4;
            step = 22;
            requestAdvance();
            quietCamera();
            set_child_sight_arm_a_all(false); // the seed mode keeps the times
            grow_count = 1;
        }
        break;
    case 17:
        step = 18;
        break;
    case 18:
        if (battle_result != 0) {
            // Negative means that both shots came in, positive that time ran out. A timeout also
            // sets battle_lost, which later rounds don't clear.
            if (battle_result < 0) {
                playCue(kCueHurt);
            } else {
                battle_lost = 1;
                playCue(kCueRoar);
            }
            set_next_child_arm_a_all();
            set_next_child_flower_l_all();
            set_next_child_flower_s_all();
            step = 20;
        }
        break;
    case 19:
    case 20:
        if (check_child_status_arm_a(kAllRoundOver, kNoCount)) {
            ++battle_round;
            attack_side = (attack_side + 1) & 1;
            step = 16;
        }
        break;
    case 21:
        break;
    default:
        reportNoMatch();
        break;
    }
}

void TEnemyBossPlant::runSeed() {
    switch (step) {
    case 22:
        // The count stands at 1 when the fight starts, so this waits for the first stage command
        // after that, following the advance requested on leaving mode 3.
        if (stage_command_count > 1) {
            set_camera(5);
            all_arms = true;
            reset_child_arm_a(false, true, true);
            seed_round = 0;
            step = 23;
        }
        break;
    case 23:
        if (step_timer == 0 && check_child_status_arm_a(kAllReadyToThrow, kNoCount)) {
            SeedManager* seeds = SeedManager::getInstance();
            seeds->init();
            seeds->setPos(offsetJoint().translation());
            set_next_child_arm_a_all();
            set_action_child_flowers(PlantFlower::kClose);
            step_timer = Seed_attack_wait;
            playCue(kCueRoar);
            step = 24;
        }
        break;
    case 24:
        if (step_timer == 0) {
            // The targets must be in place before the attack starts.
            set_seed_positions();
            SeedManager::getInstance()->startAttack();
            // Room for six shots, which calc sounds one by one as the timer runs down.
            seed_sound_timer = seed_shot_sound * 6;
            step = 25;
        }
        break;
    case 25:
        if (check_seed_attack_end()) {
            // The manager lasts for one attack; step 23 gets and initialises it again for the
            // next.
            SeedManager::deleteInstance();
            // Here grow_count holds the attacks still to come: at 1, it drops to 0, seed_round
            // goes up and step 23 prepares another; at 0, the flowers open and mode 5 begins.
            if (grow_count == 0) {
                mode = 5;
                step = 27;
                set_action_child_flowers(PlantFlower::kOpen);
            } else {
                ++seed_round;
                --grow_count;
                step = 23;
            }
        }
        break;
    default:
        reportNoMatch();
        break;
    }
}

// Like runNormalC it repeats until check_life passes, but with two sights at a time and arms that
// keep growing during the round.
void TEnemyBossPlant::runNormalB() {
    const bool waiting = modules.so.getCurrentSequenceCategory() == kSequenceNormal;
    switch (step) {
    case 27:
        if (waiting) {
            all_arms = true;
            grow_count = NormalB_create_arm;
            reset_child_arm_a(false, true, true);
            set_max_life_for_sight_arm_a_all(NormalB_sight_life);
            wait_timer = 120;
            step = 28;
        }
        break;
    case 28:
        if (wait_timer == 0 && check_child_status_arm_a(kAllIdle, kNoCount) &&
            getInAttackNum() == 0) {
            set_child_sight_arm_a_num(2, true);
            startKeptCue();
            set_camera(8);
            step = 29;
        }
        break;
    case 29:
        // Both tests are needed: the arms now up may all be cleared while grow_count still holds
        // some to come.
        if (check_child_status_arm_a(kAllCleared, kNoCount) && grow_count == 0) {
            if (!check_life()) {
                step = 30;
            } else {
                mode = 6;
                step = 31;
            }
            set_damage_motion();
            stopKeptCue();
            set_camera(0);
        } else {
            reset_child_arm_a(true, false, true);
            // No new pair of sights while an arm is still attacking.
            if (getInAttackNum() == 0)
                set_child_sight_arm_a_num(2, true);
        }
        debug_set_child_sight_arm_a_all();
        break;
    case 30:
        if (step_timer == 0 && waiting)
            step = 27;
        break;
    default:
        reportNoMatch();
        break;
    }
}

// Steps 32 to 35 go round until the drum is shot; step 36 then asks the stage to move on.
void TEnemyBossPlant::runDrumcan() {
    const bool waiting = modules.so.getCurrentSequenceCategory() == kSequenceNormal;
    switch (step) {
    case 31:
        if (waiting) {
            all_arms = true;
            grow_count = 6;
            reset_child_arm_a_random();
            set_max_life_for_sight_arm_a_all(NormalC_sight_life);
            requestAdvance();
            quietCamera();
            step = 32;
        }
        break;
    case 32:
        // Needs a second stage command since the fight began, answering the advance requested in
        // step 31. Later passes through this step find it already met.
        if (stage_command_count > 2) {
            set_camera(0);
            wait_timer = 1;
            // A drum that outlived the arms' strike is used again. If it vanished meanwhile,
            // drum_id is still set, so step 34 finds nothing, clears the id and comes back here to
            // make one.
            if (drum_id == 0)
                create_drumcan();
            step = 33;
        }
        reset_child_arm_a_random();
        break;
    case 33:
        if (wait_timer == 0 && step_timer == 0) {
            set_sight_drumcan();
            // Old results must go before step 34 reads them, or the last drum's outcome would
            // settle this one.
            drum_hit = false;
            drum_timed_out = false;
            step = 34;
        }
        reset_child_arm_a_random();
        break;
    case 34: {
        const bool exists = exist_drumcan();
        // Still there, with its time run out: the arms strike. Gone, and not by timeout: it was
        // shot, and the fight ends 45 frames later. Still there with no report matches no branch,
        // so the step waits.
        if (exists && drum_hit && drum_timed_out) {
            set_next_child_arm_a_all(); // the arms strike
            step = 35;
        } else if (!exists && drum_hit && !drum_timed_out) {
            step_timer = 45;
            step = 36;
        } else if (!exists) {
            // No drum was made, or it went without being shot: roll in another.
            drum_id = 0;
            step = 32;
        }
        reset_child_arm_a_random();
        break;
    }
    case 35:
        if (check_child_status_arm_a(kAllIdle, kNoCount))
            step = 32;
        break;
    case 36:
        if (step_timer == 0)
            requestAdvance();
        break;
    default:
        reportNoMatch();
        break;
    }
}
