/*
 * Runs a small stage frame by frame and checks how its objects are made, held, steered and ended,
 * by reading their state and their classes' counters. Objects are made directly or by an event
 * given to send(), which takes effect in the frames run after it. To find what an event made,
 * several tests first make a CountingObject as a mark and ask for the next object of a type after
 * the mark's id. Objects end while frames run, so a pointer is good only while its object lives,
 * and a TaskHandle taken beforehand tells whether it still does.
 */
#include "content/kit/modelling.h"
#include "game/core/console.h"
#include "game/direction/items/item.h"
#include "game/direction/items/timed_items.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/anim_object.h"
#include "game/object/butterfly.h"
#include "game/object/character.h"
#include "game/object/chicken.h"
#include "game/object/sound_object.h"
#include "game/object/spore.h"
#include "game/object/weapon_object.h"
#include "game/player/ride/elephant.h"
#include "game/player/vehicle.h"
#include "game/sound/sound.h"
#include "game/stage/stage_manager.h"
#include "tests/game/object/fixtures.h"
#include "tests/game/object/stage_objects.h"
#include "tests/support/near.h"

#include <cstring>

#include <gmock/gmock.h>

namespace {

using test::bits;
using test::CountingObject;
using StageObjects = test::ObjectStage;

TEST_F(StageObjects, ADroppedGunRollsAndEndsASecondAfterItsHolder) {
    // The stage has objects and voices of its own, so the end of the test compares with these
    // counts and not with zero.
    const int32_t living = TObjBase::s_iCountAllObj;
    const int32_t held = hvzSound_getHeldCount();
    auto* holder = new CountingObject;
    // Carried along above the course's soil, so that it flies on when dropped.
    _sMatrix34 hand = _sMatrix34::fromTranslation({0, 30, -100});
    auto* gun = new TObjArms("ny_fal.zfo", 5);
    // The gun keeps the address of hand, so hand must outlive the hold; moving it below moves the
    // gun without another call.
    gun->setAttach(&hand, holder->taskId);
    EXPECT_NEAR(gun->body.fCollisionR, 1.2f, 1e-5f); // the height of the model's node "R"
    for (int frame = 0; frame < 30; ++frame) {
        hand.setTranslation(hand.translation() + _sVector3d(1, 0, 0));
        stage.runFrames(1);
    }
    EXPECT_TRUE(test::near(gun->body.position(), hand.translation()));
    // Four flashes in 30 frames at most, one every 7 to 9; none keeps its slot from the bridge.
    ASSERT_NE(g_pFandrell->machineGunDataNo, -1);
    // At one flash every 7 frames at the soonest, 30 frames have room for 30 / 7, that is 4 whole
    // intervals.
    int flashes = 0;
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        if (slot.holdsEffect() && slot.dataNo == g_pFandrell->machineGunDataNo) {
            ++flashes;
            EXPECT_TRUE(slot.isShortLived());
        }
    }
    EXPECT_THAT(flashes, testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_GT(TObjSound::s_iCount, 20); // a shot cue every frame, each for a second
    EXPECT_GT(hvzSound_getHeldCount(), held);

    holder->setTerminate(true);
    // The gun learns of its holder's end by the holder's id and not at once, hence the few frames
    // of grace. Its remaining life is counted from here.
    ASSERT_TRUE(stage.runUntil([&] { return gun->targetLost; }, 5));
    const float height = gun->body.position().y;
    const TaskHandle id = gun->taskId;
    int lifeSteps = 0;
    bool rolled = false;
    float lowest = height;
    // The handle is looked up before gun is touched, as the pointer dangles once the gun has
    // ended. The limit of 100 keeps a gun that never ends from hanging the test.
    while (_sIdManager::get(id) && lifeSteps < 100) {
        // Latched, because the spin need differ from the unit matrix in just one of the frames to
        // show that the gun rolled.
        rolled = rolled || gun->body.mRotSpin != _sMatrix34::unit;
        lowest = std::min(lowest, gun->body.position().y);
        stage.runFrames(1);
        ++lifeSteps;
    }
    // A second of 60 frames and the one step more in which the gun goes.
    EXPECT_EQ(lifeSteps, 61);
    EXPECT_TRUE(rolled);
    EXPECT_LT(lowest, height - 20);
    // The shots' emitters outlive the gun, each by what is left of its second; 62 frames see the
    // last of them out.
    stage.runFrames(62);
    EXPECT_EQ(TObjSound::s_iCount, 0);
    EXPECT_EQ(hvzSound_getHeldCount(), held);
    EXPECT_EQ(TObjBase::s_iCountAllObj, living);
}

TEST_F(StageObjects, TheGunnerSpeaksDropsAndFiresAtOneAndAHalfSeconds) {
    // The parameters are integers, so a float such as the 5 here travels as its bit pattern.
    send({1, 1, 3, 0, bits(5)});
    stage.runFrames(1);
    auto* gunner = _sIdManager::getAs<TObjAiAM>(bridge->cellId());
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(TObjAiAM::s_iCount, 2); // and the spider
    ASSERT_EQ(TObjArms::s_iCount, 1);
    auto* gun = _sIdManager::getAs<TObjArms>(gunner->weaponId);
    ASSERT_NE(gun, nullptr);
    // Compares addresses: the gun hangs on the live matrix of the wrist node and so follows the
    // animation.
    EXPECT_EQ(gun->body.pAttachMatrix, gunner->sequencer.getNodeWorldMatrix("j_wrist_R"));
    // Three rows of four: the first three columns only swap the axes round, and the last holds the
    // offset 1.8, 0.1, 0.9.
    const _sMatrix34 inHand({0, 0, 1, 1.8f}, {1, 0, 0, 0.1f}, {0, 1, 0, 0.9f});
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(gun->body.mAttachOffset.data()[i], inHand.data()[i], 1e-6f) << i;
    EXPECT_FALSE(gun->firing);
    EXPECT_EQ(gunner->phase, 0);

    // Stops one frame short of 1.5 seconds, so that the single frame run below is the one that
    // crosses it. The totals can then be read just before and just after.
    ASSERT_TRUE(stage.runUntil([&] { return gunner->modeTime + 1.0f / 60 >= 1.5f; }, 200));
    const int32_t sounds = TObjSound::s_iCountTotal;
    const int32_t items = TDirection::s_iCountTotal;
    // Made before that frame, so that the first sound with a later id is the cue.
    auto* probe = new CountingObject;
    stage.runFrames(1);
    probe->setTerminate(true);
    // The drop, the gunfire, the cue and the second line fall in one frame.
    EXPECT_EQ(gunner->phase, 2);
    EXPECT_TRUE(gunner->body.bAttachEnd);
    EXPECT_TRUE(gun->firing);
    EXPECT_EQ(TObjSound::s_iCountTotal - sounds, 3); // the cue, the line and the gun's shot
    const TObjSound* cue = test::madeAfter<TObjSound>(probe->taskId);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->cueId, 0x223806u);
    EXPECT_EQ(TDirection::s_iCountTotal - items, 1);
    // The newest direction item is held by its base type; the cast gives null if it is of another
    // kind.
    const auto* line = dynamic_cast<const TDirectionFandrell*>(TDirection::s_pLast);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->line(), 295);

    ASSERT_TRUE(
        stage.runUntil([] { return TObjAiAM::s_iCount == 0 && TObjArms::s_iCount == 0; }, 8 * 60));
    // With the gunner gone the bridge must forget its cell, and a position asked for then is zero
    // rather than that of an ended object.
    EXPECT_FALSE(HvzObjEventManager::s_hasCell());
    EXPECT_EQ(HvzObjEventManager::s_getCellPos(), _sVector3d::zero);
}

