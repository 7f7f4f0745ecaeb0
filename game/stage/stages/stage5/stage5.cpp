// The park: on foot through the village, where the great spider comes back for the players; on the
// elephant through the gates, through the overgrown park and along the river; and on to the ruin,
// where the great plant holds the heliport.

#include "game/direction/entries.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/ride/course_speed.h"
#include "game/player/ride/ride_kind.h"
#include "game/player/ride/seats.h"
#include "game/player/stage_events.h"
#include "game/sound/sound_files.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "game/stage/stages/stages.h"
#include "game/stage/stages/stand_ins.h"

#include <span>
#include <vector>

using namespace park;
using namespace ride_sound;

namespace {

// The park loads its scenery, the elephant and what its scenes show, and the land as far as the
// gates, with the spider's fur from the forest; the rest of the way, with the river's fish, loads
// while the opening plays, and the plant while the elephant charges through the gates.
constexpr size_t kAreasLoadedFirst = 6;
constexpr int32_t kPreloadWayToTheRuin = 23;
constexpr int32_t kPreloadPlant = 24;

constexpr float kWalk = 250;
constexpr float kElephant = 450;
constexpr float kSlow = 100;
/// Walkers lurch ahead and nod as they stop, the more the faster they stop: over two and a half
/// seconds, the nod is a step's. Such a stop starts well before where the players are to stand.
constexpr float kWalkerStopFrames = 150;
/// They set off again in half a second: only slowing down makes walkers nod.
constexpr float kSetOffFrames = 30;
/// Slowing to a stroll over a second and a half, they nod no more than with a step.
constexpr float kStrollFrames = 90;
/// Where they stand for the great spider's return, a little way into the lane beyond the square:
/// they come to it at a walk from the square's fight, and slow from well before it, in the square.
constexpr Stand kBeforeTheSpider = {112, kWalk, kWalkerStopFrames, kSquareCourseFrames};
/// The view cuts ahead of the players so far before they slow for the elephant's house, in percent
/// of its area: two frames at a walk, for the cut shows in the frame after the step that makes it,
/// and the fleas are ended by the next step, in that frame.
constexpr float kCutBeforeTheStop =
    2 * kWalk / CourseSpeed::kUnitsPerFrame * 100 / kElephantHouseCourseFrames;
/// Slowing to a stand by the elephant's house, the players nod down by some fifteen degrees, and
/// the view looks up by as much while they do: looking ahead at its own height, it showed the dirt
/// path before their feet alone, with the gateway and the house above the picture, until the
/// elephant's scene began.
constexpr float kStopNod = 15;
/// It looks up once the nod has reached it, so far after they start to slow, in percent of the
/// area: seventeen frames at a walk. Raised as they began to slow, it swung up to the sky before
/// the nod came to it.
constexpr float kNodSeen =
    17 * kWalk / CourseSpeed::kUnitsPerFrame * 100 / kElephantHouseCourseFrames;
/// It looks level again once the nod has left it, so long after they are told of the elephant: a
/// quarter of a second after they stand. Lowered as they stood, it dipped into the path, for the
/// view turns faster than the nod fades from it.
constexpr float kNodGoneSeconds = 1.7f;
/// The prompts start as the players come to rest: so far before the stand, in percent of the lane.
constexpr float kPromptsBeforeTheStand = 5;
/// Where they stand before the elephant's house.
constexpr Stand kByTheElephantsHouse = {52.2f, kWalk, kWalkerStopFrames,
                                        kElephantHouseCourseFrames};
/// The elephant's pace from when the players are told to hurry until it comes to the pool, and out
/// of the pool, where the last fish still leap from its points.
constexpr float kWade = 230;
/// The view of the river ahead tells them to hurry so long after it starts, in seconds.
constexpr float kHurrySaid = 9;
/// Its pace beyond the pool, unhurried while the last of the fish fall back into the water.
constexpr float kPastThePool = 360;
/// Its pace through the ruin, from which it slows to stop where the plant is fought.
constexpr float kIntoTheRuin = 360;

/// One enemy at a time sets upon the players, and the next waits so long after it: the
/// spiders of the park bite hard.
constexpr int32_t kAttackGap = 150;

// The gates hold the charging elephant for a moment, and it bursts through them with a shock
// that shakes its riders: the gates stand this far into their area.
constexpr float kGatesStruck = 8;
constexpr int32_t kGatesHoldFrames = 8;
constexpr int32_t kBurstFrames = 24;
constexpr _sVector3d kBurst = {2, 3, 1};

/// Where the view rests, a little below the horizon ahead.
constexpr float kLookAhead = -4;
/// The tower shows over the trees from so far into the first area of the ruin, in percent, up and
/// to the right of the way, in degrees: the players look that way while they are told of it, and
/// then up it, until the way turns towards it.
constexpr float kTowerSighted = 20;
constexpr float kTowerPitch = 4;
constexpr float kTowerYaw = -14;
/// The view starts up the tower so far into the ruin's second area, in percent, with the tower's
/// foot ahead: its looks climb on under the heliport's scene, to the heliport, which the players
/// are shown when the scene ends. Begun by the ruin's stones, they climbed past the top into the
/// sky for the second before that scene.
constexpr float kLookUpTheTower = 90;
/// The guide climbs onto the elephant's neck so far into the ruin's first area, in percent: the
/// players, who move back onto its back from the area's start, are then all but there, for the
/// move takes them 50 frames and the area a little under a hundred. From the neck she sat just
/// ahead of their eyes, and they saw only a blur of her hair and sleeve fill the bottom quarter
/// of the picture.
constexpr float kGuideClimbsOn = 50;

/// How far into the last area the ride stops before the plant, in percent.
constexpr float kPlantStandOff = 30;

// The action sequences of the park: the spider's return, and the climb onto the elephant.
constexpr int32_t kSequenceSpiderReturns = 7;
constexpr int32_t kSequenceMounting = 8;
/// The climb onto the elephant goes on with prompts while it rises and charges: the ride waits so
/// long for its scenes to be under way, and then for whatever scene is still playing.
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

// A chicken of the village, thrown out of a yard on the right across the lane ahead of the
// players as they come into the square: its life in tenths of a second, its throw, where it
// starts in the area and its heading in half turns (to the left). It starts far enough ahead that
// it crosses the lane in the middle of the view; nearer, it ran past under the players' feet.
constexpr int32_t kObjCreature = 2;
constexpr int32_t kCreatureChicken = 3;
constexpr int32_t kChickenTenths = 120;
constexpr int32_t kChickenThrow = 25;
constexpr _sVector3d kChickenYard{16, 6, -100};
constexpr float kChickenHeading = -0.5f;

// The fleas' third swarm flies its course round the villa of the landing, from these data ids.
constexpr int32_t kFleaVillaSwarm = 2;
constexpr int32_t kFleaVillaKey = 9;
constexpr const char* kFleaVilla[] = {
    "parts01a__nrm__flen01villa01", "parts01a__nrm__flen01villa02", "parts01a__nrm__flen01villa03"};
/// The small fish that rise in the river's pool and leap at the players over the way.
constexpr int32_t kFishOfThePool = 6;
constexpr float kFishLeaps = 3;
// The square's spiders come at the players in two pairs, the second so long after the first.
// They are not curled up and thrown at them, as the great spider's are from where they wait by it,
// far off: that throw rises a hundred units as it leaves, and from anywhere in the square it left
// the top of the picture at once, and the view that followed it tipped up into the sky and the
// trees, with the spider mostly out of the picture; one that had crouched beside and behind the
// players came at them over their heads. The throw also turned the view to spiders already shot.
constexpr int32_t kSecondPairFrames = 180;
constexpr int32_t kSpiderCameraPriority = 13;
/// A negative priority hands the camera back, and `-1 - priority` is the spiders' own from then on:
/// those left behind as the players walk on turn it no more.
constexpr int32_t kHandTheCameraBack = -1;
/// Given to all the enemies at once, a priority below 0 switches off the camera's target on every
/// one that is there, whatever its kind gives it later; those that come after are looked at still.
constexpr int32_t kLookAwayFromThem = -1;

// The evening's lights by the elephant's house, and while the players climb onto it; the scenes
// bring the others.
constexpr int32_t kLightsMounting = 30;
constexpr int32_t kLightsElephantHouse = 31;

// While the direction holds the players in its view they cannot shoot, so no wave comes at them
// then: the village's view lets them go after seven seconds, the view of the river ahead eleven and
// a half seconds on, as the elephant comes to the pool, and the tower's only with the heliport's
// scene.
constexpr float kParkViewHeld = 7;
/// The heliport's scene gives the players back 25 seconds after it starts, long after the plant
/// has risen and its arms have struck. The village's view, which only takes the players and gives
/// them back seven seconds later, hands them back as soon as the plant's scenes are over.
constexpr int32_t kEntryHandBack = kEntryParkView;

// The scenes that no entry starts: the heliport, and the plant rising over it.
constexpr int32_t kSceneHeliport = 87;
constexpr int32_t kScenePlantRises = 88;
constexpr int32_t kPlantRisesScenes = 4;

// Where enemies come from: the undergrowth and the yards beside the way.
constexpr char kGround[] = "ground";

Script& spiders(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemySpider5, .count = count, .group = group}, kGround);
}

