// The cut scenes: for every scene of the table a trunk in its stage's scene file. The scene camera
// moves over a patch of ground in one of a few ways while the cast acts on it; the cast stands
// where the game looks for the figures that it dresses, and the markers of the backdrop where the
// stage's scenery is to stand. A scene ends after its frames; those that show the staff roll last
// as long as it.
//
// Every model is a database of its own, and the engine holds no more than 511 at a time, most of
// them taken by the data that is always loaded. So each stage's file goes with that stage and its
// cast is a few figures. Every number of the table has its model but nine, whose names the props'
// files end with: those that the scenes show in the bank of the stage that shows them, the others
// with the stage that binds them.

#include "content/data/characters/scene_cast.h"
#include "content/data/physics/powerboat_shape.h"
#include "content/data/stage1/forest_layout.h"
#include "content/data/stage2/river_layout.h"
#include "content/data/stage3/cave_layout.h"
#include "content/data/stage5/park_layout.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/modelling.h"
#include "content/kit/require.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/terrain.h"
#include "game/core/game_param_tables.h"
#include "game/core/stage_number.h"
#include "game/direction/prompt/check_parameters.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/score/cut_scene/cast_table.h"
#include "game/score/cut_scene/scene_models.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/stage/stages/stage6/ocean_areas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace kit;
using content::cast::Mood;

