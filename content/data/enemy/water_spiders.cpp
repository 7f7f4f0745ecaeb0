#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"
#include "game/enemy/spider/spider_base.h"
#include "game/enemy/spider/water_spider_c.h"

using namespace kit;

HVZ_RECIPE(waterSpiderA) {
    // Long-legged and dark, with a pale belly that shows when it rears out of the water.
    Anatomy anatomy = Anatomy::spider(kNavy, kTeal);
    anatomy.segment("j_belly2").marking = Marking::Bands;
    anatomy.scale = 1.4f;
    const Creature spider("tt_water_spider_a", anatomy);

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The spiders' motion speed is measured against a walk that covers 1.2037038 a frame at frame
    // speed 1; this one is drawn at its model's size, in two gaits a cycle.
    constexpr int kWalkFrames = 22;
    constexpr int kWalkGaits = 2;
    constexpr float kWalkStride = 1.2037038f * kWalkFrames / kWalkGaits;
    const std::vector<EnemyFiles::Clip> clips = {
        {"atwait", 40, spider.idle({.lean = {-15, 0, 0}}), kCycle},
        {"wait", 60, spider.idle(), kCycle},
        {"walk", kWalkFrames, spider.walk({0, 0, kWalkStride}, 0, kWalkGaits), kCycle},
        {"run", 12, spider.walk(9), kCycle},
        {"turn", 24, spider.walk({0, 0, 1}, 30), kCycle},
        {"show", 40, spider.land()},
        {"damage", 20, spider.flinch()},
        {"a.oxa", 30, spider.pounce()},
        {"b.oxa", 45, spider.cling()},
        {"c.oxa", 30, spider.strike()},
        {"d.oxa", 24, spider.land()},
        {"shattack05", 50, spider.die()},
        {"shattack0", 30, spider.pounce()}};
    EnemyFiles files(out, content::Bank::Common, "enemy/tt_water_spider_a", spider.rig);
    // Keyed a component at a time: some legs move too much for keys to pay, and stay sampled.
    files.compaction = Compaction::Keys;
    files.add(SpiderData[TEnemySpiderBase::TYPE_WATER_A].enemyData(), clips);
    files.add(EnemySpiderWCData, clips);
}