TEST_F(StageObjects, TheDoorEndsWithTheLastOfTheNextScene) {
    send({1, 3, 5});
    stage.runFrames(1);
    auto* door = _sIdManager::getAs<TObjAnim>(bridge->cellId());
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->endMode, TObjAnim::kEndNever);
    EXPECT_TRUE(HvzObjEventManager::s_hasCell());
    send({1, 3, 10});
    stage.runFrames(1);
    // The second scene hands the door the id of its last object as the target to wait for. The
    // door itself has no end of its own until that id stops answering.
    const TaskHandle last = door->body.iAttachTargetID;
    ASSERT_NE(_sIdManager::getAs<TObjAnim>(last), nullptr);
    ASSERT_TRUE(stage.runUntil([&] { return _sIdManager::get(last) == nullptr; }, 20 * 60));
    // Still readable here, because the door notices the loss only in a later step; after the two
    // frames below it is not.
    const TaskHandle doorId = door->taskId;
    EXPECT_NE(_sIdManager::get(doorId), nullptr);
    stage.runFrames(2);
    EXPECT_EQ(_sIdManager::get(doorId), nullptr);
    EXPECT_FALSE(HvzObjEventManager::s_hasCell());
}

TEST_F(StageObjects, ASporeCloudKeepsItsSizeUntilItIsToldToDie) {
    send({1, 5, 90});
    for (int frame = 0; frame < 1000; ++frame) {
        stage.runFrames(1);
        ASSERT_EQ(TObjSpore::s_iCount, 12) << frame;
    }
    // The order to die goes through a flag shared by the class, which must be down again once the
    // last spore has gone.
    send({1, 5, 91});
    ASSERT_TRUE(stage.runUntil([] { return TObjSpore::s_iCount == 0; }, 5 * 60));
    EXPECT_FALSE(TObjSpore::s_bAllDeath);
}