/// A swarm of fleas that gathers round its point and comes at the players.
Script& fleas(Script& script, int32_t swarms, int32_t group = 0) {
    return wave(script, {.kind = kEnemyFlea, .count = swarms, .group = group}, kGround);
}

/// One from each of the points, as the river's own points nearest the players lie as much beside
/// and behind them as ahead.
Script& comeOut(Script& script, EnemyKind kind, std::span<const char* const> points) {
    for (const char* point : points) {
        wave(script, {.kind = kind}, point);
    }
    return script;
}

/// Until it comes up a water bug waits, unseen, so high over the river that the place is out of the
/// picture. A bug may come up right in front of the eye when the place where it waits is in the
/// picture, and from the elephant's back that is on the road under its head: the view turned down
/// after it, and then round after it as the elephant left it behind. The height goes with its place
/// ahead of the ride too, and it is not drawn there: as it comes up it is set on the water that it
/// finds straight below that place. So it waits above the river and not under it, where it would
/// find no water below and stay.
constexpr float kBugsWaitAbove = 150;

/// One water bug at each place ahead of the ride, wherever the ride is as it comes up.
Script& surfaceAhead(Script& script, std::span<const FromTheRide> places) {
    for (const FromTheRide& place : places) {
        wave(script,
             {.kind = kEnemyLethocerus, .offset = {-place.left, kBugsWaitAbove, -place.ahead}});
    }
    return script;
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

/// The park's areas, in the order of `kParts`.
using Areas = std::vector<AreaBuilder>;

void preloadThePark(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage5,
                     {"stage5:stage5/model/field/", "stage5:stage5/scene/",
                      "stage5:stage5/object/ride/", "stage5:stage5/anim/ride/",
                      "stage5:stage5/model/accessories/", "stage5:stage5/model/char/",
                      "stage5:stage5/model/vehicle/", "stage5:stage5/model/enemy/su_butterfly_",
                      "stage5:stage5/model/enemy/su_mushroom_spider/", "mn_houshi_model.zfo",
                      "stage1:stage1/object/tt_cobalt_spider_fur.zfo"});
    stage.preload(kPreloadStage5, {"su_plant_flower_l.zfo", "su_plant_flower_s.zfo",
                                   "su_plant_stalk.zfo", "su_plant_syokusyu_a.zfo",
                                   "su_plant_syokusyu_b.zfo", "su_plant_syokusyu_moto.zfo"});
    stage.preloadParts(kPreloadStage5, std::span(kParts).first(kAreasLoadedFirst));
    stage.preloadAll(kPreloadWayToTheRuin, {"stage5:stage5/char/", "stage5:stage5/object/",
                                            "stage2:stage2/enemy/fish_micro/"});
    stage.preloadParts(kPreloadWayToTheRuin, std::span(kParts).subspan(kAreasLoadedFirst));
    stage.preloadAll(kPreloadPlant, {"stage5:"});
}