namespace {

/// How a scene looks at its place, by t from 0 to 1.
enum class Pattern { Orbit, Approach, Rise, Sweep };

/// The props and the backdrop's markers stand behind the cast, so an orbit keeps to the front: its
/// arc of 1.2 radians starts at most 0.5 from straight ahead, and never passes behind them.
constexpr float kOrbitArc = 1.2f;
constexpr float kOrbitStartSpread = 0.5f;

Shot shotOf(Pattern pattern, float t, float seed) {
    const float around = seed * 1.7f;
    switch (pattern) {
    case Pattern::Orbit: {
        const float start = kOrbitStartSpread * std::sin(around) - kOrbitArc / 2;
        const float angle = start + t * kOrbitArc;
        return {{48 * std::sin(angle), 16, 48 * std::cos(angle)}, {0, 8, -8}};
    }
    case Pattern::Approach:
        return {{12 * std::sin(around), 10 + 8 * (1 - t), 80 - 36 * t}, {0, 8, -10}, 40};
    case Pattern::Rise:
        return {{-24, 6 + 30 * t, 46}, {0, 9, -8}};
    case Pattern::Sweep:
        return {{-50 + 100 * t, 14, 56}, {-10 + 20 * t, 8, -12}, 50};
    }
    return {};
}

/// The verdict's title stands over the middle of the picture and its comment, a line or two as wide
/// as two thirds of it, across the middle: side by side anywhere the travellers stood in one or the
/// other. They stand apart, one on either side of the words, and turn a little to each other; the
/// camera faces them from the front, still but for a slow rise, so that the words stay between
/// them through the verdict's time.
constexpr float kVerdictApart = 76;
constexpr float kVerdictTurn = 15;

Shot verdictShotAt(float t) {
    return {{0, 10 + 2 * t, 62}, {0, 9, 0}};
}

/// Talk that runs over a row of scenes: they share its time, so that none of its lines runs on
/// into the stage or is cut off when the last scene ends. The landing's radio talk begins with the
/// second scene of its opening and lasts 35.3 s; the river's opening talk, on the bank, 14.2 s,
/// and the players' own first words there come as soon as play begins; the park's closing talk,
/// which begins with its first closing scene, 20.6 s.
struct TalkScenes {
    SceneRange scenes;
    int frames;
};
constexpr TalkScenes kTalkScenes[] = {{{2, 6}, 2160}, {{26, 26}, 860}, {{92, 98}, 1260}};

/// Rounded up, so that the scenes last at least as long as the talk.
int shareOf(const TalkScenes& talk) {
    const int scenes = talk.scenes.last - talk.scenes.first + 1;
    return (talk.frames + scenes - 1) / scenes;
}

/// The scenes of the last shot's prompt, those that it queues as it is set up and the one that it
/// queues as its wait begins, share the wait: their talk runs on to "Fire!" and its caution comes
/// up over the last of them, which shows the butterfly as the meter comes up. Shorter, they would
/// leave the players looking at the open sea for the rest of the wait. The scenes are written once,
/// which their wait allows: it is the same at every difficulty, so no time rate is asked for.
TalkScenes lastShotScenes() {
    const SequencePlan& plan = sequencePlan(kSequence6_1);
    bool unused = false;
    const CheckParameters check = checkParameters(plan.firstSet, 0, unused);
    require(check.introScene[0] == plan.firstScene + plan.sceneCount, plan.name,
            "queues a scene as its wait begins that does not follow those of its set-up");
    return {{plan.firstScene, check.introScene[0]}, check.waitFrames};
}

/// The most frames that any level of difficulty moves from a prompt's wait to its answer window.
int32_t longestTimeRate() {
    float most = 0;
    for (const auto* rates : {&balance::kOnePlayerRates, &balance::kTwoPlayerRates}) {
        for (const balance::DifficultyRates& level : *rates) {
            most = std::max(most, level.actionTime);
        }
    }
    return static_cast<int32_t>(most);
}

/// The last of those scenes lasts on past the wait, through the longest answer window and the
/// prompt's result, in which the shot is loosed and flies: the butterfly stays in view for the
/// players to shoot at while the meter is up, and the ending's scenes follow it. The fighting
/// butterfly is not in the world by then, so a shorter scene would hand the view back to the open
/// sea under the meter.
int lastShotHoldFrames() {
    const SequencePlan& plan = sequencePlan(kSequence6_1);
    bool unused = false;
    const CheckParameters check = checkParameters(plan.firstSet, longestTimeRate(), unused);
    return check.answerWindow + check.resultFrames;
}

/// A stage's first trunk lasts as a title would, but only the first three stages have a title of
/// their own: it shows the stage's number and name over its ground.
bool isFirstOfStage(const SceneRecord& record) {
    return record.trunkNo == 0 && record.stage != kVerdictStage;
}
bool isTitle(const SceneRecord& record) {
    return std::string_view(record.name).ends_with("_title");
}
constexpr int kTitleFrames = 150;
constexpr int32_t kTitleBranch = 5;
constexpr int32_t kHandheldBranch = 6;
constexpr int32_t kWayBranch = 7;
constexpr int32_t kCraneBranch = 8;
constexpr int32_t kFirstCastBranch = 2;
/// The length of the figures' motions, which loop.
constexpr int kFigureMotionFrames = 120;
/// The frame at which the stage's name has come up.
constexpr int kTitleLanding = 32;
/// The last frames of a scene held in the hand, in which the camera rises.
constexpr int kCraneFrames = 40;
/// The moments that the scenes mark. Only the development hook hears notices, and the game's
/// effects run without it.
enum SceneNotice : int32_t { kTitleNameLanded = 1, kWayMiddle = 2 };

std::string titleOf(int32_t stage) {
    return "THE " + std::string(stageName(stage));
}

int framesOf(int32_t scene, const SceneRecord& record) {
    if (kStaffRollScenes.holds(scene)) {
        return kStaffRollFrames;
    }
    static const TalkScenes kLastShot = lastShotScenes();
    for (const TalkScenes& talk : kTalkScenes) {
        if (talk.scenes.holds(scene)) {
            return shareOf(talk);
        }
    }
    if (kLastShot.scenes.holds(scene)) {
        static const int kHold = lastShotHoldFrames();
        return shareOf(kLastShot) + (scene == kLastShot.scenes.last ? kHold : 0);
    }
    if (isFirstOfStage(record)) {
        return kTitleFrames;
    }
    // The verdict's scene lasts as long as its board.
    return kVerdictScenes.holds(scene) ? 900 : 90 + 10 * (scene % 4);
}

/// The river's title stands on the bank, with the river's water on the right past the reeds at
/// its edge, which start a little further out than this.
constexpr float kTitleGrassRightmost = 14;
/// The river's title stands in tufts of grass that the game adds round the place, clear of the
/// cast in the middle, of the camera's path in front and of the water on the right.
std::vector<uint8_t> riverTitleGrass() {
    Mesh tufts;
    for (int i = 0; i < 18; ++i) {
        const float angle = float(i) * 2.4f;
        const float distance = 34 + 9 * float(i % 5);
        const Vec3 at{distance * std::sin(angle), 0, distance * std::cos(angle)};
        if ((at.z > 10 && std::abs(at.x) < 30) || at.x > kTitleGrassRightmost) {
            continue; // the camera comes in from the front, and the water lies on the right
        }
        tufts += grass(5 + float(i % 3) * 2, uint32_t(i + 1), i % 2 ? kGrass : kOlive).moved(at);
    }
    return modelFile("st2_title_kusa", tufts);
}

/// The figures that the stages' own scenes play too, and the enemies, arms and things that the
/// game uses besides: their files are made with them, under the table's names.
constexpr int32_t kMadeWithTheStages[] = {0,  1,  3,  4,  9,  16, 24, 25, 26, 27, 28, 30, 31,
                                          32, 34, 35, 36, 37, 38, 43, 44, 45, 49, 50, 51, 53,
                                          57, 63, 64, 65, 66, 67, 80, 81, 82, 86, 94};

bool isMadeWithTheStages(int32_t resource) {
    return std::ranges::find(kMadeWithTheStages, resource) != std::end(kMadeWithTheStages);
}

bool isPerson(int32_t resource) {
    return std::string_view(virtual_resource_tbl[size_t(resource)].file).starts_with("model/char/");
}

// Which figure wears each decoration, in the order of the decorations, by preference: the first
// that the scene's stage binds and no other stage has taken. Every model that is written lies in
// one bank, with the one stage that shows it.
constexpr int32_t kNobody = -1;
// The crew of the first stage carry their bags on them.
const std::vector<int32_t> kVeliaCarries = {3, 47, 52, 41, 42, 93, 17};
const std::vector<int32_t> kDunmoCarries = {4, 46, 58, 41, 42, 93, 17, 19};
const std::vector<int32_t> kWearers[kPartSlotCount] = {
    {10, 85, 9, 32},
    {10, 85, 9, 32}, // the spider boss
    {29},
    {29}, // the mantis
    {92, 77},
    {92, 77}, // the butterfly
    {0},
    {0}, // the first player's character
    kVeliaCarries,
    kVeliaCarries,
    kVeliaCarries,
    {52, 47, 59, 58},
    {1},
    {1}, // the second player's
    kDunmoCarries,
    kDunmoCarries,
    kDunmoCarries,
    kDunmoCarries,
    kDunmoCarries,
    {25},
    {25}, // Fesk
    {50}, // Tarsel
};

/// The stage that shows each model that is written.
using Claims = std::map<int32_t, int32_t>;

/// The scenes before the flight home, as the plant rises over the heliport: the helicopter stands
/// on the pad on top of the tower, the plant's arms come up round its skids, and the crew climb
/// into its cabin. Stood on a patch of ground, they showed the elephant that marks the backdrop's
/// places and the great spider lying in the dirt, under talk of the helicopter and its skids.
constexpr SceneRange kPlantRises = {88, 91};
bool isOnThePad(int32_t scene, int32_t stage) {
    return stage == kStage5 && kPlantRises.holds(scene);
}

/// The slot of the spider boss's first jaw; its second wears the same.
constexpr int32_t kSpiderSlot = 0;

/// Who stands at each (branch, leaf) of a trunk; kNobody where only a stand-in is needed.
using Cast = std::map<std::pair<int32_t, int32_t>, int32_t>;

Cast castOf(const std::vector<int32_t>& scenes, int32_t stage, Claims& claims) {
    const auto bound = virtualResourcesOf(stage);
    const auto isFree = [&](int32_t row) {
        const auto claim = claims.find(row);
        return std::ranges::find(bound, row) != bound.end() &&
               (isMadeWithTheStages(row) || claim == claims.end() || claim->second == stage);
    };
    const auto wearerIn = [&](int32_t slot) {
        const auto found = std::ranges::find_if(kWearers[slot], isFree);
        if (found == kWearers[slot].end()) {
            return kNobody;
        }
        claims.emplace(*found, stage);
        return *found;
    };
    Cast cast;
    for (const int32_t scene : scenes) {
        for (int32_t slot = 0; slot < kPartSlotCount; ++slot) {
            if (isOnThePad(scene, stage) && kWearers[slot] == kWearers[kSpiderSlot]) {
                // The spider's place, where the second player's figure stands too: it is the
                // plant that comes up round the helicopter, and the pair climb in.
                continue;
            }
            if (const auto at = kPartSlots[static_cast<size_t>(slot)].appearanceIn(scene)) {
                if (!cast.contains({at->branch, at->leaf})) {
                    cast[{at->branch, at->leaf}] = wearerIn(slot);
                }
            }
        }
    }
    if (stage == kVerdictStage) {
        // The two travellers, whom the board brings on.
        cast.try_emplace({kVerdictCastBranch, 0}, 0);
        cast.try_emplace({kVerdictCastBranch, 1}, 1);
    } else if (cast.empty()) {
        cast[{2, 0}] = kNobody;
        cast[{2, 1}] = kNobody;
    }
    return cast;
}

/// The ending's great butterfly, which the scenes show at its own place, and how high it hovers
/// there.
constexpr int32_t kGreatButterfly = 92;
constexpr float kHover = 6;
/// How far a figure standing at a place reaches out round it.
constexpr float kStandingReach = 6;
/// The forest's great spider, which the web's scenes show among the crew.
constexpr int32_t kGreatSpider = 10;
/// The forest's scenes that a prompt's verdict and the pair's step come up over, as it is answered
/// and as it is missed: after the web, and at the stage's close, under its result. There the great
/// spider stands beside the crew, this far clear of the figures beside it and of the props behind
/// it, besides their reach.
constexpr SceneRange kUnderTheVerdicts[] = {{18, 19}, {22, 23}};
constexpr float kSpiderClearance = 2;

/// The column of the cast's grid in which a leaf stands, six to a rank, from -2.5 to 2.5.
float columnOf(int32_t leaf) {
    return float(leaf % 6) - 2.5f;
}

/// Where along the scene's depth a rank of the cast's grid stands, for its branch: each rank and
/// each branch after the first further from the cameras.
float depthOf(int32_t branch, int32_t rank) {
    return float(2 - branch) * 14 - float(rank) * 12;
}

/// Who stands in where nobody in particular is wanted: the crew, the boat, the villagers.
const std::vector<int32_t>& standInsOf(int32_t stage) {
    static const std::map<int32_t, std::vector<int32_t>> kStandIns = {
        {kStage1, {3, 4, 5}},    {kStage2, {15, 83, 84}}, {kStage3, {24, 27}},
        {kStage5, {49, 60, 61}}, {kStage6, {44, 55}},     {kVerdictStage, {0, 1}}};
    return kStandIns.at(stage);
}

/// What the scenes of each stage show besides people: the walls, boards and jeep of the first
/// stage, the boat's things, the rocks, statue and door of the cave, the village's sign, tank,
/// ruins, pillars, pedestals and bird, the ocean's mushroom, rope ladder, lizard and last shot.
constexpr int32_t kPropBranch = 4;
const std::vector<int32_t>& propsOf(int32_t stage) {
    static const std::map<int32_t, std::vector<int32_t>> kProps = {
        {kStage1, {11, 12, 13, 19, 39, 40, 2}},
        {kStage2, {18, 41, 93}},
        {kStage3, {33, 45, 38}},
        {kStage5, {54, 69, 68, 73, 76, 74, 75, 87, 90, 88, 91, 89, 48}},
        {kStage6, {62, 53, 72, 59}},
        {kVerdictStage, {}}};
    return kProps.at(stage);
}

/// Where a model goes that no scene shows: with the one stage that binds it, with the others for
/// several, and by its folder for none.
content::Bank bankOfUnshown(int32_t resource);

content::Bank bankOf(int32_t stage) {
    switch (stage) {
    case kStage1:
        return content::Bank::Stage1;
    case kStage2:
        return content::Bank::Stage2;
    case kStage3:
        return content::Bank::Stage3;
    case kStage5:
        return content::Bank::Stage5;
    case kStage6:
        return content::Bank::Stage6;
    default:
        return content::Bank::Extra; // loaded when the verdict asks for it
    }
}

content::Bank bankOfUnshown(int32_t resource) {
    constexpr int32_t kStages[] = {kStage1, kStage2, kStage3, kStage5, kStage6, kVerdictStage};
    std::vector<int32_t> binders;
    for (const int32_t stage : kStages) {
        if (std::ranges::find(virtualResourcesOf(stage), resource) !=
            virtualResourcesOf(stage).end()) {
            binders.push_back(stage);
        }
    }
    if (binders.size() == 1) {
        return bankOf(binders.front());
    }
    if (binders.size() > 1) {
        return content::Bank::Common;
    }
    const std::string_view file = virtual_resource_tbl[size_t(resource)].file;
    if (file.find("stage02") != std::string_view::npos) {
        return content::Bank::Stage2;
    }
    if (file.find("stage06") != std::string_view::npos) {
        return content::Bank::Stage6;
    }
    return content::Bank::Stage1; // the rest of the crew, and the great spider's gate
}

Color groundOf(int32_t stage) {
    switch (stage) {
    case kStage1:
        return kGrass;
    case kStage2:
        return kSand;
    case kStage3:
        return kStone;
    case kStage5:
        return kClay;
    case kStage6:
        return kMoss;
    default:
        return kStraw;
    }
}

/// The river's scenes that the players spend on the boat: those whose first part of the scenery is
/// one of the river's, and not of the bank that they walk first. They stand on its deck in the
/// middle of that part's water, and the other parts lie on downstream, one after the other.
bool isAfloat(int32_t scene, int32_t stage) {
    const auto parts = backdropPartsOf(scene);
    return stage == kStage2 && !parts.empty() &&
           !std::string_view(parts[0].name).starts_with("parts01");
}

/// The deck's top is where the figures stand, clear of the rocks that the rapids have in the stream
/// on either side, from 24 out; they stand across it and their things lie before them, about the
/// middle of their place.
constexpr float kDeckBeam = 24;
constexpr float kMiddleAt = -8;
/// The first part's course starts under the pair, this deep under the deck, where the hull hides
/// the thing whose place it takes: the radio, which is low enough to lie under the deck there. The
/// part's water lies 4 below its course, and the hull goes down into it. The water runs on 40
/// astern of there, under the cameras, and the parts after the first lie on downstream, a reach
/// apart.
constexpr float kMarkerDepth = 2.7f;
constexpr int32_t kRadio = 41;
constexpr float kReach = 320;
/// Across the deck, the figures stand this far apart.
constexpr float kOnDeckApart = 12;
/// The boat is the ride's, at the ride's size, and its bow points downstream; its keel goes down 4
/// into the water 6.7 under the deck. Under the boat's stand-in, which is taller, the water lay 10
/// under the deck, and the boat was made a fifth larger to reach it: a fifth broader and longer,
/// and standing high out of the water, from beside it hid the water on its far side and met the
/// bank there, and its motor loomed in the front of the picture. The figures stand toward its
/// stern, whose transom lies 14 behind the nearest of them, with the motor over the water astern:
/// its console and windscreen stand before them, and the cameras look at them over the water, not
/// along a deck that fills the lower half of the picture.
constexpr float kBoatMiddleAt = 14 - powerboat::kLength / 2;

/// The boat that the pair rides, as the ride shows it: the white hull with its scarlet band, the
/// plank deck tapering to the bow, the console, windscreen and lifebuoy, and the outboard with its
/// leg hanging straight, as it does while the boat runs level.
Mesh sceneBoat() {
    using namespace powerboat;
    const Mesh leg = driveLeg().moved(-kLegPivot).turned({-kLegLean, 0, 0}).moved(kLegPivot);
    // Where the figures stand, from the stern to the bow.
    const float along = 0.5f + (kBoatMiddleAt - kMiddleAt) / kLength;
    return (hull() + cockpit() + outboardMotor() + leg)
        .turned({0, 180, 0})
        .moved({0, -deckHeightAt(along), kBoatMiddleAt})
        .shaded();
}

/// The park's closing scenes are the flight home: the pair ride in the helicopter's cabin, high
/// over the park, which lies far below and ahead of them under the night sky.
constexpr SceneRange kFlightHome = {92, 98};
bool isAloft(int32_t scene, int32_t stage) {
    return stage == kStage5 && kFlightHome.holds(scene);
}

/// The cabin's floor is where the figures stand, across it as on the deck; its roof, which
/// carries the rotor, stands above their heads on the bulkhead behind them and the two posts at
/// its ends. Posts at the front corners too stood between the cameras and those at the ends of the
/// rows, and from the side hid one of them whole.
constexpr float kCabinWidth = 44;
constexpr float kCabinLength = 36;
constexpr float kCabinHeight = 30;
constexpr float kFloorDepth = 6;
/// The park lies so far below the cabin's floor, and its parts lie on ahead, a reach apart. The
/// pair took off from the pad on top of the heliport's tower, the tallest thing in the park, and
/// fly on high above it: with the park's ground only a little deeper than the tower is tall, the
/// tower's top and the crowns of its trees came up in the pictures at the height of the cabin's
/// floor, beside it, as if the helicopter still stood on its pad.
constexpr float kAltitude = park::kTowerHeight + 700;
/// The top of the heliport's pad over the foot of its tower, which stands in the plant's lair: on
/// the pad, the lair is set down and along by the pad's place in it, so that the pad lies right
/// under the cabin's floor and the tower goes down under it. The lair comes first in those scenes'
/// backdrop; the part before it lies a reach on behind the cameras, below the pad, out of sight.
constexpr float kPadTop = park::kTowerHeight + park::kPadThickness;
constexpr Vec3 kUnderThePad = {-park::kTowerFoot.x, -kPadTop - kFloorDepth, -park::kTowerFoot.z};
/// Across the cabin's floor stand at most so many, this far apart; the rest stand behind them.
constexpr int32_t kAbreastInTheCabin = 4;
constexpr float kInTheCabinApart = 10;

/// Over the sea the cabin is the stage's helicopter, drawn wide enough for the crew: olive sides
/// with the lemon band round them and the dark windows, a belly under the floor and the skids
/// under that. Its sides stay low, up to the band, where the orbiting cameras look in past them at
/// the crew and out behind at the great butterfly; only their rear quarters rise, to the windows,
/// behind the line along which those cameras look. Without them the cabin read from beside as an
/// olive slab on two posts.
constexpr float kCabinSill = 8;
constexpr float kCabinQuarter = 20;
constexpr float kCabinQuarterFront = -10;
constexpr float kBellyDepth = 5;
constexpr float kSkidsOut = 16;
constexpr float kSkidsBelow = 3;
Mesh cabinSides() {
    const float halfWidth = kCabinWidth / 2;
    const float halfLength = kCabinLength / 2;
    const float quarter = kCabinQuarterFront + halfLength;
    Mesh sides = box({1, kCabinSill, kCabinLength}, kOlive)
                     .moved({halfWidth - 0.5f, kCabinSill / 2, 0})
                     .paired();
    sides += box({1, kCabinQuarter, quarter}, kOlive)
                 .moved({halfWidth - 0.5f, kCabinQuarter / 2, -halfLength + quarter / 2})
                 .paired();
    // The band and the windows stand a little out of either face of the sides, as the cameras
    // see them from within and the players from beside the cabin.
    sides += box({1.4f, 1.6f, kCabinLength + 0.2f}, kLemon)
                 .moved({halfWidth - 0.5f, kCabinSill - 2, 0})
                 .paired();
    sides += box({1.4f, 7, quarter - 3}, kInk)
                 .moved({halfWidth - 0.5f, kCabinSill + 6, -halfLength + quarter / 2})
                 .paired();
    const float bellyTop = -kFloorDepth;
    sides += bevelledBox({kCabinWidth - 6, kBellyDepth, kCabinLength - 4}, 1.5f, kOlive)
                 .moved({0, bellyTop - kBellyDepth / 2, 0});
    const float skids = bellyTop - kBellyDepth - kSkidsBelow;
    sides += box({1.5f, 1.5f, kCabinLength + 6}, kIron).moved({kSkidsOut, skids, -1}).paired();
    sides += beam({kSkidsOut, skids, halfLength + 2}, {kSkidsOut, skids + 3, halfLength + 5}, 1.5f,
                  kIron)
                 .paired();
    for (const float z : {-halfLength + 6, halfLength - 6}) {
        sides +=
            box({1, kSkidsBelow, 1}, kIron).moved({kSkidsOut, skids + kSkidsBelow / 2, z}).paired();
    }
    return sides;
}

/// The helicopter that carries them home: an olive cabin open at the front and the sides, with a
/// bulkhead behind the pair, a roof with its rotor, and a tail boom behind. The cameras look
/// into it from the open front at the pair, with the night sky beside them. Over the sea the
/// great butterfly flies behind the cabin, where the bulkhead and the boom hid it, and where the
/// roof hid it from a camera that rose over it: there the cabin is `openBehind`, its roof high on
/// the two posts at its back, over the cameras as they rise, and it has the helicopter's sides.
constexpr float kOpenCabinHeight = 44;
Mesh sceneHelicopter(bool openBehind = false) {
    const float halfWidth = kCabinWidth / 2;
    const float halfLength = kCabinLength / 2;
    const float height = openBehind ? kOpenCabinHeight : kCabinHeight;
    Mesh heli = block({kCabinWidth, kFloorDepth, kCabinLength}, kOlive)
                    .mottled(0.1f)
                    .moved({0, -kFloorDepth, 0});
    heli += box({kCabinWidth + 2, 3, kCabinLength + 4}, kOlive).moved({0, height, 0});
    for (const float x : {-halfWidth + 1, halfWidth - 1}) {
        heli += box({2, height, 2}, kIron).moved({x, height / 2, -halfLength + 1});
    }
    if (!openBehind) {
        heli += box({kCabinWidth, kCabinHeight, 1.5f}, darker(kOlive, 0.15f))
                    .moved({0, kCabinHeight / 2, -halfLength});
        heli += block({6, 6, 60}, kOlive, 0.5f).moved({0, kCabinHeight - 10, -halfLength - 30});
        heli += box({0.8f, 14, 3}, kCharcoal).moved({3.5f, kCabinHeight - 4, -halfLength - 58});
    } else {
        heli += cabinSides();
    }
    heli += cylinder(2, 4, kIron, 10).moved({0, height + 1.5f, 0});
    heli += box({110, 0.6f, 3}, kCharcoal).moved({0, height + 5.5f, 0});
    heli += box({3, 0.6f, 110}, kCharcoal).moved({0, height + 5.5f, 0});
    return heli.shaded();
}

/// The plant's arms that rise round the skids of the helicopter on the pad, and how far out of
/// the cabin's sides and along them they come up.
constexpr int32_t kPlantArm = 66;
constexpr float kArmsOut = 6;
constexpr float kArmsAlong = 10;

/// The ocean's scenes are all of the flight: the pair stand in the helicopter's cabin, as on the
/// flight home, with the sea as far below its floor as the helicopter flies over the water, and
/// the leg of the flight that the first scene shows, the harbour, starting under it. On the
/// stage's patch of moss they stood on a round green disc out on the open sea, its rim plain
/// against the water.
bool isOverTheSea(int32_t stage) {
    return stage == kStage6;
}
constexpr Vec3 kUnderTheFlight = {0, -ocean::kAltitude, 0};
/// In the cabin their things stand on its floor behind them, inside its back posts.
constexpr Vec3 kCabinPropsAt = {kCabinWidth / 2 - 6, 0, -kCabinLength / 2 + 6};

/// The park's scenes in the village, by the elephant's house and at the gates, whose scenery is
/// the village's areas, laid out from 40 behind the cast, and the talk at the heliport's
/// foot, whose scenery is the ruin's. Each area's floor runs on 40 before its start, so up to the
/// crew's front rank: on the park's patch of clay, 110 about the place, the crew stood on a disc
/// whose round rim showed against the areas' grass, with a dark seam where the two lay level. So
/// there the ground is the areas' lane between its verges, from behind the cameras on under the
/// areas and out to the horizon: level where the crew stand, and sunk under the areas' floors,
/// whose verges stray a little, from where those begin.
bool standsAmong(park::Look look, int32_t scene, int32_t stage) {
    return stage == kStage5 &&
           std::ranges::any_of(backdropPartsOf(scene), [&](const BackdropPart& part) {
               const auto found = std::ranges::find(park::kParts, std::string_view(part.name));
               return found != park::kParts.end() &&
                      park::lookOf(size_t(found - park::kParts.begin())) == look;
           });
}
bool isInTheVillage(int32_t scene, int32_t stage) {
    return standsAmong(park::Look::Village, scene, stage);
}
bool isAtTheRuin(int32_t scene, int32_t stage) {
    return standsAmong(park::Look::Ruin, scene, stage);
}
constexpr float kLaneGroundFront = 600;
constexpr float kLaneGroundReach = 1200;
constexpr float kLaneGroundSinking = 25;
constexpr float kLaneGroundUnder = 2;
/// How far before its start an area's floor begins.
constexpr float kAreaFloorBefore = 40;
/// The areas' floors are drawn as the stage draws them, hazy and shadowed, and the lane as the
/// scene's figures are, so the two are lit apart: where the first area's floor began the lane
/// stopped at a straight darker line across the whole picture behind the crew, plainest where the
/// cameras came low. So the lane lies on over the floor, a little above it and above as far as
/// the floor's verges stray, and fades out into it over this stretch: the ground goes from the
/// one to the other with no edge between them. Where no floor lies under it, as where the scenes
/// are played without the stage, it fades into the lane that sinks under it.
constexpr float kLaneFades = 40;
constexpr float kLaneOverTheFloor = 0.15f;
/// It starts a little before the floor, over the lane itself: starting where the floor begins, the
/// floor's near edge showed through the step under it as a thin dark line.
constexpr float kLaneFadeOverlap = 6;
/// The fading stretch of the lane, from where the first area's floor begins at `floor`.
Mesh laneFadingOut(std::vector<Contour> across, float floor) {
    for (Contour& contour : across) {
        contour.up += kLaneOverTheFloor + contour.roughness;
        contour.roughness = 0;
    }
    Mesh fading = Terrain(Path({{0, 0, floor + kLaneFadeOverlap}, {0, 0, floor - kLaneFades}}),
                          Terrain::symmetric(across))
                      .mesh();
    for (Vertex& vertex : fading.vertices) {
        const float left = std::clamp((vertex.position.z - floor) / kLaneFades + 1, 0.0f, 1.0f);
        vertex.color.a = uint8_t(std::lround(255 * left));
    }
    return fading;
}
/// The lane, across from its middle out to the grass, which lies flat beyond: level up to where
/// the first area's floor begins, for an area that starts `firstArea` behind the cast, with the
/// roughness of the floor's verges at each of its contours.
Mesh laneGround(std::vector<Contour> across, float firstArea) {
    const float sinks = firstArea + kAreaFloorBefore;
    const Mesh fading = laneFadingOut(across, sinks);
    for (Contour& contour : across) {
        contour.roughness = 0;
    }
    const Path lane({{0, 0, kLaneGroundFront},
                     {0, 0, sinks},
                     {0, -kLaneGroundUnder, sinks - kLaneGroundSinking},
                     {0, -kLaneGroundUnder, -kLaneGroundReach}});
    across.push_back({kLaneGroundReach, across.back().up, across.back().color});
    return Terrain(lane, Terrain::symmetric(across)).mesh() + fading;
}
/// The village's lane, in the colours of its areas and as rough as their verges.
Mesh villageGround(float firstArea) {
    return laneGround({{0, 0, kSoil},
                       {10, 0, kSoil},
                       {14, 0.3f, kClay},
                       {24, 0.6f, kKhaki, 0.3f},
                       {75, 1.5f, kGrass, 1}},
                      firstArea);
}
/// The ruin's paving, in the colours of its areas and as rough as their verges.
Mesh ruinGround(float firstArea) {
    return laneGround(
        {{0, 0, kSandstone}, {11, 0, kStone}, {15, 0.4f, kMoss}, {55, 1.5f, kGrass, 1}}, firstArea);
}

/// The park's scenes in which the crew meet the elephant by its house and climb onto it: "It's
/// friendly!", "It wants us to ride!", and the climb's prompts, "Up you get." to "Charge!". The
/// marker of every part of the park's scenery is the ride's elephant, and drawn at each place it
/// stood as tall as the huts among them and behind the crew from the park's opening on, long
/// before the elephant is met. So the park's markers are drawn clear, as on the river's bank, but
/// for one in these scenes: the elephant stands at the first part's place, on the lane in the
/// middle behind the crew, where the cameras see it.
constexpr SceneRange kMeetingTheElephant = {81, 86};
bool showsTheElephant(int32_t scene, size_t part) {
    return kMeetingTheElephant.holds(scene) && part == 0;
}

/// Where the parts of the scenery stand: side by side, behind the cast. The forest's parts are
/// trees up to the road's edge, and its road runs away from the place: set as near as the others,
/// their trunks would stand among the cast and in the cameras' way. The valley's cliffs, up to 70
/// across, stand beside their way from its start, and the parts side by side bring them in front
/// of one another's: set as near as the others', they would hide the props and the cast.
Vec3 backdropPlaceOf(size_t part, size_t parts, int32_t stage) {
    const float behind = stage == kStage1 ? -140.0f : stage == kStage3 ? -120.0f : -40.0f;
    return {(float(part) - float(parts - 1) / 2) * 60, 0, behind};
}

/// Where the furthest back of the figures of a scene stands, by the places of its cast.
float rearmostIn(int32_t scene) {
    float rearmost = 0;
    for (const PartSlot& slot : kPartSlots) {
        if (const auto at = slot.appearanceIn(scene)) {
            rearmost = std::min(rearmost, depthOf(at->branch, at->leaf / 6));
        }
    }
    return rearmost;
}

/// The park's parts of the village and of the ruin lie one after the other down the lane, as the
/// stage joins its areas, the first starting 40 behind the cast, its lane running on from under
/// the crew's feet. Side by side 60 apart, as the other stages' backdrops stand, the neighbours'
/// verges lay over the middle of the lane where their floors began, a straight dark seam along
/// the crew's feet, and at the heliport's foot the ruin's paving ended there. Where the crew meet
/// the elephant, which stands at the first part's place, the parts start further back: at 40 its
/// legs came down among the crew. There its front, tusks and trunk, stands clear of the furthest
/// back of them.
constexpr float kElephantClearance = 4;
/// How far the elephant that the stage's scenes draw reaches ahead of its place: to the tips of
/// its tusks, over its trunk.
constexpr float kElephantReach = 45;
float firstAreaBehind(bool elephantMet) {
    if (!elephantMet) {
        return backdropPlaceOf(0, 1, kStage5).z;
    }
    static const float kBehindTheCrew = [] {
        float rearmost = 0;
        for (int32_t met = kMeetingTheElephant.first; met <= kMeetingTheElephant.last; ++met) {
            rearmost = std::min(rearmost, rearmostIn(met));
        }
        return rearmost - kStandingReach - kElephantClearance - kElephantReach;
    }();
    return kBehindTheCrew;
}
std::vector<Matrix> parkPlacesOf(int32_t scene) {
    std::vector<Matrix> places;
    Matrix place =
        Matrix::fromTranslation({0, 0, firstAreaBehind(kMeetingTheElephant.holds(scene))});
    for (const BackdropPart& part : backdropPartsOf(scene)) {
        places.push_back(place);
        const auto shape = std::ranges::find(
            park::kShapes, std::string_view(part.name),
            [](const park::AreaShape& area) { return std::string_view(area.part); });
        if (shape == park::kShapes.end()) {
            continue; // no area of the stage, which draws nothing there
        }
        const Path course = park::courseOf(*shape);
        const Vec3 heading = course.direction(course.length());
        place = place * Matrix::rotationY(std::atan2(-heading.x, -heading.z))
                            .withTranslation(course.at(course.length()));
    }
    return places;
}

/// The forest's ground. Its parts stand 140 behind the cast, and their floor runs on from there
/// under their trees: a patch of 110 about the place ended short of them in a round rim, with the
/// sky showing through the gap under the trees. So the ground reaches on under the parts, in the
/// green that their floor has beside their road, so that the crew's ground runs on into theirs. It
/// is level where the crew stand, and sinks a little as it nears the parts, so that their floor,
/// which starts 40 before them, where the parts run their road on away from the cameras, lies
/// over it.
constexpr float kForestGroundAcross = 1200;
constexpr float kForestGroundSinks = 80;
constexpr float kForestGroundSunk = 100;
constexpr float kForestGroundUnder = 1;
/// A part of the forest is some 300 across and 350 deep, so that a camera that looks past its
/// sides, or down its road past its end, saw the grass run on bare to the horizon. The forest's
/// distant trees stand round the place on its ground, with thickets between their trunks, beside
/// the parts from this far out and a row of them beyond the end of the title's one part, clear of
/// the road, and none in front of the cameras.
constexpr float kForestRingFrom = 240;
constexpr int kForestRingTrees = 56;
constexpr float kForestThicketHigh = 28;
constexpr float kForestBackFrom = 470;
constexpr int kForestBackTrees = 16;
/// Degrees either side of straight ahead, down the parts' road, over which the ring stands,
/// clear of the parts' roads, which run on ahead of the place.
constexpr float kForestRingSpread = 120;
constexpr float kForestRingClear = 40;
Mesh forestGround() {
    Mesh ground = heightField(
        kForestGroundAcross, 96,
        [](float, float z) {
            const float sunk = (-z - kForestGroundSinks) / (kForestGroundSunk - kForestGroundSinks);
            return -kForestGroundUnder * std::clamp(sunk, 0.0f, 1.0f);
        },
        kGrass);
    constexpr Color kCrowns[] = {kForestGreen, kLeaf, kOlive};
    for (int i = 0; i < kForestRingTrees; ++i) {
        const float share = float(i) / float(kForestRingTrees - 1);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float degrees =
            side * (kForestRingClear + share * (kForestRingSpread - kForestRingClear));
        const float out = kForestRingFrom + 35 * float(i % 4);
        const float angle = degrees * _sMath::PI / 180;
        const Vec3 at{out * std::sin(angle), -kForestGroundUnder, -out * std::cos(angle)};
        ground += distantTree(110 + 12 * float(i % 5), uint32_t(i + 1), kCrowns[i % 3])
                      .placed(at, float(i) * 47);
        // Thickets between their trunks, standing on the ground as the forest's own do, so that
        // the grass runs on to them and not under the crowns to the horizon.
        const float between = angle + side * 0.5f * (kForestRingSpread - kForestRingClear) /
                                          float(kForestRingTrees) * _sMath::PI / 180;
        const float thicketOut = out + 20;
        ground += foliage({40, kForestThicketHigh, 40}, kCrowns[(i + 1) % 3], uint32_t(i + 1))
                      .moved({thicketOut * std::sin(between), kForestThicketHigh * 0.7f,
                              -thicketOut * std::cos(between)});
    }
    for (int i = 0; i < kForestBackTrees; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const int32_t fromTheRoad = i / 2;
        constexpr int32_t kASide = kForestBackTrees / 2;
        const float degrees = side * (6 + 32 * float(fromTheRoad) / float(kASide - 1));
        const float angle = degrees * _sMath::PI / 180;
        const float out = kForestBackFrom + 25 * float(i % 3);
        const Vec3 at{out * std::sin(angle), -kForestGroundUnder, -out * std::cos(angle)};
        ground += distantTree(130 + 10 * float(i % 4), uint32_t(i + 101), kCrowns[i % 3])
                      .placed(at, float(i) * 53);
    }
    return ground;
}

/// The river's scenes on the bank stand the cast on the bank's own path, as the players walk it,
/// with the river's water beside them on the right and its far bank beyond. The bank's parts lie
/// one after the other down the river, as the stage lays them out, the first starting this far
/// behind the cameras, so that its path runs on under the cast. Laid side by side behind the cast,
/// on a patch of sand of their own, the parts' banks and water were buried under the sand, so that
/// the opening's "So this is the river." showed no water, and the boats that mark their places
/// stood on the sand in the picture. The marker of each part but the first stands on the path
/// down the river, in view, so on the bank the markers are drawn clear: they are drawn all the
/// same, which carries their nodes, and the scenery, to their places.
constexpr float kBankStartsBehind = 120;
/// The patch under the bank's parts only carries the camera's clip: it lies under the river's bed,
/// which is 15 under the path where deepest, out of sight, and its rocks with it. Only its shape
/// is sunk, not its place, from which the clip plays: the cameras move as before.
constexpr float kRiverGroundUnder = 20;
/// On the bank the figures stand side by side on the path, which is level over 36 across, this far
/// apart; their things lie to either side of them, short of the reeds at the water's edge.
constexpr float kOnTheBankApart = 10;
constexpr float kBankPropsOut = 14;

/// The area of the river that a part of a bank scene's scenery names: the one whose name starts
/// with the part's.
const river::AreaShape& bankAreaOf(const char* part) {
    const auto found = std::ranges::find_if(river::kShapes, [&](const river::AreaShape& shape) {
        return std::string_view(shape.part).starts_with(part);
    });
    require(found != river::kShapes.end(), part, "is no area of the river");
    return *found;
}

/// Where each of the bank scene's parts starts, and which way its course heads: each at the end of
/// the one before it, as the stage joins its areas.
std::vector<Matrix> bankPlacesOf(int32_t scene) {
    std::vector<Matrix> places;
    Matrix place = Matrix::fromTranslation({0, 0, kBankStartsBehind});
    for (const BackdropPart& part : backdropPartsOf(scene)) {
        places.push_back(place);
        const Path course = river::courseOf(bankAreaOf(part.name));
        const Vec3 heading = course.direction(course.length());
        place = place * Matrix::rotationY(std::atan2(-heading.x, -heading.z))
                            .withTranslation(course.at(course.length()));
    }
    return places;
}

/// The bank's scene whose first part of the scenery is the jetty: the boarding, under "Everybody
/// aboard?".
bool isAtTheJetty(int32_t scene) {
    const auto parts = backdropPartsOf(scene);
    return !parts.empty() && bankAreaOf(parts[0].name).part == std::string_view(river::kJetty);
}

/// The players walk out to the jetty's end and board the boat there, which then takes them on down
/// the middle of the river. The boat that the stage moors beside the jetty ends as a scene starts,
/// so the boarding brings the ride's own. Where the figures stand on its deck, its course lies this
/// far along the jetty's: its transom lies 14 short of there and its motor hangs 8 further astern,
/// clear of the jetty's end at 236; any nearer in, the jetty's last posts stand through the motor.
constexpr float kBoardedAlong = 260;

/// The boarding's ground: the bank's patch, which carries the camera's clip out of sight, and the
/// ride's boat waiting in the river at the jetty's end, where the crew are told to board and the
/// stage starts them in it. The boat lies as on the river's scenes, its deck as high over the
/// water and over its course, bow downstream; in the frame of the jetty's part, which starts
/// behind the cameras.
Mesh groundWithTheBoatAtTheJetty(const Mesh& patch) {
    const Path course = river::courseOf(bankAreaOf(river::kJetty));
    const Vec3 downstream = course.direction(kBoardedAlong);
    const Vec3 boarded =
        course.at(kBoardedAlong) + Vec3{0, kMarkerDepth, 0} + Vec3{0, 0, kBankStartsBehind};
    const Matrix deck =
        Matrix::rotationY(std::atan2(-downstream.x, -downstream.z)).withTranslation(boarded);
    return patch + sceneBoat().transformed(deck);
}

/// The forest's area that a part of a scene's scenery names: by its own name or by one under which
/// the scenes ask for it, or else the first whose name starts with the part's, as the game finds
/// the part's models by it.
const forest::AreaShape& forestAreaOf(const char* part) {
    const std::string_view name = part;
    auto found = std::ranges::find_if(forest::kShapes, [&](const forest::AreaShape& shape) {
        return name == shape.part || std::ranges::any_of(shape.aliases, [&](const char* alias) {
                   return alias != nullptr && name == alias;
               });
    });
    if (found == forest::kShapes.end()) {
        found = std::ranges::find_if(forest::kShapes, [&](const forest::AreaShape& shape) {
            return std::string_view(shape.part).starts_with(name);
        });
    }
    require(found != forest::kShapes.end(), part, "is no area of the forest");
    return *found;
}

/// The parts of the forest of every scene lie one after the other down the road, as the stage
/// joins its areas, the first starting 140 behind the cast, its road running on away from the
/// cameras. Laid side by side 60 apart, the rising floor of each part's far side stood over its
/// neighbours' road, and as the cameras rose its rim cut across their trees like a crown's flat
/// underside; turned across the view, the trees on the near side of a part's road stood out over
/// the crew and past the cameras, where they were seen as crowns at eye level with their trunks
/// ending in mid-air, on a floor that the cameras saw from behind.
std::vector<Matrix> forestPlacesOf(int32_t scene) {
    std::vector<Matrix> places;
    Matrix place = Matrix::fromTranslation({0, 0, backdropPlaceOf(0, 1, kStage1).z});
    for (const BackdropPart& part : backdropPartsOf(scene)) {
        places.push_back(place);
        place = place * forest::jointOf(forest::courseOf(forestAreaOf(part.name)));
    }
    return places;
}

/// The cave's scenes out on the rim: the stage's title, the talk as the helicopter comes and the
/// mantis's, and the close on the ledge, whose scenery is the rim's areas, stood 120 behind the
/// cast side by side. On the cave's patch of stone, 110 about the place, the crew stood on a bare
/// grey disc with the sky showing through the gap between its round rim and the parts' floor,
/// which starts 30 before them. So out there the ground is the rim's grass, reaching on under the
/// parts and beyond their sides; it is level where the crew stand, and sinks a little as it nears
/// the parts, so that their floor lies over it.
bool isOnTheRim(int32_t scene, int32_t stage) {
    const auto parts = backdropPartsOf(scene);
    return stage == kStage3 && !parts.empty() &&
           std::string_view(parts[0].name).starts_with("parts04");
}
constexpr float kOpenGroundAcross = 2400;
constexpr float kOpenGroundSinks = 70;
constexpr float kOpenGroundSunk = 88;
constexpr float kOpenGroundUnder = 1;
/// The ground of the cave's scenes under the open sky, of `color`: level where the crew stand,
/// sinking a little between 70 and 88 behind them, short of the parts' floor, which begins about
/// 90 behind, so that the floor lies over it, and reaching on under the parts and far beyond
/// their sides.
Mesh groundUnderTheSky(Color color) {
    return heightField(
               kOpenGroundAcross, 96,
               [](float, float z) {
                   const float sunk =
                       (-z - kOpenGroundSinks) / (kOpenGroundSunk - kOpenGroundSinks);
                   return -kOpenGroundUnder * std::clamp(sunk, 0.0f, 1.0f);
               },
               color)
        .mottled(0.1f);
}
Mesh rimGround() {
    return groundUnderTheSky(mix(kOlive, kGrass, 0.3f));
}

/// The cave's area that a part of a scene's scenery names: the first whose name starts with the
/// part's, as the game finds the part's models by it.
const cave::AreaShape& caveAreaOf(const char* part) {
    const auto found = std::ranges::find_if(cave::kShapes, [&](const cave::AreaShape& shape) {
        return std::string_view(shape.part).starts_with(part);
    });
    require(found != cave::kShapes.end(), part, "is no area of the cave");
    return *found;
}

/// The cave's scenes by the prompts of the valley, at the foot of its side, on its floor and on
/// the climb, whose scenery is the valley's areas, beside the last of the cave's dark in the
/// first of them. On the cave's patch of stone the crew stood on a raised grey disc inside the
/// sandstone canyon, its round rim plain against the canyon's floor and the sky showing beyond it
/// where the parts' floors left gaps. So there the ground is the canyon's sand, laid as the rim's
/// grass is, so that the parts' floors lie over it.
bool isInTheValley(int32_t scene, int32_t stage) {
    if (stage != kStage3 || isOnTheRim(scene, stage)) {
        return false;
    }
    return std::ranges::any_of(backdropPartsOf(scene), [](const BackdropPart& part) {
        const cave::Look look = caveAreaOf(part.name).look;
        return look == cave::Look::Canyon || look == cave::Look::Slope;
    });
}
Mesh valleyGround() {
    return groundUnderTheSky(mix(kKhaki, kSand, 0.4f));
}

/// The stones that lie about the crew's place, of the stage's ground.
Mesh rocksAbout(Color ground, int32_t stage) {
    Mesh rocks;
    for (int i = 0; i < 9; ++i) {
        const float angle = float(i) * 0.7f + float(stage);
        const float distance = 40 + 7 * float(i % 4);
        rocks += rock({3 + float(i % 3), 2, 3}, darker(ground, 0.2f), uint32_t(i + 1))
                     .moved({distance * std::sin(angle), 0.5f, distance * std::cos(angle)});
    }
    return rocks;
}

/// One stage's scene file as it is filled.
class SceneFile {
public:
    SceneFile(const std::string& stem, int32_t stage)
        : file_(stem), stage_(stage),
          bound_(virtualResourcesOf(stage).begin(), virtualResourcesOf(stage).end()) {
        const Color ground = groundOf(stage);
        Mesh patch = stage == kStage1 ? forestGround() : disc(110, ground, 24).mottled(0.1f);
        patch += rocksAbout(ground, stage);
        if (stage == kStage2) {
            patch = patch.moved({0, -kRiverGroundUnder, 0});
        }
        ground_ = file_.addResource(modelFile(file_.uniqueName(), patch));
        if (stage == kStage3) {
            rim_ = file_.addResource(
                modelFile(file_.uniqueName(), rimGround() + rocksAbout(ground, stage)));
            valley_ = file_.addResource(
                modelFile(file_.uniqueName(), valleyGround() + rocksAbout(kSandstone, stage)));
        }
        if (stage == kStage2) {
            boat_ = file_.addResource(modelFile(file_.uniqueName(), sceneBoat()));
            atTheJetty_ = file_.addResource(
                modelFile(file_.uniqueName(), groundWithTheBoatAtTheJetty(patch)));
        }
        if (stage == kStage5) {
            helicopter_ = file_.addResource(modelFile(file_.uniqueName(), sceneHelicopter()));
            village_ = addLane(villageGround(firstAreaBehind(false)), kSoil);
            byTheElephant_ = addLane(villageGround(firstAreaBehind(true)), kSoil);
            ruin_ = addLane(ruinGround(firstAreaBehind(false)), kStone);
        }
        if (isOverTheSea(stage)) {
            helicopter_ = file_.addResource(
                modelFile(file_.uniqueName(), sceneHelicopter(/*openBehind=*/true)));
        }
        if (stage == kVerdictStage) {
            // The verdict's scenes have no stage behind them, so they bring an evening sky.
            const Mesh dome =
                sphere(400, kSky, 16).gradient(rgb(0xF2A65A), rgb(0x3B4F8C)).moved({0, -60, 0});
            sky_ = file_.addResource(
                modelFile(file_.uniqueName(), dome, {.lit = false, .twoSided = true}));
        }
        for (const int32_t row : bound_) {
            virtual_[row] = file_.addVirtualResource(row);
        }
    }

