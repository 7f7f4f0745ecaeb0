/*
 * Checks how the characters that new_ObjAiAM makes are created, change mode, die and play out
 * their story acts. The Characters tests advance the object tasks by step() alone, while the
 * StageCharacters tests run stage frames, as they wait on animation sequences, joints and
 * direction items. Several tests write aiMode straight after creation, and the first step or frame
 * then enters that mode. The living count and the last voice are statics of TObjAiAM, so
 * characters share them.
 */
#include "game/direction/items/item.h"
#include "game/object/character.h"
#include "tests/game/object/fixtures.h"
#include "tests/game/object/stage_objects.h"

#include <vector>

namespace {

using Mode = TObjAiAM::AIMODE;

class Characters : public testing::Test, protected test::ObjectTasks {};

TEST_F(Characters, OnlyTheThreeClassesAndTheirSixRowsAreMade) {
    EXPECT_EQ(new_ObjAiAM(AIAMTYPE_NONE, AIAMTYPE_SUB_00), nullptr);
    EXPECT_EQ(new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_NONE), nullptr);
    EXPECT_EQ(new_ObjAiAM(AIAMTYPE_INSECT01, eAiAMTYPE_SUB(-1)), nullptr);
    for (const eAiAMTYPE type : {AIAMTYPE_HUMAN01, AIAMTYPE_HUMAN02, AIAMTYPE_INSECT01}) {
        TObjAiAM* character = new_ObjAiAM(type, AIAMTYPE_SUB_05);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->type, type);
        EXPECT_EQ(character->subtype, AIAMTYPE_SUB_05);
        EXPECT_EQ(character->attachMode,
                  type == AIAMTYPE_HUMAN01 ? TObjBase::ATTACHMODE_END : TObjBase::ATTACHMODE_CAP);
    }
    EXPECT_EQ(TObjAiAM::s_iCount, 3);
    // The flag alone removes nothing; it takes one step for the tasks to end and the count to fall
    // from 3 to 0.
    TObjBase::s_bTerminateAll = true;
    step();
    EXPECT_EQ(TObjAiAM::s_iCount, 0);
}

TEST_F(Characters, AChangeOfModeIsSeenOnceAndTheSameModeRestartsNothing) {
    TObjAiAM* character = new_ObjAiAM(AIAMTYPE_HUMAN02, AIAMTYPE_SUB_00);
    character->aiMode = Mode::AIMODE_ACT02; // before the first frame, as creators do
    step();
    EXPECT_TRUE(character->modeEntry);
    EXPECT_EQ(character->modeTime, 0);
    EXPECT_EQ(character->previousAIMode, Mode::AIMODE_NORMAL);
    step(2);
    character->requestAIMode(Mode::AIMODE_ACT02);
    step();
    EXPECT_FALSE(character->modeEntry);
    // The entering step leaves the time at 0 and the three steps after it add a frame each, so a
    // restart by the repeated request would show as 0 here.
    EXPECT_EQ(character->modeTime, 3 * TObjBase::kFrameSeconds);
}

TEST_F(Characters, DeathComesOnceAtThreeSecondsAndNeverWithoutATimer) {
    TObjAiAM* timed = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
    // A timer already at 3 brings death on the very first step, so no waiting is needed.
    timed->lifeTimer = 3;
    TObjAiAM* endless = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
    step();
    EXPECT_EQ(timed->aiMode, Mode::AIMODE_DEATH);
    EXPECT_TRUE(timed->modeEntry);
    EXPECT_TRUE(timed->body.bAttachEnd);
    EXPECT_GE(timed->body.vV.y, 45);
    EXPECT_LE(timed->body.vV.y, 50);
    step(100);
    EXPECT_EQ(endless->aiMode, Mode::AIMODE_NORMAL);
}

