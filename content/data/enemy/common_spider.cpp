#include "content/data/enemy/spider_360_clips.h"
#include "content/kit/modelling.h"
#include "game/enemy/sample_enemy.h"
#include "game/enemy/spider/spider_base.h"

using namespace kit;

HVZ_RECIPE(commonSpider) {
    Anatomy anatomy = Anatomy::spider();
    anatomy.mirroring = Mirroring::LeftRight;
    Creature spider("tt_spider_a", anatomy);
    // Spiders come by the dozen: their models and clips are stored small.
    spider.rig.shortNormals();

    EnemyFiles files(out, content::Bank::Common, "model/enemy/tt_spider_a", spider.rig);
    files.compaction = Compaction::PackedKeys;
    // One shape stands for the whole body, and the inner half of the legs.
    const auto& chest = EnemySampleData.collisions.front();
    files.addHitShape(chest.file, chest.bone,
                      ellipsoid({8, 5, 10}, kInk, 8).moved(spider.rig.position("j_pelvis")));

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The spiders' motion speed is measured against a walk that covers 1.2037038 a frame at frame
    // speed 1, which keeps them level with a ride of that speed. The game draws the common spider
    // at 1.6 times its model, root motion included: two gaits of about its old stride a cycle.
    constexpr int kWalkFrames = 22;
    constexpr int kWalkGaits = 2;
    constexpr float kWalkPace = 1.2037038f / 1.6f;
    const Motion walk = spider.walk({0, 0, kWalkPace * kWalkFrames / kWalkGaits}, 0, kWalkGaits);
    const std::vector<EnemyFiles::Clip> clips = {{"wait", 60, spider.idle(), kCycle},
                                                 {"walk01", kWalkFrames, walk, kCycle},
                                                 {"walk02", 22, spider.walk({5, 0, 6}), kCycle},
                                                 {"run", 12, spider.walk(8), kCycle},
                                                 {"damage_ms", 24, spider.flinch(1)},
                                                 {"damage_ss", 18, spider.flinch(1)},
                                                 {"damage", 20, spider.flinch()},
                                                 {"dead", 50, spider.die()},
                                                 {"a.oxa", 30, spider.pounce()},
                                                 {"b.oxa", 45, spider.cling()},
                                                 {"c.oxa", 30, spider.strike()},
                                                 {"attack", 24, spider.land()}};
    files.add(EnemySampleData, clips);
    files.add(SpiderData[TEnemySpiderBase::TYPE_COMMON].enemyData(), clips);
    // The stage-5 spider moves as the 360 family does, on this model at its own size.
    files.addClips(SpiderData[TEnemySpiderBase::TYPE_STAGE5].animations, spider360Clips(spider, 1));
}