TEST_F(StageObjects, AChickenDiesOfExactlyItsHitPointsAndRunsOffTheScreen) {
    auto* probe = new CountingObject;
    const _sVector3d at = ahead(60);
    send({2, 3, 38, -10, bits(at.x), bits(at.y + 5), bits(at.z), 0});
    stage.runFrames(1);
    auto* chicken = test::madeAfter<TObjAnimalChicken>(probe->taskId);
    ASSERT_NE(chicken, nullptr);
    probe->setTerminate(true);
    // The event's 38 is a life in tenths of a second, and one step has already been taken off it.
    EXPECT_EQ(chicken->lifeTimer, 3.8f - TObjBase::kFrameSeconds);

    chicken->lifeTimer = 30;
    stage.runFrames(20); // past the first moments, in which hits are not taken
    // Stands in for a collision: it fills in the sphere's result as a hit would and lets one frame
    // act on it. The contact lies one unit towards +x, so the push must go towards -x.
    const auto hit = [&](float power) {
        chicken->sphere.m_bHit = true;
        chicken->sphere.m_fHitPower = power;
        chicken->sphere.m_HitResult.pos = chicken->sphereMatrix.translation() + _sVector3d(1, 0, 0);
        stage.runFrames(1);
    };
    // The hits add up to 60 + 59.5 + 0.5 = 120. At 119.5 the chicken must still be in its normal
    // mode, and the last half point kills it.
    hit(60);
    hit(59.5f);
    EXPECT_EQ(chicken->mode, TObjAnimalChicken::kModeNormal);
    EXPECT_LT(chicken->body.vV.x, 0); // knocked away from the hit
    hit(0.5f);
    EXPECT_EQ(chicken->mode, TObjAnimalChicken::kModeDeath);

    const TaskHandle id = chicken->taskId;
    // Refreshed after each frame while the chicken lives, since its position cannot be read once
    // it has ended.
    _sVector3d last;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            auto* living = _sIdManager::getAs<TObjAnimalChicken>(id);
            if (living)
                last = living->body.position();
            return living == nullptr;
        },
        30 * 60));
    EXPECT_FALSE(TObjBase::isInScreen(last, 3, 0));
}

TEST_F(StageObjects, AChickenWithoutALifeFleesAtOnce) {
    auto* chicken = new TObjAnimalChicken;
    chicken->body.mPosW = _sMatrix34::fromTranslation(ahead(60));
    chicken->lifeTimer = TObjBase::kUnlimited;
    stage.runFrames(1);
    EXPECT_EQ(chicken->mode, TObjAnimalChicken::kModeDeath);
    stage.runFrames(2);
    // Fleeing replaces the unlimited life with 60 seconds; of the three frames run, just one has
    // been counted off.
    EXPECT_EQ(chicken->lifeTimer, 60 - TObjBase::kFrameSeconds);
}

