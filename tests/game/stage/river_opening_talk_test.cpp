#include "tests/game/stage/river_view.h"
#include "tests/game/stage/shown_line.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;
using shown_line::captionsShown;

/// The talk of the river's opening scene, as the crew come down to the bank.
const char* const kOpeningTalk[] = {
    "so this is the river.",       "it's beautiful.",
    "the current is strong here.", "something is moving in the water.",
    "and full of bugs, i bet.",    "stay sharp."};
/// What the players say on the bank once they are in play, up to the first fleas.
const char* const kBankTalk[] = {"let me check the map.", "which way?", "fleas! jumping at us!"};

template <size_t N>
bool showsAny(const std::vector<std::string>& shown, const char* const (&lines)[N]) {
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
        return std::find(std::begin(lines), std::end(lines), text) != std::end(lines);
    });
}

class RiverOpening : public testing::TestWithParam<Game> {};

// The river's opening talk is spoken while its scene lasts. Its scene was shorter than the talk,
// whose lines ran on into play and stood on the screen above the players' own first words on the
// bank, for as much as 80 frames at a time. Played from the stage's start until the first fleas
// have been called: every line of the opening is written, and never together with a line of the
// bank's.
TEST_P(RiverOpening, TalkIsOverBeforeThePlayersSpeakOnTheBank) {
    constexpr int kAfterTheFleas = 120;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.started);

    std::vector<std::string> opening;
    int together = 0;
    int firstTogether = -1;
    int sinceTheFleas = -1;
    for (int frame = 0; frame < kMostFrames && sinceTheFleas < kAfterTheFleas; ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended at frame " << frame;
        const std::vector<std::string> shown = captionsShown();
        for (const char* line : kOpeningTalk) {
            if (std::find(shown.begin(), shown.end(), line) != shown.end() &&
                std::find(opening.begin(), opening.end(), line) == opening.end()) {
                opening.emplace_back(line);
            }
        }
        if (showsAny(shown, kOpeningTalk) && showsAny(shown, kBankTalk)) {
            ++together;
            firstTogether = firstTogether < 0 ? frame : firstTogether;
        }
        if (sinceTheFleas >= 0 ||
            std::find(shown.begin(), shown.end(), kBankTalk[2]) != shown.end()) {
            ++sinceTheFleas;
        }
    }
    ASSERT_GE(sinceTheFleas, 0) << "the fleas were never called";
    EXPECT_EQ(opening.size(), std::size(kOpeningTalk)) << "the opening's talk was cut short";
    EXPECT_EQ(together, 0) << "frames with the opening's talk over the bank's, the first "
                           << firstTogether;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverOpening,
                         testing::Values(Game{.players = 1, .seed = 3},
                                         Game{.players = 2, .seed = 1}),
                         nameOf);

} // namespace
