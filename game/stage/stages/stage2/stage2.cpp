// The river: on foot along the bank through the leeches' reeds to the jetty, then by boat past
// water bugs, striders and fish, down the rocks and the falls, and with oars through the frogs'
// still water to the raft where the great frog's brood waits.

#include "game/direction/entries.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/player/stage_events.h"
#include "game/sound/sound_files.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stages/demonstrations.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "game/stage/stages/stages.h"

#include <initializer_list>
#include <utility>
#include <vector>

using namespace river;
using namespace ride_sound;
using namespace shader_event;

namespace {

// The river loads its scenery, its cast and the boat, and the land along the first of the path;
// the rest loads while the opening plays.
constexpr size_t kAreasLoadedFirst = 5;
constexpr int32_t kPreloadRestOfTheRiver = 9;

constexpr float kWalk = 100;
constexpr float kCruise = 216;
constexpr float kDrift = 120;
/// The view rests a little below the level, straight ahead.
constexpr float kHomePitch = -4;
/// Once boarded, the boat gathers way over so many frames, to its cruise.
constexpr int32_t kCastOffFrames = 120;
/// Walkers lurch ahead and nod as they stop, the more the faster they stop: over a second, the
/// nod is a step's. Such a stop starts a little before where the players are to stand.
constexpr float kWalkerStopFrames = 60;
// Where they stand: among the reeds, on the jetty as the leeches drop, and on its last planks as
// they are told to board; and where the boat waits for them beyond the jetty's end, clear of it,
// as the boarding shows it.
constexpr Stand kInTheReeds = {58, kWalk, kWalkerStopFrames, kReedsCourseFrames};
constexpr Stand kWhereLeechesDrop = {20.3f, kWalk, kWalkerStopFrames, kJettyCourseFrames};
constexpr Stand kAtTheJettysEnd = {56.3f, kWalk, kWalkerStopFrames, kJettyCourseFrames};
constexpr Stand kAboard = {64.2f, kWalk, kWalkerStopFrames, kJettyCourseFrames};
/// The boat starts as the ride comes to that stand, out of sight under the boarding.
constexpr float kBoatStarts = 64;

// The floating stage: the raft's area rides on the water.
constexpr int32_t kObjFloatingStage = 3;
constexpr int32_t kFloatingStageCreate = 1;

/// The boarding scene, and those of the end.
constexpr int32_t kSceneBoarding = 27;
/// The rocks and the falls: three prompts with their scenes, then the deck.
constexpr float kRapidsSeconds = 13;
/// From the call to take up the oars until both players hold theirs.
constexpr float kOarsInHandSeconds = 6.5f;
/// How far to the side of the boat's way the first frog waits for the oars.
constexpr float kFirstFrogAside = 40;
/// The view of the still water, in which the players are held.
constexpr float kStillWaterViewSeconds = 6.7f;
/// How far to the side of the boat's way the frog waits as the raft is sighted.
constexpr float kRaftFrogAside = 40;
/// How far to the side of the boat's way the frogs come up that the still water and the reaches
/// after it send, on either side by turns. A frog waits where it comes up until its turn comes,
/// behind another frog's leap or a fish's: on the way itself the boat, drifting or cruising, ran on
/// up to one that waited, and it leapt from under the players' faces and over their heads.
constexpr float kFrogsAside = 40;
/// How far ahead of the boat's middle the still water's frogs come up. A frog waits its turn there
/// behind a fish's leap and the last frog's fall while the boat drifts on: from 110 ahead the boat
/// had come nearly abreast of it, and it leapt from some 40 beside the eyes, its arc so close over
/// them that the view tipped up into the treetops and its head rose out of the top of the picture.
constexpr float kStillFrogsAhead = -180;
/// The longest that the first frog is fought before that view, and each of the still water's
/// frogs after it: the boat drifts on meanwhile, and the next frog waits for it.
constexpr float kFirstFrogSeconds = 3;
constexpr float kStillFrogSeconds = 3;
/// The longest that the last two frogs are fought, with the boat at a stand, and that a dead frog
/// takes to sink out of sight.
constexpr float kLastFrogsSeconds = 8;
constexpr float kFrogGoneSeconds = 3;
/// The longest that each of the spiders on the water waits to be struck: long enough for one
/// player to row a blow at it. One that outlives it sinks unstruck, and the next comes up.
constexpr float kSpiderOnTheWaterSeconds = 3;
/// The longest that a struck spider takes to sink out of sight.
constexpr float kSpiderSinksSeconds = 3;
/// In the bow, looking ahead, the players' eyes sit so far ahead of the boat's middle, from which
/// its enemies are placed.
constexpr float kEyesAhead = 32;
/// Where the spiders come up from the players' eyes: straight ahead, and where the blade of an
/// oar's blow comes down on the water, some 28 to 40 ahead of the eyes, so that the first swing
/// meets them (at 48 none does; from 40, at the blade's far edge, a spider was often left to sit
/// out its time unstruck before it sank).
/// Their legs spread some 50 across, so even from there a spider spans most of the picture's
/// width: two side by side did not fit, and one beside the bow was cut off at the edge. Much
/// nearer, its legs reached past the edges of the picture and under the eyes.
constexpr float kSpidersFromTheEyes = 36;
/// The view looks level over the water while they are there: from its rest a little below the
/// level, the legs of a struck spider, which rear as it sinks, rose out of the top of the picture.
constexpr float kSpidersPitch = 0;
/// How many come, one after the other.
constexpr int32_t kSpidersOnTheWater = 3;
/// Where the boat stands for enemies that it would otherwise run over or leave behind, it comes to
/// a stand over so many frames, and sets off again as slowly.
constexpr int32_t kStandFrames = 60;
/// Where downstream, in percent of the area, fish leap at the boat under way, and where it comes to
/// its stand for the striders and the water bugs: the boarding's talk is over by then.
constexpr float kFishDownstream = 15;
constexpr float kStandDownstream = 77;
/// The longest that the boat stands there for its water bugs, and that a bug takes to die. A bug
/// that outlives the stand dies unshot, in view: players who let their guns drop for a while
/// still shoot it within ten seconds.
constexpr float kWaterBugsSeconds = 12;
constexpr float kBugGoneSeconds = 4;
/// How long the view takes to come back to the water ahead from a bug that died in front of the
/// boat.
constexpr int32_t kViewBackFrames = 40;
/// The longest that the boat stands for its water spiders, which leap at it one at a time: in the
/// narrows, and below the falls.
constexpr float kWaterSpidersSeconds = 12;
/// How long the horseflies sent off take to fly out of sight.
constexpr float kFliesGoneSeconds = 3;
/// The longest that each of the brood's waves holds the boat at the raft, and that the fish
/// which come with the last of it are fought once the brood is beaten.
constexpr float kBroodSeconds = 30;
constexpr float kLastFishSeconds = 2;
/// The scene at the raft, in which the players look round for the great frog: how long it holds
/// them, and when into it their view turns from the water by the bow to the water on the right
/// ahead, where the first of the brood comes up, as they cry that it jumped out of the river.
constexpr float kRaftSceneSeconds = 8;
constexpr float kBroodJumpsOutSeconds = 3.2f;
constexpr _sVector3d kWhereTheBroodJumpsOut = {30, 0, -50};
/// The boat comes down the chute into the raft's pool bow first, tipping up to some 17 degrees
/// over the middle of it, and the view tipped with it, down into the water under the bow, with the
/// pool and the raft ahead out of the picture. So the view looks up as the boat tips, by about as
/// much as the boat will have tipped by the time the view has come round to it, and comes back to
/// its rest as the boat comes level: in per cent of the raft's course, and degrees up from its
/// rest.
struct ChuteLook {
    float at;
    float up;
};
constexpr ChuteLook kDownTheChute[] = {{13, 2},  {16, 5},  {19, 10}, {22, 14}, {25, 16},
                                       {28, 15}, {31, 12}, {34, 9},  {37, 6},  {39, 3}};
/// The brood's tuning row.
constexpr int32_t kBroodRow = 6;
/// The group that a river frog takes as it comes up, whatever its wave's. The first of the brood
/// comes up alone, and the view turns on it: the look names that group before the others come.
constexpr int32_t kRiverFrogs = 1;
constexpr int32_t kFirstOfTheBroodInView = 5;
/// The longest that the brood's first three are fought before the water bug comes up among them.
constexpr float kFirstOfTheBroodSeconds = 12;

// Varieties of the kinds' own orders.
constexpr int32_t kLeechesCrawl = 4; ///< Out of the reeds at the "lee" points.
/// They drop onto the path from the trees over it, lie there a moment, then gather at the
/// "rly__lee" point before they leap.
constexpr int32_t kLeechesDrop = 1;
constexpr int32_t kLeechesBoard = 6; ///< Placed about the boat, in its frame turned astern.
constexpr int32_t kFishRelay = 1;    ///< Five batches that leap in turn, keeping up with the boat.
constexpr int32_t kFishPairs = 4;    ///< Two batches.
constexpr int32_t kFishSchool = 3;   ///< Each hops out of the water once, and is gone.
/// An order of this variety sends every fish that waits to leap at once.
constexpr int32_t kFishTogether = -2;
/// An order of this variety sends every leech away.
constexpr int32_t kAllAway = -1;

/// The frogs' command that releases a swarm from a point, and how many it releases.
constexpr int32_t kFrogSwarm = 1;
constexpr int32_t kSwarmFrogs = 6;

/// The rapids throw the boat onto a rock, where it sticks for a moment.
constexpr int32_t kOnTheRockFrames = 10;
constexpr _sVector3d kOnTheRockShake = {1.5f, 2.5f, 1};
constexpr int32_t kOnTheRockShakeFrames = 24;
/// Adrift below the falls, the boat rocks on the swell, less and less.
constexpr _sVector3d kSwell = {0.6f, 1.2f, 0};
constexpr float kSwellFrequency = 0.7f;
constexpr int32_t kSwellFrames = 420;

/// Horseflies that chase the boat in pairs: they keep pace with it along the way that it came, and
/// circle and dive only briefly before it leaves them behind. The second pair comes a moment after
/// the first.
constexpr int32_t kChasingPair = 2;
constexpr int32_t kChaseAroundFrames = 60;
constexpr int32_t kChaseAttackFrames = 150;
constexpr int32_t kSecondPairFrames = 60;
/// A group takes its times when it is made, and its flies a frame or two after its wait has run
/// out.
constexpr int32_t kGroupStartFrames = 5;
/// What a group of horseflies takes, and how long it circles and dives, as at the start of a game;
/// later groups, in this stage and the next, keep what the script last set.
constexpr int32_t kHorseflyGroupAsAtStart = 15;
constexpr int32_t kHorseflyAroundAsAtStart = 120;
constexpr int32_t kHorseflyAttackAsAtStart = 240;

/// The river's murmur, from its middle to the right of the bank path, halfway along the bank.
constexpr uint32_t kCueStream = 0x041E0405;
constexpr float kStreamX = 70;
constexpr float kStreamZ = -150;

// Where enemies come from, by the names of the area's points.
constexpr char kSky[] = "sky";

Script& horseflies(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemyHorsefly, .count = count, .group = group}, kSky);
}

