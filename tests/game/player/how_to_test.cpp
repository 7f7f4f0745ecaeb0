#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_resources.h"
#include "game/direction/entries.h"
#include "game/score/effect_bridge.h"
#include "tests/game/direction/directed_stage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// The texts of the leaves that a branch has out.
void addTexts(const _fdkLeafList& leaves, std::vector<std::string>& texts) {
    for (const _fdkLeaf& leaf : leaves) {
        if (const TkDelvinFont* font = leaf.status().textTable; font && font->table()) {
            for (const auto& entry : font->table()->_vecText) {
                texts.push_back(entry.text.str());
            }
        }
        addTexts(leaf.children, texts);
    }
}

/// Every text that the bridge's shown effects have on the screen, in lower case.
std::vector<std::string> textsOnTheScreen() {
    std::vector<std::string> texts;
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        if (slot.state != SEffectSlot::kLive || !slot.visible) {
            continue;
        }
        if (const _fdkBranch* branch = slot.trunk->_getBranch(0)) {
            for (uint32_t control = 0; control < branch->record().controls.count; ++control) {
                addTexts(branch->leaves(control), texts);
            }
        }
    }
    for (std::string& text : texts) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
    }
    return texts;
}

bool anyHolds(const std::vector<std::string>& texts, const std::string& words) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(words) != std::string::npos;
    });
}

/// Runs until a panel with these words is on the screen, and answers the texts of the screen then;
/// the texts of the last frame if none came within 20 seconds.
std::vector<std::string> panelTexts(test::DirectedStage& stage, const std::string& words) {
    constexpr int kPatienceFrames = 1200;
    std::vector<std::string> texts;
    stage.runUntil(
        [&] {
            texts = textsOnTheScreen();
            return anyHolds(texts, words);
        },
        kPatienceFrames);
    return texts;
}

// A lone player is told how to play each prompt as one who plays alone: no panel that explains
// a prompt or the oars speaks of doing it together.
TEST(HowTo, ALonePlayerIsToldNothingOfAPartner) {
    {
        test::DirectedStage stage;
        stage.start(1);
        ASSERT_NE(stage.startSequence(kSequence1_2), nullptr);
        const std::vector<std::string> texts = panelTexts(stage, "hammer the button");
        ASSERT_TRUE(anyHolds(texts, "press start as fast as you can"));
        EXPECT_FALSE(anyHolds(texts, "together"));
        EXPECT_FALSE(anyHolds(texts, "both ends"));
    }
    {
        test::DirectedStage stage;
        stage.start(1);
        new_DirectionStageEvent(kEntryTakeUpOars);
        const std::vector<std::string> texts = panelTexts(stage, "dig your oar in");
        ASSERT_TRUE(anyHolds(texts, "dig your oar in"));
        EXPECT_FALSE(anyHolds(texts, "together"));
    }
}

} // namespace
