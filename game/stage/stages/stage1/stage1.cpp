// The forest road: from the landing, through the spiders' woods and the horseflies' glades, beside
// the crew's jeep, to the gorge where the great spider waits.

#include "game/direction/entries.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/player/stage_events.h"
#include "game/sound/sound_files.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stages/demonstrations.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "game/stage/stages/stages.h"
#include "game/stage/stages/stand_ins.h"

#include <vector>

using namespace forest;
using namespace ride_sound;

namespace {

// The road loads its scenery, its cast and its jeeps, and the land as far as the loop; the rest
// loads while the opening plays.
constexpr size_t kAreasLoadedFirst = 6;
constexpr int32_t kPreloadRestOfTheRoad = 1;

constexpr float kCruise = 320;
constexpr float kSlow = 120;

// The three scenes of the crew's own jeep, and the steps of its talk beside the ride.
constexpr int32_t kObjJeep = 0;
constexpr int32_t kJeepSubMode = 1;
constexpr int32_t kJeepFightWithAlly = 100;
constexpr int32_t kJeepSuggestedRoute = 110;
constexpr int32_t kJeepEscape = 120;
constexpr int32_t kJeepRemove = -1;
constexpr int32_t kJeepFirstTalk = 1;
/// The first talk signals after 2 seconds.
constexpr float kFirstTalkSeconds = 2.5f;
constexpr int32_t kJeepCrewTalk = 2;
constexpr int32_t kJeepBesideTheGunner = 3;
constexpr int32_t kJeepClosingTalk = 4;
constexpr int32_t kJeepEscapeEnds = 3;

/// A jeep order that asks nothing of the jeep: like every jeep order, it starts the objects' watch.
constexpr int32_t kJeepNoOrder = 0;

// The butterflies of the glades: a few at a time, each for some seconds, until the ride has left
// it this far behind; they come for as long as the objects' next order has not.
constexpr int32_t kObjCreature = 2;
constexpr int32_t kCreatureButterfly = 0;
constexpr int32_t kButterfliesAtOnce = 4;
constexpr float kButterflySeconds = 6;
constexpr float kButterflyReach = 300;
/// The small spider that climbs onto the windscreen, and the most that it lives: it is let go 1.5
/// seconds after it is made, climbs onto the glass beside a jeep that stands, and has leapt off
/// and gone 3 seconds after it was made.
constexpr int32_t kCreatureInsect = 1;
constexpr float kWindowSpiderSeconds = 5;
constexpr float kWindowSpiderGone = 3.2f;
/// At the cry of the spider on the window the view sweeps round the jeep past it for 250 frames,
/// and the players' arms end what they do meanwhile some 50 frames later: their guns are down for
/// five seconds from the cry. The jeep stands meanwhile, so for as long as the spider is on the
/// glass.
constexpr float kGunsDownSeconds = 5.25f;
static_assert(kGunsDownSeconds > kWindowSpiderGone);
/// The most that the jeep stands for the first wave before the cry, and for the bend's own spiders
/// once the guns are up.
constexpr float kFirstWaveSeconds = 4;
constexpr float kFirstBendStand = 6;

// The crew by the road.
constexpr int32_t kObjScene = 1;
constexpr int32_t kSceneCrewMember = 1;
constexpr int32_t kSceneGunnerPair = 2;
constexpr int32_t kSceneGunnerAndInsect = 3;

// The action sequences of the road: the warning sign, the three arrows and the rapid presses.
constexpr int32_t kSequenceCaution = 10;
constexpr int32_t kSequenceArrows = 0;
constexpr int32_t kSequenceRapid = 1;
/// The longest that each of the last two waves holds the players at the cliff.
constexpr float kBroodSeconds = 8;

// The hard brake: the jeep pulls up short, lurching on its springs, and stands a moment.
constexpr float kHardBrakeFrames = 15;
constexpr int32_t kLurchFrames = 20;
constexpr _sVector3d kLurch = {1.5f, 2.5f, 0};
constexpr float kStandsSeconds = 1;

/// Where the backdrop lies in the gorge's area: straight on, far beyond the crags, and lower.
constexpr _sVector3d kAcrossTheGorge = {0, -60, -780};

// Where enemies come from: the undergrowth beside the road, and the canopy above it.
constexpr char kCanopy[] = "canopy";

/// The undergrowth beside the road at the third of each area's four rows of points, and the
/// sequence that a spider starts in there: it leaps out. The points of a row are numbered on
/// from the row before, four a row and one over the road: 11 to 14 (and 16 to 19, the last row's).
constexpr char kUndergrowthThirdRow[] = "forest1";
constexpr int32_t kSpiderLeapsOut = 11;

/// The spiders' command that sends away those that are out of view.
constexpr int32_t kSpidersOutOfViewLeave = 7;
/// The spiders' command that scales those made from then on.
constexpr int32_t kSpidersDisplayScale = 10;
/// The great spider's brood is larger than the spiders of the road.
constexpr float kBroodScale = 1.25f;
/// Where a wave of spiders comes: abreast on the road, this far ahead of the jeep.
constexpr _sVector3d kSpidersAhead = {0, 0, -170};
/// The thicket's wave is fought where the road bends away, and a spider that dies is flung on away
/// from the eye, off the outside of the bend in among the trees. The view, which watches a dead
/// spider for as long as it lies there, turned round after them as the ride drove past, away from
/// the road and into the trunks that hide them. So the wave is left to the road: the view does not
/// turn to its spiders, alive or dead, and they are fought where the players look. None leaps at
/// them from out of the picture, for a spider only leaps once it is in it.
constexpr int32_t kThicketsWave = 2;
/// Below 0 switches the wave's spiders out of the view's targets for good.
constexpr int32_t kLeftToTheRoad = -1;

// The swarm's own timing and size, which a stage must give back once it has made its groups:
// every stage's groups take them.
constexpr int32_t kUsualCircleFrames = 120;
constexpr int32_t kUsualGroupSize = 15;
/// The first swarm circles in front of the players twice as long before it dives, so that they
/// see it gather.
constexpr int32_t kFirstSwarmCircleFrames = 2 * kUsualCircleFrames;
/// The brood's horseflies come in pairs, each pair circling on its own.
constexpr int32_t kBroodPair = 2;

// Horseflies that go for the crew's jeep beside the ride swarm above it, and the camera turns to
// it, a little above it, where they fly: its priority, kind and reach among the camera's targets.
constexpr int32_t kCameraOn = 1;
constexpr _sVector3d kCrewsJeepInView = {3, 1, 10};
constexpr _sVector3d kAboveTheCrewsJeep = {0, 20, 0};
constexpr float kSwarmOnTheJeepSeconds = 3;

/// Spiders come ahead of the ride, where the players look; out of the undergrowth nearby they
/// would as often come from behind, out of view. The ride outruns spiders, and those left behind
/// out of view would follow it unseen and gather wherever it stops at last; so they are sent away
/// when the next wave comes.
Script& spiders(Script& script, int32_t count, int32_t group = 0) {
    return script.enemyCommand(kEnemySpider, kSpidersOutOfViewLeave)
        .spawn({.kind = kEnemySpider, .count = count, .offset = kSpidersAhead, .group = group});
}

/// Where the ride slows, spiders leap out of the undergrowth at the nearest points ahead: the
/// points' key names the leap, and `point` is its data id. Half way through an area, the nearest
/// of the third row lie ahead, nearer than the last row of the area behind.
Script& leapingSpiders(Script& script, int32_t point, int32_t count) {
    return script.spawn({.kind = kEnemySpider, .count = count, .point = point});
}

/// The flies gather into a swarm above the road, circle in front of the players and then dive at
/// them one after another. The swarm flies where the players look, in the upper half of the view;
/// a camera that followed it would climb with it into the treetops, so it is left to the road.
Script& swarmGathers(Script& script) {
    return script.enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
}

Script& horseflies(Script& script, int32_t count, int32_t group = 0) {
    script.spawn({.kind = kEnemyHorsefly, .count = count, .group = group}, kCanopy);
    return swarmGathers(script);
}

/// A swarm copies the timing at its start, so it is given back at once.
Script& firstSwarm(Script& script, int32_t count) {
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupTimer, kFirstSwarmCircleFrames, 0);
    return horseflies(script, count)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupTimer, kUsualCircleFrames, 0);
}

