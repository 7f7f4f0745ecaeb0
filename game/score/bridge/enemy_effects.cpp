// The effects of enemies: hit, dying, moving, and hurting the players.

#include "engine/math/random.h"
#include "game/collision/collision_type.h"
#include "game/collision/polygon_result.h"
#include "game/core/attract_loop.h"
#include "game/core/console.h"
#include "game/enemy/enemy_base.h"
#include "game/score/bridge/effect_file.h"
#include "game/score/game_effect_trunks.h"

#include <span>

namespace {

/// Swarms die in numbers, of which only so many are shown in a frame.
constexpr int32_t kMaxSwarmDeaths = 10;

constexpr EffectFile kSpiderDeath{"mn_dead_spider01.fdr", "mn_dead_spidern01.fdr"};
constexpr EffectFile kDragonflyHit{"ny_hit_dragonfly01.fdr", "ny_hit_dragonflyn01.fdr"};
constexpr EffectFile kBossFrogHit{"ny_hit_bigflog01.fdr"};
constexpr EffectFile kRicochet{"ny_hit_lethocerus01b.fdr"};

/// For a kind that has no effect of its own: reports it, and answers the stand-in.
template <class T>
T lacking(const char* message, T standIn) {
    // The message goes in as an argument to "%s", so a percent sign in it is printed and not read
    // as a format. It must bring its own newline.
    g_dbgConsole.errPrintf("%s", message);
    return standIn;
}

// Picks the pair of files for a kind; beginDeathEffect then lets dataNoAt settle on a data number
// from the enemy's centre. A kind missing from the switch is reported and dies like a spider, so a
// new kind shows up in the console instead of vanishing quietly.
EffectFile deathOf(EnemyKind kind) {
    switch (kind) {
    case kEnemyButterflyMini:
        return {"mn_dead_butterfly01.fdr", "mn_dead_butterflyn01.fdr"};
    case kEnemyDragonfly:
    case kEnemySeed:
        return {"ny_dead_dragonfly01.fdr", "ny_dead_dragonflyn01.fdr"};
    case kEnemyFishMicro:
        return {"ny_dead_microfish01.fdr"};
    case kEnemyFlea:
    case kEnemyHorsefly:
        return {"ny_dead_fly.fdr", "ny_dead_flyn.fdr"};
    case kEnemyFrog:
        return {"ny_dead_microfrog01.fdr", "ny_dead_microfrogn01.fdr"};
    case kEnemyGerris:
    case kEnemySpiderWaterB:
        return {"ny_dead_spider03.fdr", "ny_dead_spidern03.fdr"};
    case kEnemyLethocerus:
        return {"ny_dead_lethocerus01.fdr", "ny_dead_lethocerusn01.fdr"};
    case kEnemyLeech:
        return {"ny_dead_leech01.fdr", "ny_dead_leechn01.fdr"};
    case kEnemySphere:
    case kEnemySpider:
    case kEnemySpider5:
        return kSpiderDeath;
    case kEnemySpider360:
    case kEnemySpider360p:
    case kEnemySpider360amenbo:
        return {"mn_dead_cavespider01.fdr", "mn_dead_cavespidern01.fdr"};
    case kEnemySpiderWaterA:
    case kEnemySpiderWC:
        return {"ny_dead_spider02.fdr", "ny_dead_spidern02.fdr"};
    case kEnemyBossButterfly:
        return {"mn_dead_bossbutterfly01.fdr"};
    case kEnemyBossSpider:
        return {"ny_dead_bigspider01.fdr"};
    case kEnemyPlantArmA:
    case kEnemyPlantArmB:
        return {"mn_dead_plantmanu01.fdr"};
    case kEnemyDango:
    case kEnemyDangoWhite:
    case kEnemyBossFrog:
    case kEnemyBossMantis:
    case kEnemyBossPlant:
    case kEnemyPlantFlowerL:
    case kEnemyPlantFlowerS:
        // An empty answer is deliberate for these kinds and is not reported. Taking a case out of
        // this group would send it to the default, which logs a message and shows the spider's
        // death.
        return {};
    default:
        return lacking("no death effect\n", kSpiderDeath);
    }
}

// Decides how beginDeathEffect hands over the position: true passes the centre's value with
// MOVE_POS_DIR, false passes the pointer to it with MOVE_PPOS_DIR.
bool diesInPlace(EnemyKind kind) {
    return kind == kEnemyLeech || kind == kEnemyPlantArmA || kind == kEnemyPlantArmB;
}

// What a hit shows and how it is turned. The three tables below fill it in and show() carries it
// out.
struct Hit {
    // kUpright gives the effect a zero direction; kGlancing gives it the vector from
    // acrossIncidence, which needs a hit vector to be of use.
    enum Turn { kUpright, kGlancing };

