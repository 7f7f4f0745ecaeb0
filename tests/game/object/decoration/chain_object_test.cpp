#include "game/object/decoration/chain_object.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/near.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using test::Owner;

class Chains : public testing::Test, public test::SmallStage {};

bool isFinite(const _sMatrix34& matrix) {
    for (const _sVector3d& column :
         {matrix.axisX(), matrix.axisY(), matrix.axisZ(), matrix.translation()}) {
        if (checkVec3dValueIsNan(&column))
            return false;
    }
    return true;
}

TEST_F(Chains, SwingFromAShakenJointAndEndWithItsOwnerEvenWithoutTheirModels) {
    start();
    auto* owner = new Owner;
    _sMatrix34 joint = _sMatrix34::fromTranslation({0, 20, -30});
    const int32_t before = TObjChain::s_iCount;
    TObjChain* const chains[] = {
        _sIdManager::getAs<TObjChain>(new_ObjChain_VeliaHair(&joint, owner->getTaskId())),
        _sIdManager::getAs<TObjChain>(new_ObjChain_stage1_Boss_Arm(&joint, owner->getTaskId())),
        _sIdManager::getAs<TObjChain>(new_ObjChain_stage3_Boss_Hige(&joint, owner->getTaskId())),
        new_ObjChain_stage5_Boss_Hige(&joint, owner->getTaskId()),
        new TObjChain("no_such_model.zfo", "j_root", true)};
    chains[4]->setAttach(&joint, owner->getTaskId(), TObjBase::ATTACHMODE_END);
    for (const TObjChain* chain : chains)
        ASSERT_NE(chain, nullptr);
    EXPECT_GT(chains[0]->chain.getLengthNode(), 0);
    EXPECT_EQ(chains[4]->tree.pDatabase, nullptr);

    for (int frame = 0; frame < 600; ++frame) {
        const float t = float(frame) * 0.2f;
        joint = _sMatrix34::rotationYXZ({0.4f * std::sin(t), t * 0.1f, 0})
                    .withTranslation({6 * std::sin(t), 20, -30 + 4 * std::cos(1.7f * t)});
        ASSERT_TRUE(runFrames(1));
    }
    for (TObjChain* chain : chains) {
        chain->chain.forEachLink([&](HvzObjModuleChain& link) {
            EXPECT_TRUE(isFinite(link.mPosW));
            if (link.pParent) {
                EXPECT_NEAR(distance(link.position(), link.pParent->position()), link.fLength,
                            1e-3f);
            }
        });
        EXPECT_TRUE(isFinite(chain->tree.mtxRoot));
    }

    owner->terminate();
    runFrames(3);
    EXPECT_EQ(TObjChain::s_iCount, before);
}

testing::AssertionResult allNear(const std::vector<_sVector3d>& a, const std::vector<_sVector3d>& b,
                                 float tolerance) {
    if (a.size() != b.size())
        return testing::AssertionFailure() << a.size() << " points, not " << b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        if (!test::near(a[i], b[i], tolerance))
            return test::near(a[i], b[i], tolerance) << " at point " << i;
    }
    return testing::AssertionSuccess();
}

/// The chains of the four factories, all on one joint, with where each hangs at rest in the joint's
/// axes (+z ahead of the head, +y up).
class HungChains : public Chains {
protected:
    struct Hung {
        const char* kind;
        TObjChain* chain;
        int32_t framesHeld;      ///< Before it first follows its joint.
        bool comesToRest;        ///< The fur sways on, on a joint that stands still.
        bool onTheBackOfTheHead; ///< Else its line starts on the joint itself.
        _sVector3d way;          ///< About where it reaches from there, or sways about.
        bool rises;              ///< Else it droops under its weight.
    };

    void hangAll() {
        start();
        owner = new Owner;
        const TaskHandle target = owner->getTaskId();
        hung = {
            {"hair",
             _sIdManager::getAs<TObjChain>(new_ObjChain_VeliaHair(&joint, target)),
             0,
             true,
             true,
             {0, 1, -1},
             true},
            {"spider's fur",
             _sIdManager::getAs<TObjChain>(new_ObjChain_stage1_Boss_Arm(&joint, target)),
             2,
             false,
             false,
             {1, 1, 0},
             true},
            {"mantis's antenna",
             _sIdManager::getAs<TObjChain>(new_ObjChain_stage3_Boss_Hige(&joint, target)),
             0,
             true,
             false,
             {-1, 0, 0},
             false},
            {"butterfly's antenna",
             new_ObjChain_stage5_Boss_Hige(&joint, target),
             0,
             true,
             false,
             {0, 0, -1},
             false},
        };
        for (const Hung& h : hung)
            ASSERT_NE(h.chain, nullptr) << h.kind;
    }

    _sVector3d seenFromTheJoint(const _sVector3d& point) const {
        return joint.inverseUnmirrored().transformPoint(point);
    }

    /// The start of the model's line and the links.
    std::vector<_sVector3d> seenFromTheJoint(TObjChain& chain) const {
        std::vector<_sVector3d> points{seenFromTheJoint(chain.chain.pNode->mtxW.translation())};
        chain.chain.forEachLink(
            [&](HvzObjModuleChain& link) { points.push_back(seenFromTheJoint(link.position())); });
        return points;
    }

