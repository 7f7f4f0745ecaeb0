// A stage's order for enemies: its form as an event, and where it puts them.

#include "game/collision/check_module.h"
#include "game/enemy/enemy_events.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/option_data.h"
#include "game/player/vehicle.h"
#include "game/stage/enemy_arrange.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int32_t kByte = 0xFF;
constexpr int32_t kNoOrder = -1;
constexpr int32_t kMostCandidates = 32;
constexpr float kUsualGap = 25;
constexpr float kGroundAbove = 40;
constexpr float kGroundBelow = 200;

// Events carry only integers, so floats travel as their bit patterns, and `floatOf` restores them
// exactly.
int32_t bitsOf(float value) {
    return std::bit_cast<int32_t>(value);
}

float floatOf(int32_t bits) {
    return std::bit_cast<float>(bits);
}

struct ArrangeKey {
    const char* text = nullptr;
    int32_t sequence = -1;
};

// For an order at the ride the key stays at its defaults: no text, and sequence -1.
ArrangeKey keyOf(const EnemySpawn& spawn) {
    ArrangeKey key;
    if (spawn.point != EnemySpawn::kAtRide)
        HVZEnemyArrange_getStrKey(spawn.kind, spawn.point, &key.text, &key.sequence);
    return key;
}

/// The enemies of an order stand abreast, round its offset.
_sVector3d offsetOf(const EnemySpawn& spawn, int32_t index) {
    // Centres the row on the offset. Three enemies with `value` 0 stand at -25, 0 and 25; two with
    // `value` 10 stand at -5 and 5.
    const float place = float(index) - float(spawn.count - 1) / 2;
    return spawn.offset + _sVector3d::unitPX * (place * (spawn.value ? spawn.value : kUsualGap));
}

_sVector3d nearRide(const _sVector3d& offset) {
    const _sVector3d origin = g_pVehicle ? g_pVehicle->getPos() : gEnemyManager_getCamPos();
    const _sVector3d position =
        origin + _sMatrix34::facing(-gEnemyManager_getBaseDirection()).transformDirection(offset);
    // Only a height of exactly 0 is put on the ground, tested from 200 below to 40 above.
    // `nlGetColliPos` gives the hit of that test, so no other may come between. Without a hit the
    // position stays as computed.
    const bool isOnGround =
        offset.y == 0 && hvzGetCollisionL(position - _sVector3d::unitPY * kGroundBelow,
                                          position + _sVector3d::unitPY * kGroundAbove,
                                          colli::kLand | colli::kEnemyLand | colli::kWater);
    return isOnGround ? nlGetColliPos() : position;
}

} // namespace

// Kind, count and group share one integer, a byte each: kind 5, count 3 and group 2 make 0x020305.
// If one is negative or above 255, the order becomes kNoOrder instead of spilling into its
// neighbour, and `unpackSpawn` refuses it.
EventParameters enemy_event::pack(const EnemySpawn& spawn) {
    const bool fits = ((spawn.kind | spawn.count | spawn.group) & ~kByte) == 0;
    return {fits ? spawn.kind | spawn.count << 8 | spawn.group << 16 : kNoOrder,
            spawn.point,
            spawn.variety,
            spawn.sequence,
            bitsOf(spawn.offset.x),
            bitsOf(spawn.offset.y),
            bitsOf(spawn.offset.z),
            bitsOf(spawn.value)};
}

std::optional<EnemySpawn> enemy_event::unpackSpawn(const EventParameters& p) {
    const _sVector3d offset(floatOf(p[4]), floatOf(p[5]), floatOf(p[6]));
    // The top byte must be empty, which also turns away kNoOrder, as -1 >> 24 is still -1. A count
    // of 0 is let through.
    if (p[0] >> 24 != 0 || !isEnemyKind(p[0] & kByte) || p[1] < 0 || !offset.isFinite() ||
        !std::isfinite(floatOf(p[7])))
        return std::nullopt;
    return EnemySpawn{.kind = EnemyKind(p[0] & kByte),
                      .count = p[0] >> 8 & kByte,
                      .offset = offset,
                      .point = p[1],
                      .group = p[0] >> 16 & kByte,
                      .variety = p[2],
                      .sequence = p[3],
                      .value = floatOf(p[7])};
}

std::optional<_sMatrix34> placementOf(const EnemySpawn& spawn, int32_t index) {
    const _sVector3d offset = offsetOf(spawn, index);
    if (spawn.point == EnemySpawn::kAtRide)
        return gEnemyManager_getCreateMatrixFromPos(nearRide(offset));

    const char* key = keyOf(spawn).text;
    _sMatrix34 point;
    if (!key ||
        !HVZEnemyArrange_getMatrix(&point, key, std::clamp(spawn.count, 1, kMostCandidates)))
        return std::nullopt;
    // Multiplying from the right applies the offset in the point's own axes, so the row turns with
    // the point.
    return point * _sMatrix34::fromTranslation(offset);
}

HVZEnemyBase* spawnEnemy(const EnemySpawn& spawn, int32_t index, HVZEnemyOptionData* options) {
    const std::optional<_sMatrix34> placement = placementOf(spawn, index);
    if (!placement || !g_pEnemyManager)
        return nullptr;

    // Declared out here because `options` may point to it until `createEnemy` returns.
    HVZEnemyOptionData plain;
    // The order's own sequence beats the arrangement key's. If both are negative, the caller's
    // options go on unchanged, even when null.
    const int32_t sequence = spawn.sequence >= 0 ? spawn.sequence : keyOf(spawn).sequence;
    if (sequence >= 0) {
        options = options ? options : &plain;
        options->setSequenceSetType(HVZEnemyOptionData::SEQSETTYPE_GIVEN);
        options->setSequenceParam(sequence);
    }
    return g_pEnemyManager->createEnemy(spawn.kind, *placement, options);
}
