/*
 * Turns a stage's numbered orders into changes on spiders. `EnemySpiderCommand` reads the order's
 * number and hands the remaining parameters to a setter, which writes a static of
 * `TEnemySpiderBase`, visits spiders through `forEachSpider`, or does both. A visit reaches only
 * the spiders in the manager's list at that moment. Go-to, attack and wait orders are not carried
 * out here: they join each spider's own queue, a go-to with its arrangement point already resolved
 * to a world position.
 */
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/spider/spiders.h"
#include "game/stage/enemy_arrange.h"

namespace {

// The numbers are compared with `params[0]`, so renumbering changes what a caller's order means.
// They differ from `SCommand::Type`: a go-to is 2 here but 1 in the queue.
enum Command : int32_t {
    kWalkAway = 1,
    kGoTo = 2,
    kAttack = 3,
    kWait = 4,
    kInitAtOnce = 5,
    kDeathHeight = 6,
    kKillOutOfScreen = 7,
    kCollisionSideMode = 8,
    kAttackCenter = 9,
    kDisplayScale = 10,
    kMissileWait = 11,
    kMissile = 12,
    kCameraPriority = 13,
    kDestinationMode = 14,
    kMotionSpeed = 15,
};

constexpr int32_t kGoToProbeMask =
    colli::kLand | colli::kEnemyLand | colli::kEnemyWall | colli::kLand360;
constexpr int32_t kMissileSlots = 4;

template <class Function>
void forEachSpider(int32_t kind, int32_t group, Function function) {
    // A command may end spiders, which changes the manager's list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as said
    const std::vector<HVZEnemyBase*> enemies = gEnemyManager_getEnemyBasePtr();
    for (HVZEnemyBase* enemy : enemies) {
        if (!enemy->matches(kind, group))
            continue;
        // With `kAnyEnemyKind` the match also lets through enemies that are no spiders; the cast
        // drops them.
        if (auto* spider = dynamic_cast<TEnemySpiderBase*>(enemy))
            function(*spider);
    }
}

// Relies on the order of `EnemyKind`: a kind inserted between these two would take queued commands
// too.
bool isCommanded(const HVZEnemyBase& enemy) {
    return enemy.getKind() >= kEnemySpider360 && enemy.getKind() <= kEnemySpider5;
}

/// Where an arrangement point puts the spider: on the ground below it, or the point itself.
std::optional<_sVector3d> goToPositionOf(int32_t id, int32_t index) {
    const char* key = nullptr;
    HVZEnemyArrange_getStrKey(id, index, &key, nullptr);
    _sMatrix34 point;
    // A null key means that the id and index name no point; a key without a matrix means that the
    // named point could not be fetched. Each case logs its own message, and the caller then queues
    // nothing.
    if (!key || !HVZEnemyArrange_getMatrix(&point, key, 1, 3.4e38f)) {
        if (key)
            g_dbgConsole.printf("spider(360):cannot get %s\n", key);
        else
            g_dbgConsole.printf("spider(360):cannot get %s(%d) %d\n",
                                HVZEnemyBase::getEnemyName(id), id, index);
        return std::nullopt;
    }
    // Both ends are in the point's own frame, so a tilted point probes along its own vertical,
    // from 1000 below to 10 above. The 10 still finds ground lying slightly over the point.
    const _sVector3d below = point.transformPoint({0, -1000, 0});
    const _sVector3d above = point.transformPoint({0, 10, 0});
    // `nlGetColliPos` takes no argument and reads what the last check left, so no other collision
    // check may come between the two.
    return hvzGetCollisionL(below, above, kGoToProbeMask) ? nlGetColliPos() : point.translation();
}

} // namespace

// A `p[1]` of 0 or more is the index itself. A negative one asks for a random index that starts at
// `-p[1]` and spans `v[1]` values: -3 with a range of 4 draws 0 to 3 and gives 3 to 6.
int32_t EnemySpider_getArrangeIndex(const int32_t* p, const float* v) {
    if (p[1] >= 0)
        return p[1];
    const int32_t range = _sMath::toInt(v[1]);
    // A range of 0 leaves only the first.
    const int32_t draw = range > 0 ? int32_t(_sRandom::getRandMT_U32() % uint32_t(range)) : 0;
    return draw + -p[1];
}

void EnemySpider_setSpiderCommand(int32_t type, int32_t* params, float* values) {
    const int32_t* p = params + 1;
    forEachSpider(kAnyEnemyKind, p[0], [&](TEnemySpiderBase& spider) {
        if (!spider.isAlive() || !isCommanded(spider))
            return;
        if (type != TEnemySpiderBase::SCommand::kGoTo) {
            spider.queueCommand({type, {}});
            return;
        }
        // Drawn inside the loop, so with a random index each spider of the group gets its own draw
        // and they can spread over several points.
        const int32_t index = EnemySpider_getArrangeIndex(p, values);
        if (const auto position = goToPositionOf(_sMath::toInt(values[0]), index))
            spider.queueCommand({type, *position});
    });
}

void EnemySpider_setTgtPos(int32_t* params, float* values) {
    EnemySpider_setSpiderCommand(TEnemySpiderBase::SCommand::kGoTo, params, values);
}

void EnemySpider_setAttack(int32_t* params, float* values) {
    EnemySpider_setSpiderCommand(TEnemySpiderBase::SCommand::kAttack, params, values);
}

void EnemySpider_setWait(int32_t* params, float* values) {
    EnemySpider_setSpiderCommand(TEnemySpiderBase::SCommand::kWait, params, values);
}

