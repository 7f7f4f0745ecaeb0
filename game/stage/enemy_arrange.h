#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

/// The arrangement: named points of the areas around the ride, authored as the bones
/// "part__type__label" of a scene. All of these do nothing, and answer 0, while there is none.

struct HVZArrangeArrayElem;

/// As a distance limit: none.
inline constexpr float kAnyDistance = 3.4e38f;

/// The areas whose points are active.
enum ArrangeArea : int32_t { kAreaBehind, kAreaCurrent, kAreaNext, kAreaAny };

/// Makes the arrangement, as a task of the current task system.
void new_HVZEnemyArrange();
void delete_HVZEnemyArrange();
void HVZEnemyArrange_setStage(int32_t stage);
void HVZEnemyArrange_changeArea();
/// The stage manager has moved the areas around the ride and given them new ids, as it does when it
/// moves the world back to its origin: the points and the objects placed on them follow at once.
void HVZEnemyArrange_moveAreas();

/// Picks at random one of the `count` (at most 32) points nearest to the camera whose names contain
/// `key`, and stores its place in the world. Answers how many there were to pick from; with none,
/// `out` stays as it is.
int32_t HVZEnemyArrange_getMatrix(_sMatrix34* out, const char* key, int32_t count = 1,
                                  float maxDistance = kAnyDistance);
int32_t HVZEnemyArrange_getPosition(_sVector3d* out, const char* key, int32_t count = 1,
                                    float maxDistance = kAnyDistance);
float HVZEnemyArrange_getDistanceToNearestPosition();

/// Visits the points whose names contain `pattern`, nearest first, and counts them.
using ArrangeCallback = void (*)(HVZArrangeArrayElem& element, int32_t index, void* user);
int32_t HVZEnemyArrange_processCallback(const char* pattern, ArrangeCallback callback, void* user);
int32_t HVZEnemyArrange_processCallbackByParts(int32_t area, const char* pattern,
                                               ArrangeCallback callback, void* user);

/// The key that the current stage gives an enemy kind's data id, which counts from 1, and the
/// number that goes with it (`value` may be null). An id out of range is a console error, and
/// wraps. Needs no arrangement.
void HVZEnemyArrange_getStrKey(int32_t kind, int32_t dataId, const char** key, int32_t* value);