/// The horseflies that are left give up and fly off.
Script& horsefliesFlyAway(Script& script) {
    return script.enemyCommand(kEnemyHorsefly, kHorseflyFlyAway, 0, 0, {0, 1, 0});
}

/// The same, and they are gone once they are out of sight.
Script& horsefliesFlyOff(Script& script) {
    return horsefliesFlyAway(script).wait(kFliesGoneSeconds).removeEnemies(kEnemyHorsefly);
}

Script& leeches(Script& script, int32_t count, int32_t variety = kLeechesCrawl) {
    return wave(script, {.kind = kEnemyLeech,
                         .count = count,
                         .offset = {0, 0, -60},
                         .variety = variety,
                         .value = 20});
}

Script& fish(Script& script, int32_t count, int32_t variety = kFishRelay, float side = 40) {
    return wave(script, {.kind = kEnemyFishMicro,
                         .count = count,
                         .offset = {side, 0, -120},
                         .variety = variety,
                         .value = 2});
}

/// Leeches that drop onto the path ahead of the players.
Script& droppingLeeches(Script& script, int32_t count) {
    constexpr float kAbove = 20;
    constexpr float kAhead = -35;
    constexpr float kSpread = 15;
    return wave(script, {.kind = kEnemyLeech,
                         .count = count,
                         .offset = {0, kAbove, kAhead},
                         .variety = kLeechesDrop,
                         .value = kSpread});
}

