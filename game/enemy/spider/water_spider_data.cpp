/*
 * Holds the constant tables that animate water spiders A and B: what each numbered sequence plays
 * and with which options, the sequence names, the collision pieces and B's clips. A spider's code
 * asks for a sequence by number, the sequence refers to its clips by row, and options attached to
 * a clip set what goes with it. Position is the link at both steps, so a row cannot be moved,
 * inserted or dropped without changing the enum that counts it. Neighbouring rows matter too,
 * because random picks and the way from attack to release add to a sequence number.
 */
#include "game/enemy/spider/spider_data.h"
#include "game/enemy/spider/spider_tables.h"
#include "game/enemy/spider/water_spider_clips.h"

using namespace spider_table;

namespace {

namespace a = water_spider_clip;

constexpr uint32_t kCueSurface = 0xFF2201;
// Shared by the five appear sequences of spider A, 1 to 3, 15 and 16, so a change of the cue
// reaches all of them. The appearing attacks, 17 and 30 to 33, do not carry it.
constexpr SAnimOptionData kSurface[] = {opt(Opt::OPT_SOUND, 0, kCueSurface)};

// Water spider B's clips.
enum ClipB : int32_t {
    // Each value is a row of Animation_SpiderWB. Rows 0 and 1 are the same file: the waiting
    // spider plays the walk clip, only without the stroke options.
    kWait01,
    kWalk01,
    kStepLeft,
    // The left step's file played mirrored, so one stroke frame in water_spider_b.cpp fits both
    // sides.
    kStepRight,
    // Serves three ends: the jump among the gaits at 4, the second half of the appearance at 6,
    // and the run-up of attack 17.
    kJump01,
    // A lead-in, used only by attack 15 before the jump.
    kAttackA,
    // Each of the seven attack starts ends in this clip; the options beside it decide which way
    // the spider faces.
    kAttackB,
    // The one clip of all seven catches, which differ only in the frame of the hit.
    kAttackC,
    // The fall from the vehicle that opens every release.
    kAttackD,
    // Sequences 32 to 35 play one of the two flinches each, while 38 and 39 play both in opposite
    // orders.
    kDamage01,
    kDamage02,
    // Opens the damage sequences 36 and 37, and is also the loop in which a release ends.
    kDamageJc,
    // Deaths 40 and 41 play one clip each, 42 and 43 chain both, which makes the four that
    // kDeathCount in water_spider_b.cpp stands for.
    kDead01,
    kDead02,
    // The same file as the left step, unmirrored, and played for turns to either side.
    kTurn01,
    // Not a clip but the number of rows, checked against the table's size below.
    kClipBCount
};

// Goes with the walk, both side steps, the jump and the jump that ends appearance 6. The wait at 0
// goes without it, and processWalkTranslation has no push for that sequence either.
constexpr SAnimOptionData kStroke[] = {opt(Opt::OPT_WALK_PUSH), opt(Opt::OPT_FORCE_LANDING)};
// The jump of an attack start, turned toward the camera: straight, or side on (right, left).
constexpr SAnimOptionData kJumpFront[] = {opt(Opt::OPT_FORCE_LANDING), opt(Opt::OPT_ATTACK_JUMP),
                                          opt(Opt::OPT_FACE_CAMERA)};
// The angle is a quarter turn in radians. Attacks 11 and 13 use it, the ones Act2Seq picks when
// the spider is not seen from the left.
constexpr SAnimOptionData kJumpRight[] = {opt(Opt::OPT_FORCE_LANDING), opt(Opt::OPT_ATTACK_JUMP),
                                          opt(Opt::OPT_FACE_CAMERA, 1.5707964f)};
// The quarter turn the other way, for attacks 12 and 14. The signs have to agree with the left and
// right numbers in Act2Seq, or the spider would jump with the wrong side to the camera.
constexpr SAnimOptionData kJumpLeft[] = {opt(Opt::OPT_FORCE_LANDING), opt(Opt::OPT_ATTACK_JUMP),
                                         opt(Opt::OPT_FACE_CAMERA, -1.5707964f)};
// One catch clip gives three timings by the frame at which the player is hit. The catch lies seven
// after its start, so attack 11 leads to 18 and a hit at frame 8.
constexpr SAnimOptionData kRideAt8[] = {opt(Opt::OPT_RIDE_VEHICLE), opt(Opt::OPT_HIT_PLAYER_AT, 8)};
// The later hit of both left catches, 19 and 21, and of the front catch 24. Attack 12, for
// example, leads to 19 and so hits at frame 10.
constexpr SAnimOptionData kRideAt10[] = {opt(Opt::OPT_RIDE_VEHICLE),
                                         opt(Opt::OPT_HIT_PLAYER_AT, 10)};
// The latest hit, for catch 22 alone, which follows attack 15.
constexpr SAnimOptionData kRideAt15[] = {opt(Opt::OPT_RIDE_VEHICLE),
                                         opt(Opt::OPT_HIT_PLAYER_AT, 15)};

// Builds the release that sequences 25 to 31 share. The seven rows are alike but must all be
// there, because a release is found by adding 14 to its attack start: 11 leads to 25 and 17 to 31.
// With a single shared row the other starts would run on into the damage block, which begins at
// 32.
constexpr SSequence releaseB() {
    // The fall plays once; the looping clip after it keeps the sequence going however long the
    // drop takes.
    return attack({once(kAttackD, kFallOff, kCut), loop(kDamageJc, kLanding)});
}

} // namespace

