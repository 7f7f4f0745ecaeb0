/*
 * Tests how a stage's placed objects and named points are found, created, carried along, drawn and
 * ended. Most tests build a SmallStage out of areas, start it, step it by frames and then ask the
 * arrangement lists, the object managers or the drawn picture for the outcome. The lists cover the
 * areas behind, under and ahead of the ride; nextArea moves that window on by one, and
 * resetAreaData brings the current area back to the world's origin. Helpers walk the lists with a
 * callback and keep handles, which show whether an object was kept, ended or made again.
 */
#include "content/data/props/prop_numbers.h"
#include "content/kit/noise.h"
#include "engine/records/bone.h"
#include "engine/render/scene/attribute.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/core/views.h"
#include "game/enemy/enemy_view.h"
#include "game/object/decoration/rope.h"
#include "game/object/prop/breakable_prop.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/placed/area_objects.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/connected_object.h"
#include "game/stage/placed/cut_scene_objects.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed/plant_table.h"
#include "game/stage/placed/prop_table.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_manager.h"
#include "tests/support/near.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace {

using test::SmallStage;

/// Nearest first.
std::vector<TaskHandle> objectsOf(ArrangeArea area) {
    // Handles are collected instead of pointers, so a caller can keep the list across a change of
    // area and ask the id manager afterwards whether an object still lives. The lambda captures
    // nothing; the list reaches it through the user pointer that the walk hands on.
    std::vector<TaskHandle> objects;
    const auto collect = [](HVZArrangeArrayElem& element, int32_t, void* list) {
        static_cast<std::vector<TaskHandle>*>(list)->push_back(element.object);
    };
    HVZEnemyArrange_processCallbackByParts(area, "__ssp__", collect, &objects);
    return objects;
}

const PlantPose& nearestPlant() {
    // Needs at least one placed object in reach, and the nearest one has to be a plant. The
    // reference is good for as long as that plant lives, which lets a test hold it over many
    // frames.
    return _sIdManager::getAs<TAOGrass>(objectsOf(kAreaAny).front())->getPose();
}

TEST(ArrangeCode, DecodesGroupsAndRefusesTheRest) {
    // The first digit picks a group with an offset of its own, and the other two count within it:
    // 312 gives 75 + 12 = 87, and the letter after it is ignored. 445 gives 97 + 45 and 506 gives
    // 136 + 6, so 142 has two codes. Numbers beyond a group, unknown groups, codes of two digits
    // and names with another tag give 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"a__ssp__005", 5}, {"a__ssp__312x", 87}, {"a__ssp__445", 142}, {"a__ssp__506", 142},
        {"a__ssp__512", 0}, {"a__ssp__699", 0},   {"a__ssp__00", 0},    {"a__nrm__005", 0},
    };
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(decodeArrangeNumber(name, kLastStageGroup), number) << name;
    }
    // The same code counts or not by the last group that the caller allows: 506 is 142 for a
    // stage, but lies past the last group of a cut scene.
    EXPECT_EQ(decodeArrangeNumber("a__ssp__506", kLastCutSceneGroup), kPlaceNothing);
    // The way back has to work under the narrower limit too, so arrangeCodeOf may not answer with
    // a code of group 5, which was refused just above.
    for (int32_t number = 1; number <= kLastArrangeNumber; ++number) {
        const std::string name = "a__ssp__" + arrangeCodeOf(number);
        EXPECT_EQ(decodeArrangeNumber(name.c_str(), kLastCutSceneGroup), number);
        // Compared in both directions: a number of this set that gains a model name fails, and so
        // does one outside it that loses its name.
        const bool unused = std::set{10, 13, 14, 16, 75, 97, 136}.contains(number);
        EXPECT_EQ(getOsoModelName(number) == nullptr, unused) << number;
    }
    // Variants count on from 97 here: 98 - 97 = 1 and 134 - 97 = 37. The next number, 135, starts
    // at 0 again.
    EXPECT_EQ(propOfNumber(98).variant, 1);
    EXPECT_EQ(propOfNumber(134).variant, 37);
    EXPECT_EQ(propOfNumber(135).variant, 0);
}

