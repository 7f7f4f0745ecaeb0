// The cave and the valley: on foot into the dark, past the rolling bugs and the leeches, through
// the sealed door, down the chute, under the stalactites and round the spiders' galleries; out
// into the valley with slingshots against the dragonflies, up its side, and along the rim, where
// the great mantis comes down on the players.

#include "game/direction/entries.h"
#include "game/enemy/camera_module.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/player/stage_events.h"
#include "game/sound/sound_files.h"
#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/script/stage_steps.h"
#include "game/stage/stages/demonstrations.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "game/stage/stages/stages.h"

#include <vector>

using namespace cave;
using namespace ride_sound;

namespace {

// The cave loads its scenery, its cast and its leeches, and the land to the chute; the rest loads
// while the opening plays.
constexpr size_t kAreasLoadedFirst = 8;
constexpr int32_t kPreloadRestOfTheCave = 15;

/// On foot, the players keep low in the cave; sliding, they go fast.
constexpr int32_t kCrouch = 3;
constexpr float kWalk = 330;
constexpr float kCreep = 220;
constexpr float kSlide = 440;
/// The water runs slower where the chute's leeches come at the players from ahead: a leech crawls
/// for where it gathers for a few seconds before it goes for them, and at full speed the players
/// came to each while it still crawled, and slid on past it; it went for them from behind, and
/// the view turned round after it.
constexpr float kSlideAmongLeeches = 200;
constexpr float kClimb = 140;
/// Walkers lurch ahead and nod as they slow down, the more the faster they slow: over so many
/// frames, the nod is a step's. A stop starts well before where the players are to stand.
constexpr float kWalkStopFrames = 190;
constexpr float kCreepStopFrames = 130;
constexpr float kSlowDownFrames = 70;
// Where they come to a stand: under the last stalactites, short of where the great one at the
// hall's end would fall on them, for it falls on whoever comes within its reach before it is shot
// down, standing or not; a third of the way into the galleries' second area, among the mantis's
// brood and on the ledge.
constexpr Stand kUnderTheStalactites = {68.5f, kCreep, kCreepStopFrames, kDripstoneCourseFrames};
constexpr Stand kInTheGalleries = {136.5f, kWalk, kWalkStopFrames, kDeepGalleriesCourseFrames};
constexpr Stand kAmongTheBrood = {71.8f, kCreep, kCreepStopFrames, kMantisBroodCourseFrames};
constexpr Stand kOnTheLedge = {28.3f, kCreep, kCreepStopFrames, kLedgeCourseFrames};
/// The players stop from where they come out of the galleries, as slowly as there is room for;
/// so many frames after they begin to, they stand and begin to lift their heads. The view comes
/// down by half its lift then, and by the rest so many frames later: lowered at once, it dipped
/// some 20 degrees into the floor while their heads came up more slowly. It is on its look ahead
/// again so many frames after that, and the horseflies come then.
constexpr float kCaveExitStopFrames = 134;
constexpr int32_t kCaveExitStandFrames = 140;
constexpr int32_t kCaveExitSettleFrames = 30;
constexpr int32_t kCaveExitLevelFrames = 35;
/// Where they stand at the sealed door and at the top of the chute; they stop there as slowly as at
/// the other stands.
constexpr Stand kAtTheDoor = {57.1f, kCreep, kCreepStopFrames, kDoorRoomCourseFrames};
constexpr Stand kAtTheChute = {41.8f, kCreep, kCreepStopFrames, kChuteTopCourseFrames};
/// Degrees that walkers nod down while they stop, so slowly: at a stand's pace, and out of the
/// galleries. The view looks up by as much while they stop, and stays on the way ahead.
constexpr float kStandNod = 15;
constexpr float kCaveExitNod = 22;
/// Where the mantis hides they stand on in the next area, short of where its leeches gather,
/// having stopped as slowly as at the other stands.
constexpr Stand kWhereItHides = {120, kCreep, kCreepStopFrames, kMantisBroodCourseFrames};
/// Where in the slope's first area the players take to the rock, and where in its second they
/// are on their feet again: the rock lies well below the course between the two.
constexpr float kClimbFrom = 25;
constexpr float kClimbTo = 75;

/// The chute drops the players onto the rock at its foot, where they lie a moment.
constexpr int32_t kChuteFootJoltFrames = 16;
constexpr _sVector3d kChuteFootJolt{2, 3, 2};
constexpr int32_t kChuteFootFrames = 30;

// The action sequences of the cave: the door, the jump out of the chute, the climb.
constexpr int32_t kSequenceDoor = 4;
constexpr int32_t kSequenceLeap = 5;
constexpr int32_t kSequenceClimb = 6;
/// The players stand at the leap for a few seconds after its scenes, long before its prompts are
/// over; then for whatever scene is still playing. At the door and on the rock they stand until
/// the last prompt is answered or missed.
constexpr float kLeapSeconds = 6;
/// The longest that dragonflies wait for what is left of the wave before them.
constexpr float kDragonflyWaitSeconds = 4;
/// The areas of the galleries that the players go round at most after the first: once round, for
/// their spiders come in its first two, and the way out leaves from its last. Any more would be a
/// walk through the first again with nothing about.
constexpr int32_t kGalleryAreasAtMost = 2;
/// The longest that the hovering dragonflies of the top hold the players before its fleas come.
/// They come down at the players from where they hover a few at a time: a shorter stand ends most
/// of them unshot before the players' eyes.
constexpr float kHoveringSeconds = 6;
/// The longest that each of the mantis's waves holds the players on the rim.
constexpr float kMantisSeconds = 6;
/// The helicopter comes for the players behind them on the ledge as its fight ends, and a second
/// later they turn to watch it lift, before the scene at the end: a white bug's burst is looked at
/// for a second, over all that the stage turns the view to, and a glance back as the fight ended
/// was pulled off the helicopter within a sixth of a second, to the trees and the empty path.
constexpr float kBurstLookSeconds = 1.1f;
/// The longest that they wait on for what still crumbles then.
constexpr float kRescueLastGoneSeconds = 1;
/// They turn to so many degrees up, the helicopter whole from the foot of its body to its rotor
/// and the end of its tail, which points at them, and look up after it as it lifts and down a
/// little as it flies off: to one pitch after the other, a step every so often, for the view eases
/// to each within a few frames. Looking up to the last pitch at once, the view swept past the
/// helicopter, its foot under the picture.
constexpr float kRescuePitch = 15;
constexpr float kRescueLookUps[] = {22, 30, 35, 39, 42, 40, 36};
constexpr float kRescueLookUpSeconds = 0.2f;
/// The longest that a wave on the way holds them.
constexpr float kHoldSeconds = 4;
/// The longest that the white bug holds them at the rumble. Unhurt, it rolls at players who stand
/// only slowly, and from where it comes out it comes near their eyes some five seconds later; shot,
/// it is knocked back as a ball, and lives on through the whole hold.
constexpr float kRumbleSeconds = 6;
/// The longest that the chute's loop holds them for its leeches: within one time round it, at the
/// slow water's speed.
constexpr float kChuteLoopSeconds = 2;
/// What comes at the players at the falls and at the white bug's rumble: the crawling leeches and
/// the white bug, which the players stand for there.
constexpr int32_t kAtTheFalls = 1;
/// "Dead end. Turn back!" is heard a second after the view turns to the dead end, and is over
/// within another: the next line waits for it and no longer, for nobody can shoot until they
/// turn back.
constexpr float kDeadEndLineSeconds = 2.1f;
/// The leap's prompts hold on for some 38 seconds from their start, long after their scenes, and
/// the climb's cannot begin before they are over: swarms of horseflies fill that time at the foot
/// of the valley's side, however quickly the valley was cleared. A swarm circles for two seconds
/// and closes in for four: the next comes while the one before dives, rather than the players
/// standing for one that circles far up the gully out of reach.
constexpr float kSwarmSeconds = 5;
/// So many swarms in all: even players who shoot each down as soon as it circles are held at the
/// foot until the leap's prompts are nearly over.
constexpr int32_t kSwarms = 3;
/// The longest that the players stand on the rim for what is left of the way along the top, before
/// the world is moved back: long enough to shoot it all, so that none drops dead before their eyes.
constexpr float kRimClearSeconds = 15;
/// The players come to a stand on the rim over so many frames, as slowly as the rim leaves room
/// for: walkers nod as they slow down, the more the faster they slow, and a stand within half a
/// second tipped the view straight down over the edge into the sand for a second, and up through
/// the sky as it swung back.
constexpr int32_t kRimStopFrames = kWalkStopFrames;
/// The rim's fleas come so long after the players begin to stop: once they stand, and their nod
/// is all but over. With nothing about, the view tips down with them; fleas that came then were
/// followed by a view still tipped, which swung aside and up into the sky after them, about a
/// tilted horizon, until it had righted itself.
constexpr int32_t kRimSettleFrames = kRimStopFrames + 30;
/// The boulder breaks loose above the players so far into the first area of the valley, and
/// chases them once they are 350 past it; they come to a stand to meet it some 450 on, in the
/// third, which leaves room for its own bounces ahead. It may come at them there for so long at
/// most: it is shot down or has struck within three seconds, and then bounces off far ahead, where
/// there is nothing to shoot while the view follows it.
constexpr float kRockFrom = 5;
constexpr float kRockSeconds = 5;
/// It passes over the players' heads and comes down behind them, so far into the first area: the
/// ground shakes. They see it first as it starts after them.
constexpr float kRockDownAt = 45;
constexpr int32_t kRockJoltFrames = 24;
constexpr _sVector3d kRockJolt{1.5f, 2.5f, 1.5f};
/// The boulder is a group of its own, so that the view can be turned to it over all else. So far
/// into the second area it may start after them: they turn back to it, and come to a stand as
/// they watch it come. Walkers lurch ahead and nod as they stop, the more the faster they stop:
/// a slow stop keeps the boulder in view.
constexpr int32_t kRockGroup = 3;
constexpr float kRockChasesFrom = 60;
constexpr float kRockStopFrom = 70;
constexpr float kRockStopFrames = 240;
/// Above every other enemy's; the highest would be the only one seen, and would be left at the
/// edge of the picture.
constexpr int32_t kRockInView = HVZEnemyCameraModule::kHighestPriority - 1;
/// Once the boulder is down the players look on back up the valley along its way, and over the
/// valley's view, to its far sides and the sky over them: ahead of them the floor narrows into a
/// gully of sand under the valley's side. So many degrees up, above their nod as they stop: turned
/// ahead and a little down once the boulder was gone, they looked 18 degrees down into the sand
/// until their nod was over.
constexpr float kLookUpTheValley = 8;
/// The view over the valley holds the players for as long as its lines.
constexpr float kValleyViewSeconds = 8.5f;
/// The frames between one enemy's attack and the next one's.
constexpr int32_t kBreather = 240;
/// Degrees of the view's pitch: a little down on the way ahead, and up under the stalactites.
constexpr float kLookAhead = -6;
constexpr float kLookUp = 14;
/// The great stalactite at the hall's end hangs higher over the stand under the last small ones:
/// at the small ones' pitch its marker lay on the top edge of the picture, half out of it, and in
/// some games it fell on the players before it was shot down.
constexpr float kLookUpAtTheGreatOne = 26;
/// The moments that the players look up at the stalactites ahead, with nothing else to draw the
/// view, before they walk under them: the first of the small ones, and the great one at the end,
/// which takes six times the shots. The first of the small ones hang right over the stand: the view
/// takes half a second to come back to them from the spider's fight, and with one second in all
/// the nearest fell on the players in some games, its marker in the picture for half a second.
constexpr float kLookUpSeconds = 2;
constexpr float kLookUpAtTheGreatOneSeconds = 1.5f;
/// On the valley's side the climbers look up it, to the holds and the rim above them: level, they
/// would see nothing but the rock before their faces.
constexpr float kLookUpTheSide = 35;
/// Where they take to the rock the way itself runs some 40 degrees up the side, and the climbers'
/// eyes with it; it levels out by the stand for the prompts. Looking up the side on top of the
/// way's own pitch, they saw the sky and the sun alone as they were told that they climb from
/// here. They look no higher than the way at first, and further up as it levels out under them,
/// so that their eyes keep about the height of the stand's above the valley. On the level ground
/// before it they look up the side as far as on the rock: looking up less, they saw its sand rise
/// before them until it was the picture and nothing else as they came to its foot. Along the way,
/// and not below it, as they take to the rock: the way tips up at once under them while the view
/// comes round to it, and it dipped through the sand before it rose again. A step in so many per
/// cent of the side's first area, to so many degrees above the way.
struct LookUpTheWay {
    float percent;
    float pitch;
};
constexpr LookUpTheWay kLooksUpTheSide[] = {
    {0, kLookUpTheSide}, {kClimbFrom, 0}, {56, 2}, {63, 10}, {69, 19}, {75, 28},
    {80, kLookUpTheSide}};
/// Before that they walk up to the foot of the side on level ground, and look up it to the rim from
/// where they set off on the valley's floor. Looking a little down as they came to it, as while
/// they fought there, and up only once at its foot, they saw the sand of the side before their
/// faces and nothing else for a second or so.
constexpr float kLookUpToTheRim = 20;
/// Their prompts over, they climb on where the side is less steep, and look up it only a little:
/// to the slope above them and the swarm that comes down it. Looking up the side as on the
/// rock, they saw the sky and little else until they stood on the top.
constexpr float kLookUpTheSlope = 8;

// The cut scene that nothing else starts: the slide into the chute. The leap's prompt plays the
// valley's own after it.
constexpr int32_t kSceneSlide = 49;

// The story scenes of the cave's people: the door opened, the talks on the way, and the helicopter
// that comes for them on the rim.
constexpr int32_t kObjScene = 1;
constexpr int32_t kStage3Scenes = 3;
constexpr int32_t kStoryDoor = 5;
constexpr int32_t kStoryThrough = 10;
constexpr int32_t kStoryLum = 20;
constexpr int32_t kStoryTalk = 30;
constexpr int32_t kStoryValley = 40;
constexpr int32_t kStoryRescue = 50;
constexpr float kBehind = 180;

// Where enemies come from, by the names of the points of the scenery.
constexpr char kFloor[] = "floor";
constexpr char kWall[] = "wall";
constexpr char kRoof[] = "roof";
constexpr char kAir[] = "air";

// The kinds' own varieties.
constexpr int32_t kBugCrawling = 0;  ///< Crawls at the players, then rolls up and leaps at them.
constexpr int32_t kBugLeapingIn = 1; ///< Rolled up, at the players' eyes; only while it is alone.
constexpr int32_t kBugWhite = 2;
constexpr int32_t kLeechStuck = 0;
constexpr int32_t kLeechHanging = 2;
constexpr int32_t kLeechCrawling = 5;
constexpr int32_t kFleasInTwo = 1;
/// How far ahead of the players the fleas of the open rim come up from the ground: ahead is
/// toward negative z, where the players look.
constexpr float kFleasAhead = -120;
/// Where the rolling and white bugs come out along the players' way: ahead of them, toward
/// negative z as for the fleas. Rolling bugs are scattered up to a hundred units nearer or farther,
/// and players who walk on do not pass even the nearest before it rolls at them.
constexpr float kBugsAhead = -200;
/// Where the white bug comes out at the rumble, as the players begin to stop: they creep on some 90
/// meanwhile, while it crawls at them, and they stand with it still well ahead. Rolled up it is
/// some 40 across, more than the picture within some 50 of the eye. Coming out where the rolling
/// bugs do, it rolled at them as they crept on into it, and came within some 35 of their eyes, over
/// the whole picture and the sights.
constexpr float kWhiteBugAhead = -300;
/// Where the bug of the valley floor still comes out: behind the players, where the view turns
/// round after it. Brought ahead, the bug that leaps in there draws out the fight, and the cave
/// runs over its time.
constexpr float kBugsBehind = 120;
/// How far ahead of the players the spiders of the deep galleries and of the ledge come out, toward
/// negative z as for the fleas: in the galleries, short of where the passage bends out of sight.
constexpr float kSpidersAhead = -90;
/// How far behind the players the spiders of the gallery loop come out, along the way they came.
constexpr float kSpidersBehind = -kSpidersAhead;
/// Where the horseflies of the way out come in: over the way ahead of the players, toward negative
/// z as for the fleas, in the straight last stretch of the tunnel, and in the upper half of the
/// picture as it looks ahead, down onto the ledge. A fly dodges a shot by some 30, and the first
/// shots come at it from under it as the sights come up to it: coming 30 up, at the top edge of
/// the picture or over it, the first to dodge went out over the top for half a second.
constexpr _sVector3d kHorsefliesAhead = {0, 18, -80};
constexpr int32_t kDragonflyAhead = 0;
constexpr int32_t kDragonflyHovering = 1; ///< Each at one of the "tnb" points, hovering there.
/// An order of this variety sends every dragonfly away, or every leech.
constexpr int32_t kAllAway = -1;
/// Where the 360 spiders leap at the players from: the middle of the picture, or anywhere in it.
constexpr int32_t kSpidersLeapAtTheMiddle = 9;
/// Straight up, where the horseflies go when sent away.
constexpr _sVector3d kSkywards{0, 1, 0};

/// Rolling bugs come out so far `along` the players' way and crawl at them: from ahead, in view.
/// The bugs that look for cracks of their own come up from the nearest, which may lie behind the
/// players or beside them, out of view.
Script& rollingBugs(Script& script, int32_t count, int32_t group = 0, float along = kBugsAhead) {
    return wave(script, {.kind = kEnemyDango,
                         .count = count,
                         .offset = {0, 0, along},
                         .group = group,
                         .variety = kBugCrawling});
}

/// A rolling bug comes out behind the players and leaps in rolled up at their eyes, and then rolls
/// at them as the others do.
Script& leapingBug(Script& script) {
    return wave(
        script,
        {.kind = kEnemyDango, .count = 1, .offset = {0, 0, kBugsBehind}, .variety = kBugLeapingIn});
}

/// White bugs come out so far `along` the players' way, as the rolling bugs do.
Script& whiteBugs(Script& script, int32_t count, int32_t group = 0, float along = kBugsAhead) {
    return wave(script, {.kind = kEnemyDangoWhite,
                         .count = count,
                         .offset = {0, 0, along},
                         .group = group,
                         .variety = kBugWhite});
}

Script& leeches(Script& script, int32_t count, int32_t variety, int32_t group = 0) {
    return wave(script, {.kind = kEnemyLeech,
                         .count = count,
                         .offset = {0, 0, 90},
                         .group = group,
                         .variety = variety,
                         .value = 20});
}

/// The cave spiders keep to the dark, and follow the players closely along the walls.
Script& caveSpiders(Script& script, int32_t count, const char* key = kWall, int32_t group = 0) {
    return wave(script, {.kind = kEnemySpider360amenbo, .count = count, .group = group}, key);
}

Script& pSpiders(Script& script, int32_t count, const char* key = kFloor, int32_t group = 0) {
    return wave(script, {.kind = kEnemySpider360p, .count = count, .group = group}, key);
}

/// Spiders that come at the players along the way ahead of them, where they look, and walk up
/// to their attack before their eyes: the nearest points of the floor of the galleries and of the
/// ledge lie beside and behind the players, and the spiders from there came at them out of sight
/// and walked on through their eyes.
Script& spidersAhead(Script& script, EnemyKind kind, int32_t count, int32_t group = 0) {
    return wave(script,
                {.kind = kind, .count = count, .offset = {0, 0, kSpidersAhead}, .group = group});
}

/// Spiders that come after the players along the way behind them, while they walk on looking back,
/// and walk up to their attack before their eyes, the players walking away from them meanwhile.
/// They come close abreast: one that came further aside than that, while the view followed another,
/// walked a wide bend toward its point before the eye and through the picture at the eye.
Script& spidersBehind(Script& script, EnemyKind kind, int32_t count) {
    constexpr float kAbreast = 12;
    for (int32_t i = 0; i < count; ++i) {
        const float aside = (float(i) - float(count - 1) / 2) * kAbreast;
        wave(script, {.kind = kind, .count = 1, .offset = {aside, 0, kSpidersBehind}});
    }
    return script;
}

Script& fleas(Script& script, int32_t group = 0) {
    return wave(script, {.kind = kEnemyFlea, .count = 1, .group = group, .variety = kFleasInTwo},
                kFloor);
}

/// Fleas that come from the ground well ahead of the players, `ahead` along their way, over open
/// ground, rather than from the nearest point of the floor, which may lie at their feet.
Script& fleasAhead(Script& script, float ahead) {
    return wave(script,
                {.kind = kEnemyFlea, .count = 1, .offset = {0, 0, ahead}, .variety = kFleasInTwo});
}

Script& horseflies(Script& script, int32_t count, int32_t group = 0) {
    return wave(script, {.kind = kEnemyHorsefly, .count = count, .group = group}, kAir);
}

/// Horseflies that come in over the way ahead of the players, where they look.
Script& horsefliesAhead(Script& script, int32_t count) {
    return wave(script, {.kind = kEnemyHorsefly, .count = count, .offset = kHorsefliesAhead});
}

/// A swarm of horseflies over the valley. It circles above the middle of the view, wherever that
/// looks: a view that followed it would climb after it into the empty sky, so the view is left to
/// the valley, where the flies circle and dive in sight.
Script& swarm(Script& script) {
    return horseflySwarm(script, 2, kAir)
        .enemyCommand(kEnemyHorsefly, kHorseflyGroupCamera, kHorseflyGroupCameraOff);
}

/// The horseflies and the dragonflies that are still about fly off out of the players' way.
Script& fliesAway(Script& script) {
    script.enemyCommand(kEnemyHorsefly, kHorseflyFlyAway, 0, 0, kSkywards);
    return wave(script, {.kind = kEnemyDragonfly, .count = 0, .variety = kAllAway});
}

/// A boulder breaks loose above the players, whatever the offset, passes over their heads and
/// bounces down behind them; once they are well past it, it rolls after them, leaps and lands on
/// them, and bounces off ahead to do it again. It needs the players to walk on, well over two
/// areas from where it comes down, to strike once.
Script& rockBall(Script& script) {
    return wave(script,
                {.kind = kEnemySphere, .count = 1, .offset = {0, 0, 100}, .group = kRockGroup});
}

/// Dragonflies fly in only while nothing else is about: what is left of the wave before goes first.
Script& dragonflies(Script& script, int32_t count, int32_t variety = kDragonflyAhead) {
    script.waitUntilCleared({.atMostSeconds = kDragonflyWaitSeconds}).killEnemies().wait(0.5f);
    return wave(
        script,
        {.kind = kEnemyDragonfly, .count = count, .offset = {0, 20, 150}, .variety = variety});
}

/// What outlives a fight dies, and has crumbled away before the steps after it: a scene played
/// then does not begin among the bodies.
Script& endTheFight(Script& script) {
    constexpr float kLastGoneSeconds = 1.5f;
    return script.killEnemies().waitUntilCleared(
        {.atMostSeconds = kLastGoneSeconds, .countsDying = true});
}

/// One of the story scenes of the cave's people, played at the current area's origin, where the
/// players have just come from: they turn to watch it, and the steps after it come while they
/// still look back.
Script& watchStory(Script& script, int32_t scene, float seconds) {
    return script.object({kObjScene, kStage3Scenes, scene}).glance(-4, kBehind).wait(seconds);
}

/// The same, and then they look ahead again.
Script& story(Script& script, int32_t scene, float seconds) {
    return watchStory(script, scene, seconds).look(kLookAhead, 0);
}

Script& walk(Script& script) {
    return script.ride(kRideWalk, kCrouch).rideSound(kEngineOff, -1, kStepsOnRockHurried);
}

/// The way's areas, in the order of `kParts`.
using Areas = std::vector<AreaBuilder>;

void preloadTheCave(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage3,
                     {"stage3:stage3/model/", "stage3:stage3/scene/", "stage3:stage3/enemy/"});
    stage.preloadParts(kPreloadStage3, std::span(kParts).first(kAreasLoadedFirst));
    stage.preloadAll(kPreloadRestOfTheCave, {"stage3:"});
    preloadDemonstrations(stage, "stage3:");
}