    /// The models that its scenes show.
    const std::set<int32_t>& shown() const { return shown_; }

    void addScene(int32_t trunk, const std::vector<int32_t>& scenes, Claims& claims) {
        const int32_t first = scenes.front();
        const SceneRecord& record = scene_tbl[static_cast<size_t>(first)];
        const int frames = framesOf(first, record);
        const auto pattern = static_cast<Pattern>(first % 4);
        const float seed = static_cast<float>(first);
        afloat_ = isAfloat(first, stage_);
        onTheBank_ = stage_ == kStage2 && !afloat_;
        aloft_ = isAloft(first, stage_);
        onThePad_ = isOnThePad(first, stage_);
        atSea_ = isOverTheSea(stage_);
        const Cast cast = castOf(scenes, stage_, claims);
        greatButterfly_ = middleOfTheGreatButterflyIn(cast);
        fx::Layer shots = file_.world(static_cast<uint32_t>(trunk), frames);
        fx::Element ground =
            shots.model(afloat_                             ? *boat_
                        : aloft_ || onThePad_ || atSea_     ? *helicopter_
                        : onTheBank_ && isAtTheJetty(first) ? *atTheJetty_
                        : isOnTheRim(first, stage_)         ? *rim_
                        : isInTheValley(first, stage_)      ? *valley_
                        : isInTheVillage(first, stage_)
                            ? *(kMeetingTheElephant.holds(first) ? byTheElephant_ : village_)
                        : isAtTheRuin(first, stage_) ? *ruin_
                                                     : ground_);
        const bool handheld =
            !isTitle(record) && pattern == Pattern::Approach && stage_ != kVerdictStage;
        if (!handheld) {
            // The camera's clip plays on the ground, which saves the file a model of its own.
            ground.play({file_.addMotion(cameraClip(
                record.name, frames, [=, this](float t) { return shotIn(pattern, t, seed); }))});
        }
        if (sky_) {
            shots.model(*sky_);
        }
        addBackdropMarkers(shots.branch(kBackdropBranch), first);
        addCast(shots, scenes, cast);
        if (isTitle(record)) {
            addTitle(fx::Layer(file_, shots.trunk(), kTitleBranch, true), frames);
        }
        if (handheld) {
            addHandheld(shots, frames, seed);
        }
    }

