#include "game/core/backup_records.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/game_effect_trunks.h"
#include "game/score/ranking/disabled_words.h"
#include "game/score/ranking/ranking_text.h"
#include "game/score/text_queue.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/support/small_stage.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

TEST(TextQueue, TakesFiftyTextsAFrameAndCutsLongOnes) {
    hvzFont queue;
    const std::string longText(300, 'x');
    for (int i = 0; i < hvzFont::kMaxEntries; ++i) {
        ASSERT_NE(queue.put(longText.c_str()), nullptr) << i;
    }
    EXPECT_EQ(queue.put("one too many"), nullptr);
    EXPECT_EQ(std::strlen(queue.entries[0].text), sizeof queue.entries[0].text - 1);
    queue.exec();
    EXPECT_EQ(queue.count, 0);
    EXPECT_NE(queue.put("again"), nullptr);
    // A caller that raises the count itself past the end has only the fifty drawn.
    queue.count = hvzFont::kMaxEntries + 10;
    queue.exec();
    EXPECT_EQ(queue.count, 0);
}

// After each frame an entry's font, alignment, scale, spacing and alpha are back to the defaults,
// while its place, palette and text stay for its next user; effect text after it reads UTF-8.
TEST(TextQueue, AFrameResetsTheStyleAndKeepsThePlaceThePaletteAndTheText) {
    hvzFont queue;
    hvzFont::Entry& entry = *queue.put("READY");
    entry.box.databaseSlot = hvzFont::kVerdictFont;
    entry.box.alignment = _sFontTextBox::kALIGN_CENTER;
    entry.posX = 400;
    entry.posY = -120;
    entry.scaleX = entry.scaleY = 2;
    entry.spacing = 0.5f;
    entry.alpha = 250;
    entry.palette[0] = _sFont::allCorners(_sColor8::black);
    queue.exec();

    EXPECT_EQ(_sFont::_idEncoding, _sFont::kENCODING_UTF8);
    EXPECT_EQ(entry.box.databaseSlot, uint32_t(hvzFont::kSystemFont));
    EXPECT_EQ(entry.box.alignment, _sFontTextBox::kALIGN_TOP_LEFT);
    EXPECT_EQ(entry.scaleX, 1);
    EXPECT_EQ(entry.scaleY, 1);
    EXPECT_FLOAT_EQ(entry.spacing, hvzFont::Entry::kDefaultSpacing);
    EXPECT_EQ(entry.alpha, hvzFont::Entry::kDefaultAlpha);
    EXPECT_EQ(entry.posX, 400);
    EXPECT_EQ(entry.posY, -120);
    EXPECT_EQ(entry.palette[0], _sFont::allCorners(_sColor8::black));
    EXPECT_STREQ(entry.text, "READY");
}

TEST(RankingText, StoredRecordsAreReadWithinTheirBounds) {
    RankEntry entry;
    std::memset(entry.name, 'A', sizeof entry.name); // no terminator anywhere
    entry.total = 2'000'000'000;                     // a hundred times that overflows
    entry.stage = 200;
    entry.value = 250;
    entry.averageRank[0] = entry.averageRank[1] = 99;
    const std::string two = make_ranking_string_2P(1, entry);
    const std::string one = make_ranking_string_1P(99, entry);
    EXPECT_EQ(two.find("AAAAA"), std::string::npos);
    EXPECT_NE(two.find("99,999,999"), std::string::npos) << two;
    EXPECT_NE(one.find("99,999,999"), std::string::npos) << one;

    entry.total = -5;
    std::strcpy(entry.name[0], "BOB");
    EXPECT_NE(make_ranking_string_1P(2, entry).find("BOB"), std::string::npos);
    EXPECT_EQ(make_score_string(-500).find('-'), std::string::npos);
    EXPECT_EQ(make_rank_string(0), "");
    EXPECT_EQ(make_rank_string(100), "");
}

TEST(DisabledWords, CatchAWordInOneNameOrAcrossTwo) {
    EXPECT_FALSE(check_disable_word("DUNVLA")); // the default names, read together
    EXPECT_FALSE(check_disable_word("BOBANT"));
    EXPECT_TRUE(check_disable_word("XASSX"));
    EXPECT_TRUE(check_disable_word("BOOB"));
    EXPECT_TRUE(check_disable_word("PENANUS")); // "ANUS" across the two
    EXPECT_FALSE(check_disable_word(""));
}

class CutScenePlayer : public testing::Test {
protected:
    void SetUp() override { stage.start(1); }

    static hvzFDScene& player() { return *g_pFDScene; }

    SmallStage stage;
};

TEST_F(CutScenePlayer, NumbersThatAreNoSceneAreRefused) {
    for (const int32_t scene : {-1, -200, hvzFDScene::kSceneCount, 1000}) {
        player().start(scene, 1);
        player().add(scene);
        EXPECT_TRUE(player().idle) << scene;
        EXPECT_EQ(player().queueLength, 0) << scene;
    }
    player().del(); // while idle, with no scene to read
    EXPECT_TRUE(player().idle);

    player().start(5, 99); // the length is kept within the queue
    EXPECT_EQ(player().queueLength, hvzFDScene::kQueueSize);
    player().del();
}

TEST_F(CutScenePlayer, AMissingSceneLeavesNothingBehindAndTheNextOneIsTried) {
    const int32_t data = hvzFandrell::getDataNo(kGameEffectFile);
    SEffectSlot* hit =
        g_pFandrell->slotAt(g_pFandrell->set(data, hvzFandrell::MOVE_NONE, game_trunk::kLifeFrame));
    ASSERT_NE(hit, nullptr);
    hit->persistent = 0;
    g_pFandrell->effectDispOFF();
    // With no slot to be had, the scenes have no effect, as if their file were missing.
    std::vector<int32_t> filler;
    while (true) {
        const int32_t slot = g_pFandrell->set(data, hvzFandrell::MOVE_NONE, game_trunk::kLifeFrame);
        if (slot < 0) {
            break;
        }
        filler.push_back(slot);
    }

    player().start(2, 1);
    player().add(3);
    player().add(4);
    EXPECT_FALSE(player().idle);
    EXPECT_EQ(player().queueLength, 3);
    stage.runFrames(2);

    EXPECT_TRUE(player().idle);
    EXPECT_EQ(player().state, hvzFDScene::kIdle);
    EXPECT_EQ(player().queueLength, 0);
    EXPECT_EQ(player().currentScene(), hvzFDScene::kNoScene);
    EXPECT_EQ(player().sceneSlot, kNoEffect);
    EXPECT_EQ(cameraManager()->currentSlot, kCameraGame);
    EXPECT_TRUE(hit->visible);

    // A scene asked for later is tried again, rather than queued behind the one that failed.
    for (const int32_t slot : filler) {
        g_pFandrell->del(slot);
    }
    test::loadStageScenes(kStage1);
    player().add(5);
    EXPECT_FALSE(player().idle);
    EXPECT_EQ(player().queueLength, 1);
    stage.runFrames(2);
    EXPECT_EQ(player().state, hvzFDScene::kPlaying);
    EXPECT_EQ(player().currentScene(), 5);
    player().del();
    g_pFandrell->del(static_cast<int32_t>(hit - g_pFandrell->slots.data()));
}

} // namespace
