#include "content/data/props/prop_numbers.h"
#include "content/kit/scene_builder.h"
#include "game/object/decoration/rope.h"
#include "game/player/player.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/placed/arrange_object.h"
#include "game/stage/placed/connected_object.h"
#include "tests/support/near.h"
#include "tests/support/small_stage.h"

namespace {

/// A rope of 40 joints, each 1 below the one before.
std::vector<uint8_t> longRope() {
    kit::SceneBuilder scene("long_rope");
    std::vector<kit::Bone> bones{{"root"}};
    for (int32_t i = 0; i < 40; ++i)
        bones.push_back({"j_rope" + std::to_string(i), i, _sMatrix34::fromTranslation({0, -1, 0})});
    scene.addSkeleton("long_rope", bones);
    return scene.bytes();
}

class Ropes : public testing::Test, public test::SmallStage {};

TEST_F(Ropes, ALongRopeStopsAtThirtyTwoJointsAndHangsFromItsFirst) {
    files.add(content::Bank::None, "object/long_rope.zfo", longRope());
    start();
    auto* rope = new TObjMsdRope("long_rope.zfo", "j_rope0");
    ASSERT_NE(rope->tree.pDatabase, nullptr);
    EXPECT_EQ(rope->msd.getMassNum(), HvzObjModuleMSD::kMaxMasses);
    EXPECT_EQ(rope->msd.getSpringNum(), HvzObjModuleMSD::kMaxMasses - 1);
    rope->msd.setPramCollisionMode(kCollideNothing);
    rope->firstMass().setAttach(&rope->tree.mtxRoot, kNoTask);
    rope->msd.idleSec(1);
    ASSERT_TRUE(runFrames(60));
    for (int32_t i = 1; i < rope->msd.getMassNum(); ++i)
        EXPECT_LT(rope->msd.getMass(i)->vPos.y, rope->msd.getMass(i - 1)->vPos.y) << i;
}

/// The strings of garlic and sausages that the stage has hung up.
std::vector<TObjMsdRope*> hangingStrings() {
    std::vector<TObjMsdRope*> strings;
    const auto collect = [](HVZArrangeArrayElem& element, int32_t, void* user) {
        const auto* connected =
            dynamic_cast<const TAOConnectObj*>(HVZArrangeObjectBase::get(element.object));
        if (auto* string = connected ? dynamic_cast<TObjMsdRope*>(connected->getSpawn()) : nullptr)
            static_cast<std::vector<TObjMsdRope*>*>(user)->push_back(string);
    };
    HVZEnemyArrange_processCallbackByParts(kAreaCurrent, "__ssp__", collect, &strings);
    return strings;
}

/// Where the string's joints are drawn, first to last, from its hook.
std::vector<_sVector3d> drawnFromHook(const TObjMsdRope& string) {
    std::vector<_sVector3d> joints;
    for (const HvzObjModuleLineTree* joint = &string.lineTree; joint; joint = joint->pNext.get())
        joints.push_back(joint->getNodeWorldMatrix()->translation() - string.firstMass().vPos);
    return joints;
}

// A string of garlic or sausages hung from a bar hangs down from its hook, each link below the one
// before, as soon as it is shown, and it comes to rest hanging to its length or more, as its
// weight stretches it. A light touch swings it under its bar: it is never drawn above its hook.
TEST_F(Ropes, AStringHungFromABarHangsBelowItsHookAndSwingsThereWhenTouched) {
    constexpr float kHookHeight = 29.5f;
    const struct {
        int32_t number;
        float yaw;
    } strings[] = {{content::props::kGarlicString, 0},
                   {content::props::kSausageString, 90},
                   {content::props::kRedSausageString, 200}};
    kit::AreaSet& set = addArea("camp").set;
    for (size_t i = 0; i < std::size(strings); ++i)
        set.place(strings[i].number, {-20 + 20 * float(i), kHookHeight, -60}, strings[i].yaw);
    start();
    const std::vector<TObjMsdRope*> hung = hangingStrings();
    ASSERT_EQ(hung.size(), std::size(strings));
    // Whether each joint is drawn below the one before it and below the hook; tells of any that is
    // not.
    const auto isDrawnBelowHook = [&](const std::string& when) {
        bool below = true;
        for (const TObjMsdRope* string : hung) {
            const std::vector<_sVector3d> joints = drawnFromHook(*string);
            EXPECT_EQ(joints.size(), size_t(string->msd.getMassNum()));
            for (size_t i = 1; i < joints.size(); ++i) {
                if (joints[i].y >= std::min(joints[i - 1].y, -1.0f)) {
                    ADD_FAILURE() << when << ", joint " << i << " drawn at " << joints[i].y
                                  << " from the hook, the one before at " << joints[i - 1].y;
                    below = false;
                }
            }
        }
        return below;
    };
    EXPECT_TRUE(isDrawnBelowHook("as first shown"));
    for (const TObjMsdRope* string : hung) {
        for (int32_t i = 1; i < string->msd.getMassNum(); ++i)
            EXPECT_LT(string->msd.getMass(i)->vPos.y, string->msd.getMass(i - 1)->vPos.y) << i;
    }
    ASSERT_TRUE(runFrames(120));
    for (const TObjMsdRope* string : hung) {
        float length = 0;
        for (const auto& spring : string->msd.pSpring)
            length += spring->fLength;
        EXPECT_TRUE(
            test::near(drawnFromHook(*string).back().horizontal(), _sVector3d::zero, 0.05f));
        EXPECT_LT(drawnFromHook(*string).back().y, -length) << "hangs to its length";
    }
    for (TObjMsdRope* string : hung)
        string->msd.getMass(2)->vV += _sVector3d(8, 0, 3);
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_TRUE(runFrames(1));
        if (!isDrawnBelowHook("touched, frame " + std::to_string(frame)))
            break;
    }
}