    EffectFile file;
    // The default lets a table entry name just its file: {kDragonflyHit} is an upright hit.
    Turn turn = kUpright;
};

// Covers hits that do damage. Small creatures and the parts of the plant answer an empty Hit
// without a report, while an unlisted kind is logged and borrows the first spider file with a
// glancing turn.
Hit normalHitOn(EnemyKind kind) {
    switch (kind) {
    case kEnemyDango:
    case kEnemyDangoWhite:
    case kEnemyDragonfly:
        return {kDragonflyHit};
    case kEnemyFrog:
        return {{"ny_hit_microfrog01.fdr", "ny_hit_microfrogn01.fdr"}};
    case kEnemyLeech:
        return {{"ny_hit_leech01.fdr", "ny_hit_leechn01.fdr"}};
    case kEnemyBossFrog:
        return {kBossFrogHit};
    case kEnemyGerris:
    case kEnemySpiderWaterB:
        return {{"ny_hit_spider03.fdr", "ny_hit_spidern03.fdr"}, Hit::kGlancing};
    case kEnemyLethocerus:
    case kEnemyBossMantis:
        return {{"ny_hit_lethocerus01.fdr", "ny_hit_lethocerusn01.fdr"}, Hit::kGlancing};
    case kEnemySeed:
    case kEnemySphere:
    case kEnemySpider:
    case kEnemySpider360:
    case kEnemySpider360p:
    case kEnemySpider360amenbo:
    case kEnemySpider5:
        return {{"ny_hit_spider01.fdr", "ny_hit_spidern01.fdr"}, Hit::kGlancing};
    case kEnemySpiderWaterA:
    case kEnemySpiderWC:
        return {{"ny_hit_spider02.fdr", "ny_hit_spidern02.fdr"}, Hit::kGlancing};
    case kEnemyBossButterfly:
        return {{"mn_hit_butterfly01.fdr", "mn_hit_butterflyn01.fdr"}, Hit::kGlancing};
    case kEnemyBossSpider:
        return {{"ny_hit_bigspider01.fdr"}, Hit::kGlancing};
    case kEnemyButterflyMini:
    case kEnemyFishMicro:
    case kEnemyFlea:
    case kEnemyHorsefly:
    case kEnemyBossPlant:
    case kEnemyPlantArmA:
    case kEnemyPlantArmB:
    case kEnemyPlantFlowerL:
    case kEnemyPlantFlowerS:
        return {};
    default:
        return lacking("no hit effect normal\n",
                       Hit{{"ny_hit_spider01.fdr", nullptr}, Hit::kGlancing});
    }
}

// Covers hits that do no damage. Far fewer kinds are listed than in normalHitOn, so a frog or a
// leech hit this way is reported and gets the glancing ricochet.
Hit harmlessHitOn(EnemyKind kind) {
    switch (kind) {
    case kEnemyDango:
    case kEnemyDangoWhite:
        // Takes just the far file of the dragonfly pair and makes it the first name of a new
        // EffectFile, so a harmless hit starts from a different file than a damaging one on the
        // same kinds.
        return {{kDragonflyHit.farName}};
    case kEnemyLethocerus:
        return {kRicochet, Hit::kGlancing};
    case kEnemyBossFrog:
        return {kBossFrogHit};
    case kEnemyBossMantis:
        // The same file as for the lethocerus, but upright: the hit vector plays no part here.
        return {kRicochet};
    case kEnemyBossPlant:
    case kEnemyPlantArmA:
    case kEnemyPlantFlowerL:
    case kEnemyPlantFlowerS:
        return {};
    default:
        return lacking("no hit effect no damage\n", Hit{kRicochet, Hit::kGlancing});
    }
}

/// The parts of the plant show their own.
Hit sightHitOn(EnemyKind kind, const char* file, const char* message) {
    // Both range tests depend on the order of EnemyKind. The plant parts must stay together from
    // kEnemyPlantArmA to kEnemyPlantFlowerS, and the bosses from kEnemyBossButterfly to
    // kEnemyBossPlant; a kind inserted between those ends joins the group.
    if (kind >= kEnemyPlantArmA && kind <= kEnemyPlantFlowerS) {
        return {};
    }
    const bool isBoss = kind >= kEnemyBossButterfly && kind <= kEnemyBossPlant;
    // The file is shown either way. What differs is the report, since lacking() runs just for a
    // kind that is no boss.
    return isBoss ? Hit{{file}} : lacking(message, Hit{{file}});
}

/// At right angles to the plane in which the shot comes in and glances off.
_sVector3d acrossIncidence(const _sVector3d& hitVector, const _sVector3d& normal) {
    // Mirrors the shot at the surface, which needs a normal of length 1. A shot (1, -1, 0) on a
    // floor with normal (0, 1, 0) has a dot product of -1 and becomes (1, 1, 0).
    const _sVector3d reflected = hitVector - normal * (2 * dot(hitVector, normal));
    const float length = reflected.length();
    // Dividing by twice the length leaves half a unit vector, so the example above gives cross((1,
    // -1, 0), (0.354, 0.354, 0)) = (0, 0, 0.707). A head-on shot is parallel to its reflection and
    // yields zero. The test keeps a zero hit vector from dividing by zero.
    return length > 0 ? cross(hitVector, reflected / (2 * length)) : _sVector3d::zero;
}

// The point and the normal come from nlGetColliPos and nlGetColliNrm, not from the arguments, so
// those must still describe this hit when show() is called. The hit vector matters for glancing
// hits alone and may be left out for upright ones.
void show(hvzFandrell& effects, const Hit& hit, const _sVector3d& hitVector = {}) {
    const _sVector3d point = nlGetColliPos();
    const bool glances = hit.turn == Hit::kGlancing;
    effects.setShortLived(hit.file.dataNoAt(point), point,
                          glances ? acrossIncidence(hitVector, nlGetColliNrm()) : _sVector3d::zero);
}

// One row of kTraces: the file a kind leaves behind on a surface.
struct Trace {
    // Stands in a row for every surface, so it must not be the number of a real one.
    static constexpr int32_t kAnySurface = -1;

