#include "engine/database/shape_header.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The outboard motor's iron in the river's light.
bool isMotor(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r >= 35 && r <= 110 && g - r >= 2 && g - r <= 20 && b - r >= 12 && b - r <= 35 &&
           b - g >= 6 && b - g <= 22;
}

/// The boat's part that is its motor, hung on the transom.
constexpr const char* kMotor = "Engine2";

/// How far the motor's box reaches in the picture, as the main view's camera sees it in this frame:
/// across from -1 at the left edge to 1 at the right, and up from -1 at the foot to 1 at the top.
/// Read from the model, not from the picture, whose colours a frog's burst shares.
struct MotorInThePicture {
    float left = 1;
    float right = -1;
    float top = -1;
};

/// None when the frame queued no motor for the main view, or one wholly outside the picture.
std::optional<MotorInThePicture> motorInThePicture() {
    const _sSceneManager* view = mainView();
    const _sCamera* camera = view ? view->getAttachedCamera() : nullptr;
    for (uint32_t i = 0; camera && view->getPacket(i); ++i) {
        const scenePacket* packet = view->getPacket(i);
        const _sModel* model =
            packet->type == scenePacket::kTYPE_SHAPES ? packet->shapes.model : nullptr;
        if (model == nullptr || model->getName() == nullptr ||
            std::strcmp(model->getName(), kMotor) != 0 || model->getWorldMatrix() == nullptr ||
            model->getShapeHeader() == nullptr) {
            continue;
        }
        const _sSerial::_sShapeHeader& shape = *model->getShapeHeader();
        const _sMatrix34 toCamera = camera->mtxView * *model->getWorldMatrix();
        MotorInThePicture seen;
        float foot = 1;
        for (int corner = 0; corner < 8; ++corner) {
            const _sVector3d half = shape.BBoxSize * 0.5f;
            const _sVector3d point = toCamera.transformPoint(
                shape.BBoxCenter + _sVector3d{corner & 1 ? half.x : -half.x,
                                              corner & 2 ? half.y : -half.y,
                                              corner & 4 ? half.z : -half.z});
            const _sVector4d clip = camera->mtxProj * _sVector4d{point.x, point.y, point.z, 1};
            if (clip.w <= 0) {
                continue; // Behind the eye.
            }
            seen.left = std::min(seen.left, clip.x / clip.w);
            seen.right = std::max(seen.right, clip.x / clip.w);
            seen.top = std::max(seen.top, clip.y / clip.w);
            foot = std::min(foot, clip.y / clip.w);
        }
        if (seen.right > -1 && seen.left < 1 && seen.top > -1 && foot < 1) {
            return seen;
        }
    }
    return std::nullopt;
}

bool anEnemyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->isAlive() && !enemy->isDead();
    });
}

// Adrift below the falls the players take up the oars and turn to row, while the first frog waits
// for them. The view finds the frog over the water and keeps the river in the picture: it never
// dips into the deck, and the players are never left with nothing to play.
TEST(RiverOars, TheViewKeepsToTheWaterWhileTheOarsAreTakenUp) {
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kBelowTheFallsArea)) << "the boat never drifts there";

    // A glance down at the planks as the view swings round to row may fill more than a third of
    // the upper half of the picture for a moment, but not half of it; a look that stays there is
    // no glance.
    constexpr int kDeepInTheDeck = 50;
    int shots = 0;
    int mostDeck = 0; ///< The largest share of the upper half that the deck filled, in per cent.
    int deckiestShot = -1;
    int framesOnTheDeck = 0; ///< Those in which the view looked into the deck.
    int framesWithNothing = 0;
    for (int inArea = 0; inArea < kMostFrames && areaIndex() == int32_t(river::kBelowTheFallsArea);
         ++inArea) {
        ASSERT_TRUE(river.play());
        framesWithNothing = anEnemyIsAbout() ? 0 : framesWithNothing + 1;
        EXPECT_LT(framesWithNothing, 10 * 60) << "nothing to play at frame " << inArea;
        if (inArea % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = river.game.draw();
        const int deck = deckAhead(shot);
        if (deck > kLookingIntoTheDeck) {
            framesOnTheDeck += kFramesBetweenShots;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestShot = inArea;
        }
        ++shots;
    }
    ASSERT_GT(shots, 60) << "the boat left too soon";
    EXPECT_LT(mostDeck, kDeepInTheDeck)
        << "per cent of the upper half of the picture at frame " << deckiestShot << " of the drift";
    EXPECT_LT(framesOnTheDeck, 30) << "frames looking at the deck";
}

// Through the still water the players row looking ahead over the bow, but under "ROW!" the view
// first turns astern to the frog that came up beside the boat's way, over the motor on the
// transom. The middle of the picture shows the water and what is on it: in every picture that
// shows the motor in the middle half across, the motor keeps below the middle of the picture, with
// the water over it.
TEST(RiverOars, TheMotorKeepsOutOfTheRowersView) {
    constexpr int kFramesBetweenRowingShots = 10;
    /// The middle half of the picture across, from the middle to either side.
    constexpr float kMiddleHalf = 0.5f;
    TwoOnTheRiver river;
    ASSERT_TRUE(river.playTo(river::kStillWaterArea)) << "the boat never rows there";
    int shots = 0;
    int64_t motor = 0; ///< Over the middles of all the pictures, in pixels.
    int64_t seen = 0;
    int shotsOverTheMotor = 0; ///< That showed it in the middle half across.
    float highest = -1; ///< Its top in them, from -1 at the foot of the picture to 1 at its top.
    int highestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (frame % kFramesBetweenRowingShots != 0) {
            continue;
        }
        const std::optional<MotorInThePicture> inThePicture = motorInThePicture();
        if (inThePicture && inThePicture->left < kMiddleHalf &&
            inThePicture->right > -kMiddleHalf) {
            ++shotsOverTheMotor;
            if (inThePicture->top > highest) {
                highest = inThePicture->top;
                highestFrame = frame;
            }
        }
        const test::Screenshot shot = river.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        motor += shot.countIn(w / 4, h / 4, 3 * w / 4, 3 * h / 4, isMotor);
        seen += int64_t(w / 2) * (h / 2);
        ++shots;
    }
    ASSERT_GT(shots, 100) << "the boat rowed too briefly";
    EXPECT_LT(motor * 1000 / seen, 10) << "per mille of the middle of the picture is the motor";
    ASSERT_GT(shotsOverTheMotor, 0) << "the rowers never looked astern over the motor";
    EXPECT_LT(highest, 0) << "the motor's top stood over the middle of the picture at frame "
                          << highestFrame << " of the rowing, in halves of its height";
}

} // namespace
