#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/shown_line.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;
using shown_line::captionsShown;

// Adrift below the falls a lone player is called to the oars and rows on his own: what is written
// under the picture from the call to the oars on, while the oars are taken up, speaks of no
// partner to row with.
TEST(RiverOnePlayer, TheCallToTheOarsSpeaksOfNoPartner) {
    // From the call to the oars until the players row, with time to spare.
    constexpr int kTakingUpTheOarsFrames = 12 * 60;
    PlayersOnTheRiver river({.players = 1, .seed = 3});
    ASSERT_TRUE(river.playTo(river::kBelowTheFallsArea)) << "the boat never drifts there";

    std::vector<std::string> seen;
    bool called = false;
    int framesSinceTheCall = 0;
    for (int frame = 0; frame < kMostFrames && framesSinceTheCall < kTakingUpTheOarsFrames;
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended at frame " << frame << " of the drift";
        const std::vector<std::string> shown = captionsShown();
        called = called || std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
                     return text.find("grab an oar") != std::string::npos;
                 });
        if (!called) {
            continue;
        }
        ++framesSinceTheCall;
        for (const std::string& text : shown) {
            if (std::find(seen.begin(), seen.end(), text) == seen.end()) {
                seen.push_back(text);
            }
        }
    }
    ASSERT_TRUE(called) << "no call to the oars was written under the picture";
    for (const std::string& text : seen) {
        EXPECT_EQ(text.find("together"), std::string::npos) << '"' << text << '"';
        EXPECT_EQ(text.find("partner"), std::string::npos) << '"' << text << '"';
    }
    // The rowing caption is still written, between the call to the oars and the call to row.
    for (const char* caption : {"dig in!", "row!"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), caption), seen.end()) << caption;
    }
}

} // namespace