    EnemyKind kind;
    int32_t surface;
    const char* file;
};

// beginMoveEffectPV takes the first row that fits, so a kAnySurface row placed ahead of a specific
// row for the same kind would hide it. A boss listed by surface has no trace on the others: the
// mantis on soil finds a row, on grass it finds none and is reported.
constexpr Trace kTraces[] = {
    {kEnemyGerris, colli::kWaterSurface, "mn_onthewater.fdr"},
    {kEnemyLethocerus, Trace::kAnySurface, "mn_tag_wat01.fdr"},
    {kEnemyBossButterfly, Trace::kAnySurface, "mn_bossbutterflymove01.fdr"},
    {kEnemyBossSpider, colli::kGrass, "ny_move_forest01l.fdr"},
    {kEnemyBossSpider, colli::kSoil, "ny_move_forest01l.fdr"},
    {kEnemyBossSpider, colli::kLeaf, "ny_move_forest01l.fdr"},
    {kEnemyBossSpider, colli::kTree, "ny_move_forest01l.fdr"},
    {kEnemyBossSpider, colli::kBlock, "ny_move_rock01l.fdr"},
    {kEnemyBossSpider, colli::kSand, "ny_move_sand01l.fdr"},
    {kEnemyBossSpider, colli::kBlock2, "ny_move_Cliff01l.fdr"},
    {kEnemyBossMantis, colli::kBlock, "mn_leth_walkinghit01.fdr"},
    {kEnemyBossMantis, colli::kBlock2, "mn_leth_walkinghit01.fdr"},
    {kEnemyBossMantis, colli::kSoil, "mn_bossspider_sand01.fdr"},
    {kEnemyBossMantis, colli::kSand, "ny_move_sand01l.fdr"},
};

// Keeps the low 16 bits of the random number and takes the remainder by the length of the list.
// Bits of 0xABCD, which is 43981, with four trunks give index 1. The list must not be empty, or
// the remainder would divide by zero.
int32_t drawOneOf(std::span<const int32_t> trunks) {
    return trunks[(_sRandom::getRandMT_U32() & 0xFFFF) % trunks.size()];
}

// The kind counts for bites alone; slashes, splats and the rest go by the attack type. The answer
// is a trunk number within kGameEffectFile, which setPlayerDamageEffect passes on to set().
int32_t damageTrunk(hvzFandrell::ATTACK_TYPE type, EnemyKind kind) {
    using namespace game_trunk;
    switch (type) {
    case hvzFandrell::ATTACK_SLASH:
        return drawOneOf(kSlashes);
    case hvzFandrell::ATTACK_SPLAT:
        return drawOneOf(kSplats);
    case hvzFandrell::ATTACK_BITE:
        // A leech has one fixed trunk, a horsefly draws from the stings, and other biters share
        // the blows with the default case.
        return kind == kEnemyLeech ? kLeechBite
                                   : drawOneOf(kind == kEnemyHorsefly ? kStings : kBlows);
    default:
        return drawOneOf(kBlows);
    }
}

} // namespace