TEST(Arrangement, FindsTheNearestPointsOfThreeAreas) {
    SmallStage stage;
    // World positions of the points in the areas two, three and four. Those are the ones around
    // the ride after it has moved on twice; area one has dropped out by then, so its points are
    // left out.
    std::vector<_sVector3d> inReach;
    _sMatrix34 areaToWorld;
    for (const char* part : {"one", "two", "three", "four"}) {
        kit::AreaSet& set =
            stage.addArea(part, kit::Path({{0, 0, 0}, {0, 0, -150}, {90, 0, -300}})).set;
        for (int i = 0; i < 12; ++i) {
            // Scatters the points so that their order in the set is not their order along the
            // course. The remainder keeps the sign of the dividend, so z stays between 0 and -299:
            // point 1 lies at (-13, 0, -53), point 6 at (-28, 0, -18).
            const _sVector3d at = {float(i * 37 % 100 - 50), 0, float(i * -53 % 300)};
            set.point("nrm__nest" + std::to_string(i), _sMatrix34::fromTranslation(at));
            if (part != std::string("one")) {
                inReach.push_back(areaToWorld.transformPoint(at));
            }
        }
        // Joined on after the points of the area, since an area's own joint places the one that
        // follows it and not the area itself.
        areaToWorld *= set.joint();
    }
    stage.start();
    g_pStageManager->nextArea();
    g_pStageManager->nextArea();
    _sVector3d found;
    for (float frame = 0; frame < 300; frame += 40) {
        // Jumps to eight places along the course, frames 0 to 280. The eye is read after the three
        // frames have run, because the expected order has to be sorted from the camera position
        // that the search uses.
        g_pVehicle->setFrame(frame);
        g_pVehicle->reset();
        stage.runFrames(3);
        const _sVector3d eye = gEnemyManager_getCamPos();
        std::sort(inReach.begin(), inReach.end(), [&](const auto& a, const auto& b) {
            return distance(a, eye) < distance(b, eye);
        });
        // With no count given, the answer is the single nearest point, and the return value is the
        // number of candidates, here 1.
        ASSERT_EQ(HVZEnemyArrange_getPosition(&found, "nest"), 1);
        EXPECT_TRUE(test::near(found, inReach[0], 0.2f)) << frame;
    }
    std::set<float> picks;
    for (int i = 0; i < 50; ++i) {
        // One point in each of the three areas ends in nest11, so a request for 5 finds 3. The
        // call returns one of them, and the draws have to differ: over 50 calls all three must
        // turn up, told apart by their depth.
        EXPECT_EQ(HVZEnemyArrange_getPosition(&found, "nest11", 5), 3);
        picks.insert(found.z);
    }
    EXPECT_EQ(picks.size(), 3u);
    // The candidates are capped at 32, although 3 * 12 = 36 points match.
    EXPECT_EQ(HVZEnemyArrange_getPosition(&found, "nest", 99), 32);
    EXPECT_EQ(HVZEnemyArrange_getPosition(&found, "nest", 0), 0);
    // Half a unit is too short a reach for any point from here, and a count of zero finds nothing
    // either.
    EXPECT_EQ(HVZEnemyArrange_getPosition(&found, "nest", 1, 0.5f), 0);
    // The first area was let go by the second nextArea, and its points went out of the search with
    // it.
    EXPECT_EQ(HVZEnemyArrange_getPosition(&found, "one__"), 0);
}

TEST(Arrangement, KeysCountFromOneAndWrap) {
    SmallStage stage;
    // Ids count from 1 for each kind. The same key with the same value gets its old id back, as
    // the second call below shows, and does not use up a new one.
    EXPECT_EQ(stage.plan().key(kEnemySpider, "web", 10), 1);
    stage.plan().keyAt(kEnemySpider, 3, "tree");
    EXPECT_EQ(stage.plan().key(kEnemySpider, "web", 10), 1);
    // A new key goes after the highest id in use and does not fill the gap at 2: web is 1, tree is
    // 3, so rock becomes 4.
    EXPECT_EQ(stage.plan().key(kEnemySpider, "rock"), 4);
    stage.start();
    // An id past the end wraps round: with four ids, 7 becomes index (7 - 1) % 4 = 2, which is the
    // third key, tree. Id 0 reads the first key. A kind without keys, or an unknown one such as
    // 31, gives the text "none data" and -1, and -1 is also the value of a key that was given
    // none.
    const std::tuple<int32_t, int32_t, std::string, int32_t> cases[] = {
        {kEnemySpider, 1, "web", 10},  {kEnemySpider, 0, "web", 10},
        {kEnemySpider, 7, "tree", -1}, {kEnemyFlea, 1, "none data", -1},
        {31, 1, "none data", -1},
    };
    for (const auto& [kind, dataId, expectedKey, expectedValue] : cases) {
        const char* key = nullptr;
        int32_t value = 0;
        HVZEnemyArrange_getStrKey(kind, dataId, &key, &value);
        EXPECT_EQ(key, expectedKey);
        EXPECT_EQ(value, expectedValue);
    }
    // The index in the message counts from zero, so 2 stands for id 3, the one that the request
    // for 7 ended at.
    EXPECT_THAT(g_dbgConsole.getErrors(), testing::Contains("ERROR:modified to index:2"));
}