    void addTo(content::Output& out) const { file_.addTo(out, bankOf(stage_)); }

private:
    /// The park's lane, with the stones about the crew's place.
    int32_t addLane(const Mesh& lane, Color stones) {
        return file_.addResource(modelFile(file_.uniqueName(), lane + rocksAbout(stones, stage_)));
    }

    /// The stage's number and name come up in the middle of the screen and go before the end.
    /// The effect marks when the title comes up and when the stage's name lands.
    void addTitle(fx::Layer layer, int frames) {
        const int shown = frames - 20;
        layer.record().flags |= _fddBranchData::kStartNotice;
        layer.trunk().addNotice(float(kTitleLanding), kTitleNameLanded);
        layer.rectangle({fx::kScreen.x, 190}, Color::black.withAlpha(115))
            .at(0, 0)
            .during(10, shown)
            .fadeInOut(shown, 16, 16);
        const std::string number = "STAGE " + std::to_string(stage_);
        const int32_t words = file_.addTextTable(file_.uniqueName(), {number, titleOf(stage_)});
        // The first font's capitals are about 18 pixels wide.
        const float half = float(number.size()) * 9;
        layer.line(words, 0, {-half, 62}, kLemon, kOrange).during(10, shown);
        fx::Element name =
            layer.box(words, 1, {.font = fx::Font::Headline72, .color = kSnow, .box = {1300, 120}})
                .at(0, -28)
                .during(16, shown - 6)
                .fadeInOut(shown - 6, 16, 16);
        fx::Block<fdm::SimpleNoticeByFrame> landing;
        landing.repeats = 0;
        name.add(landing.link(landing.notices, {{.interval = float(kTitleLanding - 16),
                                                 .value1 = kTitleNameLanded}}));
    }