/// Every area. The chute runs on into itself until the leeches in it are down, and the galleries
/// go round until the spiders in them are.
Areas layOutTheCave(StageBuilder& stage) {
    Areas areas;
    areas.reserve(std::size(kParts));
    for (const char* part : kParts) {
        areas.push_back(stage.area(part));
    }
    areas[kChuteLoopArea].leadsTo(areas[kChuteLoopArea]).exitsTo(areas[kChuteLoopArea + 1]);
    AreaBuilder& galleryEnd = areas[kGalleryLoopArea + 2];
    galleryEnd.leadsTo(areas[kGalleryLoopArea]);
    for (size_t i = kGalleryLoopArea; i <= kGalleryLoopArea + 2; ++i) {
        areas[i].exitsTo(areas[kCaveExitArea]);
    }
    return areas;
}

/// The mouth of the cave: the opening plays, and the players go in on foot.
void theMouth(const Areas& areas) {
    Script s = areas[kMouthArea].script();
    s.preload(kPreloadRestOfTheCave);
    // One more area is drawn ahead at the mouth, so that the dark beyond the passage shows.
    s.progress(0)
        .show(4, 2)
        .lookHome(kLookAhead, 0)
        .attackLimit(1, 2)
        .attackInterval(kBreather)
        .waitForCutScenes()
        .surroundings(kAmbienceCave);
    s.waitUntilLoaded();
    walk(s).speed(kWalk, 90);
    s.at(20).direct(kEntryIntoTheCave);
    s.at(55);
    rollingBugs(s, 1);
    Script on = areas[kMouthArea + 1].script();
    on.show(3, 2).at(10).direct(kEntryCaveTalk).direct(kEntryWaterfall);
    on.at(33).speed(kCreep, kSlowDownFrames).at(40);
    rollingBugs(on, 1);
    standAndFight(on, kHoldSeconds).speed(kWalk);
}