TEST(PlacedObjects, LiveForAsLongAsTheirAreaIsNextToTheRide) {
    SmallStage stage;
    for (const char* part : {"one", "two", "three", "four"}) {
        stage.addArea(part)
            .set.place(kPlaceStatue, {40, 0, -50})
            .place(kPlacePowerboat, {-60, 0, -100})
            .place(96, {0, 0, -200});
    }
    stage.start(0, 1);
    // Nine numbers are placed in the three areas around the ride, and the manager counts six
    // objects, two for each area.
    EXPECT_EQ(g_pArrangeObjectManager->getObjectCount(), 6);
    // Taken before the ride moves on, since the same calls answer for other areas afterwards.
    const auto behind = objectsOf(kAreaBehind);
    const auto current = objectsOf(kAreaCurrent);
    const auto next = objectsOf(kAreaNext);
    const int32_t objectsBefore = _sIdManager::getCount();

    g_pStageManager->nextArea();
    // Equal handles mean that the objects were kept and only their area changed its role; objects
    // made again would have other handles.
    EXPECT_EQ(objectsOf(kAreaBehind), current);
    EXPECT_EQ(objectsOf(kAreaCurrent), next);
    for (const TaskHandle handle : behind) {
        EXPECT_EQ(_sIdManager::get(handle), nullptr);
    }
    // The statue is the nearest object of its area, hence index 0. It was placed at -50, and the
    // area begins at -800 in the world, which makes -850.
    EXPECT_TRUE(test::near(HVZArrangeObjectBase::get(objectsOf(kAreaNext)[0])->matrix.translation(),
                           {40, 0, -850}, 0.1f));
    stage.runFrames(2);
    // One area has left and one with the same contents has come, so the total has to return to its
    // old value. The total also covers objects that the arrangement list does not name, which the
    // handles above cannot show.
    EXPECT_EQ(_sIdManager::getCount(), objectsBefore) << "the first area's boat must end too";
}

/// Where each placed object of the areas around the ride, and its prop if it has one, stands from
/// its point.
using Offsets = std::map<TaskHandle, std::pair<_sVector3d, _sVector3d>>;
Offsets offsetsFromPoints() {
    struct Measuring {
        // The callback is not told which area it is walking, so the slot travels with the results
        // and has to be set before each walk.
        const AreaSlot* slot;
        Offsets offsets;
    } measuring;
    const auto measure = [](HVZArrangeArrayElem& element, int32_t, void* user) {
        auto& [slot, offsets] = *static_cast<Measuring*>(user);
        // The point is worked out from the slot's present offset, so the distances can be compared
        // before and after the world has moved.
        const _sVector3d point =
            slot->offsetMatrix.transformPoint(element.entry->bone->mtxLocal.translation());
        const HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(element.object);
        const auto* connected = dynamic_cast<const TAOConnectObj*>(object);
        const auto* prop =
            connected ? dynamic_cast<const BreakableProp*>(connected->getSpawn()) : nullptr;
        // A handle without an object stores the bare point, which lies far from zero for nearly
        // any placing and so fails the later check for nearness. A missing prop stores zero.
        offsets[element.object] = {object ? object->matrix.translation() - point : point,
                                   prop ? prop->body.position() - point : _sVector3d{}};
    };
    for (const ArrangeArea area : {kAreaBehind, kAreaCurrent, kAreaNext}) {
        measuring.slot = &areaSlotOf(area);
        HVZEnemyArrange_processCallbackByParts(area, "__ssp__", measure, &measuring);
    }
    return measuring.offsets;
}

