/*
 * Steps masses, springs, chains, line trees and strands by hand and compares them with figures
 * that follow from their rules. Masses and springs move through the idle calls of their system,
 * while the other modules read and write the matrices of a joint tree or of a parent. For those
 * the order of calls within a frame counts, as the module's step and the tree's update have to
 * take turns.
 */
#include "content/kit/scene_builder.h"
#include "engine/render/scene/tree.h"
#include "game/object/physics/chain.h"
#include "game/object/physics/line_tree.h"
#include "game/object/physics/msd.h"
#include "game/object/physics/tensional_mass.h"
#include "tests/game/object/physics/fixtures.h"

namespace {

using namespace test;

HvzObjModuleMass* addMass(HvzObjModuleMSD& system, const _sVector3d& position, float weight = 1) {
    HvzObjModuleMass* mass = system.addMass(position, weight, 0, 0, 0, 0, 0);
    // The mode is set through the system and not through the mass, so the call also works when a
    // full system has returned null.
    system.setPramCollisionMode(kCollideNothing);
    return mass;
}

/// A violent wobble that ends after frame 600.
_sMatrix34 shaken(int frame) {
    // From frame 600 on the time stays at 120, so the matrix stops changing and whatever hangs
    // from it can settle.
    const float t = float(std::min(frame, 600)) * 0.2f;
    return _sMatrix34::rotationYXZ({0.4f * std::sin(t), t * 0.1f, 0})
        .withTranslation({6 * std::sin(t), 0, 4 * std::cos(1.7f * t)});
}

/// Four joints, each 3 below the one before.
struct Tail {
    Tail() {
        const _sMatrix34 down = _sMatrix34::fromTranslation({0, -3, 0});
        scene.addSkeleton(
            "tail", {{"root"}, {"a", 0, down}, {"b", 1, down}, {"c", 2, down}, {"d", 3, down}});
        tree.initialize(nullptr, &scene.database());
        tree.update();
    }