/// The falls: leeches drop from the roof and crawl out of the spray.
void theFalls(const Areas& areas) {
    Script s = areas[kFallsArea].script();
    s.progress(8).at(15);
    // The hanging leeches drop only on players who come under them with them in the picture, and
    // most hang over or behind where the players stand, above a view that looks ahead: they do not
    // hold the players, who stood before the empty cave floor until the wait ran out. The players
    // stand for the leeches that crawl out of the spray at them.
    leeches(s, 3, kLeechHanging);
    s.at(50).stop(45);
    leeches(s, 3, kLeechCrawling, kAtTheFalls);
    s.waitUntilCleared({.group = kAtTheFalls, .atMostSeconds = kHoldSeconds});
    s.direct(kEntryWaterfallFades).speed(kWalk);
    Script rumble = areas[kFallsArea + 1].script();
    rumble.at(20).direct(kEntryRumble);
    rumble.at(33).speed(kCreep, kSlowDownFrames).at(40).stop(kCreepStopFrames);
    // The players stand for the white bug as they did for the falls' leeches: the door room's steps
    // wait for the fight, and would come after them out of the room if they walked on. What
    // outlives it dies here, the leeches still hanging behind them too, for the view to the chamber
    // ahead holds them next.
    whiteBugs(rumble, 1, kAtTheFalls, kWhiteBugAhead);
    rumble.waitUntilCleared({.group = kAtTheFalls, .atMostSeconds = kRumbleSeconds});
    rumble.killEnemies().speed(kWalk);
}

