#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "game/core/views.h"
#include "game/enemy/enemy_manager.h"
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

/// Degrees between the way ahead and the way that the main view looks as it is drawn.
float drawnLookAside() {
    const _sSceneManager* view = mainView();
    const _sVector3d look = view ? view->getCameraDirection().horizontal() : _sVector3d{};
    return _sMath::radiansToDegrees(angleBetween(look, gEnemyManager_getBaseDirection()));
}

class CaveGalleryTalk : public testing::TestWithParam<stage_play::Game> {
protected:
    static constexpr int32_t kTalkArea = int32_t(cave::kDeepGalleriesArea) + 1;

    void SetUp() override {
        ASSERT_TRUE(played.start());
        ASSERT_TRUE(played.playTo(kTalkArea)) << "the players never reach the galleries' talk";
    }

    stage_play::Played played{kStage3, GetParam()};
};

} // namespace

// In the deep galleries the players look back at one of the cave's people who talks to them, and
// the view cuts ahead to the spiders as the talk ends. The teller was no longer drawn for four
// frames before the cut, the view still on where the teller had stood: the players saw the teller
// vanish. In no frame is the view on that place with the teller gone, and it does cut ahead then.
TEST_P(CaveGalleryTalk, CutsAheadAsTheTellerGoes) {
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

// As the teller went the view cut ahead, and then slid some 12 degrees aside within five frames
// and rested some 8 degrees off the way: the camera still steered by the teller, whose place it
// had been told to look at alone in the teller's last frame. Once the teller has gone the view
// keeps to the way ahead until the flies draw it, which they do half a second later at the
// soonest.
TEST_P(CaveGalleryTalk, KeepsToTheWayAheadOnceTheTellerHasGone) {
    constexpr int kFramesBeforeTheFlies = 30;
    constexpr float kMostAside = 3; ///< Degrees.
    int talkFrames = 0;
    bool gone = false;
    for (int frame = 0; frame < stage_play::kMostFrames && !gone; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended in the galleries at frame " << frame;
        const bool drawn = tellerDrawnAt().has_value();
        talkFrames += drawn;
        gone = talkFrames > 0 && !drawn;
    }
    ASSERT_TRUE(gone) << "the teller never went";
    float mostAside = drawnLookAside();
    int mostAt = 0;
    for (int frame = 1; frame < kFramesBeforeTheFlies; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended " << frame << " frames after the talk";
        if (const float aside = drawnLookAside(); aside > mostAside) {
            mostAside = aside;
            mostAt = frame;
        }
    }
    EXPECT_LT(mostAside, kMostAside) << "the view looked " << mostAside << " degrees off the way "
                                     << mostAt << " frames after the teller went";
}