/// The brood's horseflies in pairs. Each group takes its size as it starts.
Script& broodInPairs(Script& script, int32_t count) {
    script.spawn({.kind = kEnemyHorsefly, .count = count, .group = 1}, kCanopy)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupSize, kBroodPair);
    for (int32_t pair = 0; pair < count / kBroodPair; ++pair) {
        script.enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup);
    }
    return script.enemyCommand(kEnemyHorsefly, kHorseflyGroupSize, kUsualGroupSize)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
}

/// Flies without a group keep to the aim that they are made with, and harm nobody: these swarm
/// above the crew's jeep until they gather, and then dive at the players. The swarm's camera goes
/// with the swarm, so it is set once the flies are there.
Script& horsefliesOnTheCrewsJeep(Script& script, int32_t count) {
    script.enemyCommand(kEnemyHorsefly, kHorseflySetAim, TEnemyHorsefly::AIMPOS_VEHICLE)
        .spawn({.kind = kEnemyHorsefly, .count = count}, kCanopy)
        .enemyCommand(kEnemyHorsefly, kHorseflyResetAim);
    script
        .enemyCommand(kEnemyHorsefly, kHorseflyManagerCamera, kCameraOn,
                      TEnemyHorseflyGroupManager::kCamTargetVehicle, kCrewsJeepInView)
        .enemyCommand(kEnemyHorsefly, kHorseflyManagerCameraOffset, 0, 0, kAboveTheCrewsJeep)
        .wait(kSwarmOnTheJeepSeconds);
    script.enemyCommand(kEnemyHorsefly, kHorseflyManagerCamera, 0);
    return swarmGathers(script);
}