/// Leeches cannot stand on the boat, and in the river they crawl on its bed, hidden by the water
/// and out of reach of the shots, until they leap from under the boat, where the view follows them
/// down onto the deck. So the boarding leeches come out of the reeds at the water's edge beside the
/// boat, as it stands, and leap aboard from there: in the frame turned astern, so far to the side,
/// and high enough that the boat's roll does not set them under the bank.
constexpr _sVector3d kAtTheWatersEdge = {43, 8, 0};
constexpr float kAlongTheEdge = 2;
/// The boat stands for them so long, and what is left then crawls back into the reeds: a leech
/// left longer slides into the water on its way to the boat.
constexpr float kBoardingSeconds = 3.5f;
/// A leech that is leaping at the players is not called back, and one that the boat left behind
/// fell short into the water, with the view following it down through the deck. So the boat
/// stands on while the rest crawl away, for as long as a leap takes.
constexpr float kLastLeapSeconds = 1.5f;

/// Leeches that come out of the reeds beside the boat and leap aboard.
Script& boardingLeeches(Script& script, int32_t count) {
    return wave(script, {.kind = kEnemyLeech,
                         .count = count,
                         .offset = kAtTheWatersEdge,
                         .variety = kLeechesBoard,
                         .value = kAlongTheEdge});
}

/// A school that passes under the boat, each fish hopping out of the water by it once.
Script& school(Script& script, int32_t count) {
    return wave(
        script,
        {.kind = kEnemyFishMicro, .count = count, .offset = {0, 0, -40}, .variety = kFishSchool});
}

/// Two pairs of horseflies that chase the boat.
Script& horseflyChase(Script& script) {
    // Flies that follow the players from behind drift along the way that the view came.
    script.enemyCommand(kEnemyHorsefly, kHorseflySetAim, TEnemyHorsefly::AIMPOS_BACK);
    horseflies(script, 2 * kChasingPair);
    script.enemyCommand(kEnemyHorsefly, kHorseflyResetAim);
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupSize, kChasingPair);
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupTimer, kChaseAroundFrames,
                        kChaseAttackFrames);
    // The pairs do not draw the view after them: it stays on the river ahead, where they circle.
    script.enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup);
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
    script.enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup, kSecondPairFrames);
    // Both pairs have taken their flies and their times once the second has started.
    script.waitFrames(kSecondPairFrames + kGroupStartFrames);
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
    script.enemyCommand(kEnemyHorsefly, kHorseflyGroupSize, kHorseflyGroupAsAtStart);
    return script.enemyCommand(kEnemyHorsefly, kHorseflyGroupTimer, kHorseflyAroundAsAtStart,
                               kHorseflyAttackAsAtStart);
}

