#include "engine/database/scene_database.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// Whether the model's shapes are those of the scene file.
bool isOf(const _sModel& model, const _sSerial::_sSceneDatabase* scene) {
    for (int32_t i = 0; scene && i < scene->getShapeHeaderNumber(); ++i) {
        if (model.getShapeHeader() != nullptr &&
            model.getShapeHeader() == scene->getShapeHeader(i)) {
            return true;
        }
    }
    return false;
}

/// Whether the frame queued a model of the scene file at the root of the side's held item: in the
/// player's hand, and not one that lies about on the raft.
bool isQueuedInTheHand(int32_t side, const char* file) {
    const acpPlayer* player = playerOf(side);
    const _sMatrix34* root = player ? player->arms().part(kHeldItem).getWorldMatrix() : nullptr;
    if (root == nullptr || !player->getGunPut()) {
        return false;
    }
    constexpr float kAtTheRoot = 0.5f;
    const _sSerial::_sSceneDatabase* scene = bankScene(file);
    for (uint32_t i = 0; const scenePacket* packet = mainView()->getPacket(i); ++i) {
        const _sModel* model =
            packet->type == scenePacket::kTYPE_SHAPES ? packet->shapes.model : nullptr;
        if (model != nullptr && model->getWorldMatrix() != nullptr && isOf(*model, scene) &&
            (model->getWorldMatrix()->translation() - root->translation()).length() < kAtTheRoot) {
            return true;
        }
    }
    return false;
}

/// Frames in which each side's hand held the item, while the players were held by the scripted
/// view and while they played.
struct Held {
    std::array<int, kSideCount> whileHeld{};
    std::array<int, kSideCount> inPlay{};
    std::array<int, kSideCount> firstInPlay{-1, -1};
};

class RiverRaftWeapons : public testing::TestWithParam<Game> {};

// At the raft the players lay down their oars. As they look round for what is under them the
// slingshot comes into their hands for a moment, and the gun before they are let go: the brood and
// the great frog are fought with the gun. Once the players are back in play, to the end of the
// river, no slingshot is queued to draw in a player's hand, and the gun is.
TEST_P(RiverRaftWeapons, TheRaftIsFoughtWithTheGun) {
    const Game game = GetParam();
    PlayersOnTheRiver river(game);
    ASSERT_TRUE(river.playTo(int32_t(river::kFloatingArea))) << "the boat never comes to the raft";
    Held slingshot;
    Held gun;
    for (int frame = 0; frame < kMostFrames && river.play(); ++frame) {
        const bool inPlay = g_GameStatus == kGameStatusPlay;
        for (int32_t side = 0; side < game.players; ++side) {
            for (auto [held, file] :
                 {std::pair{&slingshot, "ny_slingshot.zfo"}, std::pair{&gun, "ny_fal_game.zfo"}}) {
                if (!isQueuedInTheHand(side, file)) {
                    continue;
                }
                ++(inPlay ? held->inPlay : held->whileHeld)[side];
                if (inPlay && held->firstInPlay[side] < 0) {
                    held->firstInPlay[side] = frame;
                }
            }
        }
    }
    for (int32_t side = 0; side < game.players; ++side) {
        EXPECT_GT(slingshot.whileHeld[side], 0)
            << "side " << side << ": the slingshot never came into the hand as they looked round";
        EXPECT_EQ(slingshot.inPlay[side], 0)
            << "side " << side << ": the slingshot was in the hand in " << slingshot.inPlay[side]
            << " frames of play, from frame " << slingshot.firstInPlay[side] << " at the raft";
        EXPECT_GT(gun.inPlay[side], 60 * 10) << "side " << side << ": the gun was in the hand in "
                                             << gun.inPlay[side] << " frames of play at the raft";
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverRaftWeapons, kGames, nameOf);

} // namespace