Script& jeep(Script& script, int32_t command, int32_t subMode = 0) {
    return script.object({kObjJeep, 0, command, subMode});
}

/// Steers the ally jeep's talk to the next step, and waits until it has come that far.
Script& jeepTalk(Script& script, int32_t subMode) {
    return jeep(script, kJeepSubMode, subMode).objectAndWait({kObjJeep, 0, 0});
}

/// Starts the objects' watch, which every jeep order starts, with an order that asks nothing of
/// the jeep. The glades have no jeep yet, so the watch waits for nothing else.
Script& keepTheObjectsWatch(Script& script) {
    return jeep(script, kJeepNoOrder);
}

/// The objects make butterflies only while they keep their watch, from the values that an idle
/// order leaves them; an order that they acted on would make none. They come until the objects'
/// next order.
Script& butterflies(Script& script) {
    return script.send(event_module::kObj,
                       {kObjCreature, kCreatureButterfly, 0, kButterfliesAtOnce, kButterflySeconds,
                        0, kButterflyReach},
                       kEventIdle);
}

Script& crew(Script& script, int32_t scene, float seconds) {
    return script.object({kObjScene, 1, scene, 0, seconds});
}

/// The road's areas, in the order of `kParts`.
using Areas = std::vector<AreaBuilder>;

void preloadTheRoad(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage1, {"stage1:stage1/model/", "stage1:stage1/scene/",
                                      "stage1:stage1/object/ride/"});
    stage.preloadParts(kPreloadStage1, std::span(kParts).first(kAreasLoadedFirst));
    stage.preloadAll(kPreloadRestOfTheRoad, {"stage1:"});
    preloadDemonstrations(stage, "stage1:");
}

/// Every area, with the pictures that stand in for it far off; the loop's last area leads back to
/// its first, and each of the three has a way out to the glades.
Areas layOutTheRoad(StageBuilder& stage) {
    Areas areas;
    areas.reserve(std::size(kParts));
    for (const char* part : kParts) {
        areas.push_back(stand_in::areaWithStandIns(stage, part).castsShadows());
    }
    areas[kLoopArea + 2].leadsTo(areas[kLoopArea]);
    for (size_t i = kLoopArea; i < kGladesArea; ++i) {
        areas[i].exitsTo(areas[kGladesArea]);
    }
    return areas;
}