/// The points that place each model that the main view draws in this frame: its world matrix, or a
/// skinned one's palette in the world (a plant's own matrix stays unit, a hanging string's is its
/// hook, and its palette turns each joint toward its mass). With `effects`, the quads that the view
/// draws in the world in place of the models, each packet of them as one point: the middle of
/// their corners.
using Shape = std::vector<_sVector3d>;
std::vector<Shape> drawnShapes(bool effects = false) {
    std::vector<Shape> shapes;
    const _sSceneManager* view = mainView();
    for (uint32_t i = 0; const scenePacket* packet = view->getPacket(i); ++i) {
        // With `effects`, just the quads that are transformed by the camera count, since those
        // have their corners in world space. A packet without vertices is passed over, which also
        // keeps the division below from dividing by zero.
        if (const scenePacket::Primitive& quads = packet->primitive;
            effects && packet->type == scenePacket::kTYPE_PRIMITIVE && quads.count > 0 &&
            quads.attribute->ulTransformKind == _sAttribute::kTRANSFORM_CAMERA) {
            const uint32_t stride = _sPrimitive::getVertexSize(quads.attribute->ulVertexFlag);
            _sVector3d sum;
            for (uint32_t k = 0; k < quads.count; ++k) {
                // The position is read as the first three floats of a vertex; the step to the next
                // one follows from the vertex flags, as the rest of a vertex varies in size.
                const auto* corner = reinterpret_cast<const float*>(
                    static_cast<const std::byte*>(quads.vertices) + k * stride);
                sum += {corner[0], corner[1], corner[2]};
            }
            shapes.push_back({sum / float(quads.count)});
            continue;
        }
        const _sModel* model =
            !effects && packet->type == scenePacket::kTYPE_SHAPES ? packet->shapes.model : nullptr;
        if (!model) {
            continue;
        }
        const _sMatrix34 world =
            model->getWorldMatrix() ? *model->getWorldMatrix() : _sMatrix34::unit;
        Shape& shape = shapes.emplace_back();
        const auto* skinned = dynamic_cast<const _sVertexBlendModel*>(model);
        for (uint32_t k = 0; skinned && k < skinned->getVertexBlendMtxNumber(); ++k) {
            shape.push_back((world * skinned->getVertexBlendMtxList()[k]).translation());
        }
        // A rigid model gets its world position as its one point. Every shape therefore has at
        // least one point, and callers may use front() without asking.
        if (shape.empty()) {
            shape.push_back(world.translation());
        }
    }
    return shapes;
}

/// A floating boat rocks a little from one frame to the next; a flame flickers, and smoke drifts.
constexpr float kDrawnNear = 1.0f;
constexpr float kEffectNear = 3.0f;

/// Whether something is drawn in that shape, each of its points within `near`.
bool isDrawnAs(const std::vector<Shape>& drawn, const Shape& shape, float near = kDrawnNear) {
    // The sizes are compared first, because std::equal is given no end for the second range and
    // would read past a shorter shape. The points have to match in order, joint by joint.
    return std::any_of(drawn.begin(), drawn.end(), [&](const Shape& other) {
        return other.size() == shape.size() &&
               std::equal(other.begin(), other.end(), shape.begin(),
                          [near](const _sVector3d& a, const _sVector3d& b) {
                              return distance(a, b) < near;
                          });
    });
}

Shape transformed(const _sMatrix34& matrix, Shape shape) {
    for (_sVector3d& point : shape) {
        point = matrix.transformPoint(point);
    }
    return shape;
}

/// The placement of each kind that is placed in the ride's area.
std::map<int32_t, _sMatrix34> placementsByKind() {
    // Holds one placement per kind: a second object of the same kind in the area would replace the
    // first, so a stage for this helper places each kind once in an area.
    std::map<int32_t, _sMatrix34> placements;
    const auto note = [](HVZArrangeArrayElem& element, int32_t, void* user) {
        if (const HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(element.object)) {
            (*static_cast<std::map<int32_t, _sMatrix34>*>(user))[object->kind] = object->matrix;
        }
    };
    HVZEnemyArrange_processCallbackByParts(kAreaCurrent, "__ssp__", note, &placements);
    return placements;
}

/// Lets the hanging strings of the areas around the ride come to rest.
void settleHangingStrings() {
    const auto settle = [](HVZArrangeArrayElem& element, int32_t, void*) {
        // The string is not the placed object but what that object has spawned. Both casts pass
        // null on, so plants, statues and other props fall through untouched.
        const auto* connected =
            dynamic_cast<const TAOConnectObj*>(HVZArrangeObjectBase::get(element.object));
        if (auto* string = connected ? dynamic_cast<RopeObject*>(connected->getSpawn()) : nullptr) {
            string->msd.idleSec(10);
        }
    };
    for (const ArrangeArea area : {kAreaBehind, kAreaCurrent, kAreaNext}) {
        HVZEnemyArrange_processCallbackByParts(area, "__ssp__", settle, nullptr);
    }
}

/// What is drawn for each kind of the ride's area, in the space of its placement: the model, or
/// the effect, that starts nearest to its point, if one is near. A prop or a boat may stand a
/// little off its point; an effect is drawn closer to its own.
std::map<int32_t, Shape> drawnFromPlacements(bool effects) {
    const float near = effects ? 6 : 30;
    const std::vector<Shape> drawn = drawnShapes(effects);
    std::map<int32_t, Shape> shapes;
    for (const auto& [kind, placement] : placementsByKind()) {
        const _sVector3d point = placement.translation();
        const auto nearest =
            std::min_element(drawn.begin(), drawn.end(), [&point](const Shape& a, const Shape& b) {
                return distance(a.front(), point) < distance(b.front(), point);
            });
        // A kind with nothing drawn near it is left out of the result instead of getting a distant
        // shape, so callers have to check that the kinds they need are there. With nothing drawn
        // at all, min_element returns the end, which is tested first.
        if (nearest != drawn.end() && distance(nearest->front(), point) < near) {
            // Taken back into the space of the placement, the shape no longer depends on where the
            // world stands. Multiplied with a later placement it gives the place where the same
            // model should be drawn then.
            shapes[kind] = transformed(placement.inverseUnmirrored(), *nearest);
        }
    }
    return shapes;
}

