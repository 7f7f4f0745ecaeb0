/*
 * Runs the shooting lessons of the attract sequence while the vehicle travels the practice course.
 * After init, exec is called once a frame: it takes the lesson from the stage area, draws the
 * range and the captions, and ends the sequence at the end of the course or at a time limit. The
 * players are switched to manual input for that time and switched back by finish. Players,
 * vehicle, stage manager and range model may each be absent, and the captions still run without
 * them.
 */
#include "game/core/how_to.h"

#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/core/players.h"
#include "game/core/views.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"

#include <algorithm>
#include <cstdio>

namespace {

// The caption is drawn large, with the detail smaller beneath it.
struct Lesson {
    const char* caption;
    const char* detail;
};

// The order follows the areas of the course: area 0 shows the first entry.
constexpr Lesson kLessons[HowToSeq::kLessonCount] = {
    {"AIM THE GUN AT THE SCREEN", "Your sight follows where the gun points"},
    {"PULL THE TRIGGER TO SHOOT", "Hold it down and the gun keeps firing"},
    {"SHOOT THE GIANT INSECTS", "Get them before they bite: every bite costs you life"},
    {"ANSWER THE ACTION PROMPTS", "Press start, shoot fast, or aim where the arrows point"},
    {"PLAY AS A PAIR", "Share the kills and answer together: your teamwork is rated"},
};

/// The range stands this far beyond the end of each stretch, so that it is never reached.
constexpr float kRangeBeyond = 60;
// The three lines stand 50 apart around y 610, where their panel is placed too, so they have to be
// moved together.
constexpr _sVector2d kCaptionAt(front::kScreenCentre.x, 560);
constexpr _sVector2d kDetailAt(front::kScreenCentre.x, 610);
constexpr _sVector2d kStepAt(front::kScreenCentre.x, 660);
constexpr _sColor8 kCaptionPanel(0xB0041014);

} // namespace

HowToSeq::HowToSeq() = default;
HowToSeq::~HowToSeq() = default;

void HowToSeq::init() {
    ended = false;
    lesson = 0;
    frames_ = 0;
    if (g_pStageManager) {
        g_pStageManager->setDisp(0, 0, false, false);
    }
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->isManualInput = true;
        }
    }
    // An earlier run's tree is dropped first, so a missing model leaves no range at all rather
    // than an old one.
    range_.reset();
    if (_sSerial::_sSceneDatabase* model = bankScene(kRangeModel)) {
        range_ = std::make_unique<_sTree>();
        if (!range_->initialize(mainView(), model)) {
            // A tree that failed to initialize must not reach putRange, which takes any tree it
            // finds as ready to draw.
            range_.reset();
        }
    }
}

void HowToSeq::exec() {
    if (ended) {
        return;
    }
    const int32_t area = g_pStageManager ? g_pStageManager->getAreaIndex() : 0;
    // The area can already be past the last lesson when the course ends; the clamp keeps the index
    // within kLessons.
    lesson = std::clamp(area, 0, kLessonCount - 1);
    // The last stretch has no area after it: the sequence ends as the players near its end.
    const bool pastTheLast =
        area >= kLessonCount || (area == kLessonCount - 1 && g_pVehicle &&
                                 g_pVehicle->getFrame() >= g_pVehicle->getCourseLength() - 1);
    // The frame limit also ends the sequence when there is no vehicle or the area never advances.
    // The ending frame draws neither range nor captions.
    if (++frames_ > kLongestFrames || pastTheLast) {
        finish();
        return;
    }
    putRange();
    putCaptions();
}

// Nothing else here takes manual input back from the players, so each way of ending has to pass
// through this method.
void HowToSeq::finish() {
    ended = true;
    range_.reset();
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->isManualInput = false;
        }
    }
}

void HowToSeq::putRange() {
    if (!range_ || !g_pVehicle) {
        return;
    }
    const _sMatrix34 ahead =
        _sMatrix34::fromTranslation(_sVector3d(0, 0, -(kStretchLength + kRangeBeyond)));
    // The offset is in the area's own axes, so the range keeps its place ahead while the vehicle
    // drives towards it. The root is set before update so that this frame's placement is the one
    // drawn.
    range_->mtxRoot = g_pVehicle->getAreaMatrix() * ahead;
    range_->update();
    range_->addScene();
}

void HowToSeq::putCaptions() const {
    const Lesson& shown = kLessons[lesson];
    front::drawText("HOW TO PLAY", {front::kScreenCentre.x, 120}, front::kHighlightColor, 1.5f);
    // The sights pass over it: the lessons teach that they follow the guns everywhere.
    front::drawPanelUnderSights({front::kScreenCentre.x, 610}, {900, 150}, kCaptionPanel);
    front::drawText(shown.caption, kCaptionAt, _sColor8::white, 1.2f);
    front::drawText(shown.detail, kDetailAt, _sColor8::white, 0.8f);
    char step[16];
    // Lessons count from 0 inside and from 1 on the screen.
    std::snprintf(step, sizeof step, "%d / %d", lesson + 1, kLessonCount);
    front::drawText(step, kStepAt, front::kHighlightColor, 0.7f);
}