/// The landing: the opening plays, the radio crackles, a stray shot, and the jeep sets off.
void theLanding(const Areas& areas) {
    Script s = areas[kLandingArea].script();
    s.preload(kPreloadRestOfTheRoad);
    s.progress(0).lookHome(-4, 0).attackLimit(4, 4).waitForCutScenes();
    s.rideSound(kJeepLowSpeed, kRevOn).surroundings(kAmbienceForest);
    s.waitUntilLoaded();
    crew(s, kSceneCrewMember, 6);
    s.directAndWait(kEntryRadioCheck, 2.5f).directAndWait(kEntryStrayShot, 1.5f);
    s.direct(kEntrySetOff).speed(kCruise, 90).rideSound(kJeepMidSpeed);
    s.at(45).direct(kEntryTakeUpGuns);
}

/// The first bend: spiders out of the undergrowth, and one on the windscreen. The ride comes here
/// at its cruising speed, and the demonstrations, which begin here, set off at it.
void theFirstBend(const Areas& areas) {
    Script s = areas[kFirstBendArea].script();
    s.speed(kCruise).progress(5).at(8).direct(kEntryFirstSpiders);
    spiders(s, 3);
    // While the view sweeps round the jeep the players cannot shoot, and a spider about would make
    // its attack before the eye and strike them: the first wave is fought as the jeep stands and
    // what is left of it dies where it is, and the bend's spiders come once the guns are back.
    s.at(35).stop(45).rideSound(kJeepLowSpeed);
    standAndFight(s, kFirstWaveSeconds).killEnemies().direct(kEntrySpiderOnTheWindow);
    s.object({kObjCreature, kCreatureInsect, 0, 0, kWindowSpiderSeconds}).wait(kGunsDownSeconds);
    spiders(s, 2);
    standAndFight(s, kFirstBendStand)
        .direct(kEntryAfterTheAmbush)
        .speed(kCruise)
        .rideSound(kJeepMidSpeed);
}

/// The loop: the jeep goes round until the spiders are down.
void theLoop(const Areas& areas) {
    Script north = areas[kLoopArea].script();
    north.progress(12).at(10);
    spiders(north, 4);
    north.at(55);
    spiders(north, 2);
    Script bend = areas[kLoopArea + 1].script();
    crew(bend, kSceneGunnerPair, 8);
    bend.at(20);
    spiders(bend, 3);
    areas[kLoopArea + 2].script().loopUntilCleared(1);
}

/// The glades: a buzzing, and the horseflies come down from the canopy.
void theGlades(const Areas& areas) {
    Script s = areas[kGladesArea].script();
    s.progress(25).at(5);
    keepTheObjectsWatch(s);
    butterflies(s);
    s.at(20).direct(kEntryBuzzing).at(60);
    firstSwarm(s, 3);
    Script glade = areas[kGladesArea + 1].script();
    glade.at(15).direct(kEntryHorseflies).stop(60).rideSound(kJeepLowSpeed);
    horseflies(glade, 3);
    standAndFight(glade, 6).speed(kCruise).rideSound(kJeepMidSpeed);
    Script thicket = areas[kGladesArea + 2].script();
    thicket.progress(35).at(10);
    spiders(thicket, 3);
    thicket.at(40);
    horseflies(thicket, 2);
}

/// Crew in trouble: a gunner holds off an insect, and the jeep brakes beside him; spiders leap out
/// of the undergrowth at the points of `undergrowth`.
void theCrewInTrouble(const Areas& areas, int32_t undergrowth) {
    Script s = areas[kCrewInTroubleArea].script();
    s.at(10).direct(kEntryCrewInTrouble);
    crew(s, kSceneGunnerAndInsect, 12);
    s.at(30).direct(kEntryBrake).speed(kSlow, 30).rideSound(kJeepLowSpeed);
    spiders(s, 3);
    s.at(45);
    leapingSpiders(s, undergrowth, 2);
    standAndFight(s, 7).speed(kCruise).rideSound(kJeepMidSpeed);
}

