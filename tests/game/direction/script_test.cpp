/*
 * Runs the numbered entries of the direction's script and compares the items they make with a
 * table of subtitle lines and voices. An entry is started by its number and the live list is read
 * at once, with no frame run in between. The clearing entry must then empty the list, so that the
 * next entry is judged on its own items alone. The fixture sets up a region and a mood before each
 * test, since some lines and panels depend on them.
 */
#include "game/core/coin.h"
#include "game/direction/callbacks.h"
#include "game/direction/entries.h"
#include "game/direction/items/timed_items.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "game/sound/sound_files.h"
#include "tests/game/direction/directed_stage.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Expected {
    int32_t entry;
    std::vector<int32_t> lines; ///< Of the subtitle file.
    std::vector<int32_t> voices;
    // The mood's value is added to it, so entry 7 with 290 gets line and voice 290, 291, 292 or
    // 293 besides its fixed ones.
    int32_t firstMoodLine; ///< Of four, said with its voice; -1 for none.
};

// clang-format off
const Expected kEntries[] = {
    {0, {0, 1, 137, 138, 2, 139, 3, 4, 281, 282, 5, 7, 284, 285}, {}, -1},
    {1, {}, {}, -1},
    {2, {}, {}, -1},
    {3, {8}, {8}, -1},
    {4, {}, {}, -1},
    {5, {286}, {286}, -1},
    {6, {11, 287, 288, 289}, {11, 287, 288, 289}, -1},
    {7, {145, 12}, {145, 12}, 290},
    {8, {13, 14, 146}, {13, 14, 146}, -1},
    {9, {15, 147, 16, 148}, {15, 147, 16, 148}, -1},
    {10, {}, {}, -1},
    {11, {}, {}, -1},
    {12, {151, 18, 19}, {151, 18, 19}, -1},
    {13, {20}, {20}, -1},
    {14, {153, 23}, {}, -1},
    {15, {27, 159}, {27, 159}, -1},
    {16, {29}, {29}, 160},
    {17, {164}, {164}, -1},
    {18, {31}, {31}, -1},
    {19, {165}, {165}, -1},
    {20, {32}, {32}, -1},
    {21, {166, 34}, {}, -1},
    {22, {36}, {}, -1},
    {23, {170}, {}, -1},
    {25, {172, 37, 38}, {}, -1},
    {26, {40, 177, 41, 42, 178, 43}, {}, -1},
    {27, {44, 179}, {44, 179}, -1},
    {28, {180}, {180, 45}, -1},
    {29, {46, 181}, {46, 181}, -1},
    {30, {182}, {182}, -1},
    {31, {}, {}, -1},
    {32, {}, {45}, -1},
    {33, {48, 183, 49, 184, 50}, {}, -1},
    {34, {}, {}, -1},
    {35, {185}, {185}, -1},
    {36, {52}, {52}, -1},
    {37, {53}, {53}, 186},
    {38, {}, {}, -1},
    {39, {297}, {}, -1},
    {40, {}, {54}, -1},
    {41, {191}, {191}, -1},
    {42, {}, {}, -1},
    {43, {166}, {166}, -1},
    {44, {}, {}, -1},
    {45, {55, 192}, {}, -1},
    {46, {56, 193}, {}, -1},
    {47, {194, 57, 58, 195, 59}, {}, -1},
    {48, {196}, {196}, -1},
    {49, {61, 62, 197, 296}, {61, 62, 197}, -1},
    {50, {63, 198}, {63, 198}, -1},
    {51, {64, 199}, {64, 199}, -1},
    {52, {65, 200, 66, 297}, {65, 200, 66, 440, 442}, -1},
    {53, {67}, {67}, 201},
    {54, {159}, {159}, -1},
    {55, {}, {}, -1},
    {56, {205, 383, 384, 206, 69}, {}, -1},
    {57, {205, 385, 386, 387, 206, 69}, {}, -1},
    {58, {207, 70, 208, 73, 211, 74}, {}, -1},
    {59, {212}, {212}, -1},
    {61, {213}, {213}, -1},
    {62, {}, {}, -1},
    {64, {}, {}, -1},
    {65, {}, {}, -1},
    {66, {333, 303, 305, 324, 307, 78, 334}, {}, -1},
    {67, {215, 80}, {}, -1},
    {68, {311, 312}, {311, 312}, -1},
    {69, {82}, {82}, -1},
    {70, {217}, {217}, -1},
    {71, {336, 337}, {336, 337}, -1},
    {72, {328, 329}, {}, -1},
    {73, {83}, {83}, 218},
    {74, {}, {}, -1},
    {75, {296}, {54}, -1},
    {76, {}, {}, -1},
    {77, {}, {}, -1},
    {78, {}, {}, -1},
    {79, {89, 225}, {89, 225}, -1},
    {80, {297}, {}, -1},
    {81, {90}, {90}, -1},
    {82, {226, 94}, {226, 94}, -1},
    {83, {}, {}, -1},
    {84, {227, 92, 388, 389, 393, 394, 228, 93}, {}, -1},
    {85, {227, 92, 388, 391, 392, 393, 394, 228, 93}, {}, -1},
    {86, {229, 230}, {}, -1},
    {87, {231, 232}, {}, -1},
    {88, {233}, {233}, -1},
    {89, {234}, {234}, -1},
    {90, {94}, {94}, 235},
    {92, {224}, {224}, -1},
    {93, {}, {}, -1},
    {94, {239}, {}, -1},
    {95, {96, 241, 97, 242}, {}, -1},
    {96, {243}, {243}, -1},
    {97, {}, {}, -1},
    {98, {340, 103}, {340, 103}, -1},
    {99, {247, 342, 343}, {}, -1},
    {100, {}, {}, -1},
    {101, {344, 104, 345, 346, 347}, {}, -1},
    {102, {}, {}, -1},
    {103, {}, {}, -1},
    {104, {351, 352, 353, 366}, {351, 352, 353, 439}, -1},
    {105, {251}, {251}, -1},
    {106, {354, 249}, {354, 249}, -1},
    {107, {}, {}, -1},
    {109, {359}, {359}, -1},
    {110, {}, {}, -1},
    {111, {}, {}, -1},
    {112, {}, {}, 355},
    {113, {}, {}, -1},
    {114, {367, 366}, {367, 439}, -1},
    {115, {110, 368}, {110, 368, 441, 443}, -1},
    {116, {111, 254}, {}, -1},
    {117, {369}, {369}, -1},
    {118, {255, 370, 371, 112, 256}, {255, 370, 371, 112, 256}, -1},
    {119, {375}, {375}, -1},
    {120, {}, {}, -1},
    {121, {125, 376, 377, 378, 114, 379, 380, 258, 381, 395, 396, 259}, {}, -1},
    {123, {260, 397, 261, 262, 399, 263, 400, 117}, {}, -1},
    {124, {}, {}, -1},
    {125, {401, 402}, {401, 402}, -1},
    {126, {}, {441, 443}, -1},
    {127, {123, 269, 125, 271, 126, 127, 272, 129, 273}, {}, -1},
    {128, {}, {}, -1},
    {130, {}, {}, -1},
    {133, {}, {}, -1},
};
// clang-format on