void hvzFandrell::beginDeathEffect(HVZEnemyBase* enemy) {
    const EnemyKind kind = enemy->getKind();
    const bool swarms = kind == kEnemyFishMicro || kind == kEnemyHorsefly;
    // The order of the two tests matters: the count rises just for swarm kinds, and fish and
    // horseflies share it. The old value is compared, so 0 to 9 are shown and the eleventh death,
    // which finds 10, is dropped, though still counted.
    if (swarms && g_enemy_dead_num++ >= kMaxSwarmDeaths) {
        return;
    }
    const _sVector3d* centre = enemy->getCenterPos();
    const _sVector3d& heading = enemy->getDisplacement();
    const int32_t data = deathOf(kind).dataNoAt(*centre);
    // For the kinds that do not die in place, set() receives the enemy's own centre pointer, not a
    // position. The owner recorded below ties the effect to the enemy's task.
    const int32_t slot = diesInPlace(kind) ? set(data, *centre, heading, MOVE_POS_DIR, 0)
                                           : set(data, centre, heading, MOVE_PPOS_DIR, 0);
    // slotAt answers null when there is no slot to adjust, and the death then goes without an
    // effect.
    if (SEffectSlot* effect = slotAt(slot)) {
        effect->persistent = 0;
        effect->ownerCheck = true;
        effect->ownerId = enemy->getTaskID();
    }
}

