#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/math/matrix44.h"
#include "engine/render/scene/scene.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/direction/items/timed_items.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/bridge/trunk_control.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/score/screen_fixture.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// Letters closer than this in a picture 768 rows high run into each other, to the eye.
constexpr int kRowsApart = 12;

/// The letters of the credits and of the subtitles: lemon headings and snow-white lines.
bool isLetter(const _sColor8& c) {
    const bool white = c.r > 215 && c.g > 215 && c.b > 215;
    const bool lemon = c.r > 200 && c.g > 170 && c.b < 120;
    return white || lemon;
}

/// The points of a picture where letters stand that another of the same place, drawn a few frames
/// before or after, lacks. The bottom tenth, where the credit count and the coin prompts blink,
/// is left out.
std::vector<bool> drawnOver(const test::Screenshot& shot, const test::Screenshot& under) {
    std::vector<bool> drawn(size_t(shot.width()) * size_t(shot.height()), false);
    for (int y = 0; y < shot.height() * 9 / 10; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const _sColor8 a = shot.at(x, y);
            const _sColor8 b = under.at(x, y);
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            drawn[size_t(y) * size_t(shot.width()) + size_t(x)] = most > 24 && isLetter(a);
        }
    }
    return drawn;
}

/// Where the drawn points of a picture lie.
struct Extent {
    int points = 0;
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
};

Extent extentOf(const std::vector<bool>& drawn, int width) {
    Extent extent;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i]) {
            const int x = int(i % size_t(width));
            const int y = int(i / size_t(width));
            ++extent.points;
            extent.left = std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.top = std::min(extent.top, y);
            extent.bottom = std::max(extent.bottom, y);
        }
    }
    return extent;
}

/// How many drawn points of `drawn` lie within `reach` points of a drawn point of `other`.
int touching(const std::vector<bool>& drawn, const std::vector<bool>& other, int width, int reach) {
    const int height = int(drawn.size() / size_t(width));
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!drawn[size_t(y) * size_t(width) + size_t(x)]) {
                continue;
            }
            bool near = false;
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach) && !near;
                 ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
                    if (other[size_t(v) * size_t(width) + size_t(u)]) {
                        near = true;
                        break;
                    }
                }
            }
            count += near ? 1 : 0;
        }
    }
    return count;
}

/// The credits of the ending over a stage where nobody plays, which stands still: what they draw
/// is all that changes in the picture.
class Credits : public testing::Test {
protected:
    Credits() : stage(kStage6) {}

    void SetUp() override { stage.start(0); }

    void TearDown() override { _sScene::setDrawEnabled(false); }

    /// Draws one more frame.
    test::Screenshot snap(const std::string& name) {
        _sScene::setDrawEnabled(true);
        stage.runFrames(1);
        test::Screenshot shot = test::Screenshot::ofWindow();
        test::keepScreenshot(shot, name.c_str());
        _sScene::setDrawEnabled(false);
        return shot;
    }

    /// The picture without the roll. What a frame hides shows in the picture of the frame after it,
    /// and the roll comes back in that of the frame after the one that shows it again.
    test::Screenshot withoutRoll(int32_t roll) {
        g_pFandrell->slotAt(roll)->visible = false;
        stage.runFrames(1);
        test::Screenshot shot = snap("credits_under");
        g_pFandrell->slotAt(roll)->visible = true;
        stage.runFrames(1);
        return shot;
    }

    test::SmallStage stage;
};