// The straps of the two guns, from their factories: held by both ends in a frame that turns with
// the gun but stays at the origin, so moving a gun without turning it leaves its strap's masses
// where they are; a strap rests with its hold at 3 while its player's gun is not shown.
TEST_F(Ropes, EachGunsStrapHangsFromBothEndsOfItsGunAndRestsWhileThatGunIsHidden) {
    start(1);
    ASSERT_TRUE(runFrames(70)); // until the first player's gun is up
    ASSERT_TRUE(playerOf(0)->getGunPut());
    ASSERT_FALSE(isPlayerInPlay(1));
    const _sMatrix34 turned = _sMatrix34::rotationY(0.5f);
    _sMatrix34 moving = turned.withTranslation({0, 30, -40});
    const _sMatrix34 still = turned.withTranslation({100, 30, -40});
    const _sMatrix34 hidden = still;
    const struct {
        const char* strap;
        TaskHandle (*make)(const _sMatrix34*);
        const _sMatrix34* gun;
        bool firstPlayer;
    } rows[] = {{"first player's, moving", new_ObjRopePlayer_ArmsGunDecoration01, &moving, true},
                {"first player's, still", new_ObjRopePlayer_ArmsGunDecoration01, &still, true},
                {"second player's", new_ObjRopePlayer_ArmsGunDecoration02, &hidden, false}};
    std::vector<TObjMsdRopePlayer*> straps;
    for (const auto& row : rows) {
        auto* strap = _sIdManager::getAs<TObjMsdRopePlayer>(row.make(row.gun));
        ASSERT_NE(strap, nullptr);
        ASSERT_NE(strap->tree.pDatabase, nullptr);
        straps.push_back(strap);
        ASSERT_EQ(strap->msd.getMassNum(), 7) << "the joints of the strap's line";
        EXPECT_EQ(strap->msd.getSpringNum(), 6);
        EXPECT_EQ(strap->lifeTimer, TObjBase::kUnlimited);
        const HvzObjModuleMass& front = strap->firstMass();
        const HvzObjModuleMass& rear = *strap->msd.pMass.back();
        EXPECT_EQ(front.iHoldFrame, 3);
        EXPECT_EQ(front.bAttachGun1P, row.firstPlayer) << row.strap;
        EXPECT_EQ(front.bAttachGun2P, !row.firstPlayer) << row.strap;
        ASSERT_NE(front.pAttachMatrix, nullptr);
        EXPECT_NE(front.pAttachMatrix, row.gun) << "its own frame, not the gun's";
        EXPECT_EQ(rear.pAttachMatrix, front.pAttachMatrix);
    }
    std::vector<_sVector3d> hiddenMasses;
    for (const auto& mass : straps[2]->msd.pMass)
        hiddenMasses.push_back(mass->vPos);

    for (int frame = 0; frame < 60; ++frame) {
        moving.setTranslation(moving.translation() + _sVector3d(2, 0, -1));
        ASSERT_TRUE(runFrames(1));
        for (int32_t i = 0; i < 7; ++i) {
            ASSERT_EQ(straps[0]->msd.getMass(i)->vPos, straps[1]->msd.getMass(i)->vPos)
                << "mass " << i << ", frame " << frame;
        }
    }
    EXPECT_LT(straps[0]->firstMass().iHoldFrame, 0) << "stepped three frames, then shown";
    // The masses about the origin, the model from the gun.
    EXPECT_TRUE(test::near(straps[0]->tree.mtxRoot.translation(),
                           moving.translation() + straps[0]->firstMass().vPos));
    EXPECT_EQ(straps[2]->firstMass().iHoldFrame, 3);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(straps[2]->msd.getMass(i)->vPos, hiddenMasses[size_t(i)]) << i;
    for (TObjMsdRopePlayer* strap : straps)
        strap->terminate();
}

