#include "game/object/prop/prop_factory.h"

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/object/decoration/rope.h"
#include "game/object/effect_object.h"
#include "game/object/prop/coin.h"
#include "game/object/prop/prop_registry.h"
#include "game/object/prop/prop_rows.h"
#include "game/object/prop/sphere_prop.h"
#include "game/object/prop/upright_prop.h"
#include "game/render/shadow_flags.h"

#include <iterator>
#include <span>

namespace {

using namespace prop_rows;

/// What the factory made, and the body that the registry and the placement take.
struct Built {
    TObjBase* object = nullptr;
    HvzObjModulePhysicsCore* body = nullptr;
};

constexpr float kFreeLife = 30; ///< Seconds.
constexpr float kStartHeight = 50;
constexpr int32_t kPropMask = colli::kLand | colli::kEnemy;

int32_t lowRandom(int32_t count) {
    return int32_t(_sRandom::getRandMT_U32() & 0xFFFF) % count;
}

int32_t randomSubType(eOBJOSOTYPE type) {
    switch (type) {
    case OBJOSOTYPE_FRUIT:
        return lowRandom(7);
    case OBJOSOTYPE_COINBOX:
        return lowRandom(37);
    default:
        return lowRandom(3);
    }
}

void reportMissing(eOBJOSOTYPE type, int32_t subType) {
    g_dbgConsole.errPrintf("EM:NO OSO Number %d, %d", int32_t(type), subType);
}

void reportNothing(eOBJOSOTYPE type, int32_t subType) {
    g_dbgConsole.errPrintf("EM:NO CREATE OSO Number %d, %d", int32_t(type), subType);
}

template <class Row, size_t N>
const Row& pick(const Row (&rows)[N], int32_t subType, const Row& beyond) {
    return subType >= 0 && subType < int32_t(N) ? rows[subType] : beyond;
}

void setFreeLife(TObjBase& object, TaskHandle attachID) {
    if (attachID == kNoTask)
        object.lifeTimer = kFreeLife;
}

void setBouncing(HvzObjModulePhysicsCore& body) {
    body.setCollisionMode(kCollideWaterAndSphere);
    body.setCollisionType(kPropMask);
    body.collisionCheck.m_bCheckObject = true;
    body.bSlopeSlip = true;
}

/// A sphere prop of a row, up to its set-up group.
TObjSphere* buildSphere(const SphereRow& row) {
    if (row.flags & kMarkReceiver)
        setStateShadowReceiver(row.model, true);
    if (row.flags & kMarkCaster)
        setStateShadowCaster(row.model, false);
    auto* prop = new TObjSphere(row.model, row.scale, row.shade);
    HvzObjModulePhysicsCore& body = prop->body;
    body.vModelOffset = {0, -(row.flags & kDropByRadius ? body.fCollisionR : row.drop), 0};
    if (row.flags & kRelease)
        prop->life.bAttachOff = true;
    if (row.flags & kLie) {
        prop->iLieMode = 1;
        prop->fLieRadiusMin = kLieRadiusMin;
        prop->fLieRadiusMax = row.lieRadiusMax;
    }
    prop->setLife(row.crashEffect, row.cue, row.hp);
    if (row.spawn.count > 0)
        prop->life.setDeathOso(0, row.spawn.type, row.spawn.subType, row.spawn.count);
    if (row.flags & kRandomCoins) {
        const int32_t coins = 1 + int32_t(_sRandom::getRandMT_U32() & 3);
        prop->life.setDeathOso(0, OBJOSOTYPE_COIN, 2, coins);
    }
    return prop;
}

/// Launch, spin, collision and parameters of the rolling props.
Built finishSphere(TObjSphere* prop, eOBJOSOTYPE type, TaskHandle attachID) {
    HvzObjModulePhysicsCore& body = prop->body;
    const float u1 = _sRandom::getRandMT_F32();
    const float u2 = _sRandom::getRandMT_F32();
    body.vV = {u1 * 20 - 10, 30, u2 * 20 - 10};
    const float u3 = _sRandom::getRandMT_F32();
    const float u4 = _sRandom::getRandMT_F32();
    const float u5 = _sRandom::getRandMT_F32();
    body.vW = {u3 * 2 - 1, u4 * 2 - 1, u5 * 2 - 1};
    setBouncing(body);
    body.fCollisionStartLength = kStartHeight;
    const float u6 = _sRandom::getRandMT_F32();
    const float rebound = type == OBJOSOTYPE_FRUIT ? u6 * 0.2f + 0.7f : u6 * 0.4f + 0.3f;
    prop->setParamAll(1, 0.005f, 0.01f, rebound);
    setFreeLife(*prop, attachID);
    return {prop, &body};
}

Built buildCrate(int32_t subType, TaskHandle attachID) {
    const CrateRow& row = pick(kCrates, subType, kCrates[std::size(kCrates) - 1]);
    auto* crate = new TObjUpright(row.model, 1.5f);
    crate->body.vModelOffset = {0, -1.5f, 0};
    crate->fRadiusMax = 3;
    crate->life.setDeathOso(0, OBJOSOTYPE_BOTTLE, row.bottle, 12);
    crate->setLife("ny_ammobox_crash01.fdr", kCueBreak, 12);
    setBouncing(crate->body);
    crate->setParamAll(0.1f, 0.005f, 0.1f, 0.3f);
    setFreeLife(*crate, attachID);
    return {crate, &crate->body};
}

Built buildCoin(int32_t subType, _sMatrix34& placement) {
    auto* coin = new TObjOsoCoin(subType == 0   ? COIN_GOLD
                                 : subType == 1 ? COIN_SILVER
                                                : COIN_BRONZE);
    const float u1 = _sRandom::getRandMT_F32();
    const float u2 = _sRandom::getRandMT_F32();
    const float u3 = _sRandom::getRandMT_F32();
    coin->body.vV = {u1 * 20 - 10, u2 * 20 + 30, u3 * 20 - 10};
    const float u4 = _sRandom::getRandMT_F32();
    const float u5 = _sRandom::getRandMT_F32();
    const float u6 = _sRandom::getRandMT_F32();
    const _sVector3d scatter(u4 * 6 - 3, u5 * 6 - 3, u6 * 6 - 3);
    placement.setTranslation(placement.translation() + placement.transformDirection(scatter));
    return {coin, &coin->body};
}

Built buildContainer(int32_t subType, TaskHandle attachID) {
    const SphereRow* row = &kContainerBeyond;
    int32_t place = kContainerBeyondPlace;
    int32_t size = 6;
    for (const ContainerRow& block : kContainers) {
        if (subType >= block.first && subType < block.first + block.size) {
            row = &block.row;
            place = subType - block.first;
            size = block.size;
        }
    }
    TObjSphere* jar = buildSphere(*row);
    if (size > 1) {
        int32_t coins = 0;
        int32_t coinSub = 2;
        switch (place) {
        case 1:
            coins = 1;
            coinSub = 0;
            break;
        case 2:
            coins = 2;
            coinSub = 1;
            break;
        case 3:
            coins = 4;
            break;
        case 4:
            coins = 1 + int32_t(_sRandom::getRandMT_U32() & 1);
            break;
        case 5:
            coins = 2;
            break;
        default:
            break;
        }
        if (coins > 0)
            jar->life.setDeathOso(0, OBJOSOTYPE_COIN, coinSub, coins);
    }
    return finishSphere(jar, OBJOSOTYPE_COINBOX, attachID);
}

Built buildHanging(int32_t subType, int32_t subTypeArgument, const _sMatrix34& placement,
                   const _sMatrix34* parent, TaskHandle attachID) {
    const bool known = subType >= 0 && subType < int32_t(std::size(kHanging));
    if (!known)
        reportMissing(OBJOSOTYPE_HANGING, subTypeArgument);
    const HangingRow& row = known ? kHanging[subType] : kHangingBeyond;
    auto* rope = new TObjMsdRope(row.model, row.rootJoint);
    rope->lineTree.setJointMode(3);
    rope->lineTree.setTwistMode(1);
    rope->setPramAll(0.1f, 0.2f, 0.8f, 0.2f, 8, 32);
    rope->msd.setPramCollisionR(2.5f);
    rope->msd.setPramSerchGrid(true);
    rope->msd.setPramCollisionMode(kCollideWaterAndSphere);
    rope->msd.setPramSlopeSlip(true);
    rope->msd.setPramCollisionStartLength(kStartHeight);
    rope->msd.preTranslateAllMass(parent ? *parent * placement : placement);
    rope->firstMass().iHoldFrame = known ? -1 : 2;
    rope->lifeTimer = TObjBase::kUnlimited;
    setFreeLife(*rope, attachID);
    return {rope, &rope->firstMass()};
}

Built buildAmbient(int32_t subType, int32_t subTypeArgument, TaskHandle attachID) {
    const bool known = subType >= 0 && subType < int32_t(std::size(kAmbient)) && kAmbient[subType];
    if (!known)
        reportMissing(OBJOSOTYPE_EFFECT, subTypeArgument);
    auto* effect = new TObjEffect(known ? kAmbient[subType] : kAmbientFallback, 1);
    effect->lifeTimer = TObjBase::kUnlimited;
    setBouncing(effect->body);
    effect->body.fCollisionStartLength = kStartHeight;
    const float u1 = _sRandom::getRandMT_F32();
    effect->setParamAll(1, 0.005f, 0.01f, u1 * 0.4f + 0.3f);
    setFreeLife(*effect, attachID);
    return {effect, &effect->body};
}

/// The container, and its fire riding where its model stands.
Built buildFire(int32_t subType, TaskHandle attachID) {
    const FireRow& row = kFires[subType];
    TObjSphere* drum = buildSphere(row.row);
    drum->lifeTimer = attachID == kNoTask ? kFreeLife : TObjBase::kUnlimited;
    auto* fire = new TObjEffect(row.fire, 1);
    fire->body.setAttach(&drum->body.mPosW, drum->taskId);
    fire->body.mAttachOffset = _sMatrix34::fromTranslation(drum->body.vModelOffset);
    fire->stopMode = TObjBase::kStopAfterStepToo;
    drum->flameId = fire->taskId;
    return {drum, &drum->body};
}

Built build(eOBJOSOTYPE type, int32_t subType, int32_t subTypeArgument, _sMatrix34& placement,
            const _sMatrix34* parent, TaskHandle attachID) {
    switch (type) {
    case OBJOSOTYPE_FRUIT:
        return finishSphere(buildSphere(pick(kFruit, subType, kFruit[0])), type, attachID);
    case OBJOSOTYPE_BOTTLE:
        return finishSphere(buildSphere(pick(kBottles, subType, kBottles[0])), type, attachID);
    case OBJOSOTYPE_BOTTLECASE:
        return buildCrate(subType, attachID);
    case OBJOSOTYPE_COIN:
        return buildCoin(subType, placement);
    case OBJOSOTYPE_COINBOX:
        return buildContainer(subType, attachID);
    case OBJOSOTYPE_SCENERY:
        return finishSphere(buildSphere(pick(kScenery, subType, kSceneryBeyond)), type, attachID);
    case OBJOSOTYPE_DRUM:
        return finishSphere(buildSphere(pick(kDrums, subType, kDrumBeyond)), type, attachID);
    case OBJOSOTYPE_HANGING:
        return buildHanging(subType, subTypeArgument, placement, parent, attachID);
    case OBJOSOTYPE_EFFECT:
        return buildAmbient(subType, subTypeArgument, attachID);
    case OBJOSOTYPE_FIRE:
        if (subType < 0 || subType >= int32_t(std::size(kFires)))
            break;
        return buildFire(subType, attachID);
    case OBJOSOTYPE_PEDESTAL: {
        const SphereRow& last = kPedestals[std::size(kPedestals) - 1];
        return finishSphere(buildSphere(pick(kPedestals, subType, last)), type, attachID);
    }
    default:
        break;
    }
    return {};
}

} // namespace

TObjBase* newObjOso(eOBJOSOTYPE type, int32_t subType, const _sMatrix34& placementArgument,
                    const _sMatrix34* parent, TaskHandle attachID) {
    const int32_t built = subType < 0 ? randomSubType(type) : subType;
    if (type == OBJOSOTYPE_NOCREATE) {
        reportNothing(type, subType);
        return nullptr;
    }
    _sMatrix34 placement = placementArgument;
    const Built prop = build(type, built, subType, placement, parent, attachID);
    if (!prop.object) {
        reportMissing(type, subType);
        reportNothing(type, subType);
        return nullptr;
    }
    HvzObjModulePhysicsCore& body = *prop.body;
    body.mPosW = placement;
    if (attachID != kNoTask) {
        body.setAttach(parent, attachID);
        // The model's origin, not the body's centre, lands on the placement.
        body.mAttachOffset = placement * _sMatrix34::fromTranslation(-body.vModelOffset);
    }
    TObjOsoManager::s_add(prop.object->taskId, type, built, &body, prop.object);
    return prop.object;
}
