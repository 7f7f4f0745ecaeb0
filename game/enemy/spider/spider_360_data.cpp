/*
 * Supplies the constant tables that drive a family of spiders: clip file names, sequences built
 * from those clips, sequence names and collision shapes. Three models have their own file names
 * but share one clip order, so a single sequence table can refer to clips by number and suit them
 * all. TEnemySpiderBase::initPhase2 takes such tables from a spider's type data and hands them to
 * its modules, after which sequences are chosen by row number. Positions therefore carry the
 * meaning: the clip list, the file list, the rows and their names have to keep the same order.
 */
#include "game/enemy/spider/spider_data.h"
#include "game/enemy/spider/spider_tables.h"

using namespace spider_table;

namespace {

// The clips of the 360 family's models; each model has the same list under its own prefix.
enum Clip : int32_t {
    // Clip numbers start at 0 and follow the order of the names in SPIDER360_CLIPS. For example
    // kLand01 is 15, and land01.oxa is the sixteenth name there. A clip added to one list alone
    // would shift the ones after it, and sequences would play the wrong animation without any
    // error at compile time.
    kWait01,
    kWalk01,
    kWalk02,
    kRun01,
    kTurn01,
    // Stands alone as a whole attack in rows 29, 30, 37 and 38. The next three clips are instead
    // the parts of one attack, played in the order B, C, D for catch, hit and release.
    kAttackA,
    kAttackB,
    kAttackC,
    kAttackD,
    // Played as a loop with kLanding wherever it appears, since the length of a fall depends on
    // the height and not on the clip. Rows 2, 21 and 57 go on to kLand01 after it, while rows 49
    // to 52 end with the loop.
    kFall01,
    kDamage01,
    kDamage02,
    kDamage03,
    kDamage04,
    // Row 57 follows this clip with the falling loop and the landing, where the other damage rows
    // play one clip and stop. That suits a hit taken off the ground, for which beginDamageFunc
    // requests ACT_DAMAGE_JC01 in place of ACT_DAMAGE_POSE.
    kDamageJc,
    kLand01,
    // First of nine death clips in a row, 16 to 24. The other eight have no enumerator of their
    // own and are reached by adding to this one, so row 66 plays kDead01 + 8, which is 24 and
    // dead09.oxa.
    kDead01,
    // Skips the eight unnamed death clips: 16 + 9 gives 25, the place of jump01.oxa at the end of
    // the file list. The 9 has to change with the number of death clips.
    kJump01 = kDead01 + 9,
    kClipCount
};

// Ties the clip numbers, 26 of them, to the size the header gives the animation tables. It does
// not check the file list itself: a list with too many names fails to compile, but one with too
// few is accepted and leaves the last entries empty.
static_assert(kClipCount == kAnimationSpider360Size);

// The two regions differ only in sign, -1 throughout for the left and 1 throughout for the right.
// The centre appearance passes no region at all.
constexpr float attackRegionL360[] = {-1, -1, -1, -1};
constexpr float attackRegionR360[] = {1, 1, 1, 1};

// Used by the ordinary walks, rows 4, 22, 24 and 27, and also by row 23, which puts it on the
// running clip.
constexpr SAnimOptionData kWalkSway[] = {opt(Opt::OPT_WALK_SWAY)};
// Rows 10 and 11 share these options on different clips, kWalk01 and kWalk02.
constexpr SAnimOptionData kWalkLeftRight[] = {opt(Opt::OPT_WALK_LEFT_RIGHT)};
// Options for the first step of row 17. They differ from those of row 18 in the region alone, so a
// change to the hold or the life value belongs in all three of these lists.
constexpr SAnimOptionData kAppearLeft[] = {
    opt(Opt::OPT_FACE_CAMERA), opt(Opt::OPT_ATTACK_JUMP, 0, 0, attackRegionL360),
    opt(Opt::OPT_HOLD_UNTIL_SEEN, 10), opt(Opt::OPT_SET_LIFE, 20)};
constexpr SAnimOptionData kAppearRight[] = {
    opt(Opt::OPT_FACE_CAMERA), opt(Opt::OPT_ATTACK_JUMP, 0, 0, attackRegionR360),
    opt(Opt::OPT_HOLD_UNTIL_SEEN, 10), opt(Opt::OPT_SET_LIFE, 20)};
// Row 19: the jump is given no region and no other arguments, so it takes the defaults of opt.
constexpr SAnimOptionData kAppearCentre[] = {opt(Opt::OPT_FACE_CAMERA), opt(Opt::OPT_ATTACK_JUMP),
                                             opt(Opt::OPT_HOLD_UNTIL_SEEN, 10),
                                             opt(Opt::OPT_SET_LIFE, 20)};
/// The last step of an appearance that attacks at once: the spider lets go and leaves.
constexpr SAnimOptionData kReleaseAndEnd[] = {opt(Opt::OPT_RELEASE), opt(Opt::OPT_END, 20)};

// Builds rows 17 to 19, which differ only in the options of their first step. Being constexpr, it
// can be evaluated while compiling, as the constinit sequence table needs. The option lists passed
// in are namespace constants, so the spans stay valid for the whole run.
constexpr SSequence appearAttack03(std::span<const SAnimOptionData> jump) {
    // Catch, hit and release follow one another within a single sequence here, whereas the
    // ordinary attack keeps them in separate rows (41 to 52) that have to be queued one by one.
    // Row 20 is the variant that waits to be seen first and ends with the plain kRelease.
    return appearAttack({once(kAttackB, jump, kCut), once(kAttackC, kHit, kCut),
                         once(kAttackD, kReleaseAndEnd, kCut)});
}

} // namespace