constexpr int32_t kGaps[] = {-2, 24, 60, 63, 91, 108, 122, 129, 131, 132, 134};

/// Lines whose texts are the script's own choice: only their number is fixed.
/// Slots that stay taken until someone ends them: the dust and hits that some entries raise end
/// by themselves.
int32_t lastingSlots() {
    // Free slots and short-lived effects are left out, so the count can be compared before and
    // after without waiting for an effect to fade.
    return static_cast<int32_t>(
        std::ranges::count_if(g_pFandrell->slots, [](const SEffectSlot& slot) {
            return slot.state != SEffectSlot::kFree && !slot.isShortLived();
        }));
}

// For these two entries only the number of lines is compared, 12 and 6. The result 0 means that
// the lines must match the table exactly.
int32_t freeLineCount(int32_t entry) {
    return entry == kEntryValleyScene ? 12 : entry == kEntryHeliportScene ? 6 : 0;
}

// The live items sorted by what they carry: line numbers for subtitles, file names for sounds and
// data names for the remaining effects. Items of other types are passed over.
struct Made {
    std::vector<int32_t> lines;
    std::vector<std::string> files;
    std::vector<std::string> effects; ///< Other than the subtitles.
};

/// What the live list holds, oldest first.
Made liveItems() {
    Made made;
    std::vector<TDirection*> items;
    // The list is linked from the newest item to the older ones, so each is inserted at the front
    // to turn the order round.
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        items.insert(items.begin(), item);
    }
    for (TDirection* item : items) {
        if (auto* line = dynamic_cast<TDirectionFandrell*>(item)) {
            // Subtitles and other effects share one class, and only the name of the data file
            // tells them apart.
            if (line->dataName() == kSubtitleFile) {
                made.lines.push_back(line->line());
            } else {
                made.effects.push_back(line->dataName());
            }
        } else if (auto* sound = dynamic_cast<TDirectionSound*>(item)) {
            made.files.push_back(sound->fileName());
        }
    }
    return made;
}

// Takes its values by copy and leaves the caller's untouched. Sorting both sides makes the
// comparison ignore the order of creation, while a line made twice still shows as a difference.
template <class T>
std::vector<T> sorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values;
}

class DirectionScript : public testing::TestWithParam<std::tuple<int, Mood>> {
protected:
    // The region has to be known when the stage is built, so it is read from the parameter here
    // and not in SetUp().
    DirectionScript() : stage(kStage1, {.region = std::get<0>(GetParam())}) {}