/// The boat comes to a stand, its engine low, and the steps after wait until it is at rest.
Script& comeToAStand(Script& script) {
    return script.stop(kStandFrames).rideSound(kBoatLowSpeed).waitFrames(kStandFrames);
}

Script& waterBugs(Script& script, int32_t count, float side = 30, int32_t group = 0) {
    return wave(script, {.kind = kEnemyLethocerus,
                         .count = count,
                         .offset = {side, 0, -140},
                         .group = group,
                         .variety = side < 0 ? 1 : 0});
}

/// What is left of the water bugs dies where it is, in front of the boat, and the steps after wait
/// until it is gone.
Script& waterBugsGone(Script& script) {
    return script.killEnemies(kEnemyLethocerus)
        .waitUntilCleared(
            {.kind = kEnemyLethocerus, .atMostSeconds = kBugGoneSeconds, .countsDying = true});
}

/// Striders come up the river at the standing boat one at a time, each from far ahead, where it
/// is made facing the boat: its first strokes carry it straight at the bow. One on the boat's way
/// nearer than that, or under a boat that came on at it, skated in under the eyes in the bow, the
/// view followed it down, and its legs filled the picture; and one that its group sent to leap
/// from there leapt through the eyes. From so far it is shot on its way, or leaps as it comes,
/// whole in the picture, and strikes from in front of the players.
/// A dying one draws the view no more: one shot in its leap glided on at the players as it died,
/// under the bow, and a view that followed it there looked down into the deck for most of a second.
/// So once one is down the view lets it go and stays on the water ahead, where the next one comes
/// up: the striders come in a group of their own, whose dead alone are let go.
Script& stridersOneByOne(Script& script, std::initializer_list<float> sides) {
    constexpr float kAhead = -300;
    constexpr int32_t kStriders = 1;
    constexpr int32_t kLetGo = -1;
    // Long enough for it to come up, leap, strike and stand a second before the players after its
    // strike: after that it skated about under the bow, so what outlives it dies where it stands.
    constexpr float kStriderSeconds = 2.5f;
    // A dying strider glides on where it was going for a second or so: a boat that set off at
    // once ran the players' eyes into the last of them.
    constexpr float kStriderGoneSeconds = 3;
    for (const float side : sides) {
        wave(script, {.kind = kEnemyGerris, .offset = {side, 0, kAhead}, .group = kStriders});
        script.waitUntilCleared({.kind = kEnemyGerris, .atMostSeconds = kStriderSeconds})
            .killEnemies(kEnemyGerris)
            .lookAtEnemies(kLetGo, kStriders);
    }
    return script.waitUntilCleared(
        {.kind = kEnemyGerris, .atMostSeconds = kStriderGoneSeconds, .countsDying = true});
}

Script& waterSpiders(Script& script, EnemyKind kind, int32_t count, float side = 0,
                     int32_t group = 0, float ahead = -130) {
    return wave(script, {.kind = kind, .count = count, .offset = {side, 0, ahead}, .group = group});
}

/// One of the larger water spiders, which walk on the water. It drops onto it from a little above:
/// set on the nearest ground, it could stand on the riverbed under the water, where no shot reaches
/// it.
Script& largerWaterSpider(Script& script, float side) {
    constexpr float kDrop = 6;
    constexpr float kAhead = -100;
    return wave(script, {.kind = kEnemySpiderWaterB, .count = 1, .offset = {side, kDrop, kAhead}});
}

Script& frogs(Script& script, int32_t count, int32_t row = 0, int32_t group = 0, float side = 0,
              float apart = 30, float ahead = -110) {
    return wave(script, {.kind = kEnemyFrog,
                         .count = count,
                         .offset = {side, 0, ahead},
                         .group = group,
                         .variety = row,
                         .value = apart});
}

/// What is left of the frogs dies where it is, and the steps after wait until the dead have sunk
/// out of sight.
Script& frogsGone(Script& script) {
    return script.killEnemies(kEnemyFrog)
        .waitUntilCleared(
            {.kind = kEnemyFrog, .atMostSeconds = kFrogGoneSeconds, .countsDying = true});
}

/// The river's areas, in the order of `kParts`.
using Areas = std::vector<AreaBuilder>;

void preloadTheRiver(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage2, {"stage2:stage2/model/", "stage2:stage2/scene/",
                                      "stage2:stage2/object/", "col_colli_powerboat01.pbo"});
    stage.preloadParts(kPreloadStage2, std::span(kParts).first(kAreasLoadedFirst));
    stage.preloadAll(kPreloadRestOfTheRiver, {"stage2:"});
    preloadDemonstrations(stage, "stage2:");
}

/// The bank: the opening plays, the map comes out, and the players set off along the path.
void theBank(const Areas& areas) {
    Script s = areas[kBankArea].script();
    s.preload(kPreloadRestOfTheRiver);
    s.progress(0).lookHome(kHomePitch, 0).attackLimit(3, 3).waitForCutScenes();
    s.rideSound(kEngineOff, -1, kStepsOnEarth).soundAt(kCueStream, kStreamX, kStreamZ);
    s.waitUntilLoaded();
    s.directAndWait(kEntryOnTheBank, 3.5f).speed(kWalk, 60);
    s.at(20).direct(kEntryFleas);
    horseflies(s, 2);
    s.at(60);
    leeches(s, 3);
    standAndFight(s, 10);
}

