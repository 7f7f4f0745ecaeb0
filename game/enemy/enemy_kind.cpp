/*
 * Holds the two constant tables that give each enemy kind its name and its basic figures. Both are
 * indexed directly by the EnemyKind value, so one number leads to the matching entry in each:
 * kEnemyFrog is 6 and finds "frog" here, and a life of 20, a score of 10 and an attack damage of
 * 27 in the other. Code that holds an unchecked number has to test it with isEnemyKind first,
 * since kAnyEnemyKind is -1 and would index before the start.
 */
#include "game/enemy/enemy_kind.h"

// The order must follow the enum, here and in the parameter table; a new kind needs its row at the
// same place in both and a higher kEnemyKindCount. One row too many does not compile, but one too
// few does: the last name would then be null, or the last parameters all zero, and rows after a
// gap would describe the wrong kind.
const std::array<const char*, kEnemyKindCount> HVZEnemyNameTbl = {
    "btfly_mini",      "dango",       "dango_white",    "dragonfly",
    "fish_micro",      "flea",        "frog",           "gerris",
    "horsefly",        "lethocerus",  "leech",          "seed",
    "sphere",          "spider",      "spider360",      "spider360p",
    "spider360amenbo", "spider5",     "water_spider_a", "water_spider_b",
    "bossBtfly",       "bossFrog",    "bossSpider",     "boss_mantis",
    "boss_plant",      "plant_arm_a", "plant_arm_b",    "plant_flower_l",
    "plant_flower_s",  "sample",      "spiderwc",
};

// clang-format off
const std::array<HVZEnemyParam, kEnemyKindCount> HVZEnemyParamTbl = {{
    // life score size radius damage  levels   window
    {  10,   1,   5,   5,  10, {10,  50, 100}, 10}, // btfly_mini
    {  60,  30,  10,  15,  32, {20, 100, 100}, 10}, // dango
    { 850,  70,  20,  25,  37, {80, 100, 100}, 10}, // dango_white
    {  20,  10,   5,  10,  22, {10,  50, 100}, 10}, // dragonfly
    {  18,   1,   5,   5,  12, {10,  50, 100}, 10}, // fish_micro
    {  10,   1,   5,   5,  12, {10,  50, 100}, 10}, // flea
    {  20,  10,   5,  10,  27, {10,  50, 100}, 10}, // frog
    {  40,  20,  10,  10,  32, {10,  30, 100}, 10}, // gerris
    {   1,   1,   5,   5,  10, {10,  50, 100}, 10}, // horsefly
    {  40,  30,  10,  10,  32, {10,  30, 100}, 10}, // lethocerus
    {  15,   5,   5,  10,  30, {15,  50, 100}, 10}, // leech
    { 100,   5,   5,   5,  30, {10,  50, 100}, 10}, // seed
    { 100,   0,  10,  10,  10, {10,  50, 100}, 10}, // sphere
    {  50,  10,  10,  15,  15, {10,  30, 100}, 10}, // spider
    {  40,  15,  10,  15,  30, {10,  30, 100}, 10}, // spider360
    {  30,  15,  10,  15,  27, {10,  30, 100}, 10}, // spider360p
    {  30,  15,  10,  15,  30, {10,  30, 100}, 10}, // spider360amenbo
    {  40,  15,  10,  15,  32, {10,  30, 100}, 10}, // spider5
    {  30,  20,  10,  15,  27, {10,  30, 100}, 10}, // water_spider_a
    { 100,  99,  10,  15,  10, {10,  30, 100}, 10}, // water_spider_b
    {1000, 200,  50,  50,  35, {50, 200, 400}, 10}, // bossBtfly
    {1000, 200,  50,  50,  35, {50, 200, 400}, 10}, // bossFrog
    {1000, 200,  50,  50,  35, {50, 200, 400}, 10}, // bossSpider
    {1000, 200,  50,  50,  35, {50, 200, 400}, 10}, // boss_mantis
    {1000, 200,  50,  50,  35, {50, 200, 400}, 10}, // boss_plant
    {  10,   5,  10,  15,  35, {15,  50, 100}, 10}, // plant_arm_a
    {  20,   5,  10,  15,  30, {15,  50, 100}, 10}, // plant_arm_b
    {  20,   5,  10,  15,  15, {15,  50, 100}, 10}, // plant_flower_l
    {  20,   5,  10,  15,  15, {15,  50, 100}, 10}, // plant_flower_s
    { 100, 100,  10,  15,  10, {10,  30, 100}, 10}, // sample
    {  60,  99,  10,  15,  10, {10,  30, 100}, 10}, // spiderwc
}};
// clang-format on
