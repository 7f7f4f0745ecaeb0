/*
 * Holds the common spider's constant tables: its sequences, their names and its collision models.
 * A row is built by the helper of its category from steps that play once or loop, and its index is
 * the number that the code requests. `TEnemySpider` also counts on runs of neighbouring rows: 19
 * to 21, 23 to 25 and 30 to 32 for the sides of an attack, and 41 to 52 for random damage. A row
 * put in between shifts all that follow, so `Seq` and the names have to move with it. Being
 * `constinit`, the tables are ready before any constructor at program start can read them.
 */
#include "game/enemy/spider/common_spider_clips.h"
#include "game/enemy/spider/spider_data.h"
#include "game/enemy/spider/spider_tables.h"

using namespace spider_table;
using namespace spider_clip;

namespace {

// Attack starts crouch and hold their last frame until they are on the ground.
constexpr SSequence attackStart(int32_t clip) {
    // The row holds this one step and no catch. When one of rows 13 to 18 begins,
    // `TEnemySpider::esbProcessSequenceFunc` queues a catch, a hit and a release behind it, so
    // their side is drawn at run time. The appear attacks work the other way: row 27 carries
    // start, catch, hit, release and landing loop as steps of a single row, and nothing has to be
    // queued. The third argument is the blend, where row 60 passes `kDefaultBlend`. Rows 13 to 18
    // differ in their clip alone, and rows 14 and 17 share even that.
    return attack({once(clip, kCoast, kCut)});
}

} // namespace