/// The reeds: the boat is sighted across the water, and the leeches crawl out to the path.
void theReeds(const Areas& areas) {
    Script s = areas[kReedsArea].script();
    s.progress(8).at(10).direct(kEntryBoatSighted);
    s.at(35);
    leeches(s, 4);
    stopAt(s, kInTheReeds).at(55);
    horseflies(s, 3);
    standAndFight(s, 12).speed(kWalk, 60).direct(kEntryNearTheJetty);
    s.at(85);
    horseflies(s, 2);
}

/// The jetty: the reeds rustle, a gasp, and the last leeches drop from the trees; the players
/// board and cast off.
void theJetty(const Areas& areas) {
    Script s = areas[kLastOnFoot].script();
    s.progress(15).at(5).direct(kEntryReedsRustle);
    stopAt(s, kWhereLeechesDrop).at(18).direct(kEntryGasp);
    droppingLeeches(s, 4);
    standAndFight(s, 14).speed(kWalk, 40);
    // Those left crawl back into the reeds as the boat is boarded.
    stopAt(s, kAtTheJettysEnd).at(56);
    leeches(s, 0, kAllAway);
    // Under the boarding the ride walks on, unheard, over the water to where the boat waits, and
    // the boat starts them there. A walk that stood them over the water sank them to the river's
    // bed, and a boat that started astride the jetty's end lay with its stern on the planks.
    s.soundOff(kCueStream).rideSound(kEngineOff, -1, kStepsNone).speed(kWalk, kWalkerStopFrames);
    Script aboard = areas[kLastOnFoot].script();
    aboard.passing(slowsFrom(kAboard)).stop(kAboard.frames).passing(kBoatStarts).ride(kRideBoat);
    s.cutScenes(kSceneBoarding).at(kBoatStarts);
    s.rideSound(kBoatStartRun, kRevOn).direct(kEntryBowWave);
    s.speed(kCruise, kCastOffFrames).attackLimit(2, 2).water(kWaterRunning);
    // The start is heard while the boat gathers way, and then it cruises.
    s.waitFrames(kCastOffFrames).rideSound(kBoatRun);
}

/// Downstream: the boat runs on down the river through the end of the boarding's talk while fish
/// leap at it; then it stands while striders skate up and leap at it one at a time, water bugs
/// surface on either side of it, and two more striders come up.
void downstream(const Areas& areas) {
    Script s = areas[kDownstreamArea].script();
    s.progress(22).at(0);
    fish(s.at(kFishDownstream), 2, kFishPairs);
    // The boarding's talk runs on after its scene and ends as the boat goes, "Full speed ahead."
    // The striders are called as the boat comes to a stand for them, once that line is down: a
    // boat that stood for them as soon as it was under way lay still on the water through it.
    s.at(kStandDownstream).direct(kEntryStriders);
    stridersOneByOne(comeToAStand(s), {0, -30, 30});
    // A water bug lunges from close in front of the boat, or leaps onto the water there, and stays
    // where it struck, with the view held on it; shot, it drifts there as it dies, with the view
    // still on it. A boat under way would run over it, and the view would follow it down into the
    // deck. So the boat stands on for both of the stretch's bugs, and sets off once they are down
    // and gone: what outlives the wait dies in front of it first.
    waterBugs(s, 1, -30);
    waterBugs(s, 1, 30);
    s.waitUntilCleared({.kind = kEnemyLethocerus, .atMostSeconds = kWaterBugsSeconds});
    // Two more striders come up at the boat while it stands there: the boat under way ran down
    // those that it met on its way as the narrows came near, before they drifted off ahead of it.
    stridersOneByOne(waterBugsGone(s), {-20, 20}).speed(kCruise, kStandFrames).rideSound(kBoatRun);
    Script on = areas[kDownstreamArea + 1].script();
    on.progress(30).at(0).direct(kEntryUnderway);
    on.at(45).direct(kEntryRiverTalk);
    on.at(60).speed(kDrift, 60).rideSound(kBoatLowSpeed);
    school(on, 8);
    standAndFight(on, 12).speed(kCruise, 60).rideSound(kBoatRun);
}

/// The narrows: a crash upstream, a scream, and water spiders.
void theNarrows(const Areas& areas) {
    Script s = areas[kNarrowsArea].script();
    s.progress(38).at(10).direct(kEntryCrash);
    s.at(35).direct(kEntryScream);
    // The water spiders come at the boat one at a time, and one that waits for its turn out of
    // the picture stands where it is: a boat under way came over it, and the view, which keeps it
    // in sight, looked down through the deck at its legs. So the boat stands while they are about,
    // and what outlives the wait dies where it is before the boat leaves it.
    comeToAStand(s);
    waterSpiders(s, kEnemySpiderWaterA, 3, 20);
    s.waitUntilCleared({.kind = kEnemySpiderWaterA, .atMostSeconds = kWaterSpidersSeconds});
    s.killEnemies(kEnemySpiderWaterA).speed(kCruise, kStandFrames).rideSound(kBoatRun);
    s.at(65).speed(kDrift, 60).rideSound(kBoatLowSpeed);
    standAndFight(s, 6);
    // The boat stops, and the larger spiders walk across the water to it one after the other;
    // each is waited for until it is shot.
    s.stop(60);
    for (const float side : {-25.0f, 25.0f}) {
        largerWaterSpider(s, side);
        s.lookAtEnemies(4).waitUntilCleared({.kind = kEnemySpiderWaterB, .atMostSeconds = 15});
    }
    standAndFight(s, 6).speed(kCruise, 60).rideSound(kBoatRun);
}