/// The sealed door: the rapid presses force it, and the room beyond plays.
void theSealedDoor(const Areas& areas) {
    Script s = areas[kDoorRoomArea].script();
    s.progress(18).at(5).speed(kCreep, kSlowDownFrames).direct(kEntryChamberAhead);
    // The talk plays as they creep up to the door, once they are well into the room: its people
    // come from where it begins. They stop at the door whether it is over or not, and look ahead
    // again as it ends. Stopped within a second, they nodded down into the floor as the view
    // swung back from the talk.
    stopAt(s, kAtTheDoor).lookHome(kLookAhead + kStandNod, 0);
    story(s.at(25), kStoryDoor, 3);
    s.at(45).killEnemies().wait(1).actionSequence(kSequenceDoor);
    s.waitForActionSequence().waitForPromptScenes();
    // They walk on into the passage as soon as the door gives, and look back at the people who
    // come through it after them; the view is back on the way ahead before they are in the
    // passage.
    walk(s).speed(kWalk);
    watchStory(s, kStoryThrough, 2);
    // The leeches cling ahead, and the camel spiders come up the passage at the players, in view,
    // once they stand at its dead end. From the dead end on, views hold the players, who cannot
    // shoot then, until they slide: nothing may strike or stand before them in that time.
    // They stop for the dead end as slowly as there is room for in the passage, from soon after
    // they come into it, whatever the look back still waits for; once they have begun to nod, the
    // view looks up by a stand's nod until they stand. Stopped within a second from walking
    // pace, they nodded some 70 degrees down, and the view was on the floor for a second.
    constexpr float kPassageCourseFrames = 180;
    constexpr Stand kAtTheDeadEnd = {73.7f, kWalk, kCreepStopFrames, kPassageCourseFrames};
    Script beyond = areas[kDoorRoomArea + 1].script();
    beyond.progress(25).passing(slowsFrom(kAtTheDeadEnd)).stop(kAtTheDeadEnd.frames);
    beyond.passing(30).lookHome(kLookAhead + kStandNod, 0).at(30);
    leeches(beyond, 2, kLeechStuck);
    // The spiders come from the way ahead once the players stand and their nod is over, and the
    // view looks ahead again. Made at the floor's nearest points as the players walked in, they
    // came out a few steps from them, beside and behind, and walked on through their eyes toward
    // the point before them that they leap from; made ahead while the players still walked, they
    // stood at that point and were walked into; made while the players nodded, they came with
    // the view down on the floor, above the picture.
    constexpr float kUntilTheyStand = 1;
    beyond.at(70).wait(kUntilTheyStand).lookHome(kLookAhead, 0);
    spidersAhead(beyond, kEnemySpider360, 2);
    // They are fought there before the view turns away, or one would stand frozen before the
    // players' faces through it. A leech may still cling at the edge of the picture then: what is
    // left dies with the spiders.
    beyond.waitUntilCleared({.kind = kEnemySpider360, .atMostSeconds = kHoldSeconds}).killEnemies();
    beyond.attackLimit(0, 0).direct(kEntryDeadEnd);
    beyond.wait(kDeadEndLineSeconds).direct(kEntryDraught).speed(kCreep);
}

