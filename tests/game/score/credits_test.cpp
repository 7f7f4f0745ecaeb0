#include "engine/render/scene/scene.h"
#include "game/direction/items/timed_items.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>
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

    void TearDown() override {
        // The roll ends itself after its frames and lets its slot go.
        stage.runFrames(kStaffRollFrames + 2);
        _sScene::setDrawEnabled(false);
    }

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
// that the first credits met in a whole game.
TEST_F(Credits, ComeUpAboveTheSubtitleThatShowsAsTheyBegin) {
    constexpr int32_t kLastCaption = 278;
    const test::Screenshot bare = snap("credits_bare");
    new TDirectionFandrell(kSubtitleFile, 8, 0, kLastCaption);
    const int32_t roll = new_StuffRoll();
    ASSERT_GE(roll, 0);
    // The subtitle has faded in after 8 frames: from the tenth the frames are looked at, while
    // the first three headings and the lines under them come up and fade in.
    int mostTouching = 0;
    int lowestCredit = -1;
    Extent letters;
    for (int frame = 0; frame < 460; frame += 4) {
        const test::Screenshot both = snap("credits_begin_" + std::to_string(frame));
        const test::Screenshot under = withoutRoll(roll);
        if (frame < 10) {
            continue;
        }
        // The sky above moves on in the frames since the bare picture; the subtitle stands
        // under it.
        std::vector<bool> line = drawnOver(under, bare);
        std::fill(line.begin(), line.begin() + ptrdiff_t(line.size() / 2), false);
        letters = extentOf(line, both.width());
        ASSERT_GT(letters.points, 500) << "the subtitle shows";
        ASSERT_GT(letters.top, both.height() * 3 / 4) << "the subtitle stands under the picture";
        const std::vector<bool> credits = drawnOver(both, under);
        lowestCredit = std::max(lowestCredit, extentOf(credits, both.width()).bottom);
        mostTouching = std::max(mostTouching, touching(credits, line, both.width(), kRowsApart));
    }
    EXPECT_GE(lowestCredit, 0) << "no credit was drawn";
    EXPECT_EQ(mostTouching, 0) << "the credits' letters reach row " << lowestCredit
                               << " and the subtitle's begin at row " << letters.top;
}

// The ending's camera looks at the players' two characters, one in the middle of the picture and
// one left of it, for the whole roll: its lines rise in a column right of them, and every line of
// it is seen there.
TEST_F(Credits, RiseInAColumnClearOfTheEndingsCast) {
    const int32_t roll = new_StuffRoll();
    ASSERT_GE(roll, 0);
    Extent all;
    int framesWithWords = 0;
    int width = 0;
    // Up to the dark that ends the roll.
    for (int frames = 0; frames < kStaffRollFrames - 100; frames += 100) {
        const test::Screenshot shot = snap("credits_rising_" + std::to_string(frames));
        const test::Screenshot bare = withoutRoll(roll);
        width = shot.width();
        const Extent words = extentOf(drawnOver(shot, bare), width);
        if (words.points > 0) {
            ++framesWithWords;
            all.left = std::min(all.left, words.left);
            all.right = std::max(all.right, words.right);
        }
        stage.runFrames(96);
    }
    EXPECT_GT(framesWithWords, 45);
    EXPECT_GT(all.left, width * 55 / 100)
        << "the credits reach column " << all.left << " of " << width;
    EXPECT_LT(all.right, width - width / 50) << "the credits leave the screen";
}

} // namespace
