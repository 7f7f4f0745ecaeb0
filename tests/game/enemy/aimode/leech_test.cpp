/*
 * Drives leeches on a small stage and checks their modes, their body of masses and springs, damage
 * and death, orders to escape, the crawl sound and the search for land beneath them. Leeches are
 * mostly made through the registered spawn of their kind, and make() then takes the newest member
 * from the class list. Some tests read the requested mode straight after the spawn or order, while
 * others run frames first, because the current mode, the sound and the end of a task follow only
 * with frames.
 */
#include "game/enemy/aimode/enemy_leech.h"
#include "game/enemy/enemy_registry.h"
#include "game/object/object_base.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

#include <gmock/gmock.h>

namespace {

using L = TEnemyLeech;
using test::EnemyStage;

class LeechStage : public EnemyStage {
protected:
    // These creation values are static, so one left by a test would carry over into the next.
    void TearDown() override {
        L::s_eVarietyCreate = 0;
        L::s_vCreateOffset = {50, 0, -80};
        L::s_fCreateSpread = 10;
    }

    /// A leech of the variety, placed at the camera's offset.
    static L* make(int32_t variety, const _sVector3d& offset = {0, 0, -45}) {
        enemyKindEntry(kEnemyLeech)
            .spawn({.kind = kEnemyLeech, .offset = offset, .variety = variety});
        // The newest member is taken to be the one just ordered. Had the order made nothing, this
        // would give an older leech or null, so callers end or keep track of the earlier ones.
        return L::last();
    }

    static float playersLife() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }

    static bool isSound(const L* leech) {
        for (const auto& spring : leech->chain.pSpring) {
            const float length = (spring->pMass1->vPos - spring->pMass2->vPos).length();
            // A spring may stretch to five times its fLength plus 1, so one of length 2 passes up
            // to 11. The check for finite values has to stand apart, since NaN compares as not
            // greater and would slip through.
            if (!std::isfinite(length) || length > 5 * spring->fLength + 1)
                return false;
        }
        return std::isfinite(leech->body.position().x);
    }
};

TEST_F(LeechStage, ItCrawlsUpHopsLeapsAtTheScreenClingsAndBitesOnce) {
    L* leech = make(4);
    ASSERT_NE(leech, nullptr);
    EXPECT_EQ(leech->chain.getMassNum(), 5);
    EXPECT_EQ(leech->chain.getSpringNum(), 4);
    const TaskHandle task = leech->getTaskID();
    const float lifeBefore = playersLife();
    std::vector<int32_t> modes;
    bool sound = true;
    stage.runUntil(
        [&] {
            if (hasEnded(task))
                return true;
            // Records changes only, leaving out mode 0 and repeats.
            if (leech->currentMode != 0 && (modes.empty() || modes.back() != leech->currentMode))
                modes.push_back(leech->currentMode);
            sound &= isSound(leech);
            return false;
        },
        60 * 30);
    // Only the presence of these four modes is required. Their order is left open, and other modes
    // may come between them.
    EXPECT_THAT(modes, testing::IsSupersetOf({L::AIMODE_GATHER, L::AIMODE_PROVOKE,
                                              L::AIMODE_TOATTACK, L::AIMODE_ATTACK}));
    EXPECT_TRUE(sound);
    EXPECT_GE(lifeBefore - playersLife(), 30);
    EXPECT_EQ(L::s_iAttackNum, 0);
}

TEST_F(LeechStage, KilledItSwellsToFourTimesItsSizeBeforeItBursts) {
    L* leech = make(3);
    stage.runFrames(10);
    const TaskHandle task = leech->getTaskID();
    gEnemyManager_damageEnemy(100, leech->getCenterPos(), 5);
    std::map<int32_t, float> scaleAt;
    stage.runUntil(
        [&] {
            if (hasEnded(task))
                return true;
            // Keyed by frames since death, so the scale can be looked up at exact moments. A frame
            // that was never recorded reads as 0 and fails the comparison.
            scaleAt[leech->getModules().life.getFramesDead()] =
                leech->getModules().so.getScaleVector().x;
            return false;
        },
        120);
    EXPECT_TRUE(hasEnded(task));
    // The size holds at 1 through frame 24 and then grows by 0.5 a frame: 1.5 at 25 and 3.5 at 29,
    // one step short of four times.
    EXPECT_FLOAT_EQ(scaleAt[24], 1);
    EXPECT_FLOAT_EQ(scaleAt[25], 1.5f);
    EXPECT_FLOAT_EQ(scaleAt[29], 3.5f);
}

