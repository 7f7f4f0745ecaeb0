/*
 * Plays the plant boss's fight from the outside and checks the course it takes: with one player,
 * with two players through the rounds in which they are seized, and with a stage script that makes
 * the boss itself. A callback run by the stage in its frames does the shooting, and in the first
 * test also the recording, while the test body waits for a step or mode within a frame limit. The
 * late part of the fight needs two stage commands, which the first test sends by hand and the
 * third takes from its script.
 */
#include "tests/game/enemy/plant/plant_fixture.h"

#include <map>
#include <set>

namespace {

using test::PlantStage;

/// What a fight went through, frame by frame.
struct Record {
    // Gets an entry only when the mode differs from the last one, so a mode entered again later
    // would show up as a second entry.
    std::vector<int32_t> modes;
    std::vector<int32_t> groundRounds;
    std::map<int32_t, float> lowestLife; ///< By mode.
    // The step of the frame before each advance request. Once 36 is in the list, further requests
    // are left out.
    std::vector<int32_t> advanceSteps;
    int frames = 0;
};

TEST_F(PlantStage, OnePlayerShootingEverySightTakesTheFightFromItsFirstModeToItsEnd) {
    start(1);
    Record record;
    int advances = 0;
    int32_t lastStep = 0;
    std::set<int32_t> sightTimesAfterTheRounds;
    // The test on the command count keeps each command to one call: the count is 1 when the boss
    // becomes ready and the command raises it to 2, so the next frame at step 22 no longer
    // matches.
    frameHook = [&] {
        shootSights();
        const int32_t mode = boss->getMode();
        if (record.modes.empty() || record.modes.back() != mode)
            record.modes.push_back(mode);
        if (mode == 2 && boss->getGroundRound() < 4 &&
            (record.groundRounds.empty() || record.groundRounds.back() != boss->getGroundRound()))
            record.groundRounds.push_back(boss->getGroundRound());
        const float ratio = boss->getLife() / boss->getLifeMax();
        // The first frame of a mode stores its ratio as it is; later frames can only lower it.
        auto [lowest, fresh] = record.lowestLife.try_emplace(mode, ratio);
        if (!fresh)
            lowest->second = std::min(lowest->second, ratio);
        if (boss->getAdvanceRequests() != advances) {
            // The boss may change its step in the very frame in which it asks, so the step kept
            // from the frame before tells where the request came from.
            advances = boss->getAdvanceRequests();
            if (record.advanceSteps.empty() || record.advanceSteps.back() != 36)
                record.advanceSteps.push_back(lastStep);
        }
        lastStep = boss->getStep();
        if (boss->getStep() == 14)
            sightTimesAfterTheRounds.insert(boss->get_sight_time());
        // The stage's two commands, once the boss waits for each.
        if ((boss->getStep() == 22 && boss->getStageCommandCount() == 1) ||
            (boss->getStep() == 32 && boss->getStageCommandCount() == 2))
            EnemyBossPlantCommand(nullptr, nullptr);
        ++record.frames;
    };
    // Three steps are expected in the list but more than three requests are awaited, so step 36
    // has to ask at least twice and still be listed once.
    ASSERT_TRUE(stage.runUntil(
        [&] { return boss->getStep() == 36 && boss->getAdvanceRequests() > 3; }, 40000))
        << "mode " << boss->getMode() << " step " << boss->getStep();
    // Without a second player the battle for two passes at once, asking the stage to go on.
    EXPECT_EQ(record.modes, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(record.groundRounds == (std::vector<int32_t>{0, 2, 3}) ||
                record.groundRounds == (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(record.advanceSteps, (std::vector<int32_t>{16, 31, 36}));
    EXPECT_EQ(sightTimesAfterTheRounds, std::set<int32_t>{-1}) << "no round, no time";
    const std::map<int32_t, float> floors = {{0, 0.75f}, {1, 0.55f}, {2, 0.35f},
                                             {4, 0.35f}, {5, 0.05f}, {6, 0.05f}};
    // Mode 3 has no floor here because it passes at once with one player. A mode that was never
    // entered fails too: the lookup creates a ratio of 0, which is below each floor.
    for (const auto& [mode, floor] : floors)
        EXPECT_GE(record.lowestLife[mode], floor - 0.001f) << "mode " << mode;
}

} // namespace

namespace {

acpPlayer* playerOf(int32_t side) {
    return side == 0 ? g_pPlayer1 : g_pPlayer2;
}

TEST_F(PlantStage, TwoPlayersFightTwoRoundsFromAlternateSidesAndAreSeizedAndLetGo) {
    start(2);
    bool shooting = true;
    frameHook = [&] {
        if (shooting) {
            shootSights();
        } else {
            // Without this the triggers would keep the state that the last call of shootSights
            // gave them, and the second round could still be shot.
            stage.cabinet.setTrigger(0, false);
            stage.cabinet.setTrigger(1, false);
        }
    };
    ASSERT_TRUE(stage.runUntil([&] { return boss->getMode() == 3; }, 20000));
    const int32_t first = boss->get_2p_attack_side();
    for (int32_t round = 0; round < 2; ++round) {
        // The sides alternate from whichever the boss chose first: with first = 1, round 0 gives
        // side 1 and round 1 gives (1 + 1) & 1 = 0.
        const int32_t side = (first + round) & 1;
        SCOPED_TRACE(round);
        ASSERT_TRUE(stage.runUntil([&] { return boss->getStep() == 18; }, 600));
        EXPECT_EQ(boss->get_2p_attack_side(), side);
        TEnemyPlantArmA* holder =
            armA(side == 0 ? TEnemyPlantArmA::kSlotR3 : TEnemyPlantArmA::kSlotL3);
        ASSERT_TRUE(stage.runUntil([&] { return playerOf(side)->isKidnap(); }, 120));
        EXPECT_NEAR(holder->getCurrentFrame(), 60, 1) << "seized at frame 60";
        EXPECT_FALSE(playerOf(1 - side)->isKidnap());
        ASSERT_TRUE(stage.runUntil([&] { return boss->getCaptive(side).visible; }, 200));
        if (round == 0)
            stage.draw().savePng(::testing::TempDir() + "plant_boss_seizes.png");

        // The first round is shot: the arm's and the flower's sights both break. The second
        // runs out.
        shooting = round == 0;
        // Read after the seizure, so that blows from earlier in the fight do not count towards
        // this round.
        const int blowsBefore = blows[side];
        ASSERT_TRUE(stage.runUntil([&] { return boss->getBattleResult() != 0; }, 800));
        EXPECT_EQ(boss->getBattleResult(), round == 0 ? -1 : 1);
        ASSERT_TRUE(stage.runUntil([&] { return !playerOf(side)->isKidnap(); }, 300)) << "let go";
        EXPECT_EQ(boss->getBattleLost(), round == 0 ? 0 : 1);
        // Ends the round at the start of the next one or at the next mode. The blows are compared
        // only after this, so a bite that falls after the player is let go is still counted.
        ASSERT_TRUE(
            stage.runUntil([&] { return boss->getStep() == 16 || boss->getMode() == 4; }, 600));
        EXPECT_EQ(blows[side] - blowsBefore, round == 0 ? 0 : 1) << "a lost round bites";
        shooting = true;
    }
    ASSERT_TRUE(stage.runUntil([&] { return boss->getMode() == 4; }, 10));
    EXPECT_EQ(boss->getBattleRound(), 2);
}

} // namespace

namespace {

TEST_F(PlantStage, AStageMakesTheBossAndReleasesItsLastModesByItsCommands) {
    // The stage's own order: the boss, then a command after each of its first two signals.
    test::SmallStage::Area glade = stage.addArea("glade");
    glade.plan.script()
        .spawn({.kind = kEnemyBossPlant})
        .waitForSignal()
        .enemyCommand(kEnemyBossPlant, 0)
        .waitForSignal()
        .enemyCommand(kEnemyBossPlant, 0)
        .waitForSignal();
    // Takes the place of the fixture's own callback, since startStage would make a boss by hand.
    // The pointer is read anew in each frame because the script makes the boss later, and
    // shootSights must wait for it: children() follows the pointer unchecked.
    stage.everyFrame = [this] {
        for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
            if (player && player->getLife() < acpPlayer::kFullLife)
                player->plusLife(acpPlayer::kFullLife);
        }
        boss = enemy_boss_plant;
        if (boss && boss->isReady())
            shootSights();
    };
    stage.start(1);
    ASSERT_TRUE(stage.runUntil([&] { return boss && boss->getStep() == 36; }, 20000))
        << (boss ? boss->getStep() : -1);
    // The count is 1 from the start and each of the script's two commands adds one.
    EXPECT_EQ(boss->getStageCommandCount(), 3) << "both commands came from the stage";
}

} // namespace