void hvzFandrell::beginAllDeathEffect(HVZEnemyBase* enemy, const _sVector3d& point) {
    constexpr EffectFile kBurst{"ny_dead_flyall.fdr", "ny_dead_flyalln.fdr"};
    // Not the same kinds as in beginDeathEffect: the flea belongs here and the micro fish does
    // not. Other kinds get the same burst, after a report.
    const bool swarms = enemy->getKind() == kEnemyFlea || enemy->getKind() == kEnemyHorsefly;
    setShortLived((swarms ? kBurst : lacking("no all death effect\n", kBurst)).dataNoAt(point),
                  point);
}

// Sends a hit to the method for its type. The enemy must not be null, as each known type
// dereferences it. The two sight types drop the hit vector, because their effects are upright.
void hvzFandrell::beginHitEffect(int32_t type, HVZEnemyBase* enemy, const _sVector3d& hitVector) {
    switch (type) {
    case kHitEffectNormal:
        beginHitEffectNormal(*enemy, hitVector);
        break;
    case kHitEffectNoDamage:
        beginHitEffectNoDamage(*enemy, hitVector);
        break;
    case kHitEffectSightHit:
        beginHitEffectSightHit(*enemy);
        break;
    case kHitEffectSightBreak:
        beginHitEffectSightBreak(*enemy);
        break;
    default:
        g_dbgConsole.errPrintf("no hit effect type\n");
        break;
    }
}

void hvzFandrell::beginHitEffectNormal(const HVZEnemyBase& enemy, const _sVector3d& hitVector) {
    show(*this, normalHitOn(enemy.getKind()), hitVector);
    // The big spider shows a second, upright effect at the same collision point, on top of its
    // glancing one.
    if (enemy.getKind() == kEnemyBossSpider) {
        show(*this, {{"ny_hit_bigspider01b.fdr"}});
    }
}

void hvzFandrell::beginHitEffectNoDamage(const HVZEnemyBase& enemy, const _sVector3d& hitVector) {
    show(*this, harmlessHitOn(enemy.getKind()), hitVector);
}

void hvzFandrell::beginHitEffectSightHit(const HVZEnemyBase& enemy) {
    show(*this, sightHitOn(enemy.getKind(), "ny_hit_bigspider02.fdr", "no hit effect sight hit\n"));
}

void hvzFandrell::beginHitEffectSightBreak(const HVZEnemyBase& enemy) {
    show(*this,
         sightHitOn(enemy.getKind(), "ny_dead_bigspider01.fdr", "no hit effect sight break\n"));
}

void hvzFandrell::beginMoveEffectPV(HVZEnemyBase* enemy, int32_t surface, const _sVector3d& pos,
                                    const _sVector3d& dir) {
    // The return after the first match keeps one step from leaving several traces; falling out of
    // the loop means no row fits both kind and surface, and that is reported.
    for (const Trace& trace : kTraces) {
        if (trace.kind == enemy->getKind() &&
            (trace.surface == surface || trace.surface == Trace::kAnySurface)) {
            setShortLived(getDataNo(trace.file), pos, dir);
            return;
        }
    }
    g_dbgConsole.errPrintf("no move effect\n");
}

void hvzFandrell::setPlayerDamageEffect(ATTACK_TYPE type, HVZEnemyBase* enemy,
                                        const _sVector3d& pos, float angle) {
    // Damage may come without an enemy. kAnyEnemyKind then stands in, so a bite from nobody draws
    // from the ordinary blows.
    const int32_t trunk = damageTrunk(type, enemy ? enemy->getKind() : kAnyEnemyKind);
    // The mark is turned about the z axis alone, which is why it is set with MOVE_POS_ROT and not
    // with a direction as the enemies' own effects are.
    const _sVector3d turn(0, 0, angle);
    if (SEffectSlot* mark =
            slotAt(set(getDataNo(kGameEffectFile), pos, turn, MOVE_POS_ROT, trunk))) {
        mark->persistent = 0;
        // The fatal blow must not hang over the continue screen; in the how-to it keeps to the
        // demonstration's pauses.
        mark->pauseWithGame = isHowToPlaying();
    }
}