/// The chute: a look down, the slide, and the water carries them away.
void theChute(const Areas& areas) {
    Script s = areas[kChuteTopArea].script();
    // The view turns to a point a little below where it looks as they come to a stand, and stays
    // on it. Stopped within a second, they had nodded down at the floor then, and the view stayed
    // on the floor while the chute lay ahead.
    stopAt(s, kAtTheChute).lookHome(kLookAhead + kStandNod, 0);
    // The fade comes as the look down it and its lines end: held a second longer, they stood
    // before the still chute with nothing to do.
    s.at(30).direct(kEntryChuteAhead).wait(1).lookHome(kLookAhead, 0).wait(4);
    s.killEnemies().directAndWait(kEntryFadeOut, 1).cutScenes(kSceneSlide);
    s.attackLimit(1, 2).ride(kRideTube).rideSound(kTubeStream);
    s.direct(kEntryDownTheChute).speed(kSlide, 60);
    Script down = areas[kChuteTopArea + 1].script();
    // The leeches crawl for where they gather as soon as they come out: those that clung there
    // first waited to be seen for a second, and the players came to them meanwhile.
    down.progress(32).at(20).speed(kSlideAmongLeeches, 60);
    leeches(down, 3, kLeechCrawling);
    // Into the round the water runs at half the slow water's speed, for there the leeches that
    // crawled ahead of the players go for them. At the slow water's speed the players slid onto a
    // leech in its leap: it went under the eye and behind, the view turning round after it, or died
    // some 16 before their faces with the view looking steeply down, and flew off aside into the
    // wall with the view after it. This slowly, each is shot some 40 or more ahead.
    constexpr float kRoundAmongLeeches = kSlideAmongLeeches / 2;
    Script loop = areas[kChuteLoopArea].script();
    loop.at(10).speed(kRoundAmongLeeches, 30);
    leeches(loop, 3, kLeechCrawling);
    // They go round the loop once: among the leeches the water runs so slowly that a longer hold
    // took them round it all again, and on the way round the second time the view swung back from
    // a leech through the chute's bare wall for a second or so.
    standAndFight(loop, kChuteLoopSeconds).leaveLoop().speed(kSlide, 60);
    Script out = areas[kChuteLoopArea + 1].script();
    out.at(40).direct(kEntryYelp);
    // What still clings to the chute is washed away at its foot.
    out.at(85).killEnemies();
}

/// The hall of stalactites: on foot again, under the roof that the spiders shake down.
void theStalactites(const Areas& areas) {
    Script s = areas[kDripstoneArea].script();
    // The chute's rush falls silent; the stage's music plays on through the hall's fights.
    s.progress(40).direct(kEntryChuteFallsSilent).speed(kCreep, 40);
    walk(s).jolt(kChuteFootJoltFrames, kChuteFootJolt).holdRide(kChuteFootFrames);
    // The players look up at the stalactites from the hall's start until the last is behind them,
    // for they hang above a level view: the first of them are over the way in, and their markers
    // were on the picture's top edge as the players walked in under them.
    s.direct(kEntryStalactites).lookHome(kLookUp, 0);
    // A moment to shoot down the first of them before walking under them. The view follows the
    // spider while it is about, away from the stalactites, whose markers it leaves beyond the
    // edge of the picture: the spider is fought first, and what outlives the fight dies, for the
    // players then look up at the stalactites and walk under them.
    s.at(5);
    pSpiders(s, 1);
    s.stop(30);
    standAndFight(s, kHoldSeconds).killEnemies().wait(kLookUpSeconds).speed(kCreep, 40);
    // As they stop under the last small ones a camel spider comes down off the roof ahead of them,
    // by the great stalactite, and they look ahead to meet it. Made at the roof's point over their
    // heads, it came down some 15 from their eyes, behind them, and walked round them and back
    // across the picture, its underside over the whole of it; looking up at the great one
    // meanwhile, they saw it only once it was down.
    /// How far ahead of the roof's nearest point the spider is made. It is made as the players
    /// start to slow down, always at the same place on the way, where the nearest point is the
    /// one over their heads; it faces back along the way, so that its -z is ahead, and so far on
    /// lies the roof just short of the great stalactite, some 45 to 50 ahead of where they stand.
    constexpr float kOnToTheGreatOne = 70;
    stopAt(s, kUnderTheStalactites).lookHome(kLookAhead, 0).at(60);
    wave(s, {.kind = kEnemySpider360, .offset = {0, 0, -kOnToTheGreatOne}}, kRoof);
    // Once the spider is down, or dies as the fight ends, they look up at the great one and walk
    // on under it.
    standAndFight(s, kHoldSeconds).killEnemies().lookHome(kLookUpAtTheGreatOne, 0);
    s.wait(kLookUpAtTheGreatOneSeconds).speed(kWalk);
}