TEST_F(LeechStage, OnlyHitsThatRaiseTheDamageLevelKnockItBack) {
    L* leech = make(3);
    // Its own life ends at the first level; a tougher one shows the levels.
    leech->getModules().life.setLifeMax(100, true);
    stage.runFrames(30);
    const int32_t before = leech->currentMode;
    gEnemyManager_damageEnemy(5, leech->getCenterPos(), 5); // below the first level, 15
    stage.runFrames(2);
    EXPECT_EQ(leech->currentMode, before);
    // Damage adds up towards a level: 5 and 11 make 16, past the 15 of the first level, though
    // neither hit reaches it alone.
    gEnemyManager_damageEnemy(11, leech->getCenterPos(), 5);
    stage.runFrames(2);
    EXPECT_EQ(leech->currentMode, L::AIMODE_DAMAGE);
}

TEST_F(LeechStage, TheOrderToEscapeSparesLeechesThatLeapClingOrDie) {
    const std::array<int32_t, 4> modes = {L::AIMODE_GATHER, L::AIMODE_TOATTACK, L::AIMODE_ATTACK,
                                          L::AIMODE_DAMAGE};
    std::vector<L*> leeches;
    for (int32_t mode : modes) {
        L* leech = make(3);
        leech->requestMode(mode);
        leeches.push_back(leech);
    }
    // No frame runs between the requests and this order, so the requested mode is what decides who
    // is spared. Being knocked back gives no protection: the last leech is sent away like the
    // first.
    enemyKindEntry(kEnemyLeech).spawn({.kind = kEnemyLeech, .variety = -1});
    EXPECT_EQ(leeches[0]->requestedMode, L::AIMODE_ESCAPE);
    EXPECT_EQ(leeches[1]->requestedMode, L::AIMODE_TOATTACK);
    EXPECT_EQ(leeches[2]->requestedMode, L::AIMODE_ATTACK);
    EXPECT_EQ(leeches[3]->requestedMode, L::AIMODE_ESCAPE);
    EXPECT_TRUE(leeches[3]->externalSet);
}

TEST_F(LeechStage, EveryVarietyIsMadeAndThoseWithoutAPlaceOfTheirOwnFallInAtTheOrigin) {
    // The mode and place are read before a frame runs, so they are what creation itself chose.
    // Variety 9 has no behaviour of its own and comes out like 3, falling in at the origin.
    const struct {
        int32_t variety;
        int32_t mode;
        bool atOrigin;
    } cases[] = {{0, L::AIMODE_WAIT, false},   {1, L::AIMODE_ENTRY, false},
                 {2, L::AIMODE_WAIT, false},   {3, L::AIMODE_ENTRY, true},
                 {4, L::AIMODE_GATHER, false}, {5, L::AIMODE_GATHER, false},
                 {6, L::AIMODE_GATHER, false}, {9, L::AIMODE_ENTRY, true}};
    for (const auto& row : cases) {
        L* leech = make(row.variety);
        ASSERT_NE(leech, nullptr) << row.variety;
        EXPECT_EQ(leech->requestedMode, row.mode) << row.variety;
        EXPECT_EQ(leech->body.position() == _sVector3d::zero, row.atOrigin) << row.variety;
        EXPECT_TRUE(leech->getModules().so.hasSceneObject()) << row.variety;
        EXPECT_EQ(leech->chain.getMassNum(), 5) << row.variety;
        // Ended before the next row, so that make() cannot pick up a leech left from this one.
        leech->setTerminate(true);
        stage.runFrames(2);
    }
    EXPECT_EQ(L::last(), nullptr);
}