/// The landing: the opening plays, and the players set off on foot into the village, where the
/// fleas swarm round the villa.
void theLanding(const Areas& areas) {
    Script s = areas[kLandingArea].script();
    s.preload(kPreloadWayToTheRuin);
    s.progress(0)
        .ride(kRideWalk)
        .lookHome(kLookAhead, 0)
        .attackLimit(1, 2)
        .attackInterval(kAttackGap);
    s.waitForCutScenes().rideSound(kEngineOff, -1, kStepsOnEarth).surroundings(kAmbienceForest);
    s.waitUntilLoaded();
    s.directAndWait(kEntryIntoThePark, 2).speed(kWalk, 90);
    s.at(30);
    wave(s, {.kind = kEnemyFlea, .variety = kFleaVillaSwarm}, "flen01villa01");
}

/// The village: its yards are full of them, and in the square they come out at the players.
void theVillage(const Areas& areas) {
    Script s = areas[kVillageArea].script();
    // The players stroll through the village while its view holds them, and are given back their
    // guns as they come into the square: the square's steps wait for the view, and at their pace
    // they would be past the square and halfway to the great spider by then.
    s.progress(8).at(10).killEnemies().direct(kEntryParkView).speed(kSlow, kStrollFrames);
    s.wait(kParkViewHeld);
    Script square = areas[kSquareArea].script();
    square.passing(10).object({kObjCreature, kCreatureChicken, kChickenTenths, kChickenThrow,
                               kChickenYard.x, kChickenYard.y, kChickenYard.z, kChickenHeading});
    square.progress(15).at(15).stop(45);
    spiders(square, 2).waitFrames(kSecondPairFrames);
    spiders(square, 2);
    standAndFight(square, 6).speed(kWalk, kSetOffFrames);
    square.enemyCommand(kEnemySpider5, kSpiderCameraPriority, kAnyEnemyGroup, kHandTheCameraBack);
    // The great spider comes back as soon as they are out of the square.
    stopAt(square, kBeforeTheSpider);
}