    /// How the scene looks at its place. One that shows the great butterfly looks at the middle
    /// between the cast's middle and its own: it hovers far behind them, and over their middle
    /// alone a camera that rises or comes up to them would lift its wings out of the top of the
    /// picture, under the gauges.
    Shot shotIn(Pattern pattern, float t, float seed) const {
        if (stage_ == kVerdictStage) {
            return verdictShotAt(t);
        }
        Shot shot = shotOf(pattern, t, seed);
        if (greatButterfly_) {
            shot.target = (shot.target + *greatButterfly_) / 2;
        }
        return shot;
    }

    /// The camera comes up to the cast as if held in the hand, driven by leaves of its own in
    /// place of a clip: it follows one leaf and looks at another that sways, it leans,
    /// its view narrows a little, and at the end its eye holds still and rises. Notices mark the
    /// middle of a figure's motion.
    void addHandheld(fx::Layer& shots, int frames, float seed) {
        const Shot from = shotIn(Pattern::Approach, 0, seed);
        const Shot to = shotIn(Pattern::Approach, 1, seed);
        fx::Layer layer = shots.branch(kHandheldBranch);
        fx::Element eye(layer.record().addLeaf());
        eye.move({{0, from.eye}, {frames, to.eye}});
        eye.add(fdm::CameraPosition{});
        fx::Element target(layer.record().addLeaf());
        target.at(from.target).bob({1.5f, 0.8f, 0}, 100);
        target.add(fdm::CameraTarget{});
        addLean(layer.record().addLeaf());
        addZoom(layer.record().addLeaf(), from.fovDegrees, frames);
        // The rise is carried from where the eye is in the world, which takes no placement.
        fx::Layer crane = shots.branch(kCraneBranch);
        crane.record().flags |= _fddBranchData::kIgnoreTrunkMatrix;
        fx::Element rise(crane.record().addLeaf());
        const auto riseStart = float(frames - kCraneFrames);
        rise.add(fdm::TranslateAdd{{{0, 0.05f, 0}}}).window(riseStart);
        rise.add(fdm::CameraPosition{.carried = 1}).window(riseStart);
        fx::Layer way = shots.branch(kWayBranch);
        way.record().coordinateMode = _fddBranchData::kFollowBranch;
        const auto& parts = shots.trunk().parts;
        way.record().followedBranch = static_cast<uint32_t>(
            std::ranges::find(parts, kFirstCastBranch, &EffectBranch::id) - parts.begin());
        EffectLeaf& marks = way.record().addLeaf();
        const float middle = kFigureMotionFrames / 2.0f;
        fx::Block<fdm::SimpleNoticeByMotion> passes;
        fx::add(marks, passes.link(passes.notices, {{.frame = middle, .value1 = kWayMiddle}}));
        fx::Block<fdm::SimpleNoticeNMByMotion> node;
        fx::add(marks, node.link(node.notices, {{.frame = middle, .node = 0}}));
    }

