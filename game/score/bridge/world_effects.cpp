// Impacts on the scenery, the ride's wake and the numbered special effects.

#include "engine/render/scene/camera.h"
#include "engine/runtime/system.h"
#include "game/player/vehicle.h"
#include "game/score/bridge/effect_file.h"
#include "game/score/bridge/main_camera.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/cues.h"

namespace {

constexpr CueId kCueImpactSoft = 0xFF3300;
constexpr CueId kCueImpactMetal = 0xFF3400;
constexpr CueId kCueImpactStone = 0xFF3500;
constexpr CueId kCueImpactWater = 0xFF3600;
constexpr CueId kCueImpactWood = 0xFF370E;

// What a shot does to a surface. Leaving out the cue means silence, which beginWeaponHitEffectPV
// tests for.
struct Impact {
    EffectFile file;
    CueId cue = kNoCue;
};

// Related surfaces may share a cue while keeping their own files: grass, soil and sand look
// different and sound alike.
constexpr Impact impactOn(int32_t surface) {
    switch (surface) {
    case colli::kGrass:
    case colli::kLeaf:
        return {{"mn_hit_grass01.fdr", "mn_hit_grassn01.fdr"}, kCueImpactSoft};
    case colli::kSoil:
        return {{"mn_hit_mud01.fdr", "mn_hit_mudn01.fdr"}, kCueImpactSoft};
    case colli::kSand:
        return {{"mn_hit_sand01.fdr", "mn_hit_sandn01.fdr"}, kCueImpactSoft};
    case colli::kIron:
        return {{"ny_hit_metal01.fdr", "ny_hit_metaln01.fdr"}, kCueImpactMetal};
    case colli::kBlock:
    case colli::kBlock2:
        return {{"mn_hit_rock01.fdr", "mn_hit_rockn01.fdr"}, kCueImpactStone};
    case colli::kWaterSurface:
        return {{"ny_hit_water01.fdr"}, kCueImpactWater};
    case colli::kTree:
    case colli::kWoodGate:
        return {{"mn_hit_wood01.fdr", "mn_hit_woodn01.fdr"}, kCueImpactWood};
    case colli::kFlower:
        return {{"mn_hit_flower01.fdr", "mn_hit_flowern01.fdr"}, kCueImpactWood};
    case colli::kStalk:
        return {{"mn_hit_plant01.fdr", "mn_hit_plantn01.fdr"}, kCueImpactWood};
    case colli::kMushroom:
        return {{"mn_hit_mushspider01.fdr", "mn_hit_mushspidern01.fdr"}, kCueImpactWood};
    default:
        // An unlisted surface gives an empty file and no cue. Unlike the tables for enemies, this
        // is not reported.
        return {};
    }
}

/// By `SpecialEffect`.
constexpr EffectFile kSpecialFiles[kSpecialEffectCount] = {
    {"mn_broken_syounyuu02.fdr"},
    {"ny_dead_flywood01.fdr"},
    {"ny_hit_water01.fdr"},
    {"ny_splash_M.fdr"},
    {"mn_splash_L.fdr"},
    {"ny_splash_out.fdr"},
    {"mn_spiderrising.fdr"},
    {"ny_move_forest01l.fdr"},
    {"ny_move_Cliff01l.fdr"},
    {"mn_bossspider_sand01.fdr"},
    {"mn_bossspider_sand02.fdr"},
    {"mn_bossspider_sliding01.fdr"},
    {"mn_frogjump01.fdr"},
    {"mn_bossfrog_splash01.fdr"},
    {"mn_splash_Lfrog.fdr"},
    {"mn_dead_bossfrog01.fdr"},
    {"mn_dead_bossfrog02.fdr"},
    {"mn_splash_boat01.fdr"},
    {"mn_hit_gndisopoda01.fdr"},
    {"mn_hit_eachisopoda01.fdr"},
    {},
    {"mn_hit_mushspider02.fdr"},
    {"mn_broken_all_manu01.fdr"},
    {"mn_regen_manu01.fdr"},
    {"ny_hit_bigspider02.fdr", "ny_hit_bigspidern01.fdr"},
    {"ny_dead_bigspider01.fdr", "ny_dead_bigspidern01.fdr"},
};

// Frames from one puff of a wake to the next.
constexpr uint32_t kBoatWakePeriod = 7;
constexpr uint32_t kTubeWakePeriod = 13;
constexpr uint32_t kDownwashPeriod = 480;

// Works from the system's running count and keeps no timer per ride, so rides of one kind puff on
// the same counts: a tube at 0, 13, 26 and so on. The period must not be 0.
bool isDue(uint32_t period) {
    return _sSystem::ulCount % period == 0;
}

} // namespace