/// The crew's own jeep comes up from behind, picks up its people and drives beside the ride. The
/// ride keeps its speed until the jeep is alongside, so that the jeep has the time to draw out to
/// the side; slower, it would catch up across the ride's tail, close by the guns. Behind the ride
/// the jeep keeps in its tail, so it is told to follow out to the side while the ride still
/// cruises, once its route is over and it chases the ride, which it does well within a third of the
/// next area. From then on the view keeps to the road ahead, and takes the jeep in at its side.
void theCrewsJeepComesUp(const Areas& areas) {
    Script s = areas[kJeepComesUp].script();
    // Its route is laid out from this area's origin, so it sets off here whatever the waves are
    // holding up. A spider that the slow ride kept at its side through the crew's fight, by the
    // eye but under or behind the picture where nobody can shoot it, holds up the fight and
    // follows the ride, and it came at the eye in front of the jeep as the view turned round to
    // it. So as the jeep sets off the spiders out of the picture are sent away, as each wave sends
    // away those before it: one whose legs still show goes once none of it does.
    s.passing(0).enemyCommand(kEnemySpider, kSpidersOutOfViewLeave);
    jeep(s, kJeepFightWithAlly);
    s.at(0).progress(45);
    Script flies = areas[kJeepComesUp + 1].script();
    flies.at(30);
    jeep(flies, kJeepSubMode, kJeepFirstTalk).direct(kEntryAlongsideTheCrewsJeep);
    flies.at(50);
    horseflies(flies, 3);
}

/// The ride slows for the crew's talk beside it. The jeep takes its talk only once its route is
/// over, and then lasts a fixed time; so the talk is given its time rather than waited for, and a
/// jeep that comes late can never hold up the stage. The spiders come here, ahead of the ride as
/// it slows: a wave that the cruising ride passed would follow it, catch up from behind as it
/// slowed and come at the eye through the crew's jeep.
void besideTheCrewsJeep(const Areas& areas) {
    Script beside = areas[kJeepComesUp + 2].script();
    beside.speed(kSlow, 60).rideSound(kJeepLowSpeed);
    spiders(beside, 3).wait(kFirstTalkSeconds);
    // The crew's talk is given its time: its riders need not all be aboard to end it. Horseflies
    // dive at the two jeeps meanwhile, and as they part.
    jeep(beside, kJeepSubMode, kJeepCrewTalk);
    horsefliesOnTheCrewsJeep(beside, 3).wait(6 - kSwarmOnTheJeepSeconds);
    jeepTalk(beside, kJeepBesideTheGunner);
    jeep(beside, kJeepSubMode, kJeepClosingTalk).speed(kCruise, 90).rideSound(kJeepMidSpeed);
    horseflies(beside, 2);
}

/// A warning, and the first prompts: the arrows. The ride stands for as long as they take, and
/// then for whatever scene is still playing. The crew's jeep sets off ahead down the road as the
/// ride pulls up, waits at the fork, and is left behind.
void theFork(const Areas& areas) {
    Script s = areas[kJeepLeadsOn].script();
    s.progress(55).at(15).direct(kEntryCaution).actionSequence(kSequenceCaution);
    // Held beside a standing ride the jeep came up level with its place ahead, which it trails
    // only while the ride drives, and slid down the verge towards the road: it stood by the guns
    // all through the stand, and the flies were fought over it. So it leads on as the ride stops.
    s.at(45).stop(40).rideSound(kJeepLowSpeed);
    jeep(s, kJeepSuggestedRoute).wait(2).actionSequence(kSequenceArrows);
    s.waitForActionSequence().waitForPromptScenes();
    s.speed(kCruise).rideSound(kJeepMidSpeed);
    s.at(80).direct(kEntryHardBrake).stop(kHardBrakeFrames).rideSound(kJeepLowSpeed);
    s.jolt(kLurchFrames, kLurch).wait(kStandsSeconds).speed(kCruise).rideSound(kJeepMidSpeed);
    Script on = areas[kJeepLeadsOn + 1].script();
    on.at(20);
    horseflies(on, 3);
    on.at(50);
    spiders(on, 4);
    Script thicket = areas[kJeepLeadsOn + 2].script();
    // The fork's wave is fought at the eye, and a spider of it that dies there lies beside the
    // road as the ride drives on into the thicket; the view, which watches a dead spider while it
    // lies there, turned off the road after it to the bodies heaped between the guns. So from here
    // on the fork's wave is left to the road as well, wherever the waves are holding up.
    thicket.passing(0).lookAtEnemies(kLeftToTheRoad);
    thicket.at(0).progress(65);
    jeep(thicket, kJeepRemove);
    spiders(thicket, 3, kThicketsWave).lookAtEnemies(kLeftToTheRoad, kThicketsWave);
    thicket.at(50);
    horseflies(thicket, 2);
}