// The numbers are those of `Seq` in water_spider_a.cpp.
constinit const SSequence Sequence_SpiderWA[kSequenceSpiderWASize] = {
    normal({loop(a::kWait01)}),                // 0
    appear({once(a::kShow01, kSurface)}),      // 1
    appear({once(a::kShow02, kSurface)}),      // 2
    appear({once(a::kShow03, kSurface)}),      // 3
    normal({loop(a::kWalk01)}),                // 4
    normal({loop(a::kWalk01)}),                // 5
    normal({loop(a::kWalk01, kForceLanding)}), // 6
    normal({loop(a::kTurn01, kForceLanding)}), // 7
    normal({loop(a::kRun01, kRun)}),           // 8
    normal({loop(a::kTurn01)}),                // 9
    normal({loop(a::kTurn01)}),                // 10
    normal({loop(a::kAtwait01, kSideStep)}),   // 11
    normal({loop(a::kAtwait02, kSideStep)}),   // 12
    normal({loop(a::kWait01, kForceLanding)}), // 13
    normal({loop(a::kAtwait01)}),              // 14
    appear({once(a::kShow04, kSurface)}),      // 15
    appear({once(a::kShow05, kSurface)}),      // 16
    appearAttack({once(a::kShattack03, kHoldUntilSeen), once(a::kShattack03a, kCatch, kCut),
                  once(a::kShattack03b, kHit, kCut), once(a::kShattack03c, kRelease, kCut)}), // 17
    normal({loop(a::kAtwait01)}),                                                             // 18
    normal({loop(a::kAtwait02)}),                                                             // 19
    normal({loop(a::kRun01, kRun)}),                                                          // 20
    normal({loop(a::kWalk01, kForceLanding)}),                                                // 21
    attack({once(a::kAttack01aa, kCoast, kCut)}),                                             // 22
    attack({once(a::kAttack02aa, kCoast, kCut)}),                                             // 23
    attack({once(a::kShattack01, kCoast, kCut)}),                                             // 24
    attack({once(a::kShattack02, kCoast, kCut)}),                                             // 25
    attack({once(a::kAttack01ab, kSideStep, kCut)}),                                          // 26
    attack({once(a::kAttack02ab, kSideStep, kCut)}),                                          // 27
    attack({once(a::kAtwait01, kSideStep, kCut)}),                                            // 28
    attack({once(a::kAtwait02, kSideStep, kCut)}),                                            // 29
    appearAttack({once(a::kShattack04a, kCoast, kCut)}),                                      // 30
    appearAttack({once(a::kShattack05a, kCoast, kCut)}),                                      // 31
    appearAttack({once(a::kShattack04a, kCoast, kCut)}),                                      // 32
    appearAttack({once(a::kShattack05a, kCoast, kCut)}),                                      // 33
    attack({once(a::kShattack03a, kCatch, kCut)}),                                            // 34
    attack({once(a::kShattack04b, kCatch, kCut)}),                                            // 35
    attack({once(a::kShattack05b, kCatch, kCut)}),                                            // 36
    attack({once(a::kShattack03a, kCatch, kCut)}),                                            // 37
    attack({once(a::kShattack03b, kHit, kCut)}),                                              // 38
    attack({once(a::kShattack04c, kHit, kCut)}),                                              // 39
    attack({once(a::kShattack05c, kHit, kCut)}),                                              // 40
    attack({once(a::kShattack03b, kHit, kCut)}),                                              // 41
    attack({once(a::kShattack03c, kRelease, kCut), loop(a::kWait01, kLanding)}),              // 42
    attack({once(a::kShattack05d, kRelease, kCut), loop(a::kWait01, kLanding)}),              // 43
    attack({once(a::kShattack03c, kRelease, kCut), loop(a::kWait01, kLanding)}),              // 44
    attack({once(a::kShattack05d, kRelease, kCut), loop(a::kWait01, kLanding)}),              // 45
    damage({once(a::kDamageP01, kDamageSlide, kCut)}),                                        // 46
    damage({once(a::kDamageP02, kDamageMark, kCut)}),                                         // 47
    damage({once(a::kDamageP03, kDamageMark, kCut)}),                                         // 48
    damage({once(a::kDamageP01, kDamageMark, kCut)}),                                         // 49
    normal({loop(a::kWait01, kFaceWait)}),                                                    // 50
    normal({loop(a::kWalk01, kForceLanding)}),                                                // 51
    damage({once(a::kDamageP02, kDamageMark, kCut), loop(a::kAtwait01, kLanding)}),           // 52
    death({once(a::kShattack05b, kDeath, kCut)}),                                             // 53
    death({once(a::kShattack05c, kDeath, kCut)}),                                             // 54
    death({once(a::kShattack05d, kDeath, kCut)}),                                             // 55
    death({once(a::kDamageP01, kDeath, kCut)}),                                               // 56
    death({once(a::kDamageP02, kDeath, kCut)}),                                               // 57
    death({once(a::kDamageP03, kDeath, kCut)}),                                               // 58
    death({once(a::kShattack04c, kDeath, kCut)}),                                             // 59
    death({once(a::kShattack03c, kDeath, kCut)}),                                             // 60
    death({once(a::kShattack05a, kDeath, kCut)}),                                             // 61
};

