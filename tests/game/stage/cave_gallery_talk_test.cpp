#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "game/core/views.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

namespace {

/// The model of the one of the cave's people who talks to the players in the galleries.
constexpr char kTeller[] = "si_lum";
/// The talk is three seconds long.
constexpr int kLeastTalkFrames = 150;
/// The view has cut ahead within this of the teller's going, if it is to cut at all.
constexpr int kMostFramesToTheCut = 60;

/// Where the main view draws the teller in this frame, from the first entry of its palette; none
/// when it does not draw the teller.
std::optional<_sVector3d> tellerDrawnAt() {
    const _sSceneManager* view = mainView();
    for (uint32_t i = 0; const scenePacket* packet = view ? view->getPacket(i) : nullptr; ++i) {
        const _sModel* model =
            packet->type == scenePacket::kTYPE_SHAPES ? packet->shapes.model : nullptr;
        if (!model || !model->getName() || std::strcmp(model->getName(), kTeller) != 0) {
            continue;
        }
        if (const auto* skinned = dynamic_cast<const _sVertexBlendModel*>(model);
            skinned && skinned->getVertexBlendMtxNumber() > 0) {
            return skinned->getVertexBlendMtxList()[0].translation();
        }
        if (model->getWorldMatrix()) {
            return model->getWorldMatrix()->translation();
        }
    }
    return std::nullopt;
}

class CaveGalleryTalk : public testing::TestWithParam<stage_play::Game> {};

} // namespace

// In the deep galleries the players look back at one of the cave's people who talks to them, and
// the view cuts ahead to the spiders as the talk ends. The teller was no longer drawn for four
// frames before the cut, the view still on where the teller had stood: the players saw the teller
// vanish. In no frame is the view on that place with the teller gone, and it does cut ahead then.
TEST_P(CaveGalleryTalk, CutsAheadAsTheTellerGoes) {
    constexpr int32_t kTalkArea = int32_t(cave::kDeepGalleriesArea) + 1;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(kTalkArea)) << "the players never reach the galleries' talk";
    int talkFrames = 0;
    _sVector3d lastPlace;
    int goneFrames = 0;  ///< Since the teller went.
    int emptyFrames = 0; ///< Of those, with the view still on the teller's place.
    int firstEmpty = -1;
    bool cutAhead = false; ///< The view has left that place since.
    for (int frame = 0; frame < stage_play::kMostFrames && stage_play::areaIndex() == kTalkArea &&
                        !cutAhead && goneFrames < kMostFramesToTheCut;
         ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended in the galleries at frame " << frame;
        if (const std::optional<_sVector3d> place = tellerDrawnAt()) {
            ++talkFrames;
            lastPlace = *place;
            continue;
        }
        if (talkFrames == 0) {
            continue;
        }
        ++goneFrames;
        cutAhead = !cave_view::isInView(lastPlace);
        if (!cutAhead) {
            firstEmpty = firstEmpty < 0 ? frame : firstEmpty;
            ++emptyFrames;
        }
    }
    ASSERT_GE(talkFrames, kLeastTalkFrames)
        << "the teller was drawn for only " << talkFrames << " frames";
    EXPECT_EQ(emptyFrames, 0) << "the view stayed on the teller's place for " << emptyFrames
                              << " frames after the teller had gone, from frame " << firstEmpty;
    EXPECT_TRUE(cutAhead) << "the view had not left the teller's place " << goneFrames
                          << " frames after the teller went";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveGalleryTalk, stage_play::kGames, stage_play::nameOf);