// Fleeing, a chicken clucks while it is on the ground and flaps in the air; it counts as on the
// ground for one frame after its body last touched the ground, however high it has leapt since.
TEST_F(StageObjects, AFleeingChickenJustOffTheGroundStillClucksAndHigherUpFlaps) {
    constexpr CueId kCluck = 0xFF200A;
    constexpr CueId kFlap = 0xFF2009;
    auto* chicken = new TObjAnimalChicken;
    chicken->body.mPosW = _sMatrix34::fromTranslation(ahead(80));
    chicken->lifeTimer = TObjBase::kUnlimited;
    // Waits for the first touch, because the cases below depend on the ground having been touched
    // in the frame before.
    ASSERT_TRUE(stage.runUntil([&] { return chicken->body.bSphere; }, 60)) << "lands";
    ASSERT_EQ(chicken->mode, TObjAnimalChicken::kModeDeath);
    // The order matters: the second case relies on the height and the speed left by the first. At
    // 60 frames a second, 600 units a second make 10 units in a frame.
    const struct {
        float upward; ///< Speed given before the frame, units a second.
        CueId cue;
    } frames[] = {
        {600, kCluck}, // 10 units up in the frame: out of touch, but touched the frame before
        {0, kFlap},    // still higher than the 4 units that the chicken looks down
    };
    for (const auto& frame : frames) {
        const int32_t clucks = hvzAudio_getRequestCount(kCluck);
        const int32_t flaps = hvzAudio_getRequestCount(kFlap);
        // Makes a sound due in the coming frame, so that each frame shows which cue the chicken
        // chooses.
        chicken->cluckTimer = -1;
        if (frame.upward > 0)
            chicken->body.vV.y = frame.upward;
        stage.runFrames(1);
        EXPECT_FALSE(chicken->body.bSphere);
        // The comparison yields 1 or 0, so the expected cue must be asked for exactly once and the
        // other not at all.
        EXPECT_EQ(hvzAudio_getRequestCount(kCluck) - clucks, frame.cue == kCluck) << frame.upward;
        EXPECT_EQ(hvzAudio_getRequestCount(kFlap) - flaps, frame.cue == kFlap) << frame.upward;
    }
    chicken->setTerminate(true);
}

TEST_F(StageObjects, ProjectionsStayFiniteAtTheCamera) {
    stage.runFrames(1);
    // A point at the eye itself has no depth, so a plain division by depth would give infinity or
    // no number.
    const _sVector3d eye = gameCamera()->getWorldMatrix().translation();
    EXPECT_TRUE(std::isfinite(TObjBase::getProjectLength(&eye, 10, &_sMatrix34::unit)));
    const _sVector3d front = ahead(100);
    EXPECT_TRUE(TObjBase::isInScreen(front, 0, 0));
    EXPECT_FALSE(TObjBase::isInScreen(ahead(-100), 0, 0));
    EXPECT_GT(TObjBase::getProjectLength(&front, 10, &_sMatrix34::unit), 0);
}

TEST_F(StageObjects, TheBridgeRepliesOnceWhenTheJeepHasAdvanced) {
    send({0, 0, 100});
    stage.runFrames(1);
    TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
    ASSERT_NE(jeep, nullptr);
    EXPECT_EQ(bridge->module()->ownerWord, HvzObjEventManager::kWatchJeep);
    send({}, kEventIdle); // as the stage leaves an event of kind 8 with zeros
    stage.runFrames(3);
    EXPECT_NE(bridge->module()->reply, HvzObjEventManager::kReplyAdvanced);
    // Nothing here lowers this flag again, so the silence in the second frame after it comes from
    // the bridge having dropped its watch, not from the flag.
    jeep->bAdvance = true;
    stage.runFrames(1);
    EXPECT_EQ(bridge->module()->reply, HvzObjEventManager::kReplyAdvanced);
    EXPECT_EQ(bridge->module()->ownerWord, 0);
    stage.runFrames(1);
    EXPECT_NE(bridge->module()->reply, HvzObjEventManager::kReplyAdvanced);
    send({0, 0, -1});
    stage.runFrames(2);
    EXPECT_EQ(TVehicleAlly::m_pVehicleAlly, nullptr);
}