/// The reeds again: horseflies chase the boat, it stands by the reeds while leeches come out of
/// them and leap aboard, and fish leap at it. Then quiet water, where the world is moved back to
/// its origin; the rapids are heard ahead.
void theReedsAgain(const Areas& areas) {
    Script s = areas[kReedsAgainArea].script();
    s.progress(45).at(10).direct(kEntryReedsRustleAgain);
    s.at(15);
    horseflyChase(s);
    comeToAStand(s.at(25));
    boardingLeeches(s, 3);
    s.waitUntilCleared({.kind = kEnemyLeech, .atMostSeconds = kBoardingSeconds});
    leeches(s, 0, kAllAway)
        .waitUntilCleared({.kind = kEnemyLeech, .atMostSeconds = kLastLeapSeconds})
        .speed(kCruise, 60)
        .rideSound(kBoatRun);
    s.at(60);
    fish(s, 4, kFishPairs, -40);
    // The flies that are left are gone before the world is moved in the quiet water.
    horsefliesFlyOff(s.at(90));
    Script quiet = areas[kQuietWaterArea].script();
    quiet.progress(52).at(20).direct(kEntryRapids);
    // The water bugs lunge from close in front of the boat and stay there while they strike, with
    // the view held on them: a boat under way would run over them, and the view would follow them
    // down into the deck. So the boat stands for them, at rest before they surface. What is left
    // of the reeds' waves is fish that waited their turn far astern, out of sight; they and the
    // bugs that outlive the wait die before the world is moved.
    comeToAStand(quiet.at(50));
    waterBugs(quiet, 2, 30);
    standAndFight(quiet, kWaterBugsSeconds);
    // The bug shot last draws the view down after it as it dies, and the view comes back to the
    // water ahead before the world is moved, so that the boat keeps still in the picture then.
    quiet.killEnemies()
        .waitUntilCleared({.atMostSeconds = kBugGoneSeconds, .countsDying = true})
        .waitFrames(kViewBackFrames);
    rebaseOnceClear(quiet, kWaterBugsSeconds).speed(kCruise, kStandFrames).rideSound(kBoatRun);
}

/// The rapids: splashes astern, a warning, and the rocks and the falls with their prompts.
void theRapids(const Areas& areas) {
    Script s = areas[kRapidsArea].script();
    s.progress(58).water(kWaterRapids).at(10).direct(kEntrySplashesAstern);
    fish(s, 5, kFishRelay, -40);
    // The last of them, still waiting their turn, leap all at once.
    s.at(40);
    fish(s, 0, kFishTogether);
    s.at(60).direct(kEntryRiverWarning);
    s.at(70).jolt(kOnTheRockShakeFrames, kOnTheRockShake).holdRide(kOnTheRockFrames);
    Script rocks = areas[kRapidsArea + 1].script();
    rocks.at(20).stop(30).rideSound(kBoatLowSpeed).killEnemies().direct(kEntryRiverPrompts);
    rocks.wait(kRapidsSeconds).waitForPromptScenes().speed(kCruise, 60).rideSound(kBoatHighSpeed);
    Script below = areas[kRapidsArea + 2].script();
    below.progress(65);
    // Two water spiders come up side by side on the water ahead as the deck's talk ends. Before a
    // boat that cruised on from the falls they were shot as it came up to them, and it ran into
    // them as they died: their fading legs spread across half the picture and under the eyes. So
    // the boat is at rest before they surface, and stands on for the water bug after them, by
    // which time the dead have sunk; what outlives the wait dies where it is.
    comeToAStand(below.at(30));
    waterSpiders(below, kEnemySpiderWaterA, 2, -20);
    below.waitUntilCleared({.kind = kEnemySpiderWaterA, .atMostSeconds = kWaterSpidersSeconds})
        .killEnemies(kEnemySpiderWaterA);
    // A water bug lunges from close in front of the boat and stays there while it strikes, with
    // the view held on it, and dies there when it is shot: a boat under way would run over it, and
    // the view would follow it down into the deck. So it too comes while the boat stands.
    waterBugs(below, 1, 30);
    standAndFight(below, kWaterBugsSeconds);
    // What outlives the wait dies where it is before the boat leaves it.
    waterBugsGone(below).speed(kCruise, kStandFrames).rideSound(kBoatHighSpeed);
}