/// The deep galleries: fleas in swarms and horseflies in the dark.
void theDeepGalleries(const Areas& areas) {
    Script s = areas[kDeepGalleriesArea].script();
    // A demonstration begins here from a standstill: it sets off as play comes in.
    s.progress(48).lookHome(kLookAhead, 0).speed(kWalk).at(20);
    fleas(s);
    s.at(40);
    caveSpiders(s, 2);
    stopAt(s, kInTheGalleries).at(60);
    horseflies(s, 3);
    Script on = areas[kDeepGalleriesArea + 1].script();
    // The swarm comes from the floor where the players were as it came, behind them once they
    // stand, and is fought there as they look back at the talk. What is left of it crumbles away
    // as they turn ahead again: a flea leaps at a point of the screen fixed as it sets out, and
    // those still about as the view swung round to the spiders ahead struck from behind the eye,
    // out of the picture, up to seven blows landing in a frame. Their teller talks for three
    // seconds and goes as the talk ends, and the view cuts ahead in that frame: it cuts four frames
    // after the wait for the talk has run out, the fleas' end between them, and waiting out the
    // whole talk it stayed on the bare rock where the teller had stood for those frames. The cave
    // spiders that followed them along the walls die as it cuts: such a spider nearer than it
    // leaps from walks to the eye, and one still about then stood beside the players' eyes with its
    // legs over the edge of the picture until they walked on.
    constexpr float kLumTalkSeconds = 3;
    constexpr float kWaitToTheCutSeconds = 4.0f / 60;
    on.at(20);
    watchStory(on, kStoryLum, kLumTalkSeconds - kWaitToTheCutSeconds)
        .killEnemies(kEnemyFlea)
        .look(kLookAhead, 0)
        .killEnemies(kEnemySpider360amenbo);
    horseflies(on, 2);
    spidersAhead(on, kEnemySpider360p, 2);
    // They walk on once these spiders' bodies have crumbled away, which takes nearly two seconds:
    // the spiders attack from before their eyes, and one that fell there lay on the way, which the
    // players walked on through with its legs over the picture.
    constexpr float kBodiesGoneSeconds = 2;
    standAndFight(on, kHoldSeconds)
        .waitUntilCleared(
            {.kind = kEnemySpider360p, .atMostSeconds = kBodiesGoneSeconds, .countsDying = true})
        .speed(kWalk);
}

/// Round and round the galleries with the spiders after them until they are down.
void roundTheGalleries(const Areas& areas) {
    Script loop = areas[kGalleryLoopArea].script();
    loop.progress(55);
    // The players walk on round the loop looking back, and the spiders come after them up the way
    // behind once the view has turned round, whole in the picture. A spider makes for a point
    // before the eye, wherever the view looks, and the view follows the spiders. Made at the
    // nearest points of the walls and the floor, beside and behind the players as they walked on
    // looking ahead, some came out nearer the eye than that point: the view turned after them and
    // their point went on ahead of them as they came, so that they walked a wide bend past the eye,
    // their bodies over the picture; those sent on from the walls to the nearest point of the
    // floor walked on past the eye to it. Made ahead, they stood before the players, who walked
    // into them and their bodies.
    constexpr float kTurnRoundSeconds = 1.5f;
    loop.lookHome(kLookAhead, kBehind).wait(kTurnRoundSeconds);
    spidersBehind(loop, kEnemySpider360, 3);
    spidersBehind(loop, kEnemySpider360p, 2);
    spidersBehind(loop, kEnemySpider360amenbo, 1);
    // Once round at most: what is still about follows the players out.
    loop.loopUntilCleared(kGalleryAreasAtMost);
    Script round = areas[kGalleryLoopArea + 1].script();
    round.passing(40);
    spidersBehind(round, kEnemySpider360, 2);
    // They look ahead again before the way out.
    Script last = areas[kGalleryLoopArea + 2].script();
    last.at(50).lookHome(kLookAhead, 0);
}

/// The way out: the light ahead, and the leap from the ledge to the valley floor, where a boulder
/// breaks loose.
void theWayOut(const Areas& areas) {
    Script s = areas[kCaveExitArea].script();
    // The spiders that followed the players out of the galleries die as they come out: a spider
    // walks to attack from a point before the players' eyes, which here lies in the air beyond the
    // ledge where they stand, so that one walked off its edge and fell, the view going down after
    // it.
    s.killEnemies(kEnemySpider360).killEnemies(kEnemySpider360p);
    // As the players stop their way bends by some 28 degrees, and they nod: the view looks up by
    // as much meanwhile, and stays on the way ahead while nothing is about. The horseflies come
    // once they stand and the view is on its look ahead again, over the way ahead. Coming down
    // from above as the players stopped, from the nearest points of the air, they held the view,
    // which then went down with the nod to the floor, with the flies over the top of the picture,
    // out of reach, for most of their fight. Coming as the view went the last of the way down to
    // its look ahead, some 9 degrees in a quarter of a second, they rose in the picture while the
    // first shots came at them from under it.
    s.progress(62).stop(kCaveExitStopFrames).lookHome(kLookAhead + kCaveExitNod, 0);
    s.waitFrames(kCaveExitStandFrames).lookHome(kLookAhead + kCaveExitNod / 2, 0);
    s.waitFrames(kCaveExitSettleFrames).lookHome(kLookAhead, 0);
    s.waitFrames(kCaveExitLevelFrames);
    horsefliesAhead(s, 2);
    // Only the horseflies hold them there: whatever followed them out of the tunnel and is still
    // about out of sight dies as they leap.
    s.waitUntilCleared({.kind = kEnemyHorsefly, .atMostSeconds = 4});
    // The leap comes as the last fly falls: a second later, they stood before the empty ledge.
    s.killEnemies().wait(0.5f).actionSequence(kSequenceLeap);
    // Out of the cave, into the wind over the valley: the cave's echo ends with whatever else the
    // direction still plays, and the wind blows until the stage ends.
    s.wait(kLeapSeconds).waitForPromptScenes().directAndWait(kEntryClear, 0);
    s.surroundings(kAmbienceWind);
    walk(s).speed(kWalk);
    Script light = areas[kCaveExitArea + 1].script();
    // It comes down on the valley floor, where the players are just out of the cave.
    rockBall(light.passing(kRockFrom));
    light.passing(kRockDownAt).jolt(kRockJoltFrames, kRockJolt);
    light.show(3, 2, true).at(10).directAndWait(kEntrySlingshotInstruction, 4);
}