// One name for each sequence in the table's order, 0 to 61, and then END, hence the size plus one.
// A name too many does not compile, but one too few would leave a null pointer in the last slot.
// The names show how the blocks of four match: ATTACK02_L is 24, the third of its block, and
// CATCH02_L at 36, HIT02_L at 40 and RELEASE02_L at 44 are the third of theirs.
constinit const char* const Sequence_SpiderWA_NameTbl[kSequenceSpiderWASize + 1] = {
    "WAIT",
    "APPEAR_SHOW01",
    "APPEAR_SHOW02",
    "APPEAR_SHOW03",
    "WALK",
    "WALK_BACKWARD",
    "WALK_DAMAGE_L",
    "WALK_DAMAGE_R",
    "RUN",
    "TURN_RIGHT",
    "TURN_LEFT",
    "SIDE_STEP_L",
    "SIDE_STEP_R",
    "WAIT_GROUND",
    "ATWAIT",
    "APPEAR_SHOW04",
    "APPEAR_SHOW05",
    "APPEARATTACK03",
    "ATWAIT01",
    "ATWAIT02",
    "RUN02",
    "WALK02",
    "ATTACK01_L",
    "ATTACK01_R",
    "ATTACK02_L",
    "ATTACK02_R",
    "ATTACK01_SL",
    "ATTACK01_SR",
    "ATTACK02_SL",
    "ATTACK02_SR",
    "APPEARATTACK01_L",
    "APPEARATTACK01_R",
    "APPEARATTACK02_L",
    "APPEARATTACK02_R",
    "CATCH01_L",
    "CATCH01_R",
    "CATCH02_L",
    "CATCH02_R",
    "HIT01_L",
    "HIT01_R",
    "HIT02_L",
    "HIT02_R",
    "RELEASE01_L",
    "RELEASE01_R",
    "RELEASE02_L",
    "RELEASE02_R",
    "DAMAGE_P01",
    "DAMAGE_P02",
    "DAMAGE_P03",
    "DAMAGE_P04",
    "WAIT_FACE",
    "WALK_GROUND",
    "DAMAGE_JC01",
    "DEAD01",
    "DEAD02",
    "DEAD03",
    "DEAD04",
    "DEAD05",
    "DEAD06",
    "DEAD07",
    "DEAD08",
    "DEAD09",
    "END",
};