/// Adrift below the falls: the engine is dead, the map comes out, and then the oars.
void adriftBelowTheFalls(const Areas& areas) {
    Script s = areas[kBelowTheFallsArea].script();
    // What is left of the rapids' insects stays behind with the engine, and one frog at a time
    // leaps at the boat while the players have only their oars. A blow seldom meets a leaping
    // frog: it strikes the water within five frames, and the top of its blade passes just under
    // the frog where the leap ends. So each reach sends one or two, not a wave.
    s.progress(70).at(5).speed(kDrift, 90).rideSound(kEngineOff, kRevOff).attackLimit(1, 2);
    s.removeEnemies(kEnemyLethocerus).removeEnemies(kEnemySpiderWaterA).direct(kEntryAdrift);
    s.water(kWaterRunning).sway(kSwellFrames, kSwell, kSwellFrequency);
    // With the engine dead the river itself is heard, to the end of the stage.
    s.ambience(kAmbienceRiver);
    // No frog leaps before the oars are in hand, nor while the still water's view holds the
    // players.
    s.at(40).direct(kEntryTakeUpOars).attackLimit(0, 2);
    // The first frog waits under the water for them beside the boat's way, where the view turned
    // astern finds it over the rail: on the way itself the boat would drift over it, and the view
    // would follow it down into the deck. It comes as soon as the oars are in hand, early in the
    // still water, so that it is fought before the still water's view holds the players.
    frogs(s, 1, 0, 0, kFirstFrogAside).wait(kOarsInHandSeconds).attackLimit(1, 2);
}

/// The still water: frogs one at a time, and a swarm of horseflies.
void theStillWater(const Areas& areas) {
    Script still = areas[kStillWaterArea].script();
    // The first frog is fought before the view holds the players, and what is left of it dies
    // where it is: it would leap at them through the view while they cannot shoot.
    still.progress(75).water(kWaterStill).at(20);
    still.waitUntilCleared({.kind = kEnemyFrog, .atMostSeconds = kFirstFrogSeconds})
        .killEnemies(kEnemyFrog);
    // The rowers look astern, where the frog came up: with it gone, a view that turned back to the
    // way ahead by itself swung across the bank for over a second. So it cuts there as the still
    // water's view begins.
    still.look(kHomePitch, 0).attackLimit(0, 2).direct(kEntryStillWater);
    still.wait(kStillWaterViewSeconds).attackLimit(1, 2);
    // The view lasts for most of the area, which the boat drifts through in some nine seconds:
    // the next frogs come on the water after it, and each is fought for a few seconds only, so
    // that the swarm still comes in its own stretch.
    Script on = areas[kStillWaterArea + 1].script();
    on.at(25);
    frogs(on, 1, 8, 0, kFrogsAside, 0, kStillFrogsAhead);
    standAndFight(on, kStillFrogSeconds);
    fish(on, 2, kFishPairs, 40);
    frogs(on, 1, 5, 0, -kFrogsAside, 0, kStillFrogsAhead);
    standAndFight(on, kStillFrogSeconds);
    on.at(70);
    // The swarm circles above the middle of the view, wherever that looks: a view that followed
    // it would climb after it into the sky, so the view is left on the water.
    horseflySwarm(on, 3, kSky)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
}

/// Spiders sit on the water ahead, waiting to be struck. A boat that drifted on up to them came
/// into them, and the view with it, alive and dying; so the boat comes to a stand first, and they
/// come up one at a time before the bow, where the oars reach them, and the boat cruises on once
/// they are struck.
void theSpidersOnTheWater(const Areas& areas) {
    Script reach = areas[kStillWaterArea + 2].script();
    reach.progress(82).at(20);
    frogs(reach, 1, 7, 0, kFrogsAside);
    standAndFight(reach, kStillFrogSeconds);
    // The horseflies that are left leave the boat to the spiders as it comes to a stand, and these
    // come once the boat is at rest and the flies are out of sight, or at once if none was left.
    // A stand begun only once the flies had had their time to go, shot or not, held the players
    // over open water for some five seconds.
    horsefliesFlyAway(reach.at(45).stop(kStandFrames))
        .waitFrames(kStandFrames)
        .waitUntilCleared(
            {.kind = kEnemyHorsefly, .atMostSeconds = kFliesGoneSeconds - kStandFrames / 60.0f})
        .removeEnemies(kEnemyHorsefly)
        .lookHome(kSpidersPitch, 0);
    // Each comes up where the last sank, once it has gone: two at once did not fit in the picture.
    for (int32_t spider = 0; spider < kSpidersOnTheWater; ++spider) {
        waterSpiders(reach, kEnemySpiderWC, 1, 0, 0, -(kEyesAhead + kSpidersFromTheEyes));
        reach.waitUntilCleared({.kind = kEnemySpiderWC, .atMostSeconds = kSpiderOnTheWaterSeconds})
            .killEnemies(kEnemySpiderWC)
            .waitUntilCleared({.kind = kEnemySpiderWC,
                               .atMostSeconds = kSpiderSinksSeconds,
                               .countsDying = true});
    }
    reach.removeEnemies(kEnemySpiderWC).lookHome(kHomePitch, 0).speed(kCruise, kStandFrames);
}