    /// A lean of a few degrees that grows, with a slow sway.
    static void addLean(EffectLeaf& roll) {
        fx::send<fdm::SendParamNormal>(roll, 0, [](auto& lean) { lean.curve.value = 1.5f; });
        fx::send<fdm::SendParamSin>(roll, 0, [](auto& sway) {
            sway.curve.period = 120;
            sway.curve.extremes[0] = {-2.5f, 2.5f};
        });
        // Each scene's hand leans a little differently: drawn from the effects' own table, which
        // leaves the game's numbers alone.
        fx::send<fdm::SendParamRandomNormal>(roll, 0, [](auto& hand) {
            hand.curve = {-1.0f, 1.0f, fdm::kRandomByBranchTime};
        });
        fx::sendRate<fdm::SendParamAdd>(roll, 0, 0.01f, kFdkClampLimit, 0, 1.5f);
        fx::sendRate<fdm::SendParamAccel>(roll, 0, 0.0002f, kFdkClampLimit, 0, 1);
        fx::add(roll, fdm::CameraRoll{});
    }

    /// The view narrows by some degrees from `wide` over the scene.
    static void addZoom(EffectLeaf& lens, float wide, int frames) {
        fx::send<fdm::SendParamGoal>(lens, 0, [&](auto& zoom) {
            zoom.link(
                zoom.curve.keys,
                {{.target = wide},
                 {.target = wide - 6, .interpolation = fdm::kSine, .duration = float(frames)}});
        });
        fx::add(lens, fdm::ScreenPerspective{});
    }