/// The valley: the boulder comes rolling after the players, then a rolling bug, then the
/// dragonflies, which fly in only once nothing else is about, and last the horseflies of its side.
/// The bug comes once the boulder is down or gone: both at once would be more than the players can
/// watch. The players walk on into the second area while it falls behind, turned back to it, and
/// watch it roll after them. They stand where they stopped for it until they have talked: a walker
/// who stops at once nods into the ground.
void theValley(const Areas& areas) {
    // The players turn back up the valley as the second area begins, whether the boulder is
    // still about or has rolled off the land: turned only as they stopped, with no boulder to draw
    // the view, it was still swinging across the bare rock of the valley's side as they stood.
    areas[kValleyFloorArea - 1]
        .script()
        .progress(68)
        .passing(0)
        .lookHome(kLookUpTheValley, kBehind)
        .passing(kRockChasesFrom)
        .lookAtEnemies(kRockInView, kRockGroup)
        .passing(kRockStopFrom)
        .stop(kRockStopFrames);
    Script floor = areas[kValleyFloorArea].script();
    // The floor's fights are there to fill the leap's prompts, and end with them: the players do
    // not stand on for a swarm circling far up the gully once the prompts are over.
    floor.fightsEndWithPrompts();
    standAndFight(floor, kRockSeconds).killEnemies(kEnemySphere);
    leapingBug(floor);
    standAndFight(floor, kHoldSeconds);
    // The players turn to the talk behind them, and go on looking back up the valley over its
    // view, which takes their aim for a while; the dragonflies come only once it is over, ahead of
    // them again. Coming while it played, one hovered unshot at their faces as they were told that
    // something big lives in it, its body over most of the picture.
    floor.object({kObjScene, kStage3Scenes, kStoryTalk}).glance(-4, kBehind).wait(3);
    floor.attackLimit(0, 0)
        .look(kLookUpTheValley, kBehind)
        .directAndWait(kEntryValleyView, kValleyViewSeconds)
        .look(kLookAhead, 0)
        .attackLimit(1, 2);
    dragonflies(floor, 2);
    standAndFight(floor, kHoldSeconds);
    floor.direct(kEntryValleyScream);
    dragonflies(floor, 3);
    standAndFight(floor, kHoldSeconds);
    // On the rock the players could only stand and wait for the climb's prompts: the horseflies of
    // the side come down at them here, where they can still shoot, swarm after swarm, and the last
    // holds them until the leap's prompts are over. What is left of it flies off before they
    // climb, where they could not.
    for (int32_t swarms = 1; swarms < kSwarms; ++swarms) {
        swarm(floor);
        standAndFight(floor, kSwarmSeconds);
    }
    swarm(floor);
    standAndFight(floor, kHoldSeconds).waitForActionSequence();
    fliesAway(floor).lookHome(kLookUpToTheRim, 0).speed(kWalk);
}

/// The climb up the valley's side, its holds given by the prompts. The climbers' eyes are on the
/// course, which runs above the rock only where the side is steep: they walk up to there, and walk
/// on where it levels out at the top, so that the view never sinks into the rock.
void theClimb(const Areas& areas) {
    Script s = areas[kCliffArea].script();
    s.progress(75).direct(kEntryClimb);
    s.passing(kClimbFrom).ride(kRideClimb).rideSound(kEngineOff, -1, kStepsClimbing);
    s.speed(kClimb, 60);
    for (const auto& [percent, pitch] : kLooksUpTheSide) {
        s.passing(percent).lookHome(pitch, 0);
    }
    // The climb's scenes are played where the players stand: no fly may be left at their faces.
    // The valley's last swarm has flown off before the players walk here, and anything still
    // about is gone at the holds.
    s.at(85).stop(40).killEnemies().wait(1).actionSequence(kSequenceClimb);
    s.waitForActionSequence().waitForPromptScenes().lookHome(kLookUpTheSlope, 0).speed(kClimb);
    // The swarm is the way up's fight. Dragonflies would hover where the players look once they are
    // on the top, inside its land rising ahead, and nobody could see or shoot them there. What is
    // left of the swarm flies off as the players step onto the top and look ahead.
    swarm(s);
    Script up = areas[kCliffArea + 1].script();
    fliesAway(walk(up.passing(kClimbTo))).lookHome(kLookAhead, 0).speed(kWalk, 60);
}

/// Along the top of the valley's side to the rim. The top and the rim are short walks: the players
/// stand on the top for its hovering dragonflies, and only then walk on to the rim, where fleas
/// and then a rolling bug come at them once they stand; they fight those before they turn to the
/// talk, which would otherwise play among them where the world is moved back. What outlives each
/// fight dies, so that the dragonflies, the fleas and the bug come one after the other and not
/// heaped together, and the players look back at the talk with nothing about to strike them.
void alongTheTop(const Areas& areas) {
    Script top = areas[kCliffArea + 2].script();
    walk(top).speed(kWalk, 60);
    // The way up's swarm has flown off out of sight by the time the players stop here: it does not
    // hold back the top's own dragonflies.
    top.at(10).stop(kWalkStopFrames).killEnemies(kEnemyHorsefly);
    dragonflies(top, 3, kDragonflyHovering);
    // The players walk on as the last one's fall is nearly over: the view follows a dragonfly as
    // it dies, and one shot down as it hovered over their heads took the view up after it into
    // the empty sky for its second. Walking on at once, they came out onto the rim still looking
    // up into it; waiting for the whole fall, they stood on before the empty top.
    constexpr float kLastFallSeconds = 0.75f;
    standAndFight(top, kHoveringSeconds).killEnemies();
    top.waitUntilCleared({.atMostSeconds = kLastFallSeconds, .countsDying = true}).speed(kWalk);
    // The fleas lay their way from where they start to where the players' eyes are as they come,
    // and strike at the screen from its end. They come once the players stand on the rim, for
    // walkers would walk into their way, and from well ahead, for the rim's nearest point of the
    // floor lies at their feet: either way the fleas leapt through the players' eyes. They wait
    // until the players' nod as they stop is over, and come from where the players look, so that
    // the view need not turn after them. They come from far enough along the rim that the swarm
    // is still well ahead as its fight ends, hopping on over the ground towards them, and what is
    // left of it dies there, small in the picture: from nearer, it was at the players' eyes by
    // then, and as it died the whole swarm's bodies hopped up in a cloud over the picture.
    constexpr float kRimFleasAhead = -200;
    Script rim = areas[kCliffArea + 3].script();
    rim.progress(82).at(12).stop(kRimStopFrames).waitFrames(kRimSettleFrames);
    fleasAhead(rim, kRimFleasAhead);
    standAndFight(rim, kHoldSeconds);
    // What is left of the fleas crumbles away far ahead as the bug comes on, rather than before it
    // comes, with the players standing before the empty rim.
    rim.killEnemies();
    // Then a bug comes out ahead of them while they still stand, where the view need not turn
    // round after it, and crawls and rolls at them in sight for a second or two. Players who
    // walked on into it met it within a few paces, at their eyes before they could shoot it; it
    // stuck there and was flung up just ahead of them, and the view followed it up off the rim
    // into the sky.
    rollingBugs(rim, 1);
    standAndFight(rim, kHoldSeconds);
    endTheFight(rim);
    // The glance back at the talk is over within two seconds: the players walk on then, rather than
    // stand looking at the empty way ahead.
    story(rim, kStoryValley, 2).speed(kWalk).direct(kEntryRustling);
    // No leech comes here: the open rim has no points of its own for leeches, and a crawling leech
    // came out at one of those of the walls and roofs, which hang in the air there, or behind the
    // players; the view turned round or up into the sky after it. Brought out in the grass ahead
    // instead, it held the players where the world is moved back, and in some games the cave ran
    // over its time.
    rim.at(90).killEnemies(kEnemyFlea);
}

