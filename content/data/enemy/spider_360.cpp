#include "content/data/enemy/spider_360_clips.h"
#include "content/kit/modelling.h"
#include "game/enemy/spider/spider_base.h"

#include <cmath>

using namespace kit;

namespace kit {

std::vector<EnemyFiles::Clip> spider360Clips(const Creature& spider, float drawScale) {
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The spiders' motion speed is measured against a walk that covers 1.2037038 a frame at frame
    // speed 1, in the world: each cycle takes two long gaits; the second walk keeps its slant.
    constexpr int kWalkFrames = 22;
    constexpr int kWalkGaits = 2;
    const float walkStride = 1.2037038f / drawScale * kWalkFrames / kWalkGaits;
    const Vec3 slant = Vec3{4, 0, 6} * (walkStride / std::sqrt(4.0f * 4 + 6 * 6));
    return {{"wait", 60, spider.idle(), kCycle},
            {"walk01", kWalkFrames, spider.walk({0, 0, walkStride}, 0, kWalkGaits), kCycle},
            {"walk02", kWalkFrames, spider.walk(slant, 0, kWalkGaits), kCycle},
            {"run", 12, spider.walk(9), kCycle},
            {"turn", 24, spider.walk({0, 0, 1}, 30), kCycle},
            {"attack_a", 30, spider.pounce()},
            {"attack_b", 45, spider.cling()},
            {"attack_c", 30, spider.strike()},
            {"attack_d", 24, spider.land()},
            {"fall", 45, spider.cling(), kCycle},
            {"damage", 20, spider.flinch()},
            {"land", 24, spider.land()},
            {"dead", 50, spider.die()},
            {"jump", 30, spider.pounce()}};
}

} // namespace kit

namespace {

/// The game draws the camel and cave spiders at 0.7 times their models.
constexpr float kFamilyDrawScale = 0.7f;

/// Loaded with the game, so that a spider's first appearance reads no file.
constexpr content::Bank kBank = content::Bank::Common;

void addFamily(content::Output& out, const char* folder, const Creature& spider,
               TEnemySpiderBase::TYPE type) {
    EnemyFiles files(out, kBank, folder, spider.rig);
    // The family comes in swarms: its clips are stored small.
    files.compaction = Compaction::PackedKeys;
    files.add(SpiderData[type].enemyData(), spider360Clips(spider, kFamilyDrawScale));
}

} // namespace

HVZ_RECIPE(camelSpider) {
    Anatomy anatomy = Anatomy::spider(kSand, kBark);
    anatomy.segment("j_belly2").marking = Marking::Bands;
    anatomy.scale = 1.3f;
    Creature camel("su_camel_spider", anatomy);
    camel.rig.shortNormals();
    addFamily(out, "model/enemy/su_camel_spider", camel, TEnemySpiderBase::TYPE_360);

    // From afar the family shows only its eyes, on the chest's bone.
    Rig eyes("su_camel_spider_eye");
    eyes.bone("j_chest", "", {0, 0, 0})
        .attach("j_chest", sphere(0.9f, kLemon, 6).moved({1.2f, 0.8f, 3.6f}).paired());
    out.add(kBank, "enemy/su_camel_spider/su_camel_spider_eye.zfo", eyes.bytes());
}

HVZ_RECIPE(caveSpider) {
    Anatomy anatomy = Anatomy::spider(kSlate, kIvory);
    anatomy.segment("j_belly2").marking = Marking::Spots;
    anatomy.scale = 1.2f;
    Creature cave("su_cave_spider", anatomy);
    cave.rig.shortNormals();
    addFamily(out, "enemy/su_cave_spider", cave, TEnemySpiderBase::TYPE_CAVE);
}
