/*
 * Runs a flea swarm from start to end. A spawn order becomes one manager per placement; the
 * factory lays pass points between the place and the camera, copies some of them into routes, adds
 * the first groups and attaches calc. From then on calc steps the groups, drops the empty ones
 * and, for the villa, releases two more groups later. Groups keep pointers into the manager's
 * routes, so points come before routes, routes before groups, and the groups must go first.
 */
#include "game/enemy/flea/flea_manager.h"

#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/flea/flea.h"
#include "game/player/player.h"
#include "game/stage/enemy_arrange.h"

namespace {

// The init_type functions pick entries by position, so reordering a row bends the routes. For
// example 0, 5, 6, 10, 13 starts at the place, swings 40 units to one side, then 30 to the other,
// and ends 0.8 of the way to the camera.
constexpr FleaManager::Layout kAroundThePlace = {{{0, 0},
                                                  {0, 1},
                                                  {0, -40},
                                                  {0.3f, 30},
                                                  {0.3f, 1},
                                                  {0.3f, -40},
                                                  {0.5f, 30},
                                                  {0.5f, 1},
                                                  {0.5f, 30},
                                                  {0.7f, 30},
                                                  {0.7f, -6},
                                                  {0.7f, -40},
                                                  {0.8f, 30},
                                                  {0.8f, 1},
                                                  {0.8f, -40}}};

constexpr FleaManager::Layout kAroundTheVilla = {{{0, 0},
                                                  {0, 1},
                                                  {0, -40},
                                                  {0.3f, -10},
                                                  {0.3f, 1},
                                                  {0.3f, -40},
                                                  {0.65f, 30},
                                                  {0.5f, 1},
                                                  {0.5f, -40},
                                                  {0.7f, 30},
                                                  {0.7f, -6},
                                                  {0.7f, -45},
                                                  {0.8f, 30},
                                                  {0.8f, 1},
                                                  {0.8f, -20}}};

/// The villa's three points are the flea's arrangement keys from this data id on.
constexpr int32_t kFirstVillaKey = 9;
// Three sets of 15 points fill 45 of the 64 pass points.
constexpr int32_t kVillaSets = 3;

constexpr int32_t kOneGroupFleas = 50;
// This is the size of each group: 50 fleas in all for one player, 60 when both play.
constexpr int32_t kTwoGroupsFleas = 25;
constexpr int32_t kTwoGroupsFleasForTwo = 30;
constexpr int32_t kVillaFirstFleas = 16;
// The later groups of the villa are smaller when both play.
constexpr int32_t kVillaSecondFleas = 40;
constexpr int32_t kVillaSecondFleasForTwo = 20;
constexpr int32_t kVillaThirdFleas = 12;
constexpr int32_t kVillaThirdFleasForTwo = 10;
constexpr int32_t kVillaSecondFrame = 29;
constexpr int32_t kVillaThirdFrame = 59;

bool bothPlay() {
    return isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P);
}

/// The swarm type of the order's variety.
void spawnFleaSwarms(const EnemySpawn& order) {
    // One local serves all the swarms, since the factory copies the type out and keeps no pointer
    // to it.
    FleaManager::SOptionData options;
    options.swarmType = order.variety;
    for (int32_t i = 0; i < order.count; ++i) {
        if (const std::optional<_sMatrix34> placement = placementOf(order, i))
            new_EnemyFleaManager(*placement, &options);
    }
}

// The factory answers null, so the count of managers, held from constructor to destructor, is what
// shows a swarm still running.
bool isAnySwarmAtWork() {
    return FleaManager::s_iCount > 0;
}

const EnemyRegistration kRegistration({.kind = kEnemyFlea,
                                       .create = new_EnemyFleaManager,
                                       .spawn = spawnFleaSwarms,
                                       .isBusy = isAnySwarmAtWork});

} // namespace

FleaManager::FleaManager() : _acpTask(kLINK_END) {
    ++s_iCount;
}

// The groups are reset in the body because groups_ is declared before routes_: left to the
// members' own destruction, they would outlive the routes they point into.
FleaManager::~FleaManager() {
    // The groups ask their fleas to end.
    for (std::unique_ptr<FleaGroup>& group : groups_)
        group.reset();
    --s_iCount;
}

// The camera is read once, so the points do not follow it later. toCamera keeps its full length,
// which makes the layout's first number a share of the distance, while side has unit length. With
// q at the origin and the camera 100 along z, side is (-1, 0, 0) and the entry {0.3, -40} lands at
// (40, 0, 30).
void FleaManager::layPassPoints(const _sVector3d& q, int32_t first, const Layout& layout) {
    const _sVector3d toCamera = (gEnemyManager_getCamPos() - q).horizontal();
    // Straight below or above the camera the points line up along x.
    const _sVector3d side = _sVector3d(-toCamera.z, 0, toCamera.x).normalized(_sVector3d::unitPX);
    for (int32_t i = 0; i < kPointsPerSet; ++i)
        passPoints_[first + i] = q + toCamera * layout[i].toCamera + side * layout[i].across;
}