// Two pieces, each with the joint it belongs to. Water spider C has the same chest piece but not
// the belly. The folder is part of the path because other spiders' files have the same names.
constinit const HVZEnemyCollisionModelModule::SDataTable
    Collision_SpiderWA[kCollisionSpiderWASize] = {
        {"enemy/tt_water_spider_a/col_colli_j_chest.pbo", "j_chest"},
        {"enemy/tt_water_spider_a/col_colli_j_belly2.pbo", "j_belly2"},
};

// Water spider B is the water strider's model, and plays the strider's clips.
constinit const SAnimationTable Animation_SpiderWB[kAnimationSpiderWBSize] = {
    {"kw_wspb_walk01.oxa"},  {"kw_wspb_walk01.oxa"},
    {"kw_wspb_walk02.oxa"},  {"kw_wspb_walk02.oxa", kMirrored},
    {"kw_wspb_jump01.oxa"},  {"kw_wspb_attack01a.oxa"},
    {"kw_wspb_show03.oxa"},  {"kw_wspb_attack02c.oxa"},
    {"kw_wspb_show04c.oxa"}, {"kw_wspb_dam01.oxa"},
    {"kw_wspb_dam02.oxa"},   {"kw_wspb_dam03.oxa"},
    {"kw_wspb_dead01.oxa"},  {"kw_wspb_dead02.oxa"},
    {"kw_wspb_walk02.oxa"},
};
// Ties the enum to the declared size. The array has that size however many rows are written, so a
// row left out would not show here: the last one would simply be empty.
static_assert(kClipBCount == kAnimationSpiderWBSize);