/// A strap on the first player's gun, which is shown, and the gun, level and still unless turned.
class GunStrap : public Ropes {
protected:
    void hang() {
        start(1);
        ASSERT_TRUE(runFrames(70)); // until the first player's gun is up
        ASSERT_TRUE(playerOf(0)->getGunPut());
        strap = _sIdManager::getAs<TObjMsdRopePlayer>(new_ObjRopePlayer_ArmsGunDecoration01(&gun));
        ASSERT_NE(strap, nullptr);
        ASSERT_NE(strap->tree.pDatabase, nullptr);
    }

    /// The masses in the gun's turned axes.
    std::vector<_sVector3d> seenFromTheGun() const {
        const _sMatrix34 fromGun = gun.rotationPart().inverseUnmirrored();
        std::vector<_sVector3d> points;
        for (const auto& mass : strap->msd.pMass)
            points.push_back(fromGun.transformPoint(mass->vPos));
        return points;
    }

    void turnTo(float yaw, float pitch) {
        gun = _sMatrix34::rotationYXZ({pitch, yaw, 0}).withTranslation(gun.translation());
    }

    static constexpr int kFramesToRest = 240;

    _sMatrix34 gun = _sMatrix34::fromTranslation({0, 30, -40});
    TObjMsdRopePlayer* strap = nullptr;
};

// At rest a strap sags between its two ends on the gun, the front one ahead on the barrel (+z) and
// the rear one under the grip, and its model runs along it.
TEST_F(GunStrap, SagsBetweenItsEndsWithItsModelAlongIt) {
    constexpr float kOnTheBarrel = 0.5f; ///< Of height about the gun's axis.
    hang();
    ASSERT_TRUE(runFrames(kFramesToRest));
    const auto rest = seenFromTheGun();
    const _sVector3d& front = rest.front();
    const _sVector3d& rear = rest.back();
    EXPECT_GT(front.z, 1);
    EXPECT_NEAR(front.x, 0, 1e-3f);
    EXPECT_NEAR(front.y, 0, kOnTheBarrel);
    EXPECT_TRUE(test::near(rear.horizontal(), _sVector3d::zero, 1e-3f));
    EXPECT_LT(rear.y, -1);
    for (size_t i = 1; i + 1 < rest.size(); ++i) {
        const float along = float(i) / float(rest.size() - 1);
        EXPECT_LT(rest[i].y, front.y + (rear.y - front.y) * along) << "mass " << i;
    }
    int32_t joints = 0;
    for (HvzObjModuleLineTree* joint = &strap->lineTree; joint; joint = joint->pNext.get()) {
        ASSERT_NE(joint->getNodeWorldMatrix(), nullptr);
        EXPECT_TRUE(test::near(joint->getNodeWorldMatrix()->translation(),
                               gun.translation() + strap->msd.getMass(joints)->vPos, 0.05f))
            << "joint " << joints;
        ++joints;
    }
    EXPECT_EQ(joints, strap->msd.getMassNum());
    strap->terminate();
}

// Turning the gun carries both ends of the strap round with it, swings the rest of it, and leaves
// it, once the gun holds still, hanging as it did before in the gun's axes.
TEST_F(GunStrap, SwingsWhenItsGunTurnsAndComesBackToRest) {
    hang();
    ASSERT_TRUE(runFrames(kFramesToRest));
    const auto rest = seenFromTheGun();
    float widestSwing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        turnTo(0.05f * float(frame), 0.3f * std::sin(0.2f * float(frame)));
        ASSERT_TRUE(runFrames(1));
        const auto now = seenFromTheGun();
        EXPECT_TRUE(test::near(now.front(), rest.front(), 1e-3f)) << "frame " << frame;
        EXPECT_TRUE(test::near(now.back(), rest.back(), 1e-3f)) << "frame " << frame;
        for (size_t i = 1; i + 1 < now.size(); ++i)
            widestSwing = std::max(widestSwing, distance(now[i], rest[i]));
    }
    EXPECT_GT(widestSwing, 0.2f);
    turnTo(2, 0);
    ASSERT_TRUE(runFrames(kFramesToRest));
    const auto after = seenFromTheGun();
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_TRUE(test::near(after[i], rest[i], 0.02f)) << "mass " << i;
    strap->terminate();
}

} // namespace