/// The file names of a model's clips, "<prefix><name>.oxa".
#define SPIDER360_CLIPS(prefix)                                                                    \
    {                                                                                              \
        {prefix "wait01.oxa"}, {prefix "walk01.oxa"}, {prefix "walk02.oxa"}, {prefix "run01.oxa"}, \
            {prefix "turn01.oxa"}, {prefix "attack_a.oxa"}, {prefix "attack_b.oxa"},               \
            {prefix "attack_c.oxa"}, {prefix "attack_d.oxa"}, {prefix "fall01.oxa"},               \
            {prefix "damage01.oxa"}, {prefix "damage02.oxa"}, {prefix "damage03.oxa"},             \
            {prefix "damage04.oxa"}, {prefix "damage_jc.oxa"}, {prefix "land01.oxa"},              \
            {prefix "dead01.oxa"}, {prefix "dead02.oxa"}, {prefix "dead03.oxa"},                   \
            {prefix "dead04.oxa"}, {prefix "dead05.oxa"}, {prefix "dead06.oxa"},                   \
            {prefix "dead07.oxa"}, {prefix "dead08.oxa"}, {prefix "dead09.oxa"},                   \
            {prefix "jump01.oxa"},                                                                 \
    }

// One of three expansions of the same name list; the prefix alone tells the models apart. With
// "su_cms_" clip 0 becomes "su_cms_wait01.oxa".
constinit const SAnimationTable Animation_Spider360[kAnimationSpider360Size] =
    SPIDER360_CLIPS("su_cms_");
constinit const SAnimationTable Animation_Spider360amenbo[kAnimationSpider360Size] =
    SPIDER360_CLIPS("su_cvs_");
constinit const SAnimationTable Animation_Spider5[kAnimationSpider360Size] =
    SPIDER360_CLIPS("tt_sp5_");
#undef SPIDER360_CLIPS