/// The rim, and the mantis. The world is moved back first, where the players stop for it; then
/// the mantis comes down, and its brood fights in its stead.
void theMantisComes(const Areas& areas) {
    Script s = areas[kRebaseArea].script();
    // The players stop for it, and the world is moved back once what is left of the way along the
    // top is down: its coming takes the players' aim.
    rebaseOnceClear(s.at(40).stop(40), kRimClearSeconds);
    s.attackLimit(0, 0).direct(kEntryMantisArrives).wait(1).waitForCutScenes();
    // Nothing is about until its brood comes: the players walk on towards it, and creep once they
    // are among its trees.
    s.bossMusic().attackLimit(2, 3).speed(kWalk);
    Script brood = areas[kRebaseArea + 1].script();
    // The view looks up by as much as the players nod as they slow down and stop, and ahead again
    // once they stand: it looked down at the path before their feet until the spiders came.
    brood.progress(88).lookHome(kLookAhead + kStandNod, 0).speed(kCreep, kSlowDownFrames);
    brood.at(10).direct(kEntryMantisHint);
    horseflies(brood, 3, 1);
    // Its spiders come out well ahead on the rim, as far as the rim's fleas, once the players are
    // half way through their stop, and come at them from before their eyes. Coming out at the
    // nearest points of the floor while the players still walked on, they stood about on the way,
    // and the players walked on into one and through it, the picture red with its body; coming
    // out at the start of the stop, they were still crept into.
    stopAt(brood, kAmongTheBrood).waitFrames(int32_t(kCreepStopFrames) / 2);
    wave(brood, {.kind = kEnemySpider360, .count = 4, .offset = {0, 0, kFleasAhead}, .group = 1});
    brood.waitFrames(int32_t(kCreepStopFrames) / 2).lookHome(kLookAhead, 0);
    // What is left of the brood has crumbled away before they creep on, rather than lying dead on
    // the way for them to walk over, its body under their eyes.
    endTheFight(standAndFight(brood, kMantisSeconds)).direct(kEntryMantisWounded).speed(kCreep, 40);
    // They stop for where it hides from well before they come to it, once up to speed, and look up
    // by as much as they nod meanwhile. Stopped within the next area's first steps, they nodded
    // into the sand for a second or two as they were told that it hides and comes back.
    stopAt(brood, kWhereItHides).lookHome(kLookAhead + kStandNod, 0);
}

/// The mantis hides, and holds the players still while it does: nothing comes at them then. Its
/// brood fights on until it falls back into the valley.
void theMantisHides(const Areas& areas) {
    Script hides = areas[kRebaseArea + 2].script();
    // The players look ahead again as they stand and their nod ends.
    hides.at(10).direct(kEntryMantisHides).wait(1.5f).lookHome(kLookAhead, 0).wait(1.5f);
    hides.direct(kEntryMantisReturns);
    hides.wait(1);
    // The spiders come from the ground ahead, abreast, as the fleas of the rim do: from the nearest
    // points of the floor they could come up beside the players and walk across before their eyes,
    // the view turned aside after them. They leap at the middle of the picture: a leap is at its
    // point of the picture however the view turns, and the view follows the leap, so that one at a
    // side of the picture drew the view ever further after it, well aside from the rim ahead.
    hides.enemyCommand(kEnemySpider360, kSpidersLeapAtTheMiddle, 1);
    wave(hides, {.kind = kEnemySpider360p, .count = 3, .offset = {0, 0, kFleasAhead}, .group = 1});
    leeches(hides, 2, kLeechCrawling, 1);
    // Its brood fought, they walk on towards the ledge, and creep again before they come to it.
    standAndFight(hides, kMantisSeconds).enemyCommand(kEnemySpider360, kSpidersLeapAtTheMiddle, 0);
    endTheFight(hides).speed(kWalk);
    hides.at(70).speed(kCreep, kSlowDownFrames);
    Script ledge = areas[kLedgeArea].script();
    // The rim's own demonstration begins here, and shows the far hills too; it sets off from a
    // standstill as play comes in.
    stopAt(ledge.show(3, 2, true).progress(95).speed(kCreep), kOnTheLedge);
    // Its bugs come out on the rim ahead of them as they begin to stop, and crawl at them from
    // there; coming half way through the stop, in some games they held the view turned back over
    // the players' shoulders for nearly two seconds. Its first spiders come out half way through
    // the stop, as far ahead as the brood's, where the view need not turn round after them. Coming
    // as the players began to slow, and no further ahead than the galleries' spiders, they came out
    // short of where the players stood, who crept on into them: a spider that they passed turned
    // and walked back at them through their eyes, and lay dead on its back before them. Coming once
    // they stood, they left the players on the ledge with nothing about for some six seconds.
    rollingBugs(ledge, 2, 1);
    ledge.waitFrames(int32_t(kCreepStopFrames) / 2);
    wave(ledge, {.kind = kEnemySpider360, .count = 2, .offset = {0, 0, kFleasAhead}, .group = 1});
    horseflies(ledge, 3, 1);
    standAndFight(ledge, kMantisSeconds / 2);
    spidersAhead(ledge, kEnemySpider360p, 2, 1);
    // A white bug comes once the rolling bugs are down, and it is the only one: a shot knocks the
    // ball aside faster than the view turns after it, and the view keeps up only while nothing else
    // holds it. Two of them, two seconds apart, or a rolling bug still in the picture, held the
    // view on one side while the other ball was knocked out of the picture on the other: in nearly
    // every game each was out of sight for three quarters of a second, until it left the fight,
    // while the players stood before empty rock. Two in turn, each fought in the picture, are more
    // than the stage's time leaves for the ledge.
    ledge.waitUntilCleared({.kind = kEnemyDango, .atMostSeconds = kMantisSeconds / 2});
    whiteBugs(ledge, 1, 1);
    standAndFight(ledge, kMantisSeconds);
    // The helicopter comes for them behind the players as the fight ends, and what outlives it
    // dies. They turn to watch the helicopter once the last bursts are no longer looked at and what
    // died has crumbled away, and look up after it as it lifts; then the scene at the end shows
    // them all.
    ledge.object({kObjScene, kStage3Scenes, kStoryRescue})
        .killEnemies()
        .wait(kBurstLookSeconds)
        .waitUntilCleared({.atMostSeconds = kRescueLastGoneSeconds, .countsDying = true});
    ledge.look(kRescuePitch, kBehind);
    for (const float pitch : kRescueLookUps) {
        ledge.lookHome(pitch, kBehind).wait(kRescueLookUpSeconds);
    }
    ledge.direct(kEntryCaveEnd).wait(1).waitForCutScenes();
}

} // namespace

void describeStage3(StageBuilder& stage) {
    preloadTheCave(stage);
    const Areas areas = layOutTheCave(stage);
    theMouth(areas);
    theFalls(areas);
    theSealedDoor(areas);
    theChute(areas);
    theStalactites(areas);
    theDeepGalleries(areas);
    roundTheGalleries(areas);
    theWayOut(areas);
    theValley(areas);
    theClimb(areas);
    alongTheTop(areas);
    theMantisComes(areas);
    theMantisHides(areas);
}
