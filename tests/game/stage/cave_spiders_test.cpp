#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/spider/spider_base.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

/// Nearer than this to the eye, a spider's body fills the picture, and passes through it, or lies
/// dead before it: the spiders of these stretches attack from several times as far.
constexpr float kWithinReach = 10;

/// Where spiders come at the players: as they stand in the deep galleries and on the ledge at the
/// end, and as they walk round the gallery loop.
struct Stretch {
    const char* name;
    int32_t first;
    int32_t last;
};

constexpr std::array<Stretch, 3> kStretches = {{
    {"the deep galleries", int32_t(cave::kDeepGalleriesArea),
     int32_t(cave::kDeepGalleriesArea + 1)},
    {"the gallery loop", int32_t(cave::kGalleryLoopArea), int32_t(cave::kCaveExitArea - 1)},
    {"the ledge", int32_t(cave::kLedgeArea), int32_t(cave::kLedgeArea)},
}};

bool isSpider(EnemyKind kind) {
    return kind == kEnemySpider360 || kind == kEnemySpider360p || kind == kEnemySpider360amenbo;
}

/// Whether the spider's middle is ahead of the eye, or any of its bones lies in the picture before
/// the lens: one behind the eye whose legs do not reach into the picture is not seen, however near.
bool isSeen(const HVZEnemyBase& spider) {
    if (EnemyView::project(*spider.getCenterPos()).z > 0) {
        return true;
    }
    const _sTree* tree = spider.getModules().so.getTree();
    for (uint32_t bone = 0; tree && bone < tree->ulNodeNumber; ++bone) {
        const _sMatrix34* at = tree->getNodeWorldMatrix(bone);
        if (!at) {
            continue;
        }
        const _sVector3d seen = EnemyView::project(at->translation());
        if (seen.z > held_view::kNearest && seen.x >= 0 && seen.x < front::kScreenSize.x &&
            seen.y >= 0 && seen.y < front::kScreenSize.y) {
            return true;
        }
    }
    return false;
}

struct Spiders {
    int frames = 0;       ///< Spiders drawn, one for each frame, living or dead.
    int withinReach = 0;  ///< Of those seen.
    float nearest = 1e9f; ///< Of those seen.
    int nearestFrame = -1;
    /// Spider-frames outside an attack with a bone in the picture within reach of the eye: a leg
    /// or the body over the picture, though the spider's middle may be further off.
    int bonesWithinReach = 0;
    float nearestBone = 1e9f;
    int nearestBoneFrame = -1;
};

/// Counts a spider outside its attack whose bones the picture shows within reach of the eye.
void countBones(const HVZEnemyBase& enemy, int frame, Spiders& here) {
    const auto* spider = dynamic_cast<const TEnemySpiderBase*>(&enemy);
    if (!spider || !spider->isInitialized() || spider->getAIMode() == TEnemySpiderBase::AI_ATTACK) {
        return;
    }
    const held_view::BonesSeen bones = held_view::bonesSeen(enemy);
    if (!bones.inPicture || bones.nearest >= kWithinReach) {
        return;
    }
    ++here.bonesWithinReach;
    if (bones.nearest < here.nearestBone) {
        here.nearestBone = bones.nearest;
        here.nearestBoneFrame = frame;
    }
}

class CaveSpiders : public testing::TestWithParam<stage_play::Game> {};

// In the deep galleries and on the ledge the spiders come at the players from along the way
// ahead, where they look, and attack from before their eyes. Sent to the nearest points of the
// floor, which lie beside and behind the players there, they came at them out of sight, in the
// galleries while the view looked back at the talk, and walked on through their eyes with their
// bodies over the picture. On the ledge, coming while the players still crept on, they came out
// where the players crept into them: one that they passed walked back at them through their eyes
// and lay dead on its back at the lens, its legs up over the picture. How the fights go is down to
// the game's luck and to how many play: each of the six games.
// Round the gallery loop, where the players walk on, the spiders were made at the nearest points of
// the walls and the floor, beside and behind them: the view turned after one made nearer than the
// point before the eye that it makes for, and that point went on ahead of it as it came, so that
// it walked a wide bend past the eye, its legs and body over a third of the picture though its
// middle kept further off; those sent on from the walls to the floor walked past the eye to it.
TEST_P(CaveSpiders, StopShortOfTheEye) {
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    std::array<Spiders, kStretches.size()> seen{};
    for (int frame = 0; frame < stage_play::kMostFrames && cave.play(); ++frame) {
        const int32_t area = stage_play::areaIndex();
        const auto stretch = std::find_if(kStretches.begin(), kStretches.end(), [&](auto& s) {
            return area >= s.first && area <= s.last;
        });
        if (stretch == kStretches.end()) {
            continue;
        }
        Spiders& here = seen[size_t(stretch - kStretches.begin())];
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->drawEnabled || !isSpider(enemy->getKind())) {
                continue;
            }
            ++here.frames;
            countBones(*enemy, frame, here);
            const float distance = enemy->getDistToCamera();
            // What the players see: one behind the eye may pass it unseen.
            if ((distance >= here.nearest && distance >= kWithinReach) || !isSeen(*enemy)) {
                continue;
            }
            here.withinReach += distance < kWithinReach ? 1 : 0;
            if (distance < here.nearest) {
                here.nearest = distance;
                here.nearestFrame = frame;
            }
        }
    }
    for (size_t i = 0; i < kStretches.size(); ++i) {
        const Spiders& here = seen[i];
        EXPECT_GT(here.frames, 60) << kStretches[i].name << ": the spiders were about for only "
                                   << here.frames << " frames";
        EXPECT_EQ(here.withinReach, 0)
            << kStretches[i].name << ": spider-frames within " << kWithinReach
            << " units of the eye, of " << here.frames << "; the nearest " << here.nearest
            << " units, at frame " << here.nearestFrame;
        EXPECT_EQ(here.bonesWithinReach, 0)
            << kStretches[i].name << ": spider-frames out of an attack with bones in the picture "
            << "within " << kWithinReach << " units of the eye; the nearest " << here.nearestBone
            << " units, at frame " << here.nearestBoneFrame;
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveSpiders, stage_play::kGames, stage_play::nameOf);

} // namespace