/// The web: the rapid presses tear the jeep free, and it drives on as soon as the prompt is over
/// and its scene has played. Then the world is moved back to the origin, where nothing is about.
void theWeb(const Areas& areas) {
    Script s = areas[kWebArea].script();
    s.at(30).stop(40).rideSound(kJeepLowSpeed).killEnemies().wait(1);
    s.actionSequence(kSequenceRapid).waitForActionSequence().waitForPromptScenes();
    s.speed(kCruise).rideSound(kJeepMidSpeed);
    areas[kRebaseArea].script().rebase().speed(kCruise, 60);
}

/// The last of the forest, thick with both.
void theLastOfTheForest(const Areas& areas) {
    Script s = areas[kLastOfTheForestArea].script();
    s.progress(75).at(10);
    spiders(s, 4);
    s.at(50);
    horseflies(s, 3);
    Script bend = areas[kLastOfTheForestArea + 1].script();
    bend.at(20).speed(kSlow, 50).rideSound(kJeepLowSpeed);
    spiders(bend, 2);
    horseflies(bend, 2);
    standAndFight(bend, 6).speed(kCruise).rideSound(kJeepMidSpeed);
    Script rise = areas[kLastOfTheForestArea + 2].script();
    rise.at(20);
    spiders(rise, 5);
    Script fall = areas[kLastOfTheForestArea + 3].script();
    fall.progress(85).at(30);
    horseflies(fall, 4);
}

/// The gorge: the great spider rises, and its brood comes in waves.
void theGorge(const Areas& areas) {
    Script rises = areas[kGorgeArea].script();
    rises.at(20).direct(kEntrySpiderBossRises).bossMusic().attackLimit(5, 5);
    rises.enemyCommand(kEnemySpider, kSpidersDisplayScale, 0, 0, {kBroodScale, 0, 0});
    spiders(rises, 4, 1);
    Script brood = areas[kGorgeArea + 1].script();
    brood.at(10).directAndWait(kEntrySpiderBossBegins, 2);
    broodInPairs(brood, 4);
    brood.at(50).direct(kEntrySpiderBossHint);
    spiders(brood, 5, 1);
    Script swarm = areas[kGorgeArea + 2].script();
    swarm.progress(92).at(20);
    spiders(swarm, 4, 1);
    horseflies(swarm, 3, 1);
    Script escape = areas[kGorgeArea + 3].script();
    // The crew's jeep escapes past them. Across the gorge lies more forest: the landing's, far
    // below the crags.
    escape.passing(0).backdrop(1, kAcrossTheGorge);
    escape.at(10);
    jeep(escape, kJeepEscape).objectAndWait({kObjJeep, 0, 0});
    jeep(escape, kJeepSubMode, kJeepEscapeEnds);
}

/// The cliff: the last of the brood, until the last prompt throws the players clear and the stage
/// ends.
void theCliff(const Areas& areas) {
    Script cliff = areas[kCliffArea].script();
    // The jeep comes to a stand, and its engine dies away with the rev-off.
    cliff.progress(97).at(40).stop(60).rideSound(kEngineOff, kRevOff);
    spiders(cliff, 5, 1);
    horseflies(cliff, 3, 1);
    standAndFight(cliff, kBroodSeconds).direct(kEntrySpiderBossWounded);
    spiders(cliff, 5, 1);
    horseflies(cliff, 2, 1);
    standAndFight(cliff, kBroodSeconds).directAndWait(kEntrySpiderBossFalls, 2);
    cliff.directAndWait(kEntrySpiderBossCharges, 8).waitForCutScenes();
}

} // namespace

void describeStage1(StageBuilder& stage) {
    preloadTheRoad(stage);
    // The spiders' points in the undergrowth name the sequence in which they come out of it.
    const int32_t undergrowth = stage.key(kEnemySpider, kUndergrowthThirdRow, kSpiderLeapsOut);
    const Areas areas = layOutTheRoad(stage);
    theLanding(areas);
    theFirstBend(areas);
    theLoop(areas);
    theGlades(areas);
    theCrewInTrouble(areas, undergrowth);
    theCrewsJeepComesUp(areas);
    besideTheCrewsJeep(areas);
    theFork(areas);
    theWeb(areas);
    theLastOfTheForest(areas);
    theGorge(areas);
    theCliff(areas);
}