void hvzFandrell::beginWeaponHitEffectPV(int32_t weaponType, int32_t surface, const _sVector3d& pos,
                                         const _sVector3d& dir) {
    const Impact impact = impactOn(surface);
    setShortLived(impact.file.dataNoAt(pos), pos, dir);
    // The effect is shown for any weapon, but the sound is asked for after a gun or slingshot hit
    // alone.
    if (impact.cue != kNoCue && (weaponType == kHitByGun || weaponType == kHitBySlingshot)) {
        hvzAudio_request3d_add_base(impact.cue, 0, pos);
    }
}

// Does nothing during a cut scene, which also leaves the boat's velocity untouched. Otherwise the
// kind of ride picks the files, the period and the place of its wake.
void hvzFandrell::beginMoveEffect(acpVehicle* ride) {
    if (isCutScenePlaying()) {
        return;
    }
    const _sVector3d& position = ride->getPos();
    const _sVector3d& velocity = ride->getVelocity();
    switch (ride->getKind()) {
    case kRideBoat:
        // This changes the ride itself, not just its effect: the boat loses its vertical speed on
        // each call, whether or not a puff is due.
        ride->setVelocity({velocity.x, 0, velocity.z});
        if (isDue(kBoatWakePeriod) && velocity.length() != 0) {
            // Both wakes are set one velocity step ahead of the boat. At x = 10 with a velocity of
            // 2 along x they start at x = 12. A boat at rest has no direction to give them and
            // shows none.
            setShortLived(getDataNo("ny_boatside01.fdr"), position + velocity, velocity);
            setShortLived(getDataNo("ny_boatback01.fdr"), position + velocity, velocity);
        }
        break;
    case kRideTube:
        if (isDue(kTubeWakePeriod) && velocity.length() != 0) {
            setShortLived(getDataNo("mn_slope01.fdr"), position, velocity);
        }
        break;
    case kRideHelicopter:
        if (isDue(kDownwashPeriod)) {
            // The downwash keeps the helicopter's x and z but lies at height 0, however high it
            // flies. It needs no velocity, so it shows while hovering too.
            setShortLived(getDataNo("mn_splashwave01.fdr"), {position.x, 0, position.z});
        }
        break;
    default:
        break;
    }
}

void hvzFandrell::beginSpecialEffectPV(int32_t number, const _sVector3d& pos,
                                       const _sVector3d& dir) {
    // The number indexes kSpecialFiles directly, so the table has to follow the order of
    // SpecialEffect. Numbers outside it are ignored without a report.
    if (number < 0 || number >= kSpecialEffectCount) {
        return;
    }
    SEffectSlot* effect = setShortLived(kSpecialFiles[number].dataNoAt(pos), pos, dir);
    if (effect == nullptr) {
        return;
    }
    // The dying frog's effect is turned from its position towards the camera's eye, in place of
    // the direction passed in. An eye at (0, 10, 0) and a position of (0, 0, -30) give (0, 10,
    // 30), which is not normalised. Without a camera the caller's direction stays.
    if (number == kSpecialBossFrogDeath && mainViewCamera()) {
        effect->dir = mainViewCamera()->vEye - pos;
    } else if (number == kSpecialBossFrogDeathScreen) {
        effect->moveType = MOVE_NONE;
    }
}