void EnemySpider_setWalkAway(int32_t* params, float* values) {
    forEachSpider(kEnemySpider, kAnyEnemyGroup, [](TEnemySpiderBase& spider) {
        // The walk-away flag is set whether or not the spider controls its camera priority; the
        // priority of 0 takes effect only if it does.
        spider.setWalkAway(true);
        spider.setCameraPriority(0);
    });
    gEnemyManager_startAttackPositionOffset({values[0], values[1], values[2]}, params[1]);
}

void EnemySpider_setDeathHeight(float* values) {
    for (const EnemyKind kind : {kEnemySpider360, kEnemySpider360amenbo}) {
        forEachSpider(kind, kAnyEnemyGroup, [&](TEnemySpiderBase& spider) {
            spider.setDeathHeight(values[0], values[1]);
        });
    }
}

void EnemySpider_killOutOfScreen() {
    forEachSpider(kEnemySpider, kAnyEnemyGroup, [](TEnemySpiderBase& spider) {
        // Tests only the spider's middle, which picks the spiders to end; `leaveOutOfView` still
        // waits until the legs are out of the picture.
        if (!HVZEnemyBase::isInScreen(spider.getPosition(), 1.0f))
            spider.leaveOutOfView();
    });
}

void EnemySpider_setCollisionSideMode(int32_t mode) {
    TEnemySpiderBase::s_CollisionSideMode = mode;
    forEachSpider(kEnemySpider, kAnyEnemyGroup, [=](TEnemySpiderBase& spider) {
        spider.getModules().move.setCollisionSideMode(HVZEnemyMoveModule::COLLISION_MODE(mode));
    });
}

void EnemySpider_setMissileWaitMode(int32_t group) {
    forEachSpider(kEnemySpider5, group, [](TEnemySpiderBase& spider) {
        // Spreads the spiders over slots 0 to 3 by ID: 6 takes slot 2, as does 10, so IDs that are
        // 4 apart share a slot.
        spider.setMissileWait(spider.getID() % kMissileSlots);
    });
}

void EnemySpider_setMissileMode() {
    forEachSpider(kEnemySpider5, kAnyEnemyGroup,
                  [](TEnemySpiderBase& spider) { spider.setAIModeMissile(); });
}

void EnemySpider_setCameraPrio(int32_t group, int32_t priority) {
    forEachSpider(kEnemySpider5, group, [=](TEnemySpiderBase& spider) {
        HVZEnemyCameraModule& camera = spider.getModules().camera;
        if (priority >= 0) {
            spider.setCameraControl(true);
            camera.setPriority(priority);
            return;
        }
        // A negative priority hands the camera back to the stage, with -q - 1 as the default.
        const int32_t fixed = -priority - 1;
        // Must run before control is switched off below, as it tests that flag. -1 gives priority
        // 0 and -6 gives 5; a spider that had already given up control gets only the new default.
        if (spider.controlsCameraPriority())
            camera.setPriority(fixed);
        spider.setCameraControl(false);
        camera.defaultPriority = fixed;
    });
}

void EnemySpider_setDstMode(int32_t group, int32_t mode) {
    forEachSpider(kEnemySpider5, group, [=](TEnemySpiderBase& spider) {
        // The setter belongs to `TEnemySpider360`, not to the base, so a matching spider of
        // another class is passed over silently.
        if (auto* family = dynamic_cast<TEnemySpider360*>(&spider))
            family->setDstMode(mode);
    });
}

void EnemySpider_setMotSpdParam(int32_t group, float value) {
    forEachSpider(kEnemySpider5, group, [=](TEnemySpiderBase& spider) {
        if (auto* family = dynamic_cast<TEnemySpider360*>(&spider))
            family->setMotSpdParam(value);
    });
}

void EnemySpiderCommand(int32_t* params, float* values) {
    // Skips the order's number. The go-to, attack, wait and walk-away setters take `params` whole
    // because they step past the number themselves; giving them `p` would shift their arguments by
    // one.
    const int32_t* p = params + 1;
    switch (params[0]) {
    case kWalkAway:
        EnemySpider_setWalkAway(params, values);
        break;
    case kGoTo:
        EnemySpider_setTgtPos(params, values);
        break;
    case kAttack:
        EnemySpider_setAttack(params, values);
        break;
    case kWait:
        EnemySpider_setWait(params, values);
        break;
    case kInitAtOnce:
        TEnemySpiderBase::s_bInitAtOnce = p[0] != 0;
        break;
    case kDeathHeight:
        EnemySpider_setDeathHeight(values);
        break;
    case kKillOutOfScreen:
        EnemySpider_killOutOfScreen();
        break;
    case kCollisionSideMode:
        EnemySpider_setCollisionSideMode(p[0]);
        break;
    case kAttackCenter:
        TEnemySpiderBase::s_bAttackCenter = p[0] != 0;
        break;
    case kDisplayScale:
        TEnemySpiderBase::s_fDispScale = values[0];
        break;
    case kMissileWait:
        EnemySpider_setMissileWaitMode(p[0]);
        break;
    case kMissile:
        EnemySpider_setMissileMode();
        break;
    case kCameraPriority:
        EnemySpider_setCameraPrio(p[0], p[1]);
        break;
    case kDestinationMode:
        EnemySpider_setDstMode(p[0], p[1]);
        break;
    case kMotionSpeed:
        EnemySpider_setMotSpdParam(p[0], values[0]);
        break;
    default:
        break;
    }
}