/// The great spider comes back: the prompts carry the players out of its reach.
void theSpiderReturns(const Areas& areas) {
    Script s = areas[kSpiderReturnsArea].script();
    constexpr float kStandInTheLane =
        (kBeforeTheSpider.standsAt - 100) * kSquareCourseFrames / kSpiderReturnsCourseFrames;
    s.progress(22)
        .at(kStandInTheLane - kPromptsBeforeTheStand)
        .killEnemies()
        .wait(1)
        .actionSequence(kSequenceSpiderReturns);
    // The players walk on as soon as the last prompt is answered and its scene is over.
    s.waitForActionSequence().waitForPromptScenes();
    s.speed(kWalk);
    // The fleas of the lanes follow the players to the elephant's house.
    fleas(s, 1);
}

/// The elephant: it is sighted, the players climb on, and it rises and rams the gates.
void theElephant(const Areas& areas) {
    Script s = areas[kElephantHouseArea].script();
    // The players come to it looking back down the lane at the fleas that follow them. Just
    // before they slow the view cuts to the way ahead, level, and the fleas, behind them then,
    // give up in the frame that shows it. Turned round by itself once the fleas were dead, the
    // view looked sideways as the players nodded to a stand, which rolled the picture by up to
    // fifteen degrees over a hut, and then showed the bare path. The fleas no longer draw the
    // view from the frame of the cut on: it swung on after them, behind it, by some twenty degrees.
    const float cut = slowsFrom(kByTheElephantsHouse) - kCutBeforeTheStop;
    s.progress(30).passing(cut).lookAtEnemies(kLookAwayFromThem);
    s.at(cut).look(kLookAhead, 0).removeEnemies(kEnemyFlea);
    areas[kElephantHouseArea]
        .script()
        .passing(slowsFrom(kByTheElephantsHouse) + kNodSeen)
        .lookHome(kLookAhead + kStopNod, 0);
    stopAt(s, kByTheElephantsHouse)
        .at(40)
        .killEnemies()
        .direct(kEntryElephantSighted)
        .lights(kLightsElephantHouse);
    s.wait(kNodGoneSeconds).lookHome(kLookAhead, 0);
    s.wait(2 - kNodGoneSeconds).lights(kLightsMounting).actionSequence(kSequenceMounting);
    s.wait(kMountingSeconds).waitForPromptScenes();
    // It charges until it has rammed the gates, with its head up before the players' eyes: the
    // gates stand early in the next area. The players are on it from its rising on.
    s.directAndWait(kEntryElephantRises, 4).rideSound(kEngineOff, -1, kStepsOfTheElephant);
    s.speed(kElephant, 60);
    Script gate = areas[kGateArea].script();
    // Beyond them spores drift round the players, while the plant loads.
    gate.preload(kPreloadPlant);
    gate.progress(36).at(5).direct(kEntryElephantRams);
    gate.passing(kGatesStruck).holdRide(kGatesHoldFrames).jolt(kBurstFrames, kBurst);
    gate.at(30).direct(kEntrySpores);
    scene(gate, kSceneSpores);
}

