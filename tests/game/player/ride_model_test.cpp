#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"
#include "tests/support/small_stage.h"

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

struct TurnedNode {
    int32_t stage;
    const char* model;
    const char* node;
    bool turnsInPlace; ///< The ride sets its local matrix to a rotation without translation.
};

// The ride turns these nodes of its model: the boat's motor with the steering and its drive leg
// with the pitch, the helicopter's rotor with its phase.
constexpr TurnedNode kTurnedNodes[] = {
    {kStage2, "ny_powerboat_game.zfo", "Engine2", false},
    {kStage2, "ny_powerboat_game.zfo", "Engine1", false},
    {kStage6, "su_helicopter.zfo", "propeller_main_ctrl", true},
};

TEST(RideModels, HaveTheNodesThatTheRideTurns) {
    for (const TurnedNode& turned : kTurnedNodes) {
        SCOPED_TRACE(turned.node);
        SmallStage stage(turned.stage);
        stage.start();
        _sSerial::_sSceneDatabase* model = bankScene(turned.model);
        ASSERT_NE(model, nullptr);
        _sTree tree;
        ASSERT_TRUE(tree.initialize(mainView(), model));
        const _sSceneNode* node = tree.getNodeByName(turned.node);
        ASSERT_NE(node, nullptr);
        if (turned.turnsInPlace) {
            EXPECT_LT(node->mtxL.translation().length(), 1e-4f);
        }
    }
}

} // namespace