    void SetUp() override {
        stage.start(2);
        // The pair's mood, from their compatibility so far and who leads.
        const Mood mood = std::get<1>(GetParam());
        // Indexed by mood. 20 and 80 settle the mood by themselves, while 50 leaves it to who
        // leads: 0 points against 5 put the second player ahead, 10 against 5 the first.
        const float percent[] = {20, 80, 50, 50};
        g_pScoreManager->compatibilityWeight = 100;
        g_pScoreManager->compatibilityPoint = percent[mood];
        g_pPlayer1->stagePoints = mood == kMoodSecondLeads ? 0 : 10;
        g_pPlayer2->stagePoints = 5;
        // Makes sure that the values above really give the wanted mood. A fatal failure in SetUp()
        // keeps the test body from running with the wrong one.
        ASSERT_EQ(g_GetPlayerAISHOU(), mood);
    }

    test::DirectedStage stage;
};

TEST_P(DirectionScript, EachEntryMakesItsLinesAndVoicesAndTheClearingEndsThemAll) {
    const Mood mood = std::get<1>(GetParam());
    // Taken before the first entry and compared only after the last, so a slot kept by one of the
    // entries shows up at the end.
    const int32_t slots = lastingSlots();
    for (const Expected& entry : kEntries) {
        SCOPED_TRACE(entry.entry);
        new_DirectionStageEvent(entry.entry);
        const Made made = liveItems();

        std::vector<int32_t> lines = entry.lines;
        std::vector<int32_t> voices = entry.voices;
        // A row without a mood line holds -1 and gets nothing added.
        if (entry.firstMoodLine >= 0) {
            lines.push_back(entry.firstMoodLine + mood);
            voices.push_back(entry.firstMoodLine + mood);
        }
        // In a coin game this entry uses other lines, and the same two numbers serve as its
        // voices.
        if (entry.entry == kEntryTakeUpGuns && isCoinGame()) {
            lines = voices = {10, 144};
        }
        if (entry.entry == kEntryEnding) {
            // Only the lines are replaced here, and the voices stay as the table has them.
            lines = {133, 277, 278, 279, 134}; // no prompt has failed
        }
        std::vector<std::string> files;
        files.reserve(voices.size());
        for (const int32_t voice : voices) {
            files.push_back(hvzSoundGetADXFileName(voice));
        }
        // This file is expected by its name because it comes on top of the voices, which are
        // listed by number.
        if (entry.entry == kEntryRadioCheck) {
            files.push_back("PW_003.adx");
        }
        if (freeLineCount(entry.entry) > 0) {
            EXPECT_EQ(made.lines.size(), freeLineCount(entry.entry));
        } else {
            EXPECT_EQ(sorted(made.lines), sorted(lines));
        }
        EXPECT_EQ(sorted(made.files), sorted(files));

        // Must come before the next entry, or its items would be mixed with these. Both the count
        // and the head of the list are checked, as either could be left behind alone.
        new_DirectionStageEvent(kEntryClear);
        EXPECT_EQ(TDirection::s_iCount, 0);
        EXPECT_EQ(TDirection::s_pLast, nullptr);
    }
    EXPECT_EQ(lastingSlots(), slots);
}

// A number without an entry must create neither a task nor a direction item, so both counters are
// read just before the call and compared right after it.
TEST_P(DirectionScript, NumbersWithoutAnEntryMakeNothing) {
    for (const int32_t gap : kGaps) {
        const int32_t tasks = _acpTaskManager::current()->getTaskCount();
        const int32_t total = TDirection::s_iCountTotal;
        new_DirectionStageEvent(gap);
        EXPECT_EQ(_acpTaskManager::current()->getTaskCount(), tasks) << gap;
        EXPECT_EQ(TDirection::s_iCountTotal, total) << gap;
    }
}

TEST_P(DirectionScript, TheOpeningsLinesFollowItsSceneAndTheOarsPanelSuitsTheRegion) {
    new_DirectionStageEvent(kEntryOpening);
    EXPECT_EQ(liveItems().lines.size(), 14);
    new_DirectionStageEvent(kEntryClear);
    // Started a second time after the clearing, the opening must give 14 items again. As it has 14
    // lines, this also shows that it makes nothing but lines.
    new_DirectionStageEvent(kEntryOpening);
    EXPECT_EQ(TDirection::s_iCount, 14);
    new_DirectionStageEvent(kEntryClear);

    new_DirectionStageEvent(kEntryTakeUpOars);
    // Region 1 gets the panel without ENGLISH in its name, and the other region tested, 2, gets
    // the English one. Comparing the whole list also rules out a second effect.
    const bool home = std::get<0>(GetParam()) == 1;
    EXPECT_EQ(liveItems().effects,
              std::vector<std::string>{home ? "ok_action_inst_Owl.fdr"
                                            : "ok_ENGLISH_action_inst_Owl.fdr"});
    new_DirectionStageEvent(kEntryClear);
}

// Two regions and four moods run each of the tests above eight times.
INSTANTIATE_TEST_SUITE_P(RegionsAndMoods, DirectionScript,
                         testing::Combine(testing::Values(1, 2),
                                          testing::Values(kMoodBad, kMoodGood, kMoodSecondLeads,
                                                          kMoodFirstLeads)));

} // namespace