    /// Leaf j stands where part j of the stage's scenery is to be put: someone of the stage, for
    /// a leaf that is drawn moves its nodes along. The part lies in the frame of the figure's root,
    /// and its way runs along that frame's -z: the figure is turned so that the way runs on away
    /// from the cameras, as the ride does. Laid across the view, the part's cliffs and rocks on its
    /// near side would stand where the cameras do.
    void addBackdropMarkers(fx::Layer layer, int32_t scene) {
        const auto parts = backdropPartsOf(scene);
        const int32_t row = afloat_ ? kRadio : standInsOf(stage_).front();
        const float turn = -rootYawOf(row);
        // On the pad and aloft the ruin's parts lie under the helicopter, not down the lane.
        const bool onTheLane =
            !aloft_ && !onThePad_ && (isInTheVillage(scene, stage_) || isAtTheRuin(scene, stage_));
        const std::vector<Matrix> laidOut = onTheBank_          ? bankPlacesOf(scene)
                                            : stage_ == kStage1 ? forestPlacesOf(scene)
                                            : onTheLane         ? parkPlacesOf(scene)
                                                                : std::vector<Matrix>{};
        for (size_t j = 0; j < parts.size(); ++j) {
            const Vec3 place = afloat_     ? Vec3{0, -kMarkerDepth, kMiddleAt - kReach * float(j)}
                               : aloft_    ? Vec3{0, -kAltitude, -kReach * float(j + 1)}
                               : onThePad_ ? kUnderThePad + Vec3{0, 0, kReach * float(j)}
                               : atSea_    ? kUnderTheFlight
                               : !laidOut.empty() ? laidOut[j].translation()
                                                  : backdropPlaceOf(j, parts.size(), stage_);
            const Vec3 heading = !laidOut.empty() ? laidOut[j].axisZ() : Vec3{0, 0, 1};
            const float yaw = std::atan2(heading.x, heading.z) * 180 / _sMath::PI;
            fx::Element marker = layer.model(virtual_.at(row)).at(place).turned({0, turn + yaw, 0});
            if (onTheBank_ || atSea_ || (stage_ == kStage5 && !showsTheElephant(scene, j))) {
                marker.fade({{0, 0.0f}});
            }
            if (const auto motion = motionOf(row, Mood::Still)) {
                marker.play({*motion}, fx::Repeat::Loop);
            }
            shown_.insert(row);
        }
    }

    /// Branches 2 to 4, leaf by leaf: the wearers where the game dresses a figure, and someone
    /// of the stage in between.
    void addCast(fx::Layer& shots, const std::vector<int32_t>& scenes, const Cast& cast) {
        const int32_t scene = scenes.front();
        std::map<int32_t, int32_t> lastLeaf;
        for (const auto& [place, row] : cast) {
            lastLeaf[place.first] = std::max(lastLeaf[place.first], place.second);
        }
        for (const auto& [branch, last] : lastLeaf) {
            fx::Layer layer = shots.branch(branch);
            for (int32_t leaf = 0; leaf <= last; ++leaf) {
                const auto found = cast.find({branch, leaf});
                int32_t row = found == cast.end() ? kNobody : found->second;
                if (row == kNobody) {
                    row = standIn(scene + leaf);
                }
                shown_.insert(row);
                const float column = columnOf(leaf);
                const int32_t rank = leaf / 6;
                Vec3 at{column * 12, 0, depthOf(branch, rank)};
                if (afloat_ || onTheBank_) {
                    // Side by side across the middle of the deck, or of the path.
                    at.x = (float(leaf) - float(last) / 2) *
                           (afloat_ ? kOnDeckApart : kOnTheBankApart);
                } else if (aloft_ || onThePad_ || atSea_) {
                    // Side by side across the cabin's floor, a few abreast, each row behind the
                    // one before: the park's last scene has eight aboard, who in one row stood
                    // out in the air on either side of the cabin.
                    const int32_t abreast = std::min(last + 1, kAbreastInTheCabin);
                    const int32_t line = leaf / abreast;
                    const int32_t inLine = std::min(abreast, last + 1 - line * abreast);
                    at = {(float(leaf % abreast) - float(inLine - 1) / 2) * kInTheCabinApart, 0,
                          float(2 - branch) * 8 - 4 - float(line) * kInTheCabinApart};
                }
                if (row == kGreatButterfly) {
                    at = hoverPlaceOf(column);
                }
                float turn = -column * 8 + 20 * float(scene % 3 - 1);
                if (stage_ == kVerdictStage) {
                    at = {leaf == 0 ? -kVerdictApart / 2 : kVerdictApart / 2, 0, 0};
                    turn = leaf == 0 ? kVerdictTurn : -kVerdictTurn;
                }
                if (row == kGreatSpider) {
                    at = isAmong(scene, kUnderTheVerdicts)
                             ? greatSpidersPlaceBeside({branch, leaf}, lastLeaf)
                             : greatSpidersPlaceOf(rearmostOf(lastLeaf));
                    turn = 0;
                }
                const Mood mood = static_cast<Mood>((scene + leaf) % 4);
                fx::Element figure = layer.model(virtual_.at(row)).at(at).turned({0, turn, 0});
                if (const auto motion = motionOf(row, mood)) {
                    figure.play({*motion}, fx::Repeat::Loop);
                }
            }
        }
        addProps(shots.branch(kPropBranch), scene,
                 lastLeaf.contains(kPropBranch) ? lastLeaf[kPropBranch] + 1 : 0);
    }

    /// The great spider is drawn as wide as four places of the cast's grid and as deep as three of
    /// its ranks: in a place of the grid its legs stood in the figures beside it and its body in
    /// those behind. It stands in the middle behind the scene's figures, between its props, facing
    /// the cameras, its front clear of the figures' backs, and looks over the crew's heads at the
    /// players.
    Vec3 greatSpidersPlaceOf(float rearmost) {
        auto& figure = figures_[kGreatSpider];
        if (!figure) {
            figure = content::cast::figureOf(kGreatSpider);
        }
        const float reach = figure->rig().mesh().bounds().high.z;
        return {0, 0, rearmost - kStandingReach - reach};
    }

    /// Where the furthest back of the figures of the branches stands.
    static float rearmostOf(const std::map<int32_t, int32_t>& lastLeaf) {
        float rearmost = 0;
        for (const auto& [branch, last] : lastLeaf) {
            rearmost = std::min(rearmost, depthOf(branch, last / 6));
        }
        return rearmost;
    }

