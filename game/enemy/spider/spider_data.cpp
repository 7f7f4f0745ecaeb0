/*
 * Builds one constant row per spider type: an enemy id, a model file name, the sequence, animation
 * and collision tables, and two name tables. Rows share tables freely. Four of them play the 360
 * sequences, the cave spider through an alias, so an edit to that table reaches them all.
 */
#include "game/enemy/spider/spider_data.h"

#include "game/enemy/spider/common_spider_clips.h"
#include "game/enemy/spider/spider_base.h"
#include "game/enemy/spider/water_spider_clips.h"

// With constinit the rows are filled in before any dynamic initialisation, so start-up code may
// read them. TYPE_COUNT fixes the length: a surplus row fails to compile, a forgotten one becomes
// zeros and null pointers.
constinit const std::array<SpiderTypeData, TEnemySpiderBase::TYPE_COUNT> SpiderData = {{
    {kEnemySpider, "tt_spider_a.zfo", Sequence_Spider, Animation_Spider, Collision_Spider,
     Sequence_Spider_NameTbl, Action_Spider_NameTbl},
    {kEnemySpiderWaterA, "tt_water_spider_a.zfo", Sequence_SpiderWA, Animation_SpiderWA,
     Collision_SpiderWA, Sequence_SpiderWA_NameTbl, Action_Spider_NameTbl},
    {kEnemySpiderWaterB, "tt_water_spider_b.zfo", Sequence_SpiderWB, Animation_SpiderWB,
     Collision_SpiderWB, Sequence_SpiderWB_NameTbl, Action_Spider_NameTbl},
    {kEnemySpider360, "su_camel_spider.zfo", Sequence_Spider360, Animation_Spider360,
     Collision_Spider360, Sequence_Spider360_NameTbl, Action_Spider_NameTbl},
    {kEnemySpider360p, "su_camel_spider.zfo", Sequence_Spider360, Animation_Spider360,
     Collision_Spider360, Sequence_Spider360_NameTbl, Action_Spider_NameTbl},
    {kEnemySpider360amenbo, "su_cave_spider.zfo", Sequence_Spider360amenbo,
     Animation_Spider360amenbo, Collision_Spider360amenbo, Sequence_Spider360amenbo_NameTbl,
     Action_Spider_NameTbl},
    {kEnemySpider5, "tt_spider_a.zfo", Sequence_Spider360, Animation_Spider5, Collision_Spider360,
     Sequence_Spider360_NameTbl, Action_Spider_NameTbl},
}};