// The numbers are those of `Seq` in spider_360.cpp. The cave spider plays the same table on its
// own model, and walks left and right (10 and 11) where the others sway (4).
constinit const SSequence Sequence_Spider360[kSequenceSpider360Size] = {
    normal({loop(kWait01)}),                                                 // 0
    appear({once(kWait01, kHoldUntilSeen)}),                                 // 1
    appear({once(kJump01, kCoast), loop(kFall01, kLanding), once(kLand01)}), // 2
    appear({once(kRun01, kRun), once(kRun01, kRun)}),                        // 3
    normal({loop(kWalk01, kWalkSway)}),                                      // 4
    normal({loop(kWalk01)}),                                                 // 5
    normal({loop(kWalk02)}),                                                 // 6
    normal({loop(kWalk02)}),                                                 // 7
    normal({loop(kRun01, kRun)}),                                            // 8
    normal({loop(kWait01, kFaceWait)}),                                      // 9
    normal({loop(kWalk01, kWalkLeftRight)}),                                 // 10
    normal({loop(kWalk02, kWalkLeftRight)}),                                 // 11
    normal({loop(kTurn01)}),                                                 // 12
    normal({loop(kTurn01)}),                                                 // 13
    normal({loop(kWalk02, kSideStep)}),                                      // 14
    normal({loop(kWalk02, kSideStep)}),                                      // 15
    normal({loop(kWait01, kForceLanding)}),                                  // 16
    appearAttack03(kAppearLeft),                                             // 17
    appearAttack03(kAppearRight),                                            // 18
    appearAttack03(kAppearCentre),                                           // 19
    appearAttack({once(kWait01, kHoldUntilSeen), once(kAttackB, kCatch, kCut),
                  once(kAttackC, kHit, kCut), once(kAttackD, kRelease, kCut)}),           // 20
    normal({once(kJump01, kJump), loop(kFall01, kLanding), once(kLand01)}),               // 21
    normal({once(kWait01, kHoldUntilShown), loop(kWalk01, kWalkSway)}),                   // 22
    normal({loop(kRun01, kWalkSway)}),                                                    // 23
    normal({loop(kWalk01, kWalkSway, kDefaultBlend, 0.5f)}),                              // 24
    normal({loop(kWait01, kFaceWait)}),                                                   // 25
    normal({loop(kWalk01)}),                                                              // 26
    normal({loop(kWalk02, kWalkSway)}),                                                   // 27
    normal({once(kWait01)}),                                                              // 28
    attack({once(kAttackA, kCoast, kCut)}),                                               // 29
    attack({once(kAttackA, kCoast, kCut)}),                                               // 30
    attack({once(kJump01, kCoast, kCut)}),                                                // 31
    attack({once(kJump01, kCoast, kCut)}),                                                // 32
    attack({once(kWalk02, kSideStep, kCut)}),                                             // 33
    attack({once(kWalk02, kSideStep, kCut)}),                                             // 34
    attack({once(kWalk02, kSideStep, kCut)}),                                             // 35
    attack({once(kWalk02, kSideStep, kCut)}),                                             // 36
    appearAttack({once(kAttackA, kCoast, kCut)}),                                         // 37
    appearAttack({once(kAttackA, kCoast, kCut)}),                                         // 38
    appearAttack({once(kJump01, kCoast, kCut)}),                                          // 39
    appearAttack({once(kJump01, kCoast, kCut)}),                                          // 40
    attack({once(kAttackB, kCatch, kCut)}),                                               // 41
    attack({once(kAttackB, kCatch, kCut)}),                                               // 42
    attack({once(kAttackB, kCatch, kCut)}),                                               // 43
    attack({once(kAttackB, kCatch, kCut)}),                                               // 44
    attack({once(kAttackC, kHit, kCut)}),                                                 // 45
    attack({once(kAttackC, kHit, kCut)}),                                                 // 46
    attack({once(kAttackC, kHit, kCut)}),                                                 // 47
    attack({once(kAttackC, kHit, kCut)}),                                                 // 48
    attack({once(kAttackD, kRelease, kCut), loop(kFall01, kLanding)}),                    // 49
    attack({once(kAttackD, kRelease, kCut), loop(kFall01, kLanding)}),                    // 50
    attack({once(kAttackD, kRelease, kCut), loop(kFall01, kLanding)}),                    // 51
    attack({once(kAttackD, kRelease, kCut), loop(kFall01, kLanding)}),                    // 52
    damage({once(kDamage01, kDamageSlide, kCut)}),                                        // 53
    damage({once(kDamage02, kDamageMark, kCut)}),                                         // 54
    damage({once(kDamage03, kDamageMark, kCut)}),                                         // 55
    damage({once(kDamage04, kDamageMark, kCut)}),                                         // 56
    damage({once(kDamageJc, kDamageMark, kCut), loop(kFall01, kLanding), once(kLand01)}), // 57
    death({once(kDead01 + 0, kDeath, kCut)}),                                             // 58
    death({once(kDead01 + 1, kDeath, kCut)}),                                             // 59
    death({once(kDead01 + 2, kDeath, kCut)}),                                             // 60
    death({once(kDead01 + 3, kDeath, kCut)}),                                             // 61
    death({once(kDead01 + 4, kDeath, kCut)}),                                             // 62
    death({once(kDead01 + 5, kDeath, kCut)}),                                             // 63
    death({once(kDead01 + 6, kDeath, kCut)}),                                             // 64
    death({once(kDead01 + 7, kDeath, kCut)}),                                             // 65
    death({once(kDead01 + 8, kDeath, kCut)}),                                             // 66
};

