/*
 * Declares the spider tables with their lengths as part of the array types, so an includer can
 * take a table's size without seeing its contents. The 360 family shares one sequence table and
 * differs in animations and, for the cave spider, in collision.
 */
#pragma once

// The tables of the walking spiders, one set per model.

#include "game/enemy/collision_module.h"
#include "game/object/sequence_tables.h"

// A definition that sees this header and has another element count conflicts with the declaration
// and does not compile, so a new sequence means raising the number here too.
inline constexpr size_t kSequenceSpiderSize = 66;
inline constexpr size_t kCollisionSpiderSize = 3;
extern const SSequence Sequence_Spider[kSequenceSpiderSize];
// One entry longer than the sequences it names, 67 for 66; a sequence added or moved needs the
// same change here.
extern const char* const Sequence_Spider_NameTbl[kSequenceSpiderSize + 1];
extern const HVZEnemyCollisionModelModule::SDataTable Collision_Spider[kCollisionSpiderSize];

inline constexpr size_t kSequenceSpider360Size = 67;
// Three animation tables have this length because one sequence table plays on all of them: a clip
// number used there needs its entry in each of the three.
inline constexpr size_t kAnimationSpider360Size = 26;
inline constexpr size_t kCollisionSpider360Size = 2;
extern const SSequence Sequence_Spider360[kSequenceSpider360Size];
extern const char* const Sequence_Spider360_NameTbl[kSequenceSpider360Size + 1];
extern const SAnimationTable Animation_Spider360[kAnimationSpider360Size];
extern const SAnimationTable Animation_Spider360amenbo[kAnimationSpider360Size];
/// The stage-5 spider plays the 360 family's sequences on the common spider's model, at its size.
extern const SAnimationTable Animation_Spider5[kAnimationSpider360Size];
extern const HVZEnemyCollisionModelModule::SDataTable Collision_Spider360[kCollisionSpider360Size];
extern const HVZEnemyCollisionModelModule::SDataTable
    Collision_Spider360amenbo[kCollisionSpider360Size];
/// The cave spider plays the 360 family's sequences on its own model.
inline constexpr const SSequence (&Sequence_Spider360amenbo)[kSequenceSpider360Size] =
    Sequence_Spider360;
// A reference, not a second array: it keeps the length in its type and follows any change to the
// table it is bound to.
inline constexpr const char* const (&Sequence_Spider360amenbo_NameTbl)[kSequenceSpider360Size + 1] =
    Sequence_Spider360_NameTbl;

inline constexpr size_t kSequenceSpiderWASize = 62;
inline constexpr size_t kCollisionSpiderWASize = 2;
extern const SSequence Sequence_SpiderWA[kSequenceSpiderWASize];
extern const char* const Sequence_SpiderWA_NameTbl[kSequenceSpiderWASize + 1];
extern const HVZEnemyCollisionModelModule::SDataTable Collision_SpiderWA[kCollisionSpiderWASize];

inline constexpr size_t kSequenceSpiderWBSize = 44;
inline constexpr size_t kAnimationSpiderWBSize = 15;
inline constexpr size_t kCollisionSpiderWBSize = 2;
extern const SSequence Sequence_SpiderWB[kSequenceSpiderWBSize];
extern const char* const Sequence_SpiderWB_NameTbl[kSequenceSpiderWBSize + 1];
extern const SAnimationTable Animation_SpiderWB[kAnimationSpiderWBSize];
extern const HVZEnemyCollisionModelModule::SDataTable Collision_SpiderWB[kCollisionSpiderWBSize];