// The numbers are those of `TEnemySpider::Seq`.
constinit const SSequence Sequence_Spider[kSequenceSpiderSize] = {
    normal({loop(kWait01)}),            // 0 WAIT
    normal({loop(kWalk01)}),            // 1 WALK_FORWARD
    normal({loop(kWalk02)}),            // 2 WALK_DAMAGE_L
    normal({loop(kWalk02M)}),           // 3 WALK_DAMAGE_R
    normal({loop(kWalk02)}),            // 4 WALK_LEFT
    normal({loop(kWalk02M)}),           // 5 WALK_RIGHT
    normal({loop(kWalk01)}),            // 6 WALK_BACKWARD
    normal({loop(kRun01, kRun)}),       // 7 RUN
    normal({loop(kWalk02M)}),           // 8 TURN_RIGHT
    normal({loop(kWalk02)}),            // 9 TURN_LEFT
    normal({loop(kWait01, kFaceWait)}), // 10 WAIT_FACE
    normal({once(kAttack90a, kCoast), loop(kDamageJc01b, kLanding), once(kDamageJc01c)}), // 11
    normal({once(kWait01, kHoldUntilShown), loop(kWalk01)}), // 12 WAIT_HIDDEN
    attackStart(kAttack01a),                                 // 13 ATTACK_FRONT
    attackStart(kAttack03a),                                 // 14 ATTACK_FRONT_B
    attackStart(kAttack02a),                                 // 15 ATTACK_LEFT_A
    attackStart(kAttack90a),                                 // 16 ATTACK_LEFT_B
    attackStart(kAttack03a),                                 // 17 ATTACK_RIGHT_A
    attackStart(kAttack90aM),                                // 18 ATTACK_RIGHT_B
    attack({once(kAttack01b, kCatch, kCut)}),                // 19 CATCH_FRONT
    attack({once(kAttack02b, kCatch, kCut)}),                // 20 CATCH_LEFT
    attack({once(kAttack02bM, kCatch, kCut)}),               // 21 CATCH_RIGHT
    attack({once(kAttack03b, kCatch, kCut)}),                // 22 CATCH_03
    attack({once(kAttack01c, kHit, kCut)}),                  // 23 HIT_FRONT
    attack({once(kAttack02c, kHit, kCut)}),                  // 24 HIT_LEFT
    attack({once(kAttack02cM, kHit, kCut)}),                 // 25 HIT_RIGHT
    attack({once(kAttack03c, kHit, kCut)}),                  // 26 HIT_03
    appearAttack({once(kAttack01a, kCoast), once(kAttack01b, kCatch, kCut),
                  once(kAttack01c, kHit, kCut), once(kAttack01d, kRelease, kCut),
                  loop(kAttack01dt, kLanding)}), // 27 APPEARATTACK_FRONT
    appearAttack({once(kAttack02a, kCoast), once(kAttack02b, kCatch, kCut),
                  once(kAttack02c, kHit, kCut), once(kAttack02d, kRelease, kCut),
                  loop(kAttack02dt, kLanding)}), // 28 APPEARATTACK_LEFT
    appearAttack({once(kAttack02a, kCoast), once(kAttack02bM, kCatch, kCut),
                  once(kAttack02cM, kHit, kCut), once(kAttack02dM, kRelease, kCut),
                  loop(kAttack02dtM, kLanding)}),                              // 29
    attack({once(kAttack01d, kRelease, kCut), loop(kAttack01dt, kLanding)}),   // 30
    attack({once(kAttack02d, kRelease, kCut), loop(kAttack02dt, kLanding)}),   // 31
    attack({once(kAttack02dM, kRelease, kCut), loop(kAttack02dtM, kLanding)}), // 32
    attack({once(kAttack03d, kRelease, kCut), loop(kAttack01dt, kLanding)}),   // 33
    damage({once(kDamageP01, kDamageSlide, kCut)}),                            // 34
    damage({once(kDamageP02, kDamageMark, kCut)}),                             // 35
    damage({once(kDamageP03, kDamageMark, kCut)}),                             // 36
    damage({once(kDamageP01M, kDamageSlide, kCut)}),                           // 37
    damage({once(kDamageP02M, kDamageMark, kCut)}),                            // 38
    damage({once(kDamageP03M, kDamageMark, kCut)}),                            // 39
    damage({once(kDamageJc01a, kDamageMark, kCut), loop(kDamageJc01b, kLanding),
            once(kDamageJc01c, kDamageMark)}),                    // 40 DAMAGE_JC01
    damage({once(kDamageSc01, kDamageMark, kCut)}),               // 41
    damage({once(kDamageSc02, kDamageMark, kCut)}),               // 42
    damage({once(kDamageSs01, kDamageMark, kCut)}),               // 43
    damage({once(kDamageSs02, kDamageMark, kCut)}),               // 44
    damage({once(kDamageSs01M, kDamageMark, kCut)}),              // 45
    damage({once(kDamageSs02M, kDamageMark, kCut)}),              // 46
    damage({once(kDamageMc01, kDamageMark, kCut)}),               // 47
    damage({once(kDamageMc02, kDamageMark, kCut)}),               // 48
    damage({once(kDamageMs01, kDamageMark, kCut)}),               // 49
    damage({once(kDamageMs02, kDamageMark, kCut)}),               // 50
    damage({once(kDamageMs01M, kDamageMark, kCut)}),              // 51
    damage({once(kDamageMs02M, kDamageMark, kCut)}),              // 52
    appear({once(kWait01, kHoldUntilSeen)}),                      // 53 APPEAR_WAIT
    appear({once(kWait01, kHoldUntilShown), once(kRun01, kRun)}), // 54
    appear({once(kAttack90aM, kCoast), loop(kDamageJc01b, kLanding), once(kDamageJc01c)}), // 55
    appear({once(kRun01, kRun), once(kRun01, kRun), once(kRun01, kRun)}),                  // 56
    normal({once(kAttack90a, kJump), loop(kDamageJc01b, kLanding), once(kDamageJc01c)}),   // 57
    normal({loop(kWalk02, kSideStep)}),                                                    // 58
    normal({loop(kWalk02M, kSideStep)}),                                                   // 59
    normal({loop(kRun01, kRun, kDefaultBlend, 1.5f)}),                                     // 60
    normal({loop(kWait01, kForceLanding)}),                                                // 61
    normal({once(kWait01, kHoldUntilSeen), loop(kWalk01)}),                                // 62
    attack({once(kAttack01dt, kFallOff, kCut), loop(kDamageJc01b, kLanding)}),             // 63
    death({once(kDeadSc01, kDeath, kCut)}),                                                // 64
    death({once(kDeadSc02, kDeath, kCut)}),                                                // 65
};