// Names in row order, one for each of the 67 sequences, with "END" as the extra entry at index 67.
// They tell apart rows that play the same thing: 41 to 44 all play kAttackB with the same options,
// yet differ by name as CATCH01_L to CATCH02_R. Such rows are not spare, because shared code such
// as enqueueAttack finds a row by adding a side to a first number. A row added or removed in the
// middle moves the later numbers and needs the same change here.
constinit const char* const Sequence_Spider360_NameTbl[kSequenceSpider360Size + 1] = {
    "WAIT",
    "APPEAR_WAIT",
    "APPEAR_DROP",
    "APPEAR_RUN",
    "WALK",
    "WALK_BACKWARD",
    "WALK_DAMAGE_L",
    "WALK_DAMAGE_R",
    "RUN",
    "WAIT_FACE",
    "WALK_LR_L",
    "WALK_LR_R",
    "TURN_RIGHT",
    "TURN_LEFT",
    "SIDE_STEP_L",
    "SIDE_STEP_R",
    "WAIT_GROUND",
    "APPEARATTACK03_L",
    "APPEARATTACK03_R",
    "APPEARATTACK03",
    "APPEARATTACK03_SEEN",
    "JUMP",
    "WAIT_SEEN",
    "WALK_FAST",
    "WALK_SLOW",
    "WAIT_LOOK",
    "CLIMB",
    "CRAWL",
    "STOP",
    "ATTACK01_AL",
    "ATTACK01_AR",
    "ATTACK02_AL",
    "ATTACK02_AR",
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

// Each entry pairs a shape file with the joint name that also ends the file's own name. Both
// tables here have the same size and the same joints in the same order, so they can stand in for
// each other.
constinit const HVZEnemyCollisionModelModule::SDataTable
    Collision_Spider360[kCollisionSpider360Size] = {
        {"enemy/su_camel_spider/col_colli_j_chest.pbo", "j_chest"},
        {"enemy/su_camel_spider/col_colli_j_belly2.pbo", "j_belly2"},
};

constinit const HVZEnemyCollisionModelModule::SDataTable
    Collision_Spider360amenbo[kCollisionSpider360Size] = {
        {"enemy/su_cave_spider/col_colli_j_chest.pbo", "j_chest"},
        {"enemy/su_cave_spider/col_colli_j_belly2.pbo", "j_belly2"},
};