TEST_F(StageObjects, AFileEmitterHoldsOneVoiceAndANameIsCut) {
    const int32_t held = hvzSound_getHeldCount();
    const std::string longName(300, 'a');
    // No file has this name, so the emitter gets no voice and its handle stays 0, while the next
    // one takes the first handle.
    TObjSound* quiet = g_NewObjSound(_sMatrix34::unit, longName.c_str(), 1);
    EXPECT_EQ(std::strlen(quiet->fileName), 255u);
    TObjSound* voice = g_NewObjSound(kNoTask, &_sMatrix34::unit, "CRWb_007.adx", 1);
    stage.runFrames(1);
    EXPECT_EQ(quiet->handle, 0);
    EXPECT_EQ(voice->handle, 1);
    EXPECT_EQ(hvzSound_getHeldCount(), held + 1);
    // Gives the voice back at once, without a frame; the emitter itself lives on until its time
    // runs out below.
    voice->finish();
    EXPECT_EQ(hvzSound_getHeldCount(), held);
    EXPECT_EQ(voice->handle, 0);
    stage.runFrames(62);
    EXPECT_EQ(TObjSound::s_iCount, 0);
    EXPECT_EQ(hvzSound_getHeldCount(), held);
}

} // namespace

namespace {

TEST_F(StageObjects, TheDefaultDataHasEveryFileOfTheScenesAndCreatures) {
    // Files missed while the stage was starting must not count.
    g_dbgConsole.clear();
    std::vector<EventParameters> events = {{1, 1, 1, 0, bits(3)}, {1, 1, 2, 0, bits(3)},
                                           {1, 1, 3, 0, bits(3)}, {2, 1, 0, 0, bits(3)},
                                           {2, 3, 30, 0},         {1, 5, 90}};
    for (int32_t scene : {5, 10, 20, 30, 40, 50})
        events.push_back({1, 3, scene});
    for (int32_t scene : {52, 57, 58, 100})
        events.push_back({1, 5, scene});
    for (int32_t scene : {100, 101, 121})
        events.push_back({1, 6, scene});
    // Each event gets a frame of its own, so that it is taken before the next is sent.
    for (const EventParameters& event : events) {
        send(event);
        stage.runFrames(1);
    }
    // What rides on the elephant's neck, which this stage's ride does not have.
    for (const auto& [model, clip] : {std::pair{"si_tarsel.zfo", "si_tarsel_5_4_1.oxa"},
                                      {"si_tarsel_pendant.zfo", "si_pendant_5_5_1.oxa"},
                                      {"ny_stick.zfo", "si_stick_5_4_1.oxa"}})
        new_ObjAnim(model, clip);
    for (eAiAMTYPE type : {AIAMTYPE_HUMAN01, AIAMTYPE_HUMAN02}) {
        for (int32_t row = 0; row < AIAMTYPE_SUB_NONE; ++row) {
            TObjAiAM* character = new_ObjAiAM(type, eAiAMTYPE_SUB(row));
            character->aiMode = TObjAiAM::AIMODE_ACT05; // a turned act, for the story
        }
    }
    new_ObjInsectButterfly(1, 1, 0);
    new_ObjAnim("si_lum.zfo", "no_such_clip.oxa"); // what the check would see
    stage.runFrames(200);
    // The subtitles belong to the direction's data.
    EXPECT_THAT(g_dbgConsole.getMissingFiles(),
                testing::IsSubsetOf({std::string(kSubtitleFile), std::string("no_such_clip.oxa")}));
    // An empty list would pass the subset check above; this proves that a missing file is reported
    // at all.
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), testing::Contains("no_such_clip.oxa"));
}

} // namespace