    // Declared before the tree, which is initialised from this scene's database, so that the tree
    // is destroyed first.
    kit::SceneBuilder scene{"tail"};
    _sTree tree;
};

TEST(SoftBody, AMassFallsInFiveSubStepsAndHangsWhereTheSpringBalancesIt) {
    HvzObjModuleMSD system;
    HvzObjModuleMass* const low = addMass(system, {});
    system.idleSec(1);
    // The figure fits 300 sub-steps a second, speed stepped before place, under a pull of 196: 196
    // * (300 * 301 / 2) / (300 * 300) = 98.327. Unbroken motion would give 98.
    EXPECT_NEAR(low->vPos.y, -98.327f, 5e-3f);

    const _sMatrix34 hook = _sMatrix34::fromTranslation(low->vPos + _sVector3d(0, 5, 0));
    HvzObjModuleMass* const high = addMass(system, hook.translation());
    high->setAttach(&hook, kNoTask);
    // Clears the speed of the one-second fall, so the spring starts with both masses at rest and 5
    // apart.
    system.setMassVvAll({});
    system.addSpring(high, low, 8, 32);
    system.idleSec(10);
    // The spring hangs still when its pull makes up for one sub-step of gravity: 196 / 300 =
    // 0.6533, and 0.6533 / 8 = 0.0817 beyond the length of 5.
    EXPECT_NEAR(high->vPos.y - low->vPos.y, 5.0817f, 1e-3f);
}

TEST(SoftBody, SpringsKeepTheMomentumAndAFullSystemRefusesMore) {
    Dice dice;
    HvzObjModuleMSD system;
    while (HvzObjModuleMass* mass = addMass(system, dice.point(10), dice.between(1, 3))) {
        // Gravity would add momentum from outside the system, and the sums below could not match.
        mass->vGravity = {};
        mass->vV = dice.point(5);
    }
    // Both loops end on the null that a full system returns, here after 64 springs. The two
    // indices differ by 6 * i + 1, which is odd and so no multiple of 32: no spring joins a mass
    // to itself.
    for (int i = 0;
         system.addSpring(system.getMass(i % 32), system.getMass((i * 7 + 1) % 32), 2, 8); ++i) {}
    ASSERT_EQ(system.getMassNum() + system.getSpringNum(), 32 + 64);

    const auto momentum = [&] {
        _sVector3d sum;
        for (const auto& mass : system.pMass)
            sum += mass->vV * mass->fWeight;
        return sum;
    };
    const _sVector3d before = momentum();
    system.idleSec(2);
    EXPECT_TRUE(near(momentum(), before, 0.01f));

    system.finish();
    system.calc();
    EXPECT_EQ(system.getG(), _sVector3d::zero);
}

TEST(SoftBody, WeightlessMassesShareASpringEvenlyAndACameraMassWaitsForItsCamera) {
    HvzObjModuleMSD system;
    HvzObjModuleMass* const first = addMass(system, {}, 0);
    HvzObjModuleMass* const second = addMass(system, {0, -2, 0}, 0);
    HvzObjModuleSpring* const spring = system.addSpring(first, second, 4, 0);
    // Stretches the spring from 2 to 3. The gap of 1 times the strength of 4 gives a change of 4
    // in speed, and with no weights to go by each end takes 2 of it, towards the other.
    second->vPos.y = -3;
    spring->calc();
    spring->updateGap();
    EXPECT_TRUE(near(first->vV, {0, -2, 0}));
    EXPECT_TRUE(near(second->vV, {0, 2, 0}));

    first->bAttachGameCamera = true;
    // The mass still has its speed of -2 from the spring, so an ordinary step would move it away
    // from zero.
    first->calc(system.fDt);
    EXPECT_EQ(first->vPos, _sVector3d::zero);
}

TEST(SoftBody, AHoldOfThreeSkipsFourFrames) {
    _acpTaskManager tasks;
    HvzObjModuleMSD system;
    addMass(system, {})->setAttach(&_sMatrix34::unit, (new Owner)->getTaskId());
    // The hold is set on one mass but stops the whole system, which is why the loose mass is the
    // one watched.
    system.getMass(0)->iHoldFrame = 3;
    const HvzObjModuleMass* const loose = addMass(system, {});
    system.idleFrame(4);
    EXPECT_EQ(loose->vPos.y, 0);
    system.calc();
    EXPECT_LT(loose->vPos.y, 0);
}

TEST(SoftBody, AShakenChainKeepsItsLengthsAndItsJointsFollow) {
    Tail tail;
    HvzObjModuleChain chain;
    chain.initRoot(&tail.tree, "a", &tail.tree.mtxRoot, true);
    chain.setPramAllChain(0.1f, 0.1f, 0.1f, 0.1f, 10, 4, 12, 0.5f);
    for (int frame = 0; frame < 1200; ++frame) {
        tail.tree.mtxRoot = shaken(frame);
        // The front half runs on the new root before the tree is updated, and the rear half after
        // it, once the joints have their new world matrices.
        chain.calcFrontUpdate();
        tail.tree.update();
        chain.calcLearUpdate();
        chain.pNext->forEachLink([](const HvzObjModuleChain& link) {
            // The last link has no next one and lies on its parent, hence the length of 0.
            ASSERT_NEAR(distance(link.position(), link.pParent->position()), link.pNext ? 3 : 0,
                        1e-3f);
        });
    }
    // One more update carries what the last rear half wrote into the joints' world matrices.
    tail.tree.update();
    EXPECT_TRUE(
        near(tail.tree.getNodeByName("d")->mtxW.translation(), chain.getLast()->position(), 0.1f));

    // An unknown joint leaves a chain with no nodes, and stepping it must still work.
    chain.initRoot(&tail.tree, "unknown", &tail.tree.mtxRoot, true);
    chain.idleSec(1);
    chain.calcLearUpdate();
    EXPECT_EQ(chain.getLengthNode(), 0);
}

TEST(SoftBody, TheBonesOfALineTreeSpanTheirTargetsAtAnyScale) {
    Tail tail;
    tail.tree.mtxRoot = _sMatrix34::fromScale(2);
    // At scale 2 the joints lie 6 apart, but these targets are 5, 6.8 and 5.8 apart, so the bones
    // have to change length. The line keeps pointers to the targets, so the array must outlive it.
    const _sVector3d targets[] = {{0, -6, 0}, {4, -9, 0}, {5, -12, 6}, {0, -12, 9}};
    HvzObjModuleLineTree line;
    line.init(&tail.tree, "a");
    line.initRoot(&targets[0]);
    for (const _sVector3d& target : std::span(targets).subspan(1))
        ASSERT_TRUE(line.addChild(&target));
    // The four joints from "a" to "d" are used up by now, so a fifth target is refused.
    EXPECT_FALSE(line.addChild(&targets[0]));
    for (int frame = 0; frame < 200; ++frame) {
        line.update();
        tail.tree.update();
    }
    line.forEachLink([](const HvzObjModuleLineTree& node) {
        EXPECT_TRUE(near(node.getNodeWorldMatrix()->translation(), *node.pTarget, 0.2f));
    });

    // A joint of no size keeps the length it has.
    tail.tree.mtxRoot = _sMatrix34::fromScale(0);
    tail.tree.update();
    line.update();
    line.forEachLink([](const HvzObjModuleLineTree& node) {
        const _sVector3d place = node.pNode->mtxL.translation();
        EXPECT_FALSE(checkVec3dValueIsNan(&place));
    });

    EXPECT_FALSE(line.init(&tail.tree, "unknown"));
    // Both calls must refuse: `addChild` is reached only if `initRoot` returned false.
    EXPECT_FALSE(line.initRoot(&targets[0]) || line.addChild(&targets[1]));
    line.update();
}

TEST(SoftBody, AStrandLagsWithinItsLimitsAndStopsWithItsTarget) {
    _acpTaskManager tasks;
    auto* owner = new Owner;
    _sMatrix34 parent;
    _sMatrix34 limited = _sMatrix34::fromTranslation({0, -2, 0});
    _sMatrix34 loose = limited;
    HvzObjModuleTensionalMass strand;
    strand.setAttachTM(&parent, &limited, owner->getTaskId());
    strand.setPramTM(0.5f, 0, 0, 1.2f, 0.8f, 0.5f, 2, 0.1f);
    strand.addNext(&parent, &loose);

    float longest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Read before `calc` replaces it, so the check below measures how far the offset moves in
        // one frame.
        const _sVector3d before = strand.vOffsetOld;
        parent = shaken(frame);
        strand.calc();
        strand.update();
        const _sVector3d rest = parent.transformPoint({0, -2, 0});
        ASSERT_LE(distance(rest - limited.translation(), before), 0.2001f);
        longest = std::max(longest, distance(rest, loose.translation()));
    }
    EXPECT_NEAR(longest, 2, 1e-3f);

    owner->terminate();
    const _sMatrix34 last = loose;
    // Moves the parent far from its last place, so a strand that still followed it would change
    // `loose`.
    parent = _sMatrix34::unit;
    strand.calc();
    strand.update();
    EXPECT_EQ(loose, last);
}

} // namespace
