// The flight over the sea: out of the harbour at dawn, past the islets, the stacks and the reef,
// down the rope ladder, into the butterfly's brood, and the last shot.

#include "game/direction/entries.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/ride/ride_kind.h"
#include "game/player/ride/seats.h"
#include "game/player/stage_events.h"
#include "game/sound/sound_files.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stages/stage6/ocean_areas.h"
#include "game/stage/stages/stages.h"

#include <vector>

using namespace ocean;
using namespace ride_sound;

namespace {

constexpr float kCruise = 300;
constexpr float kSlow = 140;

// Where the players fight from: the rope ladder under the helicopter, and out beside it at the
// height of its cabin's door, far enough out that its nose, its windscreen and its rotor stand
// behind and above the picture as they look ahead. From the door itself the windscreen's glass
// and the panel's hood would fill a corner of the picture and wash over half of it.
constexpr int32_t kOnTheLadder = kHeliBelow;
constexpr int32_t kBesideTheCabin = kHeliOutside;

// The stage's own scenes of the game objects: the pilot at the controls, waving, gone; the ladder.
constexpr int32_t kObjScene = 1;
constexpr int32_t kOwnStage = 6;
constexpr int32_t kScenePilot = 100;
constexpr int32_t kScenePilotWaves = 101;
constexpr int32_t kScenePilotGone = 110;
constexpr int32_t kSceneRopeLadder = 121;

/// The rope ladder swings under the helicopter as the players come down it, two slow swings that
/// die away. It sways the eyes, not the arms, which the ride holds where they were, so the guns
/// rock in the corners of the picture; they stand near its edges, and a sway of 3 to the side
/// takes one of them out of it.
constexpr int32_t kLadderSwingFrames = 480;
constexpr _sVector3d kLadderSwing = {1.5f, 0.5f, 0};
/// Half swings a second.
constexpr float kLadderSwingRate = 0.5f;

/// The prompt of the last shot, with its scenes.
constexpr int32_t kSequenceLastShot = 9;

// The light sets of the flight: the dawn, and the light in which the butterfly is brought down.
constexpr int32_t kLightsDawn = 39;
constexpr int32_t kLightsLastShot = 40;

/// The brood's last dragonflies, where the butterfly itself would fight, are its largest.
constexpr float kLargestBrood = 1.4f;
constexpr float kUsualSize = 1;

/// The longest that each wave of the brood holds the helicopter.
constexpr float kBroodSeconds = 25;
/// The butterfly falters: its camera path lasts 200 frames.
constexpr float kFaltersSeconds = 3.5f;
/// The fade into the last prompt's scenes.
constexpr float kFadeSeconds = 1.1f;

/// Where flying enemies come from, round the helicopter: `ahead` in front of it, `right` of it,
/// `up` above it.
struct Approach {
    float right;
    float up;
    float ahead;
};

Script& flyIn(Script& script, EnemyKind kind, int32_t count, const Approach& from,
              int32_t group = 0) {
    return wave(script, {.kind = kind,
                         .count = count,
                         .offset = {from.right, from.up, -from.ahead},
                         .group = group,
                         .value = 40});
}

Script& horseflies(Script& script, int32_t count, const Approach& from, int32_t group = 0) {
    return flyIn(script, kEnemyHorsefly, count, from, group);
}

/// They come only while nothing else is about: the flight waits for the sky to clear first, as
/// long as a wave is given at most, and the horseflies that are still about then, far off, fly
/// away. They fly in from above the camera, spread across it as they choose, to hover ahead of it.
Script& dragonflies(Script& script, int32_t count, int32_t group = 0) {
    constexpr float kClearSkySeconds = 15;
    /// Up is their height over the camera; they are made just ahead of the ride, not on it.
    constexpr Approach kFromAbove = {0, 60, 1};
    script.waitUntilCleared({.atMostSeconds = kClearSkySeconds}).removeEnemies(kEnemyHorsefly);
    return flyIn(script, kEnemyDragonfly, count, kFromAbove, group);
}

Script& scene(Script& script, int32_t number) {
    return script.object({kObjScene, kOwnStage, number});
}

Script& ladderSwings(Script& script) {
    return script.sway(kLadderSwingFrames, kLadderSwing, kLadderSwingRate);
}

/// Where the players look over the sea from the helicopter.
constexpr float kLookAhead = -6;
/// Turned out to sea beside the cabin's door, away from the hull.
constexpr float kAwayFromTheHull = 60;
/// How long the view takes to turn most of the way.
constexpr float kTurningSeconds = 0.4f;

/// The players go down from beside the cabin to the rope ladder. Their eyes come in beside its
/// door, go down beside the hull, a few units from its side and its skid, and in under it: they
/// look out to sea as they climb down, and ahead again once they hang from the ladder.
Script& downTheLadder(Script& script, int32_t engine) {
    script.lookHome(kLookAhead, kAwayFromTheHull).wait(kTurningSeconds);
    return script.ride(kRideHelicopter, kOnTheLadder).rideSound(engine);
}

/// The players climb up from the rope ladder and out beside the cabin, the way down backwards, and
/// they look out to sea on the way as they do going down: looking ahead, the hull's side and roof
/// would sweep down past their eyes.
Script& upBesideTheCabin(Script& script, int32_t engine) {
    script.lookHome(kLookAhead, kAwayFromTheHull).wait(kTurningSeconds);
    return script.ride(kRideHelicopter, kBesideTheCabin).rideSound(engine);
}

/// Out beside the cabin they look ahead again, clear of it; the way out there takes twice as long
/// as any other change of seat. What the flight does while they climb comes before it.
Script& onceBesideTheCabin(Script& script) {
    constexpr float kClimbingOutSeconds = 2 * kHelicopterSeatChangeFrames / 60.0f;
    return script.wait(kClimbingOutSeconds).lookHome(kLookAhead, 0);
}

/// The ladder starts to swing once the players hang from it: on the way down beside the hull, 14
/// out from the middle of it, the swing would carry their eyes toward its side. What the flight
/// does while they climb down comes before it.
Script& onceOnTheLadder(Script& script) {
    constexpr float kClimbingDownSeconds = kHelicopterSeatChangeFrames / 60.0f;
    return ladderSwings(script.wait(kClimbingDownSeconds).lookHome(kLookAhead, 0));
}

/// The flight's areas, in the order of `kParts`.
using Areas = std::vector<AreaBuilder>;

/// The harbour: the opening plays, the pilot takes the controls, and the helicopter heads out to
/// sea, where the first horseflies find it.
void theHarbour(const Areas& areas) {
    // Over the open sea nothing hides what lies ahead, and the dawn's air is clear: every leg that
    // is loaded ahead is shown, so that a new one comes in at the far end of the four, two legs
    // off, and not at the end of the third, one leg off, where the stacks would stand tall.
    constexpr int32_t kLegsAhead = 4;
    constexpr int32_t kLegsBehind = 2;
    Script s = areas[kHarbourArea].script();
    s.progress(0)
        .show(kLegsAhead, kLegsBehind, true)
        .lights(kLightsDawn)
        .lookHome(kLookAhead, 0)
        .attackLimit(4, 4);
    s.ride(kRideHelicopter, kOnTheLadder);
    scene(s, kSceneRopeLadder).waitForCutScenes();
    ladderSwings(s).rideSound(kHeliFly).surroundings(kAmbienceWind);
    scene(s, kScenePilot);
    s.speed(kCruise, 120).wait(2);
    horseflies(s, 3, {0, 10, 260});
    s.at(60);
    horseflies(s, 2, {-50, 20, 280});
    Script out = areas[kHarbourArea + 1].script();
    out.progress(8).at(20);
    horseflies(out, 4, {-40, 20, 300});
    out.at(60);
    horseflies(out, 3, {60, -10, 280});
}

/// The islets: dragonflies dart in from the water.
void theIslets(const Areas& areas) {
    Script s = areas[kIsletsArea].script();
    s.progress(15).at(30).speed(kSlow, 60);
    dragonflies(s, 3);
    standAndFight(s, 15).speed(kCruise);
    Script on = areas[kIsletsArea + 1].script();
    upBesideTheCabin(on.progress(22).at(10), kHeliFly);
    onceBesideTheCabin(horseflies(on, 4, {-80, 10, 260}));
    on.at(60);
    horseflies(on, 3, {40, 30, 300});
}

/// The stacks: the helicopter weaves between them, and both kinds come at once; over the reef the
/// players go down the ladder.
void theStacks(const Areas& areas) {
    Script s = areas[kStacksArea].script();
    s.progress(30).at(20);
    dragonflies(s, 4);
    s.at(60);
    horseflies(s, 4, {0, 0, 280});
    Script reef = areas[kStacksArea + 1].script();
    reef.progress(38).at(20);
    downTheLadder(reef, kHeliFlyDown).stop(60);
    horseflies(reef, 5, {50, 10, 240});
    onceOnTheLadder(reef);
    standAndFight(reef, 15).speed(kCruise).rideSound(kHeliFlyUp);
    Script islets = areas[kStacksArea + 2].script();
    islets.progress(45).at(20);
    scene(islets, kScenePilotWaves);
    dragonflies(islets, 3);
    islets.at(65);
    horseflies(islets, 4, {-40, 0, 280});
    Script wreck = areas[kStacksArea + 3].script();
    wreck.progress(52).at(30);
    horseflies(wreck, 5, {0, 20, 300});
}

/// The players climb up beside the cabin's door, and back down the ladder.
void theDoorway(const Areas& areas) {
    Script s = areas[kDoorwayArea].script();
    onceBesideTheCabin(upBesideTheCabin(s.progress(58).at(10), kHeliFly));
    s.at(40);
    dragonflies(s, 4);
    s.at(75);
    horseflies(s, 4, {0, -30, 280});
    Script on = areas[kDoorwayArea + 1].script();
    on.progress(66).at(20);
    horseflies(on, 5, {0, -10, 300});
    on.at(70);
    onceOnTheLadder(downTheLadder(on, kHeliFly));
}

/// The butterfly's brood: the players are held while the butterfly is sighted, then wave after
/// wave of its brood comes.
void theBrood(const Areas& areas) {
    Script s = areas[kButterflySightedArea].script();
    // The players lower their guns while the butterfly is sighted, so the sky is cleared first.
    s.progress(72).at(10);
    standAndFight(s, 12).removeEnemies();
    s.directAndWait(kEntryHoldFire, 1).direct(kEntryButterflySighted);
    s.wait(5.4f).bossMusic().attackLimit(5, 5);
    dragonflies(s, 4, 1);
    s.at(70);
    horseflies(s, 5, {0, 20, 300}, 1);
    Script brood = areas[kSwarmArea].script();
    brood.progress(80).at(15);
    horseflies(brood, 6, {-60, 10, 260}, 1);
    brood.at(55);
    dragonflies(brood, 5, 1);
}

/// The last and heaviest of the brood, where the butterfly itself would fight.
void theHeaviestBrood(const Areas& areas) {
    Script heaviest = areas[kSwarmArea + 1].script();
    heaviest.progress(86).at(20).stop(90);
    horseflies(heaviest, 6, {40, 0, 260}, 1);
    standAndFight(heaviest, kBroodSeconds).enemyScale(kLargestBrood);
    dragonflies(heaviest, 5, 1).enemyScale(kUsualSize);
    standAndFight(heaviest, kBroodSeconds);
    horseflies(heaviest, 8, {-40, 10, 280}, 1);
    // The last wave down, the helicopter makes for the faltering butterfly without delay.
    standAndFight(heaviest, kBroodSeconds).speed(kCruise, 60);
}

/// The butterfly falters; the last prompt's scenes play, the players take the slingshot and fire
/// the last shot; whether it flies true decides the ending. The prompt is not waited for: the shot
/// signals, and the ending's scenes follow the last of the prompt's, which holds the butterfly in
/// view through the meter and the shot. From the prompt's first scene on, to the end of the ending,
/// the scenes play the helicopter's rotor themselves, so the flight's engine falls silent as they
/// begin: the two whines, a hair apart in pitch, would beat.
void theLastShot(const Areas& areas) {
    Script s = areas[kLastShotArea].script();
    s.progress(92).at(10).stop(60).killEnemies().lights(kLightsLastShot);
    s.directAndWait(kEntryButterflyFalters, kFaltersSeconds);
    s.directAndWait(kEntryFadeOut, kFadeSeconds);
    s.startActionSequence(kSequenceLastShot).rideSound(kEngineOff);
    s.direct(kEntryLastShot).waitForSignal();
    scene(s, kScenePilotGone);
    s.progress(100).direct(kEntryEnding).waitForCutScenes();
}

} // namespace

void describeStage6(StageBuilder& stage) {
    // The flight has a preload of its own only as it begins; it takes the cave's helicopter, and
    // the fade that ends it.
    stage.preloadAll(kPreloadStage6, {"stage6:", "stage3:stage3/model/vehicle/su_helicopter/",
                                      "extra:extra/other/fandrell/extra/ok_auth_fadeout."});
    Areas areas;
    for (size_t i = 0; i < kParts.size(); ++i) {
        AreaBuilder area = stage.area(kParts[i]);
        if (kShapeOf[i] != i) {
            area.shapedLike(kParts[kShapeOf[i]]);
        }
        areas.push_back(area);
    }
    theHarbour(areas);
    theIslets(areas);
    theStacks(areas);
    theDoorway(areas);
    theBrood(areas);
    theHeaviestBrood(areas);
    theLastShot(areas);
}
