/*
 * Runs the screen on which the players shoot one of two cards. Each frame `choose` reads the
 * sights and triggers until `decide` fixes the stage, and `draw` then shows the result. Deciding
 * restarts `frame_`, which from then on times the flashing and the end of the screen, so `exec`
 * must go on being called until `isEnd`.
 */
#include "game/core/stage_select.h"

#include "game/core/front_draw.h"
#include "game/core/game_state.h"
#include "game/core/players.h"
#include "game/sound/cues.h"

#include <cstdio>
#include <initializer_list>

using front::Layer;

namespace {

constexpr int32_t kFramesPerSecond = 60;
constexpr int32_t kDecidedFrames = 75;
constexpr int32_t kFlashFrames = 5;
constexpr int32_t kNoCard = 0;
constexpr _sVector2d kCardSize(500, 380);
constexpr _sColor8 kDimmed(0xFF707080);

// The edges count as part of a card. The cards span x 140 to 640 and 720 to 1220, so no point lies
// on both.
int32_t cardAt(_sVector2d point) {
    for (const int32_t stage : {kStage2, kStage3}) {
        const _sVector2d offset = point - StageSelect::cardCentre(stage);
        if (std::fabs(offset.x) <= kCardSize.x / 2 && std::fabs(offset.y) <= kCardSize.y / 2) {
            return stage;
        }
    }
    return kNoCard;
}

} // namespace

_sVector2d StageSelect::cardCentre(int32_t stage) {
    // Any stage other than 2 gets the right-hand place.
    return {stage == kStage2 ? 390.0f : 970.0f, 370};
}

bool StageSelect::isEnd() const {
    return decided_ && frame_ >= kDecidedFrames;
}

void StageSelect::exec() {
    ++frame_;
    if (!decided_) {
        choose();
    }
    draw();
}

void StageSelect::choose() {
    for (const Side side : kSides) {
        acpPlayer& player = *playerOf(side);
        // A player outside the game counts as aiming at nothing, and so can neither pick nor
        // shoot.
        const int32_t card = IsPlayerInGame(side) ? cardAt(player.getSightPos()) : kNoCard;
        const bool entered = card != hovered_[side];
        hovered_[side] = card;
        if (card == kNoCard) {
            continue;
        }
        // The first frame on which a shot counts is 31. If both players shoot in the same frame,
        // the left one wins, as the loop returns at once.
        if (frame_ > kGuardFrames && player.plcheckTrgOnShotB(true)) {
            stage_ = card;
            decide();
            return;
        }
        // Only moving onto a card picks it, so a sight resting on one does not take the choice
        // back from the player who aimed last.
        if (entered) {
            stage_ = card;
            hvzAudio_request_add_base(kCueTick);
        }
    }
    // Tested after the triggers, so a shot on the very last frame still counts.
    if (frame_ >= kTimeLimitFrames) {
        decide();
    }
}

void StageSelect::decide() {
    decided_ = true;
    frame_ = 0;
    hvzAudio_request_add_base(kCueSelect);
}

void StageSelect::draw() const {
    constexpr float kCentreX = front::kScreenCentre.x;
    front::drawPicture("forest", front::kScreenCentre, Layer::Backdrop, 1, kDimmed);
    front::drawPicture("choose", {kCentreX, 95}, Layer::Picture);
    drawCard(kStage2, "river", "Ride the rapids by boat");
    drawCard(kStage3, "cave", "Go down into the dark");
    if (decided_) {
        return;
    }
    char text[48];
    // Seconds are rounded up: frame 1 shows 15, frame 839 shows 2 and frame 840 shows 1. Zero
    // never appears, because frame 900 decides before drawing.
    std::snprintf(text, sizeof text, "SHOOT A PICTURE      TIME %2d",
                  (kTimeLimitFrames - frame_ + kFramesPerSecond - 1) / kFramesPerSecond);
    front::drawText(text, {kCentreX, 680}, front::kHighlightColor, 1.2f);
    for (const Side side : kSides) {
        if (IsPlayerInGame(side)) {
            front::drawPicture("sight", playerOf(side)->getSightPos(), Layer::Sight, 1,
                               front::kSideColors[side]);
        }
    }
}

void StageSelect::drawCard(int32_t stage, const char* picture, const char* caption) const {
    constexpr _sVector2d kBorder(16, 16);
    const _sVector2d centre = cardCentre(stage);
    const bool chosen = stage == stage_;
    // Frames 0 to 4 after the decision are white, 5 to 9 highlighted, and so on.
    const bool flashing = decided_ && frame_ / kFlashFrames % 2 == 0;
    const _sColor8 lit = flashing ? _sColor8::white : front::kHighlightColor;
    const _sColor8 tint = chosen ? _sColor8::white : _sColor8(0xFFA0A0A8);
    // Drawn 16 pixels larger than the card each way, to leave a frame around the picture.
    front::drawPanel(centre, kCardSize + kBorder, chosen ? lit : _sColor8::black);
    front::drawPicture(picture, centre, Layer::Picture, 1, tint);
    front::drawText(caption, centre + _sVector2d(0, kCardSize.y / 2 + 40), tint);
}