// Moving the world back to its origin takes every kind that a stage places along in that very
// frame, on their points and as they are: none is made anew, none is drawn where it stood before,
// and each is drawn, from its tree's root, its palette, its hull or its effect's quads, where it
// stands now and in the shape it had, a hanging string whole, also while the cameras catch up. The
// points still find their areas.
TEST(PlacedObjects, ComeAlongInTheFrameInWhichTheWorldIsMovedBack) {
    struct Placing {
        int32_t number;
        _sVector3d at;
        float yaw = 0;
    };
    // One number of each class that the stages place: plants standing and hanging, the statue,
    // the boat, and a prop of each type, the effects among them.
    namespace props = content::props;
    // The points keep their distance: the closest two, the statue and the coin jar, are about 41
    // apart. That is more than the 30 within which drawnFromPlacements looks for a model, so no
    // kind has the point of another in its reach.
    const Placing kinds[] = {
        {kPlaceBanana, {40, 0, -50}},
        {kPlaceVine, {-30, 45, -100}},
        {kPlaceStatue, {-40, 0, -150}},
        {kPlacePowerboat, {-60, 0, -280}, 180},
        {props::kApple, {-10, 0, -60}},
        {props::kBottleGreen, {20, 0, -90}},
        {props::kBottleCrateGreen, {60, 0, -110}},
        {props::coinContainer(props::Container::Jar, props::Coins::TwoSilver), {0, 0, -140}},
        {props::kJar, {30, 0, -250}}, // scenery
        {props::kDrum, {-60, 0, -230}},
        {props::kGarlicString, {10, 40, -190}},
        {props::kCampFire, {50, 0, -330}}, // and its flame
        {props::ambient(props::Ambient::PaleSmoke), {-20, 0, -300}},
        {kPlacePillar, {-30, 0, -200}},
        {kPlacePedestal, {50, 0, -180}, -90},
    };
    SmallStage stage;
    for (const char* part : {"one", "two", "three", "four", "five"}) {
        // Each area turns the course a little, so that the world is also turned back.
        kit::AreaSet& set =
            stage.addArea(part, kit::Path({{0, 0, 0}, {0, 0, -200}, {40, 0, -400}})).set;
        for (const Placing& kind : kinds) {
            set.place(kind.number, kind.at, kind.yaw);
        }
        // A point without an object, looked up by name at the end to show that the points moved as
        // well.
        set.point("nrm__nest", _sMatrix34::fromTranslation({0, 0, -300}));
    }
    stage.start();
    g_pStageManager->nextArea();
    g_pStageManager->nextArea();
    // The ride stands still, and the strings hang at rest: what moves is moved by the re-base.
    settleHangingStrings();
    stage.runFrames(2);
    const Offsets before = offsetsFromPoints();
    // 15 kinds in each of three areas, 45 in all.
    ASSERT_EQ(before.size(), 3 * std::size(kinds));
    // Each model is drawn from its point: a plant's palette and the trees' roots carry it.
    const std::map<int32_t, _sMatrix34> placedBefore = placementsByKind();
    const std::map<int32_t, Shape> drawnFrom[] = {drawnFromPlacements(false),
                                                  drawnFromPlacements(true)};
    // The checks after the re-base go through the shapes found here, so a kind that is not drawn
    // now would drop out of them without a word.
    for (const auto& [kind, placement] : placedBefore) {
        ASSERT_TRUE(drawnFrom[0].contains(kind) || drawnFrom[1].contains(kind))
            << "kind " << kind << " is not drawn";
    }
    // Asked for separately, because the loop above is content with the camp fire's model alone.
    ASSERT_TRUE(drawnFrom[1].contains(props::kCampFire)) << "the camp fire's flame is not drawn";
    // The world has to be far from its origin before it is moved. Otherwise the old and the new
    // places would lie within each other's tolerance, and the check that nothing is drawn at the
    // old ones would mean nothing.
    ASSERT_GT(distance(areaSlotOf(kAreaCurrent).offsetMatrix.translation(), {}), 500);
    // The view direction in the space of the ride, so that a turn of the world, which turns ride
    // and camera alike, cancels out.
    const auto viewFromTheRide = [] {
        return g_pVehicle->getRotation().inverseRigid().transformDirection(
            mainView()->getCameraDirection());
    };
    const _sVector3d viewBefore = viewFromTheRide();

    bool rebased = false;
    stage.everyFrame = [&] {
        // The move has to happen inside a running frame, so that the same frame then draws its
        // outcome. The exchange lets it happen once, however often the hook is called.
        if (!std::exchange(rebased, true)) {
            g_pStageManager->resetAreaData();
        }
    };
    stage.runFrames(1);
    stage.everyFrame = nullptr;
    ASSERT_TRUE(test::near(areaSlotOf(kAreaCurrent).offsetMatrix.translation(), {}));
    // In that frame and in the next ones.
    constexpr int kFramesToSettle = 3;
    // The first round looks at the frame of the move itself, since the next frame is run at the
    // end of the loop.
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        // Seen from the ride, where it is now, and the way it looked: the camera makes up its lag
        // behind the halted ride, but does not swing by the turn of the world, which is 0.4.
        EXPECT_LT(distance(mainView()->getCameraPosition(), g_pVehicle->getEyePos()), 1) << frame;
        EXPECT_LT(distance(viewFromTheRide(), viewBefore), 0.15f) << frame;
        const std::map<int32_t, _sMatrix34> placedNow = placementsByKind();
        for (const bool effects : {false, true}) {
            const std::vector<Shape> drawn = drawnShapes(effects);
            for (const auto& [kind, shape] : drawnFrom[effects]) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", frame " << frame);
                const float near = effects ? kEffectNear : kDrawnNear;
                // The stored shape under the old placement is where the model stood before, and
                // under the new one where it belongs now. Both are tested: a model drawn twice
                // would pass the second check but not the first.
                EXPECT_FALSE(isDrawnAs(drawn, transformed(placedBefore.at(kind), shape), near));
                EXPECT_TRUE(isDrawnAs(drawn, transformed(placedNow.at(kind), shape), near));
            }
        }
        stage.runFrames(1);
    }
    const Offsets after = offsetsFromPoints();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [object, offsets] : after) {
        // The handles are the keys, so an object that was ended and created again shows up here as
        // unknown.
        ASSERT_TRUE(before.contains(object)) << "made anew";
        EXPECT_LT(distance(offsets.first, {}), 0.1f) << distance(offsets.first, {});
        EXPECT_LT(distance(offsets.second, before.at(object).second), 0.1f)
            << "the prop stands " << distance(offsets.second, before.at(object).second) << " off";
    }
    _sVector3d nest;
    // The full name, with the area in front, is needed to pick one nest, as each of the three
    // areas has its own.
    ASSERT_EQ(HVZEnemyArrange_getPosition(&nest, "four__nrm__nest"), 1);
    EXPECT_TRUE(test::near(nest, areaSlotOf(kAreaNext).offsetMatrix.transformPoint({0, 0, -300})));
    EXPECT_THAT(g_dbgConsole.getErrors(), testing::IsEmpty());
}