/// The overgrown park: the players are shown the river ahead, once the warning of the spores has
/// been heard.
void theOvergrownPark(const Areas& areas) {
    // The view of the river ahead holds the players until they come to the pool, where the fish
    // rise: the elephant slows as it comes down to the river and wades carefully, and quickens
    // when they are told to hurry. At its own pace they would still be held halfway through the
    // pool, with the fish and the bugs upon them. The steps on the way happen where the ride
    // passes them, for the queue waits for the line.
    areas[kFirstPark]
        .script()
        .progress(42)
        .at(50)
        .killEnemies()
        .direct(kEntryRiverAhead)
        .wait(kHurrySaid)
        .speed(kWade);
    areas[kFirstPark + 2].script().passing(0).progress(50).passing(36).speed(kSlow, 50);
}

/// The river: the elephant wades along its edge, and the water comes alive in the pool.
void wadingThePool(const Areas& areas) {
    Script s = areas[kFirstRiver].script();
    scene(s.passing(5), kSceneSporesSettle);
    // Told that it is deep there, it wades carefully into the pool, for it must not leave the
    // leaping fish behind.
    Script pool = areas[kFishPool].script();
    pool.progress(58).speed(kSlow).direct(kEntryWading).at(10);
    fish(pool, 5);
    // The frogs come out before the water bugs surface, far enough ahead that they hop toward
    // the players. Later they came out within their reach, where frogs only wait for their leap,
    // and while the bugs had the players' attention, which frogs wait for before they hop: they
    // were shot where they had come out. Each frog comes from its own point of the pool, and each
    // water bug comes up at its own place ahead of the ride.
    comeOut(pool.at(kPoolFrogsOut), kEnemyFrog, kPoolFrogPoints);
    surfaceAhead(pool.at(kPoolBugsSurface), kPoolBugs);
    pool.at(80).speed(kWade);
}

/// Along the river, to the ruin: the river's last enemies are gone well before the tower comes
/// in sight.
void alongTheRiver(const Areas& areas) {
    Script reach = areas[kFishPool + 1].script();
    comeOut(reach.at(kReachFrogsOut).speed(kPastThePool), kEnemyFrog, kReachFrogPoints);
    Script on = areas[kFishPool + 2].script();
    on.progress(66).speed(kElephant);
    surfaceAhead(on.at(kNextReachBugsSurface), kNextReachBugs);
    comeOut(on.at(kNextReachFleasOut), kEnemyFlea, kNextReachFleaPoints);
    // The elephant leaves the bugs and the fleas behind: the view, which followed them round to
    // look back over its rump through all of the next reach, looks ahead again as that reach
    // begins, and again as its frogs come out, for the fleas that were ahead until then.
    Script wide = areas[kFishPool + 3].script();
    wide.at(0).lookAtEnemies(kLookAwayFromThem);
    wide.at(5).show(3, 2, true).direct(kEntryRiverSound);
    wide.at(kWideReachFrogsOut).lookAtEnemies(kLookAwayFromThem);
    comeOut(wide, kEnemyFrog, kWideReachFrogPoints);
    Script away = areas[kFishPool + 4].script();
    away.progress(74).at(20).killEnemies();
    away.at(60).direct(kEntryRiverFades);
}

