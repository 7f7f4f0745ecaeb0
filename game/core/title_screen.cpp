/*
 * Draws the title screen from a frame count alone, and the smaller overlay that marks a
 * demonstration. drawTitleScreen turns the count into one entrance value from 0 to 1, which lowers
 * the spider and shrinks and fades in the logo together. This code keeps no state of its own, so
 * counting from 0 again replays the entrance. A row added to the controls table is drawn with no
 * other change, but the panel behind it has a fixed size.
 */
#include "game/core/title_screen.h"

#include "game/core/credit_display.h"
#include "game/core/front_draw.h"

#include <algorithm>
#include <iterator>

using front::Layer;

namespace {

constexpr float kCentreX = front::kScreenCentre.x;
constexpr float kEntranceFrames = 30;

struct ControlsRow {
    const char* action;
    const char* bySide[2];
};

constexpr ControlsRow kControls[] = {
    {"", {"PLAYER 1", "PLAYER 2"}},
    {"AIM", {"Mouse", "Arrow keys"}},
    {"FIRE", {"Left button", "Space"}},
    {"START / ACTION", {"Right button or 1", "Enter or 2"}},
};

void drawControls() {
    constexpr float kColumnOffset[] = {-250, 250};
    constexpr float kRowHeight = 30;
    constexpr float kScale = 0.8f;
    constexpr _sColor8 kActionColor(0xFFB0E8C0);

    front::drawPanel({kCentreX, 634}, {780, 172}, _sColor8(0xB0041014));
    float y = 572;
    for (const ControlsRow& row : kControls) {
        front::drawText(row.action, {kCentreX, y}, kActionColor, kScale);
        for (size_t side = 0; side < std::size(row.bySide); ++side) {
            // Comparing addresses picks out the first row, the headings, which take the side
            // colours; the other rows are white.
            const _sColor8 color = &row == kControls ? front::kSideColors[side] : _sColor8::white;
            front::drawText(row.bySide[side], {kCentreX + kColumnOffset[side], y}, color, kScale);
        }
        y += kRowHeight;
    }
    front::drawText("Key 5 inserts a coin.  Esc quits.", {kCentreX, y + 4}, front::kHighlightColor,
                    kScale);
}

/// It lets itself down as the title comes up, and then bobs on its thread.
void drawSpider(float frame, float entrance) {
    constexpr float kX = 1110;
    constexpr float kHalfHeight = 160;
    const float y = _sMath::lerp(-kHalfHeight, 200.0f, entrance) + 16 * std::sin(frame / 25);
    // The thread runs from the top of the screen to the picture's upper edge: at y 200 it is 40
    // long, centred at 20. The height is held at 0 while that edge is still above the screen.
    front::drawPanel({kX, (y - kHalfHeight) / 2}, {2, std::max(y - kHalfHeight, 0.0f)},
                     _sColor8::white);
    front::drawPicture("spider", {kX, y}, Layer::Picture);
}

void drawInvitation(float y) {
    if (front::isBlinkOn()) {
        front::drawText(startInvitation(), {kCentreX, y}, _sColor8::white, 1.5f);
    }
}

} // namespace

void drawTitleScreen(int32_t frame) {
    const float time = static_cast<float>(frame);
    // Quick at first, then easing to rest: frame 15 of 30 gives 1 - 0.5 * 0.5 = 0.75.
    const float entrance = 1 - _sMath::square(1 - _sMath::clamp01(time / kEntranceFrames));
    front::drawPicture("forest", front::kScreenCentre, Layer::Backdrop);
    drawSpider(time, entrance);
    front::drawPicture("logo", {kCentreX, 270}, Layer::Picture, _sMath::lerp(1.6f, 1.0f, entrance),
                       _sColor8::white.withAlpha(_sColor8::toChannel(entrance)));
    drawInvitation(505);
    drawControls();
}

// The invitation stands under the logo: the lower part of the screen is the subtitles'.
void drawDemonstrationOverlay() {
    front::drawPicture("logo", {kCentreX, 70}, Layer::Picture, 0.35f);
    drawInvitation(150);
}