// The roll begins while the ending's last subtitles still show under the picture: its lines come
// up and fade in above the subtitles' row, not over it. "I'm glad you were with me." is the line
// that the first credits met in a whole game; a line that came up while another still showed
// would stand a row above it, and the credits come up clear of that too.
TEST_F(Credits, ComeUpAboveTheSubtitlesThatShowAsTheyBegin) {
    constexpr int32_t kLastCaption = 278;
    for (const int captions : {1, 2}) {
        const test::Screenshot bare = snap("credits_bare");
        for (int caption = captions - 1; caption >= 0; --caption) {
            new TDirectionFandrell(kSubtitleFile, 8, 0, kLastCaption - caption);
            stage.runFrames(1);
        }
        const int32_t roll = new_StuffRoll();
        ASSERT_GE(roll, 0);
        // The subtitles have faded in after 8 frames: from the tenth the frames are looked at,
        // while the first three headings and the lines under them come up and fade in.
        int mostTouching = 0;
        int lowestCredit = -1;
        Extent letters;
        for (int frame = 0; frame < 460; frame += 4) {
            const test::Screenshot both = snap("credits_begin_" + std::to_string(frame));
            const test::Screenshot under = withoutRoll(roll);
            if (frame < 10) {
                continue;
            }
            // The sky above moves on in the frames since the bare picture; the subtitles stand
            // under it.
            std::vector<bool> line = drawnOver(under, bare);
            std::fill(line.begin(), line.begin() + ptrdiff_t(line.size() / 2), false);
            letters = extentOf(line, both.width());
            ASSERT_GT(letters.points, 500 * captions) << captions << " subtitles show";
            ASSERT_GT(letters.top, both.height() * 7 / 10) << "the subtitles stand low";
            const std::vector<bool> credits = drawnOver(both, under);
            lowestCredit = std::max(lowestCredit, extentOf(credits, both.width()).bottom);
            mostTouching =
                std::max(mostTouching, touching(credits, line, both.width(), kRowsApart));
        }
        EXPECT_GE(lowestCredit, 0) << "no credit was drawn";
        EXPECT_EQ(mostTouching, 0)
            << "over " << captions << " subtitles the credits' letters reach row " << lowestCredit
            << " and the subtitles' begin at row " << letters.top;
        // The roll ends itself after its frames and lets its slot go; the subtitles are over.
        stage.runFrames(kStaffRollFrames + 2);
    }
}

/// The two closing scenes, which start the roll themselves, with their cast where the scene's
/// camera sees it.
class CreditsOverTheEnding : public test::ScreenTest {
protected:
    CreditsOverTheEnding() : ScreenTest(kStage1) {}

    void SetUp() override {
        ScreenTest::SetUp();
        test::loadStageScenes(kStage6);
    }