void FleaManager::init_pass_point00(const _sVector3d* around) {
    layPassPoints(*around, 0, kAroundThePlace);
}

void FleaManager::init_pass_point01(const _sVector3d& fallback) {
    for (int32_t set = 0; set < kVillaSets; ++set) {
        const char* key = nullptr;
        HVZEnemyArrange_getStrKey(kEnemyFlea, kFirstVillaKey + set, &key, nullptr);
        // The point starts at the fallback, so a set without a key is still laid out, around the
        // swarm's own place.
        _sMatrix34 point = _sMatrix34::fromTranslation(fallback);
        if (key)
            HVZEnemyArrange_getMatrix(&point, key, 1, kAnyDistance);
        layPassPoints(point.translation(), set * kPointsPerSet, kAroundTheVilla);
    }
}

// Copies the points, so they must be laid before this runs. No more than kMostRoutePoints fit, and
// the offset selects the set: point 13 with offset 30 is pass point 43.
void FleaManager::setRoute(int32_t route, std::initializer_list<int32_t> points, int32_t offset) {
    int32_t length = 0;
    for (const int32_t point : points)
        routes_[route][length++] = passPoints_[offset + point];
    routeLengths_[route] = length;
}

// The route must be set already, as its length is passed by value here. Slots are not reused after
// a group ends, so kMostGroups limits the groups over the manager's whole life.
void FleaManager::addGroup(int32_t fleas, int32_t route) {
    if (groupNumber_ >= kMostGroups)
        return;
    groups_[groupNumber_++] =
        std::make_unique<FleaGroup>(fleas, routes_[route].data(), routeLengths_[route]);
}

void FleaManager::init_type00() {
    setRoute(0, {0, 5, 6, 10, 13});
    addGroup(kOneGroupFleas, 0);
}

void FleaManager::init_type01() {
    setRoute(0, {0, 5, 6, 7, 10, 13});
    setRoute(1, {2, 1, 3, 5, 10, 13});
    const int32_t fleas = bothPlay() ? kTwoGroupsFleasForTwo : kTwoGroupsFleas;
    addGroup(fleas, 0);
    addGroup(fleas, 1);
}

// All three routes are laid now, but only the first group starts; calc adds the others, on route 2
// and then route 1.
void FleaManager::init_type02() {
    setRoute(0, {0, 4, 7, 9, 12});
    setRoute(1, {0, 3, 8, 10, 13}, kPointsPerSet);
    setRoute(2, {0, 6, 11, 10, 13}, 2 * kPointsPerSet);
    addGroup(kVillaFirstFleas, 0);
}

void FleaManager::startAttack() {
    started_ = true;
    attachProc(kProcCalc, &FleaManager::calc);
}

void FleaManager::calc() {
    // The end takes two calls: one finds no group living and sets the flag, the next terminates.
    if (finished_) {
        terminate();
        return;
    }
    ++frame_;
    int32_t living = 0;
    for (std::unique_ptr<FleaGroup>& group : groups_) {
        if (!group)
            continue;
        group->calc();
        if (group->getFleaNum() > 0)
            ++living;
        else
            group.reset();
    }
    if (swarmType_ == kFromTheVilla) {
        // The second group comes on the 30th call, or sooner if the first is gone. Counting it as
        // living keeps the swarm from finishing before the new group's first step, and the else
        // lets just one group out per call.
        if (extraGroups_ == 0 && (frame_ > kVillaSecondFrame || living == 0)) {
            addGroup(bothPlay() ? kVillaSecondFleasForTwo : kVillaSecondFleas, 2);
            ++extraGroups_;
            ++living;
        } else if (extraGroups_ == 1 && (frame_ > kVillaThirdFrame || living == 0)) {
            addGroup(bothPlay() ? kVillaThirdFleasForTwo : kVillaThirdFleas, 1);
            ++extraGroups_;
            ++living;
        }
    }
    if (living == 0)
        finished_ = true;
}

HVZEnemyBase* new_EnemyFleaManager(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    const _sVector3d place = matrix.translation();
    auto* manager = new FleaManager;
    if (const auto* own = dynamic_cast<const FleaManager::SOptionData*>(options))
        manager->setSwarmType(own->swarmType);
    // An unknown type runs as a single group, as do null or foreign options, which leave the
    // default type.
    switch (manager->getSwarmType()) {
    case FleaManager::kTwoGroups:
        manager->init_pass_point00(&place);
        manager->init_type01();
        break;
    case FleaManager::kFromTheVilla:
        manager->init_pass_point01(place);
        manager->init_type02();
        break;
    default:
        manager->init_pass_point00(&place);
        manager->init_type00();
        break;
    }
    manager->startAttack();
    return nullptr;
}