/// The raft is sighted, and the boat comes up to it. The demonstrations start here and at the
/// raft, already afloat on the still water, which what played before them may have left another
/// look.
void theRaftInSight(const Areas& areas) {
    Script s = areas[kRaftInSightArea].script();
    s.ride(kRideBoat).rideSound(kEngineOff).water(kWaterStill).at(30).direct(kEntryRaftSighted);
    // The frog comes up beside the boat's way as the raft is sighted: on the way itself the boat,
    // which runs on after the spiders, came over it, and the view followed it down into the hull.
    // Beside it the boat, still cruising as the frog waited its turn, came abreast of it, and it
    // leapt from beside the players' eyes, its arc over their heads. So the boat comes to a stand
    // on the oars as it comes up, and cruises on once it and its body are gone.
    s.stop(kStandFrames);
    frogs(s, 1, 4, 0, kRaftFrogAside);
    frogsGone(standAndFight(s, kStillFrogSeconds)).speed(kCruise, kStandFrames);
    Script reach = areas[kRaftInSightArea + 1].script();
    // The boat comes to a stand on the oars for the last two frogs, which come up together as it
    // slows, one either side of its way: the second waits while the first leaps, and at the boat's
    // cruise the boat had passed it before its turn came. A frog shot in its leap falls dead on the
    // water a little ahead of the bow, where it floats for a while: a boat that drifted on
    // meanwhile ran the players' eyes into it, and its body filled the picture. The boat cruises on
    // once both are gone, the dead with them.
    reach.progress(88).at(40).stop(kStandFrames);
    frogs(reach, 2, 8, 0, 0, 2 * kFrogsAside);
    frogsGone(standAndFight(reach, kLastFrogsSeconds)).speed(kCruise, kStandFrames);
}

/// The raft, where the great frog's brood swarms off it.
void theRaft(const Areas& areas) {
    Script raft = areas[kFloatingArea].script();
    raft.ride(kRideBoat).rideSound(kEngineOff).water(kWaterStill).progress(90);
    raft.object({kObjFloatingStage, kFloatingStageCreate});
    for (const ChuteLook& look : kDownTheChute) {
        raft.at(look.at).lookHome(kHomePitch + look.up, 0);
    }
    raft.at(40).stop(60).bossMusic().attackLimit(0, 2);
    // As the players look round for the great frog, the first of the brood comes up out of the
    // river where their view turns on "It jumped out of the river!", and two more wait ahead; they
    // go for the players once these may fight. The scene's view turns from where the players look
    // as it begins, so it begins straight ahead.
    raft.look(kHomePitch, 0).direct(kEntryFrogBossBegins).wait(kBroodJumpsOutSeconds);
    wave(raft, {.kind = kEnemyFrog,
                .count = 1,
                .offset = kWhereTheBroodJumpsOut,
                .group = kRiverFrogs,
                .variety = kBroodRow,
                .value = 30});
    raft.lookAtEnemies(kFirstOfTheBroodInView, kRiverFrogs);
    frogs(raft, 2, kBroodRow, kRiverFrogs);
    raft.wait(kRaftSceneSeconds - kBroodJumpsOutSeconds).attackLimit(2, 2);
    // The water bug comes up once these are done with. One that rose before the bow as they waited
    // drew the view down to the water, where it stayed while a frog leapt from the water ahead,
    // and the frog's arc rose out of the top of the picture.
    raft.waitUntilCleared({.kind = kEnemyFrog, .atMostSeconds = kFirstOfTheBroodSeconds});
    waterBugs(raft, 1, 30, 1);
    standAndFight(raft, kBroodSeconds).direct(kEntryFrogBossTalk);
    // A water bug shot in front of the boat holds the view down on it as it dies: the next of the
    // brood, leaping meanwhile, rose out of the top of the picture. So they come once it has gone
    // and the view is back on the water ahead.
    waterBugsGone(raft).waitFrames(kViewBackFrames);
    frogs(raft, 3, 7, kRiverFrogs);
    horseflies(raft, 2, 1);
    standAndFight(raft, kBroodSeconds).direct(kEntryFrogBossWounded);
    // The last of the brood swarms off the raft, a few at a time.
    raft.enemyCommand(kEnemyFrog, kFrogSwarm, kSwarmFrogs, 0, {0, 0, -150});
    fish(raft, 3, kFishPairs, 40);
    // Once the brood is beaten, a fish still about has a moment for its last leap and is gone:
    // one that swam on under the water, out of the guns' way, held the players for up to seven
    // seconds after the fight was over.
    raft.waitUntilCleared({.kind = kEnemyFrog, .atMostSeconds = kBroodSeconds});
    standAndFight(raft, kLastFishSeconds).killEnemies(kEnemyFishMicro).wait(2);
    raft.direct(kEntryRiverEnd).wait(1).waitForCutScenes();
}

} // namespace

void describeStage2(StageBuilder& stage) {
    preloadTheRiver(stage);
    Areas areas;
    areas.reserve(std::size(kParts));
    for (const char* part : kParts) {
        areas.push_back(stage.area(part).castsShadows());
    }
    theBank(areas);
    theReeds(areas);
    theJetty(areas);
    downstream(areas);
    theNarrows(areas);
    theReedsAgain(areas);
    theRapids(areas);
    adriftBelowTheFalls(areas);
    theStillWater(areas);
    theSpidersOnTheWater(areas);
    theRaftInSight(areas);
    theRaft(areas);
}