// The numbers are those of `Seq` in water_spider_b.cpp.
constinit const SSequence Sequence_SpiderWB[kSequenceSpiderWBSize] = {
    normal({loop(kWait01)}),                                                    // 0
    normal({loop(kWalk01, kStroke)}),                                           // 1
    normal({loop(kStepLeft, kStroke)}),                                         // 2
    normal({loop(kStepRight, kStroke)}),                                        // 3
    normal({loop(kJump01, kStroke)}),                                           // 4
    appear({once(kWait01, kHoldUntilSeen)}),                                    // 5
    appear({once(kWait01, kHoldUntilShown), once(kJump01, kStroke)}),           // 6
    normal({loop(kWalk01, kRun)}),                                              // 7
    normal({loop(kTurn01)}),                                                    // 8
    normal({loop(kTurn01)}),                                                    // 9
    normal({loop(kWait01, kFaceWait)}),                                         // 10
    attack({once(kAttackB, kJumpRight, kCut)}),                                 // 11
    attack({once(kAttackB, kJumpLeft, kCut)}),                                  // 12
    attack({once(kAttackB, kJumpRight, kCut)}),                                 // 13
    attack({once(kAttackB, kJumpLeft, kCut)}),                                  // 14
    attack({once(kAttackA, kCoast, kCut), once(kAttackB, kJumpFront, kCut)}),   // 15
    attack({once(kAttackB, kJumpFront, kCut)}),                                 // 16
    attack({once(kJump01, kCoast, kCut), once(kAttackB, kJumpFront, kCut)}),    // 17
    attack({once(kAttackC, kRideAt8, kCut)}),                                   // 18
    attack({once(kAttackC, kRideAt10, kCut)}),                                  // 19
    attack({once(kAttackC, kRideAt8, kCut)}),                                   // 20
    attack({once(kAttackC, kRideAt10, kCut)}),                                  // 21
    attack({once(kAttackC, kRideAt15, kCut)}),                                  // 22
    attack({once(kAttackC, kRideAt8, kCut)}),                                   // 23
    attack({once(kAttackC, kRideAt10, kCut)}),                                  // 24
    releaseB(),                                                                 // 25
    releaseB(),                                                                 // 26
    releaseB(),                                                                 // 27
    releaseB(),                                                                 // 28
    releaseB(),                                                                 // 29
    releaseB(),                                                                 // 30
    releaseB(),                                                                 // 31
    damage({once(kDamage01, kDamageSlide, kCut)}),                              // 32
    damage({once(kDamage02, kDamageMark, kCut)}),                               // 33
    damage({once(kDamage01, kDamageMark, kCut)}),                               // 34
    damage({once(kDamage02, kDamageMark, kCut)}),                               // 35
    damage({once(kDamageJc, kDamageMark, kCut), loop(kDamage01, kLanding)}),    // 36
    damage({once(kDamageJc, kDamageMark, kCut), loop(kDamage02, kLanding)}),    // 37
    damage({once(kDamage01, kDamageMark, kCut), once(kDamage02, kDamageMark)}), // 38
    damage({once(kDamage02, kDamageMark, kCut), once(kDamage01, kDamageMark)}), // 39
    death({once(kDead01, kDeath, kCut)}),                                       // 40
    death({once(kDead02, kDeath, kCut)}),                                       // 41
    death({once(kDead01, kDeath, kCut), once(kDead02, kDeath)}),                // 42
    death({once(kDead02, kDeath, kCut), once(kDead01, kDeath)}),                // 43
};

// The names follow the sequence numbers, 0 to 43, with END after them. Attack, catch and release
// each run through R1, L1, R2, L2, F1, F2, F3, and this common order is what lets
// esbProcessSequenceFunc add 7 and 14: ATTACK_F1 is 15, CATCH_F1 is 22 and RELEASE_F1 is 29. A new
// attack would have to be added to all three blocks, and both distances would grow by one.
constinit const char* const Sequence_SpiderWB_NameTbl[kSequenceSpiderWBSize + 1] = {
    "WAIT",        "WALK",        "STEP_L",     "STEP_R",     "JUMP",       "APPEAR_WAIT",
    "APPEAR_JUMP", "RUN",         "TURN_RIGHT", "TURN_LEFT",  "WAIT_FACE",  "ATTACK_R1",
    "ATTACK_L1",   "ATTACK_R2",   "ATTACK_L2",  "ATTACK_F1",  "ATTACK_F2",  "ATTACK_F3",
    "CATCH_R1",    "CATCH_L1",    "CATCH_R2",   "CATCH_L2",   "CATCH_F1",   "CATCH_F2",
    "CATCH_F3",    "RELEASE_R1",  "RELEASE_L1", "RELEASE_R2", "RELEASE_L2", "RELEASE_F1",
    "RELEASE_F2",  "RELEASE_F3",  "DAMAGE01",   "DAMAGE02",   "DAMAGE03",   "DAMAGE04",
    "DAMAGE_JC01", "DAMAGE_JC02", "DAMAGE05",   "DAMAGE06",   "DEAD01",     "DEAD02",
    "DEAD03",      "DEAD04",      "END",
};

// These pieces come from the tt_spider_a folder, while spider A's come from tt_water_spider_a. The
// joint names are the same in both tables, so B's model needs a j_chest and a j_belly2 as well.
constinit const HVZEnemyCollisionModelModule::SDataTable
    Collision_SpiderWB[kCollisionSpiderWBSize] = {
        {"enemy/tt_spider_a/col_colli_j_chest.pbo", "j_chest"},
        {"enemy/tt_spider_a/col_colli_j_belly2.pbo", "j_belly2"},
};