    /// The effects that their owners move by hand: the players' displays, and the roll while it
    /// runs.
    static std::vector<int32_t> manualSlots() {
        std::vector<int32_t> slots;
        for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
            const SEffectSlot& at = *g_pFandrell->slotAt(slot);
            if (at.holdsEffect() && at.moveType == hvzFandrell::MOVE_MANUAL) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    /// The roll's slot: the one effect moved by hand that the scene started, beside those that
    /// were there before it.
    static int32_t rollSlot(const std::vector<int32_t>& before) {
        std::vector<int32_t> started;
        for (const int32_t slot : manualSlots()) {
            if (std::find(before.begin(), before.end(), slot) == before.end()) {
                started.push_back(slot);
            }
        }
        return started.size() == 1 ? started.front() : -1;
    }

    /// A figure of the scene, by its place, and where it is drawn.
    struct Figure {
        int32_t branch = 0;
        int32_t leaf = 0;
        Extent drawn;
    };

    /// Where on a picture of `width` by `height` the scene's figures are drawn: round every joint
    /// of every model that the scene places, as far as a body's limbs and head reach past them.
    /// The props' branch, whose mushroom and bushes the lines may pass over, is left out.
    static std::vector<Figure> figuresOnScreen(int width, int height) {
        constexpr float kReach = 3;
        const acpCamera& camera = cameraManager()->current();
        const SEffectSlot* scene = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
        std::vector<Figure> figures;
        for (const int32_t branch : {kBackdropBranch, 2, 3}) {
            for (int32_t leaf = 0; leaf < 16; ++leaf) {
                const TkObject3D* shown =
                    scene ? scene->trunk->searchTkObject3D(branch, leaf) : nullptr;
                Extent figure;
                for (uint32_t i = 0; shown && i < shown->sceneObject().getTreeCount(); ++i) {
                    const _sTree* tree = shown->sceneObject().getTree(i);
                    for (const _sNode* node = tree ? tree->pRootNode : nullptr; node;
                         node = node->getNext()) {
                        const _sVector3d joint =
                            static_cast<const _sSceneNode*>(node)->mtxW.translation();
                        for (int corner = 0; corner < 8; ++corner) {
                            const _sVector3d at = joint + _sVector3d{corner & 1 ? kReach : -kReach,
                                                                     corner & 2 ? kReach : -kReach,
                                                                     corner & 4 ? kReach : -kReach};
                            const _sVector4d clip =
                                camera.mtxProj * _sVector4d(camera.mtxView.transformPoint(at), 1);
                            if (clip.w <= 0) {
                                continue; // behind the camera
                            }
                            const _sVector3d seen = clip.xyz() / clip.w;
                            const int x = int((seen.x + 1) / 2 * float(width));
                            const int y = int((1 - seen.y) / 2 * float(height));
                            ++figure.points;
                            figure.left = std::min(figure.left, x);
                            figure.right = std::max(figure.right, x);
                            figure.top = std::min(figure.top, y);
                            figure.bottom = std::max(figure.bottom, y);
                        }
                    }
                }
                if (figure.points > 0) {
                    figures.push_back({branch, leaf, figure});
                }
            }
        }
        return figures;
    }

    /// A picture of the scene with the roll over it, one of the same frame of the scene without it,
    /// and where the scene's figures stand in that frame.
    struct HeldFrame {
        test::Screenshot with;
        test::Screenshot without;
        std::vector<Figure> figures;
    };

    /// The scene stands at one frame for the two pictures, so that only the roll tells them apart,
    /// whatever the scene shows and however its camera moves. Then the scene makes up the frames
    /// that it stood, so that the roll goes on over the frames of the scene that it meets in play.
    HeldFrame holdFrame(int32_t roll, const std::string& name) {
        SEffectSlot& scene = *g_pFandrell->slotAt(g_pFDScene->sceneSlot);
        SEffectSlot& credits = *g_pFandrell->slotAt(roll);
        const float step = std::exchange(scene.step, 0.0f);
        int held = 0;
        const auto heldSnap = [&](const std::string& shot) {
            ++held;
            return snap(shot.c_str());
        };
        // A picture shows what the frame before it drew: that of the first frame held is the
        // second, and that of the frame that hides the roll is the one after it.
        heldSnap("credits_held");
        test::Screenshot with = heldSnap(name);
        std::vector<Figure> figures = figuresOnScreen(with.width(), with.height());
        credits.visible = false;
        heldSnap("credits_held");
        test::Screenshot without = heldSnap(name + "_under");
        credits.visible = true;
        scene.step = step;
        for (; held > 0; --held) {
            stepTrunk(*scene.trunk, step);
        }
        return {std::move(with), std::move(without), std::move(figures)};
    }
};

// The closing scenes' camera looks at the cast for the whole roll: no letter of it is drawn over
// a figure, and every line is seen.
TEST_F(CreditsOverTheEnding, RiseClearOfTheCast) {
    for (const int32_t closing : {113, 114}) {
        const std::vector<int32_t> displays = manualSlots();
        g_pFDScene->start(closing, 1);
        stage.runFrames(3);
        const int32_t roll = rollSlot(displays);
        ASSERT_GE(roll, 0) << "scene " << closing;
        int framesWithWords = 0;
        int overFigures = 0;
        int seenFigures = 0;
        int rightmost = -1;
        int width = 0;
        std::string where;
        // Up to the dark that ends the roll.
        for (int frames = 0; frames < kStaffRollFrames - 100; frames += 100) {
            const auto [shot, bare, figures] =
                holdFrame(roll, "credits_cast_" + std::to_string(frames));
            const std::vector<bool> words = drawnOver(shot, bare);
            const Extent lines = extentOf(words, shot.width());
            if (lines.points > 0) {
                ++framesWithWords;
                rightmost = std::max(rightmost, lines.right);
            }
            width = shot.width();
            seenFigures = std::max(seenFigures, int(figures.size()));
            for (const auto& [branch, leaf, figure] : figures) {
                int over = 0;
                for (int y = std::max(0, figure.top);
                     y <= std::min(shot.height() - 1, figure.bottom); ++y) {
                    for (int x = std::max(0, figure.left);
                         x <= std::min(shot.width() - 1, figure.right); ++x) {
                        over += words[size_t(y) * size_t(shot.width()) + size_t(x)] ? 1 : 0;
                    }
                }
                if (over > overFigures) {
                    overFigures = over;
                    where = std::to_string(branch) + ", " + std::to_string(leaf) + " in frame " +
                            std::to_string(frames) + ", columns " + std::to_string(figure.left) +
                            " to " + std::to_string(figure.right) + ", rows " +
                            std::to_string(figure.top) + " to " + std::to_string(figure.bottom);
                }
            }
            stage.runFrames(96);
        }
        EXPECT_GT(seenFigures, 0) << "scene " << closing;
        EXPECT_GT(framesWithWords, 45) << "scene " << closing;
        EXPECT_LT(rightmost, width - width / 50)
            << "scene " << closing << ": a line leaves the screen";
        // The figures' own white, their hats, moves by a point or so between the two pictures.
        EXPECT_LT(overFigures, 12)
            << "scene " << closing << ": letters over the figure at " << where;
        stage.runUntil([] { return g_pFDScene->idle; }, 600);
    }
}

} // namespace