TEST(PlacedObjects, EndWithTheirAreaWhenTheRingLetsItGo) {
    SmallStage stage;
    for (const char* part : {"one", "two"}) {
        stage.addArea(part).set.place(kPlaceStatue, {40, 0, -50});
    }
    stage.start();
    const std::vector<TaskHandle> next = objectsOf(kAreaNext);
    ASSERT_EQ(next.size(), 1u);
    // Empties the entry of the next area while the ride stays where it is, and then has the lists
    // rebuilt. The objects of that area have to end, leaving the one statue of the current area.
    g_pStageManager->getStageAreaDataPtr(1)->area = nullptr;
    HVZArrangeObjectManager_changeArea(kArrangeRebuild);
    stage.runFrames(1);
    EXPECT_EQ(_sIdManager::get(next[0]), nullptr);
    EXPECT_EQ(g_pArrangeObjectManager->getObjectCount(), 1);
}

// Each of the 100 objects gets its control step in every frame, but only 80 are calculated and 48
// drawn. Over two frames that makes 200, 160 and 96 calls.
TEST(PlacedObjects, KeepToTheirBudgets) {
    struct Counter : HVZArrangeObjectBase {
        Counter(HVZArrangeArrayElem& element, std::array<int, 3>& counts)
            : HVZArrangeObjectBase(element, 96, {}), calls(counts) {}
        // The counts live in the test and are shared by all counters. A count is at least 1 after
        // its increment, so the two functions below return true.
        int32_t ctrlFunc() override { return ++calls[0]; }
        bool calcFunc() override { return ++calls[1]; }
        bool drawFunc() override { return ++calls[2]; }
        std::array<int, 3>& calls;
    };
    SmallStage stage;
    kit::AreaSet& set = stage.addArea("field").set;
    for (int i = 0; i < 100; ++i) {
        set.place(96, {0, 0, -float(i)});
    }
    stage.start();
    std::array<int, 3> calls{};
    const auto fill = [](HVZArrangeArrayElem& element, int32_t, void* counts) {
        new Counter(element, *static_cast<std::array<int, 3>*>(counts));
    };
    HVZEnemyArrange_processCallback("__ssp__", fill, &calls);
    stage.runFrames(2);
    EXPECT_THAT(calls, testing::ElementsAre(2 * 100, 2 * 80, 2 * 48));
}

