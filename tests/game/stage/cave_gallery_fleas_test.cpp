#include "game/core/game_param.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// A flea leaps at the screen for two thirds of a second before its blow lands, growing at the
/// players' eyes: one that strikes from the picture is in it for at least the last sixth of a
/// second of that.
constexpr int kSeenFrames = 10;
/// A side loses no more than two fleas' blows at once.
constexpr float kMostFleasAtOnce = 2;
/// The swarm is fought in the picture for a second at least.
constexpr int kLeastFramesInThePicture = 60;

/// Whether the flea's middle is in the picture as it was last drawn: in front of the eye, and
/// inside the frame.
bool isInThePicture(const HVZEnemyBase& flea) {
    const acpCamera& camera = cameraManager()->current();
    const _sVector3d seen = camera.mtxView.transformPoint(*flea.getCenterPos());
    const _sVector3d at = camera.mtxProj.project(seen);
    return flea.drawEnabled && seen.z < 0 && std::fabs(at.x) <= 1 && std::fabs(at.y) <= 1;
}

/// What a flea's blow takes from a side that it lands on whole, at the game's present difficulty.
float fleaWorth() {
    return HVZEnemyParamTbl[kEnemyFlea].attackDamage * g_GameParam.getPlayerDamageRate();
}

/// The watch on the blows that the enemies ask for, taken off when the test ends, however it ends.
class BlowWatch {
public:
    template <class Watch>
    explicit BlowWatch(Watch watch) {
        g_pEnemyManager->damageWatch = watch;
    }
    ~BlowWatch() {
        if (g_pEnemyManager)
            g_pEnemyManager->damageWatch = nullptr;
    }
    BlowWatch(const BlowWatch&) = delete;
    BlowWatch& operator=(const BlowWatch&) = delete;
};

struct Blow {
    int frame;
    int seenFrames; ///< Up to the blow, frames that the flea had been in the picture without a
                    ///< break.
};

class CaveGalleryFleas : public testing::TestWithParam<stage_play::Game> {};

// In the deep galleries a swarm of fleas hops at the players. Every flea that lands a blow was in
// the picture as it leapt, and no side loses more than two fleas' blows at once. The swarm came up
// from the floor where the players were as it came, behind them once they stood, and was fought
// there as they looked back at the talk; as the talk ended the view swung round to the spiders
// ahead just as the swarm leapt. A flea's leap ends at the point of the screen that it set out
// for, behind the eye by then: up to seven blows landed in a frame from fleas that nobody could
// see, up to 99.5 of a side's life at once. How the fight goes is down to the game's luck and to
// how many play: each of the six games.
TEST_P(CaveGalleryFleas, StrikeFromThePicture) {
    constexpr int32_t kGalleries = int32_t(cave::kDeepGalleriesArea);
    constexpr int32_t kLoop = int32_t(cave::kGalleryLoopArea);
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    ASSERT_TRUE(cave.playTo(kGalleries)) << "the players never reach the galleries";

    int frame = 0;
    std::unordered_map<const HVZEnemyBase*, int> seenFrames;
    std::vector<Blow> blows;
    const BlowWatch watch([&](float, const HVZEnemyBase* enemy) {
        if (enemy && enemy->getKind() == kEnemyFlea) {
            const auto seen = seenFrames.find(enemy);
            blows.push_back({frame, seen == seenFrames.end() ? 0 : seen->second});
        }
    });
    // A side out of play, waiting to continue, loses nothing.
    constexpr float kOutOfPlay = -1000;
    std::array<float, kSideCount> lives{};
    lives.fill(kOutOfPlay);
    float mostLost = 0;
    int mostLostAt = -1;
    float worthThen = fleaWorth();
    int framesInThePicture = 0; ///< With some flea of the swarm in the picture.
    for (; frame < stage_play::kMostFrames && stage_play::areaIndex() < kLoop; ++frame) {
        // Before this frame's blows lower it.
        const float worth = fleaWorth();
        ASSERT_TRUE(cave.play()) << "the stage ended in the galleries at frame " << frame;
        std::unordered_map<const HVZEnemyBase*, int> seenNow;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy && enemy->getKind() == kEnemyFlea) {
                const auto before = seenFrames.find(enemy);
                const int seen = before == seenFrames.end() ? 0 : before->second;
                seenNow[enemy] = isInThePicture(*enemy) ? seen + 1 : 0;
            }
        }
        seenFrames = std::move(seenNow);
        framesInThePicture +=
            std::any_of(seenFrames.begin(), seenFrames.end(), [](auto& f) { return f.second > 0; })
                ? 1
                : 0;
        for (int32_t side = 0; side < kSideCount; ++side) {
            const float life = isPlayerInPlay(side) ? playerOf(side)->getLife() : kOutOfPlay;
            const float lost = life == kOutOfPlay ? 0 : lives[size_t(side)] - life;
            lives[size_t(side)] = life;
            if (lost > mostLost) {
                mostLost = lost;
                mostLostAt = frame;
                worthThen = worth;
            }
        }
    }
    ASSERT_EQ(stage_play::areaIndex(), kLoop) << "the players never came round the galleries";
    ASSERT_GE(framesInThePicture, kLeastFramesInThePicture)
        << "the swarm was in the picture for " << framesInThePicture << " frames";

    int unseen = 0;
    std::string unseenBlows;
    for (const Blow& blow : blows) {
        if (blow.seenFrames < kSeenFrames) {
            ++unseen;
            unseenBlows += " " + std::to_string(blow.frame) + " (" +
                           std::to_string(blow.seenFrames) + " frames seen)";
        }
    }
    EXPECT_EQ(unseen, 0) << unseen << " of " << blows.size()
                         << " fleas' blows came from fleas that had not been in the picture for "
                         << kSeenFrames << " frames; at frames" << unseenBlows;
    EXPECT_LE(mostLost, kMostFleasAtOnce * worthThen + 0.01f)
        << "a side lost " << mostLost << " in one frame, at frame " << mostLostAt
        << ", where a flea's blow takes " << worthThen;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveGalleryFleas, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