// Entry n names row n of `Sequence_Spider`: entry 41 is "DAMAGE_SC01", entry 65 "DEAD_SC02", and
// "END" follows as the extra one. A new row needs its name at the same place. The bound catches
// only a surplus; with a name too few the array still compiles and its last pointer is null. Rows
// with the same clip keep names and numbers of their own because the code tells them apart: 2, 4
// and 9 all loop `kWalk02`, yet 4 takes its speed from the walking command, 9 from the turning
// command and 2 from neither.
constinit const char* const Sequence_Spider_NameTbl[kSequenceSpiderSize + 1] = {
    "WAIT",
    "WALK_FORWARD",
    "WALK_DAMAGE_L",
    "WALK_DAMAGE_R",
    "WALK_LEFT",
    "WALK_RIGHT",
    "WALK_BACKWARD",
    "RUN",
    "TURN_RIGHT",
    "TURN_LEFT",
    "WAIT_FACE",
    "JUMP_DOWN",
    "WAIT_HIDDEN",
    "ATTACK_FRONT",
    "ATTACK_FRONT_B",
    "ATTACK_LEFT_A",
    "ATTACK_LEFT_B",
    "ATTACK_RIGHT_A",
    "ATTACK_RIGHT_B",
    "CATCH_FRONT",
    "CATCH_LEFT",
    "CATCH_RIGHT",
    "CATCH_03",
    "HIT_FRONT",
    "HIT_LEFT",
    "HIT_RIGHT",
    "HIT_03",
    "APPEARATTACK_FRONT",
    "APPEARATTACK_LEFT",
    "APPEARATTACK_RIGHT",
    "RELEASE_FRONT",
    "RELEASE_LEFT",
    "RELEASE_RIGHT",
    "RELEASE_03",
    "DAMAGE_P01",
    "DAMAGE_P02",
    "DAMAGE_P03",
    "DAMAGE_P01_R",
    "DAMAGE_P02_R",
    "DAMAGE_P03_R",
    "DAMAGE_JC01",
    "DAMAGE_SC01",
    "DAMAGE_SC02",
    "DAMAGE_SS01",
    "DAMAGE_SS02",
    "DAMAGE_SS01_R",
    "DAMAGE_SS02_R",
    "DAMAGE_MC01",
    "DAMAGE_MC02",
    "DAMAGE_MS01",
    "DAMAGE_MS02",
    "DAMAGE_MS01_R",
    "DAMAGE_MS02_R",
    "APPEAR_WAIT",
    "APPEAR_SEEN",
    "APPEAR_DROP",
    "APPEAR_RUN",
    "JUMP",
    "SIDE_STEP_L",
    "SIDE_STEP_R",
    "RUN_FAST",
    "WAIT_GROUND",
    "WAIT_SEEN",
    "RELEASE_FALL",
    "DEAD_SC01",
    "DEAD_SC02",
    "END",
};

// Each entry pairs a collision model with the name of a joint: chest, belly and head, with none
// for the legs. The joint is matched by its text, so a joint renamed in the spider's model has to
// be renamed here too. The file name repeats it, which makes a wrong pairing easy to spot.
constinit const HVZEnemyCollisionModelModule::SDataTable Collision_Spider[kCollisionSpiderSize] = {
    {"enemy/tt_spider_a/col_colli_j_chest.pbo", "j_chest"},
    {"enemy/tt_spider_a/col_colli_j_belly2.pbo", "j_belly2"},
    {"enemy/tt_spider_a/col_colli_j_head.pbo", "j_head"},
};