TEST_F(Characters, TwoDeathsInARowNeverCryTheSame) {
    std::vector<int32_t> voices;
    for (int i = 0; i < 30; ++i) {
        TObjAiAM* character = new_ObjAiAM(AIAMTYPE_INSECT01, AIAMTYPE_SUB_00);
        // Both ways into death take turns, so a voice chosen by one must also differ from the last
        // one chosen by the other.
        if (i % 2 == 0)
            character->aiMode = Mode::AIMODE_DEATH;
        else
            character->beginDeathFunc();
        step();
        voices.push_back(TObjAiAM::s_iVoice);
    }
    // Thirty deaths give 29 neighbouring pairs; an even, independent pick among three voices would
    // pass them all only about 8 times in a million.
    for (size_t i = 1; i < voices.size(); ++i) {
        EXPECT_NE(voices[i], voices[i - 1]) << i;
        EXPECT_TRUE(voices[i] >= 1 && voices[i] <= 3);
    }
}

using StageCharacters = test::ObjectStage;

TEST_F(StageCharacters, StoryActsLeadOnOnceTheirAnimationHasRun) {
    TObjAiAM* talker = new_ObjAiAM(AIAMTYPE_HUMAN02, AIAMTYPE_SUB_00);
    talker->aiMode = Mode::AIMODE_ACT04; // talk, then hide
    stage.runFrames(2);
    EXPECT_EQ(talker->sequencer.getCurrentSequence(), 3);
    ASSERT_TRUE(stage.runUntil([&] { return talker->aiMode == Mode::AIMODE_ACT03; }, 300));
    EXPECT_GT(talker->sequencer.getAnimationEnds(), 0);
    // The new act shows in aiMode a frame before its sequence is checked: act 4 plays sequence 3,
    // act 3 plays sequence 2.
    stage.runFrames(1);
    EXPECT_EQ(talker->sequencer.getCurrentSequence(), 2);

    // Turned round, it waits while the direction has an item.
    TObjAiAM* waiter = new_ObjAiAM(AIAMTYPE_HUMAN02, AIAMTYPE_SUB_01);
    waiter->aiMode = Mode::AIMODE_ACT07;
    auto* item = new TDirection;
    item->lifeTime = 10;
    stage.runFrames(200);
    EXPECT_EQ(waiter->aiMode, Mode::AIMODE_ACT07);
    EXPECT_EQ(waiter->body.mAttachOffset, _sMatrix34::rotationY(_sMath::PI));
    // With the item gone, nothing but the wait itself is left to hold the act, so it must now lead
    // on.
    TDirection::AllClear();
    ASSERT_TRUE(stage.runUntil([&] { return waiter->aiMode == Mode::AIMODE_ACT08; }, 300));
}

TEST_F(StageCharacters, ACrewMemberOnTheJeepWaitsForItsRelease) {
    TObjAiAM* crew = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
    _sMatrix34 seat = _sMatrix34::fromTranslation(ahead(60));
    crew->setAttach(&seat, kNoTask);
    crew->aiMode = Mode::AIMODE_ACT04;
    stage.runFrames(300);
    EXPECT_EQ(crew->phase, 0);
    EXPECT_FALSE(crew->body.bAttachEnd);
    EXPECT_EQ(crew->cameraMatrix, crew->sequencer.getNodeWorldMatrix("j_chest"));
    // The release comes from outside, by writing phase 1; the character moves itself on to 2 in
    // the next frame and to 3 when it lets go.
    crew->phase = 1;
    stage.runFrames(1);
    EXPECT_EQ(crew->phase, 2);
    EXPECT_EQ(crew->cameraGroup, 5);
    stage.runFrames(59);
    EXPECT_EQ(crew->phase, 2); // a second after the release
    // Frame 60 after the release still holds; the change may fall on frame 61 or 62.
    stage.runFrames(2);
    EXPECT_EQ(crew->phase, 3);
    EXPECT_TRUE(crew->body.bAttachEnd);
}

TEST_F(StageCharacters, AWaveEnteredOnTheFirstFrameEndsWhenItHasRun) {
    TObjAiAM* waver = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_01);
    waver->aiMode = Mode::AIMODE_ACT02;
    // The character ends itself during the loop, so it is looked up by its id and its pointer is
    // not used again.
    const TaskHandle id = waver->taskId;
    const int frames = [&] {
        for (int frame = 1; frame < 400; ++frame) {
            stage.runFrames(1);
            if (!_sIdManager::get(id))
                return frame;
        }
        // Still alive after 399 frames: -1 fails the lower bound below.
        return -1;
    }();
    // The wave is 60 frames long; the character ends at the step after it has wrapped.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 65);
}

} // namespace
