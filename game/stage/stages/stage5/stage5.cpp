// The park: on foot through the village, where the great spider comes back for the players; on the
// elephant through the gates, through the overgrown park and along the river; and on to the ruin,
// where the great plant holds the heliport.

#include "game/direction/entries.h"
#include "game/enemy/enemy_registry.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "game/stage/stages/stages.h"

#include <vector>

using namespace park;

namespace {

constexpr float kWalk = 170;
constexpr float kElephant = 230;
constexpr float kSlow = 100;

/// One enemy at a time sets upon the players, and the next waits so long after it: the
/// spiders of the park bite hard.
constexpr int32_t kAttackGap = 150;

/// How far into the last area the ride stops before the plant, in percent.
constexpr float kPlantStandOff = 30;
constexpr size_t kLastArea = kParts.size() - 1;

// The action sequences of the park: the spider's return, and the climb onto the elephant.
constexpr int32_t kSequenceSpiderReturns = 7;
constexpr int32_t kSequenceMounting = 8;
/// A sequence tells nobody that it is over: the ride waits as long as its prompts take, and then
/// for whatever scene is still playing.
constexpr float kSpiderReturnsSeconds = 20;
constexpr float kMountingSeconds = 12;

// The scenes of the park's people and plants: the guide holding on to the elephant, the spores that
// drift round the players, the plant's tentacles round its root in the next area, and at the
// heliport the elephant led off and the crew's tank.
constexpr int32_t kObjScene = 1;
constexpr int32_t kObjStage = 5;
constexpr int32_t kSceneGuideHoldsOn = 41;
constexpr int32_t kSceneSpores = 90;
constexpr int32_t kSceneSporesSettle = 91;
constexpr int32_t kSceneTentacles = 100;
constexpr int32_t kSceneElephantLeaves = 57;
constexpr int32_t kSceneTankArrives = 58;

// The fleas' third swarm flies its course round the villa of the landing, from these data ids.
constexpr int32_t kFleaVillaSwarm = 2;
constexpr int32_t kFleaVillaKey = 9;
constexpr const char* kFleaVilla[] = {
    "parts01a__nrm__flen01villa01", "parts01a__nrm__flen01villa02", "parts01a__nrm__flen01villa03"};
/// The small fish that rise in the river's pool and leap at the players over the way.
constexpr int32_t kFishOfThePool = 6;
constexpr float kFishLeaps = 3;
// The stage-5 spiders curl up and throw themselves at the players.
constexpr int32_t kSpiderMissile = 12;
constexpr int32_t kMissileGroup = 2;

// The evening's lights by the elephant's house, and while the players climb onto it; the scenes
// bring the others.
constexpr int32_t kLightsMounting = 30;
constexpr int32_t kLightsElephantHouse = 31;

// The scenes that no entry starts: the heliport, and the plant rising over it.
constexpr int32_t kSceneHeliport = 87;
constexpr int32_t kScenePlantRises = 88;
constexpr int32_t kPlantRisesScenes = 4;

// Where enemies come from: the undergrowth and the yards beside the way, and the river.
constexpr char kGround[] = "ground";
constexpr char kWater[] = "water";

/// A kind that this build lacks is left out, so that the park still plays from end to end.
bool isBuilt(EnemyKind kind) {
    return enemyKindEntry(kind).create != nullptr;
}

Script& wave(Script& script, const EnemySpawn& order, const char* key) {
    if (!isBuilt(order.kind)) {
        return script;
    }
    return script.spawn(order, key);
}

Script& spiders(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemySpider5, .count = count, .group = group}, kGround);
}

/// A swarm of fleas that gathers round its point and comes at the players.
Script& fleas(Script& script, int32_t swarms, int32_t group = 0) {
    return wave(script, {.kind = kEnemyFlea, .count = swarms, .group = group}, kGround);
}

Script& frogs(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemyFrog, .count = count, .group = group}, kGround);
}

Script& waterBugs(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemyLethocerus, .count = count, .group = group}, kWater);
}

Script& missileSpiders(Script& script, int32_t count) {
    return wave(script, {.kind = kEnemySpider5, .count = count, .group = kMissileGroup}, kGround);
}

Script& fish(Script& script, int32_t count) {
    return wave(
        script,
        {.kind = kEnemyFishMicro, .count = count, .variety = kFishOfThePool, .value = kFishLeaps},
        "nrm__fshz01villa01a");
}

Script& scene(Script& script, int32_t number) {
    return script.object({kObjScene, kObjStage, number});
}

/// Holds the steps after it until the wave is down, or for so long at most.
Script& standAndFight(Script& script, float seconds) {
    return script.waitUntilCleared({.atMostSeconds = seconds});
}

} // namespace