TEST_F(LeechStage, ACrawlSoundThatEndedIsMadeAgainAndAModeChangeEndsOnlyALiveOne) {
    L* leech = make(4); // it starts crawling
    stage.runFrames(3);
    const TaskHandle first = leech->soundTask;
    auto* sound = _sIdManager::getAs<TObjBase>(first);
    ASSERT_NE(sound, nullptr);
    // Ends the sound from outside while the leech still crawls. The leech has to notice that its
    // handle is dead and start another.
    sound->setTerminate(true);
    stage.runFrames(2);
    const TaskHandle second = leech->soundTask;
    EXPECT_TRUE(hasEnded(first));
    EXPECT_NE(second, first);
    ASSERT_NE(_sIdManager::get(second), nullptr);

    // Knocked back and crawling again at once: the ended sound is not touched again, and the
    // crawl starts a sound of its own.
    leech->requestMode(L::AIMODE_DAMAGE);
    stage.runFrames(1);
    // The mode change forgets the handle at once, so a later change cannot end the same sound
    // twice.
    EXPECT_EQ(leech->soundTask, kNoTask);
    leech->requestMode(L::AIMODE_GATHER);
    stage.runFrames(1);
    EXPECT_TRUE(hasEnded(second));
    EXPECT_NE(_sIdManager::get(leech->soundTask), nullptr);
}

TEST_F(LeechStage, AOneMassBodyWrithesInTheAirAndIsKnockedBack) {
    const TaskHandle task = make(3)->getTaskID();
    // Built directly and not by the spawn, from a joint that yields a single mass. Such a chain
    // has no spring to give it a direction, so the modes that bend or push the body must manage
    // without one.
    auto* leech = new L(L::kModel, _sMatrix34::unit, nullptr, "j_body_1");
    ASSERT_EQ(leech->chain.getMassNum(), 1);
    leech->body.mPosW = _sMatrix34::fromTranslation({0, 30, 0});
    stage.runFrames(5); // falling in, it writhes off the land
    leech->requestMode(L::AIMODE_DAMAGE);
    stage.runFrames(5);
    EXPECT_EQ(leech->currentMode, L::AIMODE_DAMAGE);
    EXPECT_TRUE(std::isfinite(leech->body.position().y));
    EXPECT_TRUE(std::isfinite(leech->chain.getMass(0)->vPos.y));
    EXPECT_FALSE(hasEnded(task));
}

TEST_F(LeechStage, TheProbeFromAboveCountsFramesWithoutLandAndEndsItAfterSixty) {
    L* leech = make(3);
    const TaskHandle task = leech->getTaskID();
    // Set by hand to show that one probe that finds land takes the count back to 0 and does not
    // merely stop it.
    leech->framesWithoutLand = 50;
    leech->ebProcessTranslationPostFunc();
    EXPECT_EQ(leech->framesWithoutLand, 0);
    // From this far below, the probe finds no land, and each direct call adds one to the count
    // without a frame running.
    leech->body.mPosW = _sMatrix34::fromTranslation({0, -1000, 0});
    for (int i = 0; i < 60; ++i)
        leech->ebProcessTranslationPostFunc();
    EXPECT_EQ(leech->framesWithoutLand, 60);
    // This call takes the count past sixty. The frames after it let the task come to its end.
    leech->ebProcessTranslationPostFunc();
    stage.runFrames(2);
    EXPECT_TRUE(hasEnded(task));
}

class LeechPointStage : public LeechStage {
protected:
    // High enough that the land below is out of reach, so a leech that looked only for land would
    // have nowhere to stand.
    static constexpr _sVector3d kHighPoint{10, 250, -60};

    void SetUp() override {
        test::SmallStage::Area ledge = stage.addArea("ledge");
        ledge.set.point("nrm__leew03", _sMatrix34::fromTranslation(kHighPoint));
        EnemyStage::SetUp();
    }
};

TEST_F(LeechPointStage, AWaitingLeechWithNoLandBelowItsPointStandsAtThePoint) {
    L* leech = make(0);
    // The offset given to make() does not decide the place here: a waiting leech goes to the
    // point. Its height must match closely, while x may lie about 1 to the side.
    ASSERT_NE(leech, nullptr);
    // It is made above the point and drops back onto it, not onto land out of its reach.
    EXPECT_NEAR(leech->body.position().y, kHighPoint.y, 0.05f);
    EXPECT_NEAR(leech->body.position().x, kHighPoint.x, 1.01f);
    EXPECT_EQ(leech->requestedMode, L::AIMODE_WAIT);
}

} // namespace