    std::vector<std::vector<_sVector3d>> allSeenFromTheJoint() const {
        std::vector<std::vector<_sVector3d>> all;
        for (const Hung& h : hung)
            all.push_back(seenFromTheJoint(*h.chain));
        return all;
    }

    void end() {
        owner->terminate();
        runFrames(3);
    }

    static constexpr int kFramesToRest = 300;
    /// World units by which a chain at rest may stand off where it rested before.
    static constexpr float kAtRest = 0.05f;

    const _sMatrix34 still = _sMatrix34::fromTranslation({5, 20, -30});
    _sMatrix34 joint = still;
    Owner* owner = nullptr;
    std::vector<Hung> hung;
};

// Each chain follows its joint from its first frame, but the fur waits two for its boss's first
// pose; from then on each keeps its place on the joint as the joint moves.
TEST_F(HungChains, EachFollowsItsJointOnceItsOwnerIsPosed) {
    hangAll();
    constexpr int kFrames = 6;
    std::vector<std::vector<_sVector3d>> anchors(hung.size());
    for (int frame = 1; frame <= kFrames; ++frame) {
        joint.setTranslation(joint.translation() + _sVector3d(3, 0, -2));
        ASSERT_TRUE(runFrames(1));
        for (size_t i = 0; i < hung.size(); ++i)
            anchors[i].push_back(seenFromTheJoint(hung[i].chain->body.mPosW.translation()));
    }
    for (size_t i = 0; i < hung.size(); ++i) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            EXPECT_EQ(test::near(anchors[i][size_t(frame - 1)], anchors[i].back(), 1e-3f),
                      frame > hung[i].framesHeld)
                << hung[i].kind << ", frame " << frame;
        }
    }
    end();
}

// A chain starts out settled, from the frame it first follows its joint, where it rests: its line
// starts on the joint, or for the hair on the back of the head, and reaches out the way of its
// kind. The fur never rests: it sways about the way that it stands out from its joint.
TEST_F(HungChains, EachStartsSettledWhereItsKindHangs) {
    hangAll();
    ASSERT_TRUE(runFrames(3));
    const auto early = allSeenFromTheJoint();
    // Of the first link from the start of the line, over every frame on the still joint.
    std::vector<float> leastAlongItsWay(hung.size(), 1);
    std::vector<float> lowest(hung.size(), std::numeric_limits<float>::infinity());
    std::vector<std::vector<_sVector3d>> rest;
    for (int frame = 0; frame < kFramesToRest; ++frame) {
        ASSERT_TRUE(runFrames(1));
        rest = allSeenFromTheJoint();
        for (size_t i = 0; i < hung.size(); ++i) {
            const _sVector3d first = rest[i][1] - rest[i][0];
            leastAlongItsWay[i] =
                std::min(leastAlongItsWay[i], dot(first.normalized(), hung[i].way.normalized()));
            lowest[i] = std::min(lowest[i], first.y);
        }
    }
    for (size_t i = 0; i < hung.size(); ++i) {
        const Hung& h = hung[i];
        const _sVector3d& root = rest[i].front();
        if (h.onTheBackOfTheHead) {
            EXPECT_GT(root.y, 0) << h.kind;
            EXPECT_LT(root.z, 0) << h.kind;
        } else {
            EXPECT_LT(root.length(), 1e-3f) << h.kind;
        }
        if (!h.comesToRest) {
            EXPECT_GT(leastAlongItsWay[i], 0.5f) << h.kind;
            EXPECT_EQ(lowest[i] > 0, h.rises) << h.kind;
            continue;
        }
        EXPECT_TRUE(allNear(early[i], rest[i], kAtRest)) << h.kind;
        const _sVector3d reach = rest[i].back() - root;
        EXPECT_GT(dot(reach.normalized(), h.way.normalized()), 0.9f) << h.kind;
        EXPECT_EQ(reach.y > 0, h.rises) << h.kind;
    }
    end();
}

// Shaken, a chain swings behind its joint; held still again, it comes back to where it rested.
TEST_F(HungChains, EachSwingsWhenShakenAndComesBackToRest) {
    hangAll();
    ASSERT_TRUE(runFrames(kFramesToRest));
    const auto rest = allSeenFromTheJoint();
    std::vector<float> widestSwing(hung.size(), 0);
    for (int frame = 0; frame < 120; ++frame) {
        const float t = float(frame) * 0.2f;
        joint = _sMatrix34::rotationYXZ({0.4f * std::sin(t), 0.3f * std::sin(0.5f * t), 0})
                    .withTranslation(still.translation() + _sVector3d(6 * std::sin(t), 0, 0));
        ASSERT_TRUE(runFrames(1));
        const auto now = allSeenFromTheJoint();
        for (size_t i = 0; i < hung.size(); ++i)
            widestSwing[i] = std::max(widestSwing[i], distance(now[i].back(), rest[i].back()));
    }
    joint = still;
    ASSERT_TRUE(runFrames(kFramesToRest));
    const auto after = allSeenFromTheJoint();
    for (size_t i = 0; i < hung.size(); ++i) {
        EXPECT_GT(widestSwing[i], 10 * kAtRest) << hung[i].kind;
        if (hung[i].comesToRest) {
            EXPECT_TRUE(allNear(after[i], rest[i], kAtRest)) << hung[i].kind;
        }
    }
    end();
}

} // namespace