void describeStage5(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage5, {"stage5:"});
    for (int32_t i = 0; i < 3; ++i) {
        stage.keyAt(kEnemyFlea, kFleaVillaKey + i, kFleaVilla[i]);
    }

    std::vector<AreaBuilder> areas;
    for (const char* part : kParts) {
        areas.push_back(stage.area(part).castsShadows());
    }
    const auto script = [&](size_t area) { return areas[area].script(); };

    // The landing: the opening plays, and the players set off on foot into the village, where
    // the fleas swarm round the villa.
    {
        Script s = script(0);
        s.progress(0).ride(kRideWalk).lookHome(-4, 0).attackLimit(1, 2).attackInterval(kAttackGap);
        s.waitForCutScenes();
        s.directAndWait(kEntryIntoThePark, 2).speed(kWalk, 90);
        s.at(30);
        wave(s, {.kind = kEnemyFlea, .variety = kFleaVillaSwarm}, "flen01villa01");
    }
    // The village: its yards are full of them, and some come down from the roofs and the trees
    // and throw themselves at the players.
    {
        Script s = script(1);
        s.progress(8).at(10).direct(kEntryParkView).at(30);
        spiders(s, 2);
        Script square = script(2);
        square.progress(15).at(15).stop(45);
        missileSpiders(square, 2).wait(3).enemyCommand(kEnemySpider5, kSpiderMissile);
        spiders(square, 2);
        standAndFight(square, 6).speed(kWalk);
    }
    // The great spider comes back: the prompts carry the players out of its reach.
    {
        Script s = script(3);
        s.progress(22).at(45).stop(40).killEnemies().wait(1).actionSequence(kSequenceSpiderReturns);
        s.wait(kSpiderReturnsSeconds).waitForCutScenes().speed(kWalk);
    }
    // The elephant: it is sighted, the players climb on, and it rises and rams the gates.
    {
        Script s = script(4);
        s.progress(30).at(40).direct(kEntryElephantSighted).lights(kLightsElephantHouse).stop(45);
        s.wait(2).lights(kLightsMounting).actionSequence(kSequenceMounting);
        s.wait(kMountingSeconds).waitForCutScenes();
        // It charges until it has rammed the gates, with its head up before the players' eyes:
        // the gates stand early in the next area.
        s.directAndWait(kEntryElephantRises, 4).speed(kElephant, 60);
        Script gate = script(5);
        gate.progress(36).at(5).direct(kEntryElephantRams).at(45);
        spiders(gate, 2);
    }
    // The overgrown park: spores drift round the players, and the frogs come out of the grass.
    {
        Script s = script(6);
        s.progress(42).at(10).direct(kEntryRiverAhead).at(40);
        spiders(s, 2);
        Script on = script(7);
        on.at(10).direct(kEntrySpores);
        scene(on, kSceneSpores).at(40);
        fleas(on, 1);
        on.at(75);
        frogs(on, 2);
        Script last = script(8);
        last.progress(50).at(30);
        frogs(last, 3);
    }
    // The river: the elephant wades along its edge, and the water comes alive.
    {
        Script s = script(9);
        s.at(5).direct(kEntryWading);
        scene(s, kSceneSporesSettle).at(30);
        waterBugs(s, 2);
        s.at(65);
        frogs(s, 2);
        Script pool = script(kFishPool);
        pool.progress(58).at(10).speed(kSlow, 50);
        fish(pool, 5);
        pool.at(40);
        waterBugs(pool, 2);
        pool.at(80).speed(kElephant);
        Script reach = script(11);
        scene(reach, kSceneGuideHoldsOn).at(30);
        frogs(reach, 3);
        Script on = script(12);
        on.progress(66).at(20);
        waterBugs(on, 2);
        Script wide = script(13);
        wide.at(5).show(3, 2, true).direct(kEntryRiverSound).at(30);
        frogs(wide, 3);
        Script away = script(14);
        away.progress(74).at(20).direct(kEntryTowerSighted);
        waterBugs(away, 2);
        away.at(60).direct(kEntryRiverFades);
    }
    // The world is moved back to its origin, where nothing is about; then the ruin, where the
    // plant's tentacles stand round its root ahead.
    {
        Script s = script(kFirstRuin);
        s.at(50).show(3, 2, false).rebase().speed(kElephant, 60);
        Script ruin = script(16);
        ruin.progress(82).at(10).direct(kEntryLookUpTheTower).at(30);
        spiders(ruin, 2);
        ruin.at(55).direct(kEntryParkTalk);
        scene(ruin, kSceneTentacles);
        fleas(ruin, 1);
    }
    // The heliport: the plant has grown over it. Its arms and flowers fight for it; the first two
    // times that it gives way the players are told to go on, and the drum ends it.
    {
        Script s = script(kLastArea);
        s.progress(90).at(2);
        spiders(s, 2, 1);
        s.at(kPlantStandOff).stop(60);
        // The players climb down; the guide leads the elephant off, and the crew's tank rolls up
        // with the drum.
        standAndFight(s, 6).killEnemies().cutScenes(kSceneHeliport).ride(kRideWalk);
        s.direct(kEntryTakeOff);
        scene(s, kSceneElephantLeaves).wait(1);
        scene(s, kSceneTankArrives).wait(1);
        s.cutScenes(kScenePlantRises, kPlantRisesScenes).bossMusic();
        wave(s, {.kind = kEnemyBossPlant}, kGround);
        s.wait(3).direct(kEntryPlantGrabs);
        s.waitForSignal().direct(kEntryBreakFree).enemyCommand(kEnemyBossPlant, 0);
        s.waitForSignal().direct(kEntryAirborne).enemyCommand(kEnemyBossPlant, 0);
        s.waitForSignal().removeEnemies(kEnemyBossPlant).directAndWait(kEntryPlantFalls, 3);
        s.direct(kEntryParkEnd).waitForCutScenes();
    }
}