TEST(PlacedObjects, ACutScenesSetIsDrawnNearestFirstAndClearedOnRequest) {
    SmallStage stage;
    stage.start();
    stage.runFrames(3);
    const auto bone = peltrano::create<_sSerial::_sBone>();
    bone->name = "set__ssp__012";
    const auto build = [&](std::initializer_list<float> depths) {
        for (const float depth : depths) {
            // One bone serves for the whole set: it is moved and handed over again for each depth,
            // so a call has to take the matrix before it returns. The positions are relative to
            // the camera, with negative depths in front of it.
            bone->mtxLocal = _sMatrix34::fromTranslation({0, 0, depth});
            gOrthaCreateArrangeObject(bone.get(), &gEnemyManager_getViewMatrixInv());
        }
        gOrthaCreateArrangeObjectDone();
    };
    const auto depthsShown = [] {
        // The manager is stepped by hand, and the scene counts as running just for that time. The
        // depths went through the camera's matrices and back, so they are rounded before they are
        // compared.
        g_pFDScene->idle = false;
        g_pArrangeObjectManagerOrtha->ctrl();
        g_pArrangeObjectManagerOrtha->calc();
        g_pFDScene->idle = true;
        std::vector<float> depths;
        for (const auto& sighting : g_pArrangeObjectManagerOrtha->getSightings()) {
            depths.push_back(std::round(sighting.depth));
        }
        return depths;
    };
    build({-5, -50, 12, -20});
    // Sorted by distance and not by the order of creation; the object at 12 is behind the camera
    // and is left out.
    EXPECT_THAT(depthsShown(), testing::ElementsAre(-5, -20, -50));
    gOrthaDeleteArrangeObject();
    build({-7});
    EXPECT_THAT(depthsShown(), testing::ElementsAre(-7));
    gOrthaDeleteArrangeObject();
    EXPECT_THAT(depthsShown(), testing::IsEmpty());
}

TEST(Plants, AllNineAreInTheDataAndFortyFiveDraw) {
    SmallStage stage;
    kit::AreaSet& set = stage.addArea("field").set;
    // Eight rows of the nine plants, from -170 to -380 in depth, with the two hanging kinds 40
    // above the ground. Of these 72, a frame calculates 64 and draws 45; the counters still read
    // so after three frames, which shows that they start anew in each.
    for (int i = 0; i < 72; ++i) {
        const int32_t number = kPlaceGrass + i % 9;
        const bool hangs = number == kPlaceRope || number == kPlaceVine;
        const int row = i / 9;
        set.place(number, {float(i % 9 - 4) * 26, hangs ? 40.0f : 0.0f, -170.0f - 30 * float(row)});
    }
    stage.start();
    stage.runFrames(3);
    EXPECT_EQ(g_pArrangeObjectManager->getObjectCount(), 72);
    EXPECT_EQ(HVZArrangeObjectPlant::s_iCntCalc, 64);
    EXPECT_EQ(HVZArrangeObjectPlant::s_iCntDraw, 45);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(),
                testing::Each(testing::Not(testing::HasSubstr("yure"))));
}

/// How many pixels differ between two pictures of the same size.
int changedPixels(const test::Screenshot& a, const test::Screenshot& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // A channel may differ a little, up to the tolerance of 8, before a pixel counts as
            // changed.
            changed += !test::sameColor(a.at(x, y), b.at(x, y), 8);
        }
    }
    return changed;
}