/// The ruin: the players are held in the direction's view and shown the tower as it rises over the
/// trees; the world is moved back to its origin, where nothing is about; then the plant's
/// tentacles stand round its root ahead.
void theRuin(const Areas& areas) {
    // The guide climbs onto the elephant's neck and holds on there while the view holds the
    // players, and points them to the tower. Along the river, where the frogs and the water bugs
    // come, she hid them and the way. The players make room for her on its back as they come into
    // the ruin, and ride there behind her until the heliport's scene, where they all climb down:
    // moved back onto its neck before that, they came up into her head.
    Script s = areas[kFirstRuin].script();
    s.at(0).ride(kRideElephant, kElephantBack);
    s.at(kTowerSighted).lookHome(kTowerPitch, kTowerYaw).direct(kEntryTowerSighted);
    scene(s.at(kGuideClimbsOn), kSceneGuideHoldsOn);
    s.show(3, 2, false).rebase().speed(kIntoTheRuin, 60);
    Script ruin = areas[kFirstRuin + 1].script();
    ruin.progress(82);
    scene(ruin.at(55), kSceneTentacles);
    ruin.at(75).lookHome(kLookAhead, 0).direct(kEntryParkTalk);
    ruin.at(kLookUpTheTower).direct(kEntryLookUpTheTower);
}

/// The heliport: the plant has grown over it. Its arms and flowers fight for it; the first two
/// times that it gives way the players are told to go on, and the drum ends it.
void theHeliport(const Areas& areas) {
    Script s = areas[kPlantsLairArea].script();
    s.progress(90).at(kPlantStandOff).stop(60);
    s.waitUntilLoaded();
    // The players climb down; the guide leads the elephant off, and the crew's tank rolls up with
    // the drum.
    s.killEnemies().cutScenes(kSceneHeliport).ride(kRideWalk);
    s.rideSound(kEngineOff, -1, kStepsOnEarth);
    s.direct(kEntryTakeOff);
    scene(s, kSceneElephantLeaves).wait(1);
    scene(s, kSceneTankArrives).wait(1);
    // The plant takes hold of the players while it rises, and lets them go as it shows its arms.
    s.direct(kEntryPlantGrabs).direct(kEntryHandBack);
    s.cutScenes(kScenePlantRises, kPlantRisesScenes).bossMusic();
    wave(s, {.kind = kEnemyBossPlant}, kGround);
    s.waitForSignal().direct(kEntryBreakFree).enemyCommand(kEnemyBossPlant, 0);
    s.waitForSignal().direct(kEntryAirborne).enemyCommand(kEnemyBossPlant, 0);
    s.waitForSignal().removeEnemies(kEnemyBossPlant).directAndWait(kEntryPlantFalls, 3);
    s.direct(kEntryParkEnd).waitForCutScenes();
}

LodQuad widened(LodQuad quad) {
    for (_sVector3d& corner : quad.corners) {
        corner.x *= kStandInsWidened;
    }
    return quad;
}

} // namespace

void describeStage5(StageBuilder& stage) {
    preloadThePark(stage);
    for (int32_t i = 0; i < 3; ++i) {
        stage.keyAt(kEnemyFlea, kFleaVillaKey + i, kFleaVilla[i]);
    }
    Areas areas;
    areas.reserve(std::size(kParts));
    for (const char* part : kParts) {
        areas.push_back(stage.area(part)
                            .seenFromAfar(widened(stand_in::entryQuad(part)))
                            .seenLookingBack(widened(stand_in::exitQuad(part)))
                            .castsShadows());
    }
    theLanding(areas);
    theVillage(areas);
    theSpiderReturns(areas);
    theElephant(areas);
    theOvergrownPark(areas);
    wadingThePool(areas);
    alongTheRiver(areas);
    theRuin(areas);
    theHeliport(areas);
}
