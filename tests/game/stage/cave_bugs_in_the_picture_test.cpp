#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "tests/game/stage/cave_view.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// A plate of a bug's shell reaches so far from its joint, times the scale that the model is drawn
/// at: the white bug's is drawn larger.
constexpr float kPlateReach = 6.5f;
/// The picture is looked at through a grid of points so many pixels apart.
constexpr float kGridStep = 16;

/// A joint of a bug's model, from the eye, and how far its plate reaches.
struct Plate {
    _sVector3d fromEye;
    float reach;
};

/// What the picture shows of a bug in one frame.
struct Seen {
    float share = 0;       ///< Of the picture, the part that its plates cover.
    bool atTheEye = false; ///< A plate reaches the eye.
};

/// The bug's plates about the joints of its model, through the camera that the picture is drawn
/// with.
Seen seenOf(const HVZEnemyBase& bug) {
    std::vector<Plate> plates;
    const _sTree* tree = bug.getModules().so.getTree();
    const _sVector3d eye = gEnemyManager_getCamPos();
    for (uint32_t bone = 0; tree && bone < tree->ulNodeNumber; ++bone) {
        if (const _sMatrix34* at = tree->getNodeWorldMatrix(bone)) {
            plates.push_back({at->translation() - eye, kPlateReach * at->meanScale()});
        }
    }
    Seen seen;
    seen.atTheEye = std::any_of(plates.begin(), plates.end(), [](const Plate& plate) {
        return plate.fromEye.length() < plate.reach;
    });
    if (seen.atTheEye) {
        seen.share = 1;
        return seen;
    }
    const auto covers = [&plates](const _sVector3d& ray) {
        return std::any_of(plates.begin(), plates.end(), [&ray](const Plate& plate) {
            const float along = dot(plate.fromEye, ray);
            return along > 0 && (plate.fromEye - ray * along).length() < plate.reach;
        });
    };
    int covered = 0;
    int points = 0;
    for (float y = kGridStep / 2; y < front::kScreenSize.y; y += kGridStep) {
        for (float x = kGridStep / 2; x < front::kScreenSize.x; x += kGridStep) {
            ++points;
            covered += covers((EnemyView::unproject({x, y, 1}) - eye).normalized()) ? 1 : 0;
        }
    }
    seen.share = float(covered) / float(points);
    return seen;
}

/// The most of the picture that a bug of a kind takes. A grey ball stuck to the screen in its
/// attack takes up to four fifths of it, beyond its top and bottom; the white one is nearly twice
/// as large, and is fought whole in the picture.
struct Bound {
    EnemyKind kind;
    float mostShare;
};
constexpr Bound kBounds[] = {{kEnemyDango, 0.85f}, {kEnemyDangoWhite, 0.5f}};

/// Two bugs, shot down as soon as they come, are about for so long at least.
constexpr int kLeastFrames = 30;

/// What the picture showed of the bugs of one kind.
struct Watched {
    int frames = 0;
    float mostShare = 0;
    int mostShareFrame = -1;
    int atTheEye = 0;
    int firstAtTheEye = -1;
};

class CaveBugsInThePicture : public testing::TestWithParam<cave_view::Game> {};

} // namespace

// From the cave's mouth to the sealed door rolling bugs come at the players, and a white one at
// the rumble; each rolls up and rolls at them, their shots knock it back as a ball, and one that
// gets through sticks to the screen for a moment. The white ball came out as the players began to
// stop, and they crept on into it as it rolled at them: it came within some 35 of their eyes,
// with its plates at them, over the whole picture and the sights, white and then red as it was
// hit, for a quarter of a second and more. Each bug, alive or dying, takes at most its share of the
// picture, and none of its plates comes to the eye.
TEST_P(CaveBugsInThePicture, NeverCoverIt) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    Watched watched[std::size(kBounds)];
    const bool cameToTheDoor =
        cave_view::watchRollingBugsToTheDoor(cave, [&](const TEnemyDango& bug, int frame) {
            for (size_t i = 0; i < std::size(kBounds); ++i) {
                if (bug.getKind() != kBounds[i].kind) {
                    continue;
                }
                Watched& bugs = watched[i];
                ++bugs.frames;
                const Seen seen = seenOf(bug);
                if (seen.share > bugs.mostShare) {
                    bugs.mostShare = seen.share;
                    bugs.mostShareFrame = frame;
                }
                if (seen.atTheEye) {
                    bugs.firstAtTheEye = bugs.firstAtTheEye < 0 ? frame : bugs.firstAtTheEye;
                    ++bugs.atTheEye;
                }
            }
        });
    ASSERT_TRUE(cameToTheDoor) << "the players never came to the door room";
    for (size_t i = 0; i < std::size(kBounds); ++i) {
        const Watched& bugs = watched[i];
        SCOPED_TRACE(testing::Message() << "bugs of kind " << kBounds[i].kind);
        ASSERT_GT(bugs.frames, kLeastFrames)
            << "the bugs were about for only " << bugs.frames << " frames";
        EXPECT_LE(bugs.mostShare, kBounds[i].mostShare)
            << "a bug took " << bugs.mostShare << " of the picture at frame "
            << bugs.mostShareFrame;
        EXPECT_EQ(bugs.atTheEye, 0) << "a bug was at the eye in " << bugs.atTheEye
                                    << " frames, from frame " << bugs.firstAtTheEye;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CaveBugsInThePicture,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{1, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 1},
                                         cave_view::Game{2, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);
