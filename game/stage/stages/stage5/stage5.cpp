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

constexpr float kWalk = 150;
constexpr float kElephant = 200;
constexpr float kSlow = 100;

// The action sequences of the park: the spider's return, and the climb onto the elephant.
constexpr int32_t kSequenceSpiderReturns = 7;
constexpr int32_t kSequenceMounting = 8;
/// A sequence tells nobody that it is over: the ride waits as long as its prompts take, and then
/// for whatever scene is still playing.
constexpr float kSpiderReturnsSeconds = 20;
constexpr float kMountingSeconds = 12;

// The scenes that no entry starts: the heliport, and the plant rising over it.
constexpr int32_t kSceneHeliport = 87;
constexpr int32_t kScenePlantRises = 88;
constexpr int32_t kPlantRisesScenes = 4;

// Where enemies come from: the undergrowth and the yards beside the way, the trees over it, and
// the river.
constexpr char kGround[] = "ground";
constexpr char kTrees[] = "tree";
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

/// Holds the steps after it until the wave is down, or for so long at most.
Script& standAndFight(Script& script, float seconds) {
    return script.waitUntilCleared({.atMostSeconds = seconds});
}

} // namespace

void describeStage5(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage5, {"stage5:"});

    std::vector<AreaBuilder> areas;
    for (const char* part : kParts) {
        areas.push_back(stage.area(part).castsShadows());
    }
    const auto script = [&](size_t area) { return areas[area].script(); };

    // The landing: the opening plays, and the players set off on foot into the village.
    {
        Script s = script(0);
        s.progress(0).ride(kRideWalk).lookHome(-4, 0).attackLimit(3, 3).waitForCutScenes();
        s.directAndWait(kEntryIntoThePark, 2).speed(kWalk, 90);
        s.at(25);
        spiders(s, 3);
        s.at(60);
        fleas(s, 1);
    }
    // The village: its yards are full of them.
    {
        Script s = script(1);
        s.progress(8).at(10).direct(kEntryParkView).at(30);
        spiders(s, 3);
        s.at(70);
        fleas(s, 1);
        Script square = script(2);
        square.progress(15).at(20).stop(45);
        spiders(square, 4);
        standAndFight(square, 12).speed(kWalk);
        square.at(70);
        fleas(square, 1);
    }
    // The great spider comes back: the prompts carry the players out of its reach.
    {
        Script s = script(3);
        s.progress(22).at(30).stop(40).killEnemies().wait(1).actionSequence(kSequenceSpiderReturns);
        s.wait(kSpiderReturnsSeconds).waitForCutScenes().speed(kWalk);
    }
    // The elephant: it is sighted, the players climb on, and it rises and rams the gates.
    {
        Script s = script(4);
        s.progress(30).at(20);
        spiders(s, 3);
        s.at(45).direct(kEntryElephantSighted).stop(45);
        standAndFight(s, 10).wait(2).actionSequence(kSequenceMounting);
        s.wait(kMountingSeconds).waitForCutScenes();
        s.directAndWait(kEntryElephantRises, 5).speed(kElephant, 90);
        Script gate = script(5);
        gate.progress(36).at(15).direct(kEntryElephantRams);
        spiders(gate, 3);
    }
    // The overgrown park.
    {
        Script s = script(6);
        s.progress(42).at(10).direct(kEntryRiverAhead).at(40);
        spiders(s, 4);
        Script on = script(7);
        on.at(20).direct(kEntrySpores).at(40);
        fleas(on, 1);
        on.at(75);
        spiders(on, 3);
        Script last = script(8);
        last.progress(50).at(30);
        frogs(last, 3);
    }
    // The river: the elephant wades along its edge, and the water comes alive.
    {
        Script s = script(9);
        s.at(10).direct(kEntryWading).at(30);
        waterBugs(s, 2);
        s.at(65);
        frogs(s, 3);
        Script bend = script(10);
        bend.progress(58).at(20).speed(kSlow, 50);
        waterBugs(bend, 2);
        spiders(bend, 2);
        standAndFight(bend, 10).speed(kElephant);
        Script reach = script(11);
        reach.at(30);
        frogs(reach, 4);
        Script on = script(12);
        on.progress(66).at(20);
        waterBugs(on, 3);
        on.at(60);
        fleas(on, 1);
        Script wide = script(13);
        wide.at(5).show(3, 2, true).direct(kEntryRiverSound).at(30);
        spiders(wide, 3);
        frogs(wide, 2);
        Script away = script(14);
        away.progress(74).at(20).direct(kEntryTowerSighted);
        waterBugs(away, 2);
        away.at(60).direct(kEntryRiverFades);
    }
    // The world is moved back to its origin, where nothing is about; then the ruin.
    {
        Script s = script(kFirstRuin);
        s.at(50).show(3, 2, false).rebase().speed(kElephant, 60);
        Script ruin = script(16);
        ruin.progress(82).at(10).direct(kEntryLookUpTheTower).at(30);
        spiders(ruin, 4);
        ruin.at(60).direct(kEntryParkTalk);
        fleas(ruin, 1);
    }
    // The heliport: the plant has grown over it. Its arms and flowers fight for it; the first two
    // times that it gives way the players are told to go on, and the drum ends it.
    {
        Script s = script(17);
        s.progress(90).at(10);
        spiders(s, 4, 1);
        s.at(30).stop(60);
        standAndFight(s, 12).cutScenes(kSceneHeliport).direct(kEntryTakeOff);
        s.cutScenes(kScenePlantRises, kPlantRisesScenes).bossMusic().attackLimit(4, 4);
        wave(s, {.kind = kEnemyBossPlant}, kGround);
        s.wait(3).direct(kEntryPlantGrabs);
        s.waitForSignal().direct(kEntryBreakFree).enemyCommand(kEnemyBossPlant, 0);
        s.waitForSignal().direct(kEntryAirborne).enemyCommand(kEnemyBossPlant, 0);
        s.waitForSignal().removeEnemies(kEnemyBossPlant).directAndWait(kEntryPlantFalls, 3);
        s.direct(kEntryParkEnd).waitForCutScenes();
    }
}