TEST(Plants, FlinchWhenShotAndThenSwayAgain) {
    SmallStage stage;
    stage.addArea("field").set.place(kPlaceBanana, {0, 0, -90});
    stage.start();
    stage.runFrames(5);
    // What the plant's sway alone changes in as many frames as the flinch is given below.
    const test::Screenshot swaying = stage.draw();
    stage.runFrames(12);
    const test::Screenshot beforeTheShot = stage.draw();
    const int swayChange = changedPixels(swaying, beforeTheShot);
    const auto shoot = [&] {
        // The report flag is what makes the hit reach the plant. The line runs past x = 1 at
        // height 25 from -120 to -60, through the plant at -90, and the frame after it lets the
        // plant take the hit.
        HVZCollisionCheckModule shot;
        shot.m_uReportFlag = HVZCollisionCheckModule::kRecordsHit;
        shot.getCollisionL({1, 25, -120}, {1, 25, -60});
        stage.runFrames(1);
    };
    shoot();
    const PlantPose& pose = nearestPlant();
    EXPECT_EQ(pose.getAnimID(), kPlantShot);
    // While the flinch is blended in, its clip waits at frame 0; two frames later the blend is
    // over and the clip runs.
    stage.runFrames(1);
    EXPECT_TRUE(pose.isBlending());
    EXPECT_EQ(pose.getFrame(), 0);
    stage.runFrames(2);
    EXPECT_FALSE(pose.isBlending());
    // For an unscaled joint, 0.995 is the cosine of about 5.7 degrees, so the joint has to lean by
    // more than that.
    EXPECT_LT(pose.palette[2].axisY().y, 0.995f);
    // These 8 frames with the 1, 1 and 2 before them make 12, as many as the sway was given, so
    // the two counts of pixels can be compared.
    stage.runFrames(8);
    const test::Screenshot flinching = stage.draw();
    const int shotChange = changedPixels(beforeTheShot, flinching);
    EXPECT_GT(shotChange, swayChange * 3 / 2);

    stage.runFrames(10);
    const float before = pose.getFrame();
    // A hit during the flinch throws the clip by more than 3.5 frames at once, yet not back to its
    // start, as the frame stays above 2.
    shoot();
    EXPECT_GT(std::abs(pose.getFrame() - before), 3.5f);
    EXPECT_GT(pose.getFrame(), 2);
    EXPECT_TRUE(stage.runUntil([&] { return pose.getAnimID() == kPlantLoop; }, 60));
}

TEST(Plants, ShotsPassAPlantWithoutItsShotShape) {
    SmallStage stage;
    stage.start();
    // A copy of the plant's record with another collision file. It is static, so it outlives the
    // plant made from it.
    static SArrangeObject record = *plantOfNumber(kPlaceBanana);
    record.collisionFile = "absent.pbo";
    TAOGrass* plant = TAOGrass::create(kPlaceBanana, g_ElemDummy, record,
                                       _sMatrix34::fromTranslation({0, 0, -90}));
    ASSERT_NE(plant, nullptr);
    const TaskHandle handle = plant->getTaskId();
    // The plant belongs to no area of the stage, so the test steps it itself. It looks the handle
    // up in every frame and does nothing once the plant has ended.
    stage.everyFrame = [handle] {
        if (TAOGrass* grass = _sIdManager::getAs<TAOGrass>(handle)) {
            grass->ctrlFunc();
            grass->calcFunc();
        }
    };
    stage.runFrames(3);
    HVZCollisionCheckModule shot;
    // With no shape to hit, the line passes through the place where the same shot strikes a plant
    // in the test before, and the plant goes on swaying.
    EXPECT_FALSE(shot.getCollisionL({1, 25, -120}, {1, 25, -60}));
    stage.runFrames(3);
    EXPECT_EQ(plant->getPose().getAnimID(), kPlantLoop);
    stage.everyFrame = nullptr;
    plant->terminate();
}

TEST(Plants, AHangingPlantsBodyFollowsItToItsNewPlace) {
    SmallStage stage;
    stage.start();
    TAOGrass* rope = TAOGrass::create(kPlaceRope, g_ElemDummy, *plantOfNumber(kPlaceRope),
                                      _sMatrix34::fromScale(2));
    ASSERT_NE(rope, nullptr);
    // The offset is scaled once by the scale and once more by the placement.
    EXPECT_TRUE(test::near(rope->getBody().getMatrixPtr()->translation(), {-40, -28, 0}));
    rope->follow(_sMatrix34::rotationY(_sMath::PI / 2).withTranslation({100, 0, 0}));
    // The new placement has no scale, so the offset counts once. A quarter turn about y takes its
    // x of -10 to a z of 10, and the move adds 100 to x.
    EXPECT_TRUE(test::near(rope->getBody().getMatrixPtr()->translation(), {100, -7, 10}));
    rope->terminate();
}

TEST(Plants, BowUnderTheRideAndLeaveItOnItsCourse) {
    SmallStage stage;
    SmallStage::Area field = stage.addArea("field");
    field.set.place(kPlaceGrass, {6, 0, -120});
    // Sets the ride in motion towards the grass at -120. The grass stands 6 to the side, and the
    // ride's own x has to remain 0: the plant gives way without pushing back.
    field.plan.script().speed(216, 0);
    stage.start();
    EXPECT_TRUE(stage.runUntil([] { return nearestPlant().getAnimID() == kPlantCrush; }, 130));
    EXPECT_NEAR(g_pVehicle->getPos().x, 0, 0.01f);
}

} // namespace