    /// Under a verdict, in the middle behind the crew, the two in the middle of their row hid the
    /// great spider from the cameras on either side, and the pair's step came up over its head.
    /// There it stands beside the crew, whom the grid puts on the left: on the right of the
    /// rightmost of them or of the middle of the place, under the words, facing the cameras, its
    /// side clear of theirs, its back clear of the props behind, its front no further back than
    /// theirs.
    Vec3 greatSpidersPlaceBeside(std::pair<int32_t, int32_t> own,
                                 const std::map<int32_t, int32_t>& lastLeaf) {
        auto& figure = figures_[kGreatSpider];
        if (!figure) {
            figure = content::cast::figureOf(kGreatSpider);
        }
        const Bounds bounds = figure->rig().mesh().bounds();
        float rightmost = columnOf(0) * 12;
        float front = -1e9f;
        for (const auto& [branch, last] : lastLeaf) {
            for (int32_t leaf = 0; leaf <= last; ++leaf) {
                if (std::pair(branch, leaf) != own) {
                    rightmost = std::max(rightmost, columnOf(leaf) * 12);
                    front = std::max(front, depthOf(branch, leaf / 6));
                }
            }
        }
        // The props stand 36 behind the place, and 8 further for each figure of their branch.
        const int32_t firstProp = lastLeaf.contains(kPropBranch) ? lastLeaf.at(kPropBranch) + 1 : 0;
        const float props = -36 - 8 * float(firstProp);
        const float clearOfTheProps = props + kStandingReach + kSpiderClearance - bounds.low.z;
        const float levelWithTheCrew = front + kStandingReach - bounds.high.z;
        const float side =
            std::max(rightmost + kStandingReach, kSpiderClearance) + kSpiderClearance;
        return {side - bounds.low.x, 0, std::max(clearOfTheProps, levelWithTheCrew)};
    }

    /// The great butterfly is drawn more than twice as big as the others, its wings as wide as
    /// five of their places: in a place of the grid it would stand in the figures beside and
    /// before it. It hovers on its side of the picture behind the backdrop's places and the figures
    /// that stand in them, the furthest back of the finale's things: its front, as far as it
    /// reaches towards the cameras, clear of theirs.
    Vec3 hoverPlaceOf(float column) {
        const float reach = greatButterflysBounds().high.z;
        const float behind = backdropPlaceOf(0, 1, stage_).z - kStandingReach - reach;
        return {column * 12, kHover, behind};
    }

    /// Where the middle of the great butterfly hovers, in a scene whose cast has it.
    std::optional<Vec3> middleOfTheGreatButterflyIn(const Cast& cast) {
        for (const auto& [place, row] : cast) {
            if (row == kGreatButterfly) {
                return hoverPlaceOf(columnOf(place.second)) + greatButterflysBounds().centre();
            }
        }
        return std::nullopt;
    }

    /// The great butterfly's bounds at rest.
    Bounds greatButterflysBounds() {
        auto& figure = figures_[kGreatButterfly];
        if (!figure) {
            figure = content::cast::figureOf(kGreatButterfly);
        }
        return figure->rig().mesh().bounds();
    }

    /// Two of the things of the stage's scenes further back, after the figures of the branch.
    void addProps(fx::Layer layer, int32_t scene, int32_t firstLeaf) {
        if (onThePad_) {
            addPlantAtTheSkids(layer);
            return;
        }
        if (aloft_) {
            // The ruin's stones stay behind in the park. The effects draw on the game's own
            // numbers for every leaf that they make, so the fewer leaves move its later luck.
            return;
        }
        const std::vector<int32_t>& props = propsOf(stage_);
        for (size_t i = 0; i < std::min<size_t>(2, props.size()); ++i) {
            const int32_t row = props[(size_t(scene) + i) % props.size()];
            const float side = i == 0 ? -1.0f : 1.0f;
            // Afloat, they lie on the deck before the figures.
            const float out = onTheBank_ ? kBankPropsOut : 30;
            const Vec3 at = afloat_  ? Vec3{side * kDeckBeam / 4, 0, kMiddleAt - 6}
                            : atSea_ ? Vec3{side * kCabinPropsAt.x, 0, kCabinPropsAt.z}
                                     : Vec3{side * out, 0, -36 - 8 * float(firstLeaf)};
            layer.model(virtual_.at(row)).at(at);
            shown_.insert(row);
        }
    }

    /// The plant's arms that come up at the skids on either side, one before and one behind: two
    /// leaves, as many as the ruin's things of the other scenes, for the effects draw on the game's
    /// own numbers for every leaf that they make, and so the plant leaves its later luck alone.
    void addPlantAtTheSkids(fx::Layer layer) {
        const float out = kCabinWidth / 2 + kArmsOut;
        for (const float side : {-1.0f, 1.0f}) {
            layer.model(virtual_.at(kPlantArm))
                .at({side * out, -kFloorDepth, side * kArmsAlong})
                .turned({0, side * 90, 0});
        }
        shown_.insert(kPlantArm);
    }

    /// Degrees by which the root of the figure's rig is turned about +y from the model's axes: a
    /// quarter turn for those that can be mirrored, none for the others.
    float rootYawOf(int32_t row) {
        if (!isPerson(row)) {
            return 0; // the vehicles and animals that stand in keep the model's axes
        }
        auto& figure = figures_[row];
        if (!figure) {
            figure = content::cast::figureOf(row);
        }
        const Matrix& root = figure->rig().joints().front().rest;
        return std::atan2(root.m[0][2], root.m[2][2]) * 180 / _sMath::PI;
    }

    /// One of the few others of the stage. In the park, on the ground as in the helicopter, one of
    /// the villagers: the elephant is the marker of the backdrop's places, and standing in among
    /// the crew, by the elephant's house as they met the one behind them, its legs came down
    /// between them and before them.
    int32_t standIn(int32_t index) const {
        const std::vector<int32_t>& others = standInsOf(stage_);
        const size_t first = stage_ == kStage5 ? 1 : 0;
        return others[first + static_cast<size_t>(index) % (others.size() - first)];
    }

    std::optional<int32_t> motionOf(int32_t row, Mood mood) {
        if (isMadeWithTheStages(row) && !isPerson(row)) {
            return std::nullopt; // their bones are their own
        }
        const auto key = std::make_pair(row, mood);
        if (const auto known = motions_.find(key); known != motions_.end()) {
            return known->second;
        }
        auto& figure = figures_[row];
        if (!figure) {
            figure = content::cast::figureOf(row);
        }
        std::optional<int32_t> motion;
        if (auto clip = figure->clip(file_.uniqueName(), kFigureMotionFrames, mood)) {
            motion = file_.addMotion(*clip);
        }
        return motions_[key] = motion;
    }

    fx::EffectFile file_;
    int32_t stage_;
    std::vector<int32_t> bound_;
    int32_t ground_ = 0;
    std::optional<int32_t> sky_;
    std::optional<int32_t> boat_;
    /// The bank's patch with the boat waiting at the jetty's end.
    std::optional<int32_t> atTheJetty_;
    /// The cabin, on the flight home and over the sea.
    std::optional<int32_t> helicopter_;
    /// The rim's grass, out of the cave.
    std::optional<int32_t> rim_;
    /// The valley's sand, out of the cave.
    std::optional<int32_t> valley_;
    /// The village's lane and verges, in the park.
    std::optional<int32_t> village_;
    /// The same, level on further back, where the elephant is met.
    std::optional<int32_t> byTheElephant_;
    /// The ruin's paving, at the heliport's foot.
    std::optional<int32_t> ruin_;
    bool afloat_ = false;    ///< Of the scene that is being added.
    bool onTheBank_ = false; ///< Of the scene that is being added.
    bool aloft_ = false;     ///< Of the scene that is being added.
    bool onThePad_ = false;  ///< Of the scene that is being added.
    bool atSea_ = false;     ///< Of the scene that is being added.
    /// The middle of the great butterfly in that scene, if it shows it.
    std::optional<Vec3> greatButterfly_;
    std::set<int32_t> shown_;
    std::map<int32_t, int32_t> virtual_;
    std::map<int32_t, std::unique_ptr<content::cast::Figure>> figures_;
    std::map<std::pair<int32_t, Mood>, std::optional<int32_t>> motions_;
};

} // namespace

HVZ_RECIPE(cutScenes) {
    // The scenes of each trunk, which some pairs of scenes share.
    std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> trunks;
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        const SceneRecord& record = scene_tbl[static_cast<size_t>(scene)];
        if (sceneFileOf(record.stage) != nullptr) {
            trunks[record.stage][record.trunkNo].push_back(scene);
        }
    }
    // The stages whose scenes show each figure: one keeps it in its bank, several share it.
    std::map<int32_t, std::set<int32_t>> shownIn;
    Claims claims;
    for (const auto& [stage, scenes] : trunks) {
        std::string stem = sceneFileOf(stage);
        stem.resize(stem.size() - std::string(".fdr").size());
        SceneFile file(stem, stage);
        for (const auto& [trunk, sharing] : scenes) {
            file.addScene(trunk, sharing, claims);
        }
        file.addTo(out);
        for (const int32_t resource : file.shown()) {
            shownIn[resource].insert(stage);
        }
    }
    for (const auto& [resource, stages] : shownIn) {
        if (!isMadeWithTheStages(resource)) {
            require(stages.size() == 1, virtual_resource_tbl[size_t(resource)].file,
                    "is shown by more than one stage");
            out.add(bankOf(*stages.begin()), virtual_resource_tbl[size_t(resource)].file,
                    content::cast::figureOf(resource)->rig().bytes());
        }
    }
    out.add(content::Bank::Stage2, "model/plants/st2_title_kusa/st2_title_kusa.zfo",
            riverTitleGrass());
    // The rest, so that every number has its model, as a scene of another build may show it.
    for (int32_t resource = 0; resource < kVirtualResourceCount; ++resource) {
        if (!isMadeWithTheStages(resource) && !shownIn.contains(resource)) {
            out.add(bankOfUnshown(resource), virtual_resource_tbl[size_t(resource)].file,
                    content::cast::figureOf(resource)->rig().bytes());
        }
    }
}