namespace {

TEST_F(StageObjects, ThePlantsTentaclesStandInTheNextAreaAsTheirTableSays) {
    // The second round shows that the scene can be called again with the same result, beside the
    // first nine.
    for (int round = 0; round < 2; ++round) {
        auto* probe = new CountingObject;
        send({1, 5, 100});
        stage.runFrames(1);
        auto* tentacle = test::madeAfter<TObjAnim>(probe->taskId);
        ASSERT_NE(tentacle, nullptr);
        probe->setTerminate(true);
        // The first of the nine: its scale, its turn in radians as listed, and its place.
        const _sMatrix34 expected = _sMatrix34::fromTranslation({6.8f, 11.32f, -364.501f}) *
                                    _sMatrix34::rotationY(48.964f) * _sMatrix34::fromScale(0.313f);
        // Read from the right: scaled, then turned, then moved. The angle is used as radians:
        // 48.964 less seven full turns leaves about 4.98, some 285 degrees.
        EXPECT_EQ(tentacle->body.mAttachOffset, expected) << round;
        EXPECT_EQ(tentacle->attachMatrix, g_pStageManager->getStageAreaDataPtr(1)->offsetMatrix);
        // The object hangs on its own copy of the area's matrix, not on the area's data.
        EXPECT_EQ(tentacle->body.pAttachMatrix, &tentacle->attachMatrix);
        EXPECT_EQ(tentacle->endMode, TObjAnim::kEndNever);
        EXPECT_TRUE(tentacle->endsWithCutScene);
    }
    EXPECT_EQ(TObjAnim::s_iCount, 18);
}

} // namespace

namespace {

/// The elephant of stage 5, with the neck on which its passengers ride.
content::Output elephantWithANeck() {
    kit::Rig rig("elephant");
    rig.bone("j_spine2", "", {0, 40, -30});
    rig.attach("j_spine2", kit::box({6, 6, 6}));
    content::Output files;
    // Stored under the name of the elephant's model, so that the ride is built from this rig and
    // finds a neck.
    files.add(content::Bank::None, Elephant::kModel, rig.bytes());
    return files;
}

class NeckRiders : public test::ObjectStage {
protected:
    NeckRiders() : ObjectStage(kStage5, elephantWithANeck()) {}

    /// The first of the three that the scene puts on the neck.
    TObjAnim* sendScene(int32_t scene) {
        // Only marked as ended before its id is read, so no frame may run between the two.
        auto* probe = new CountingObject;
        send({1, 5, scene});
        stage.runFrames(1);
        probe->setTerminate(true);
        return test::madeAfter<TObjAnim>(probe->taskId);
    }
};

// Two scenes put three objects each on the neck, and they answer its loss differently: those of
// scene 33 end with it, while those of scene 41 let go and live for at most a second more.
TEST_F(NeckRiders, LetGoOnceTheRideHasNoNeck) {
    const _sMatrix34* neck = g_pVehicle->getElephantNeckMatrix();
    ASSERT_NE(neck, nullptr);
    TObjAnim* rider = sendScene(33);
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->body.pAttachMatrix, neck);
    TObjAnim* capped = sendScene(41);
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->attachMode, TObjBase::ATTACHMODE_CAP);
    ASSERT_EQ(TObjAnim::s_iCount, 6);

    // The neck goes with the elephant; nothing may read it afterwards.
    g_pVehicle->terminate();
    ASSERT_EQ(g_pVehicle->getElephantNeckMatrix(), nullptr);
    stage.runFrames(2);
    EXPECT_EQ(TObjAnim::s_iCount, 3); // the first three end with what they rode on
    EXPECT_TRUE(capped->body.bAttachEnd);
    // The pointer must be cleared and not just ignored, as the matrix it named has gone with the
    // elephant.
    EXPECT_EQ(capped->body.pAttachMatrix, nullptr);
    EXPECT_LE(capped->lifeTimer, 1);
    ASSERT_TRUE(stage.runUntil([] { return TObjAnim::s_iCount == 0; }, 62));
}

} // namespace
