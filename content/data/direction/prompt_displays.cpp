// The action prompts' displays: arrows and their gauges, the shared gauge of the rapid presses, the
// dial of the timing prompts, the caution sign, the verdicts and ranks; and the panels that explain
// each kind of prompt, and the oars and the slingshot, the first time that they come.

#include "game/direction/prompt/prompt_displays.h"

#include "content/kit/effects/effect_file.h"
#include "game/direction/items/timed_items.h"

#include <array>
#include <string>

using namespace kit;
using content::Bank;

namespace {

namespace trunk = prompt_trunk;

constexpr std::array<Color, 2> kPlayerColor = {kSky, kScarlet};
/// The side of the screen on which each player's arrow stands.
constexpr std::array<float, 2> kSideX = {-kArrowX, kArrowX};
constexpr float kArrowY = 40;

/// A time bar empties over this many frames, and stays empty.
constexpr int kTimeBarLength = kTimeBarFrames + 1;

/// Its three segments from the tail to the head, each dark in branches 0 to 2 and lit in 3 to 5.
void arrow(fx::EffectFile& file, int32_t side, PromptDirection way) {
    const float turn[] = {0, -90, 180, 90};
    fx::Layer layer = file.screen(uint32_t(trunk::kArrow[way] + side));
    for (int32_t segment = 0; segment < kArrowSegments; ++segment) {
        const float along = -90 + 80 * float(segment);
        for (const bool lit : {false, true}) {
            fx::Layer branch = layer.branch(segment + (lit ? kArrowSegments : 0));
            if (lit) {
                branch.onDemand();
            }
            const Color color = lit ? kPlayerColor[side] : kInk.withAlpha(170);
            const Vec2 offset = way == kPromptUp      ? Vec2{0, along}
                                : way == kPromptRight ? Vec2{along, 0}
                                : way == kPromptDown  ? Vec2{0, -along}
                                                      : Vec2{-along, 0};
            branch.sprite(fx::Stock::Arrow, 100 + 15 * float(segment), color)
                .at(kSideX[side] + offset.x, kArrowY + offset.y)
                .turned({0, 0, turn[way]})
                .popIn(8);
        }
    }
}

/// The picture of the start button, which answers a press in its branch 0.
void button(fx::EffectFile& file, int32_t side) {
    fx::Layer layer = file.screen(uint32_t(trunk::kArrow[kPromptButton] + side));
    fx::Layer picture = layer.branch(1);
    picture.sprite(fx::Stock::Dot, 110, kPlayerColor[side])
        .at(kSideX[side], kArrowY)
        .throb(0.9f, 1.05f, 20);
    picture.text("START", {.font = fx::Font::Large44, .color = kSnow}).at(kSideX[side], kArrowY);
    picture.text("PRESS!", {.font = fx::Font::Text32, .color = kLemon})
        .at(kSideX[side], kArrowY - 90)
        .blink(20);
    fx::Layer pressed = layer.branch(0).onDemand();
    pressed.sprite(fx::Stock::Bang, 200, kLemon)
        .at(kSideX[side], kArrowY)
        .popIn(6)
        .fadeInOut(30, 2, 12);
}

/// Where the gun points, shown in the branch of the direction to go.
void indicator(fx::EffectFile& file, int32_t side) {
    fx::Layer layer = file.screen(uint32_t(trunk::kIndicator[side]));
    const float turn[] = {0, -90, 180, 90};
    for (const PromptDirection way : {kPromptUp, kPromptRight, kPromptDown, kPromptLeft}) {
        fx::Layer branch = layer.branch(kIndicatorBranch[way]).onDemand();
        branch.text("AIM", {.font = fx::Font::Large44, .color = kSnow})
            .at(kSideX[side] - 30, kArrowY - 140);
        branch.sprite(fx::Stock::Arrow, 48, kLemon)
            .at(kSideX[side] + 50, kArrowY - 140)
            .turned({0, 0, turn[way]})
            .blink(16);
    }
}

void timeBar(fx::Layer layer, const Vec2& centre, float width, Color color) {
    layer.gauge(centre, {width, 16}, color, {{0, 1}, {kTimeBarFrames, 0}});
}

void arrows(fx::EffectFile& file) {
    for (int32_t side = 0; side < 2; ++side) {
        for (const PromptDirection way : {kPromptUp, kPromptRight, kPromptDown, kPromptLeft}) {
            arrow(file, side, way);
        }
        button(file, side);
        indicator(file, side);
        timeBar(file.screen(uint32_t(trunk::kArrowTimeBar[side]), kTimeBarLength),
                {kSideX[side], kArrowY - 180}, 260, kLemon);
    }
}

/// A bar that grows from each end; the check scales and places both.
void rapidGauge(fx::EffectFile& file) {
    fx::Layer frame = file.screen(uint32_t(trunk::kGaugeFrame));
    frame.panel({960, 64}, {.top = kInk.withAlpha(190), .rim = kSnow, .rimWidth = 4}, 16)
        .at(0, kGaugeY);
    frame.text("PRESS START AGAIN AND AGAIN!", {.font = fx::Font::Large44, .color = kLemon})
        .at(0, kGaugeY + 80)
        .blink(24);
    for (int32_t side = 0; side < 2; ++side) {
        fx::Layer bar = file.screen(uint32_t(trunk::kGaugeBar[side]));
        bar.order(1);
        bar.rectangle({-2 * kGaugeLeft, 40}, kPlayerColor[side]).at(-kGaugeLeft, 0);
    }
    timeBar(file.screen(uint32_t(trunk::kGaugeTimeBar), kTimeBarLength), {0, kGaugeY - 70}, 600,
            kLemon);
}

/// A dial whose mark is at the top; each player's needle swings up its own side.
void timingDial(fx::EffectFile& file) {
    constexpr float kRadius = 150;
    fx::Layer meter = file.screen(uint32_t(trunk::kMeter));
    meter.sprite(fx::Stock::Dot, 2 * kRadius + 20, kInk.withAlpha(170));
    meter.sprite(fx::Stock::Circle, 2 * kRadius + 20, kSnow);
    meter.sprite(fx::Stock::Dot, 46, kLime).at(0, kRadius - 4).throb(0.9f, 1.2f, 30);
    meter.text("PRESS START AT THE MARK!", {.font = fx::Font::Large44, .color = kLemon})
        .at(0, -kRadius - 60);
    for (int32_t side = 0; side < 2; ++side) {
        fx::Layer marker = file.screen(uint32_t(trunk::kMarker[side]));
        marker.order(1);
        marker.rectangle({10, kRadius - 20}, kPlayerColor[side]).at(0, (kRadius - 20) / 2);
        marker.sprite(fx::Stock::Dot, 26, kPlayerColor[side]).at(0, kRadius - 20);
    }
    fx::Layer mark = file.screen(uint32_t(trunk::kPressMark));
    mark.order(2);
    mark.sprite(fx::Stock::Star, 70, kLemon).at(0, kRadius - 20).popIn(6);
}

/// A verdict, a rank and the pair's step are read at a glance and end by themselves, however long
/// the prompt's result lasts: the last prompt of the forest closes the stage two seconds after its
/// answer, and the result board holds the game with everything on it that is still running.
constexpr int kVerdictFrames = 99;

void verdicts(fx::EffectFile& file) {
    struct Words {
        ActionVerdict verdict;
        const char* text;
        Color color;
    };
    for (const Words& words :
         {Words{kVerdictExcellent, "EXCELLENT!", kLemon}, Words{kVerdictPassed, "CLEARED", kSky},
          Words{kVerdictFailed, "FAILED...", kScarlet}}) {
        fx::Layer layer = file.screen(uint32_t(trunk::kVerdict[words.verdict]), kVerdictFrames);
        layer.order(3);
        layer.text(words.text, {.font = fx::Font::Headline72, .color = words.color})
            .at(0, 200)
            .popIn();
    }
    fx::Layer pair = file.screen(uint32_t(trunk::kCompatibility), kVerdictFrames);
    const char* kPairWords[] = {"OUT OF STEP", "IN STEP", "IN PERFECT UNISON!"};
    for (int32_t branch = 0; branch < kCompatibilityBranchCount; ++branch) {
        pair.branch(branch)
            .onDemand()
            .text(kPairWords[branch], {.font = fx::Font::Large44, .color = kGold})
            .at(0, 120)
            .popIn()
            .fadeInOut(kVerdictFrames, 1);
    }
    const char* kRanks[] = {"PERFECT", "GREAT", "GOOD", "SLOW", "MISS"};
    for (int32_t rank = 0; rank < 5; ++rank) {
        for (int32_t side = 0; side < 2; ++side) {
            file.screen(uint32_t(trunk::rank(side, rank)), kVerdictFrames)
                .text(kRanks[rank], {.font = fx::Font::Large44, .color = kPlayerColor[side]})
                .at(kSideX[side], -40)
                .popIn()
                .fadeInOut(kVerdictFrames, 1);
        }
    }
}

/// Just under the life gauges, whose frames end 311 up, and between the scores: both players see
/// their whole bars while it stands.
constexpr float kCautionY = 255;

void caution(fx::EffectFile& file) {
    fx::Layer sign = file.screen(uint32_t(trunk::kCaution));
    sign.order(4);
    sign.panel({520, 90}, {.top = kLemon, .bottom = kOrange, .rim = kInk, .rimWidth = 5})
        .at(0, kCautionY);
    sign.text("CAUTION!", {.font = fx::Font::Large44, .color = kInk}).at(0, kCautionY);
}

/// Where a panel stands on the screen, and how tall it is.
struct PanelPlace {
    float y;
    float height;
    /// Where its title stands above its middle, in heights.
    float title = 0.225f;
};

/// Over the lower screen, the panels of the prompts: just above the subtitles' line, which the
/// lines said meanwhile keep. That line's letters reach up to 16 above its middle, and the panel's
/// foot stays clear of them even as the panel grows past its size in its pop-in.
constexpr PanelPlace kAboveTheSubtitles = {-134, 168, 0.27f};
/// In the top band, in place of the life gauges, which the script holds back while it shows: the
/// lines said meanwhile keep their place below, and the combo count its own at the left.
constexpr PanelPlace kInTheGauges = {292, 150};

/// A panel of one or two lines that stays until the game takes it away.
void panel(fx::Layer layer, const PanelPlace& place, const std::string& title,
           const std::string& words) {
    layer.order(5);
    layer.panel({900, place.height}, {.top = kNavy, .bottom = kInk, .rim = kGold, .rimWidth = 4})
        .at(0, place.y)
        .popIn();
    layer.text(title, {.font = fx::Font::Large44, .color = kLemon})
        .at(0, place.y + place.height * place.title);
    layer.text(words, {.font = fx::Font::Text28, .color = kSnow, .box = {840, place.height - 80}})
        .at(0, place.y - place.height * 0.15f);
}

struct Panel {
    const Instruction& instruction;
    const char* title;
    const char* words;
    /// Shown by the script, which numbers it on in other regions as it does the subtitles.
    bool byScript;
};

void instructions(content::Output& out) {
    const Panel panels[] = {
        {kCheckInstructions[kCheckDirection], "FOLLOW THE ARROW",
         "Point your gun at the edge of the screen that the arrow shows, and hold it there.",
         false},
        {kCheckInstructions[kCheckRapid], "HAMMER THE BUTTON",
         "Press START as fast as you can to fill the gauge before the time runs out.", false},
        {kCheckInstructions[kCheckTiming], "PRESS IN TIME",
         "Press START once, just as your needle reaches the green mark at the top.", false},
        {kOarInstruction, "ROW!", "Pull the trigger to dig your oar in, stroke after stroke!",
         true},
        {kSlingshotInstruction, "SLINGSHOT", "Hold the trigger to draw, aim, and let go to shoot.",
         true},
    };
    for (const Panel& entry : panels) {
        for (const InstructionFiles* files : {&entry.instruction.home, &entry.instruction.abroad}) {
            std::string stem = files->resource;
            stem.resize(stem.size() - 4); // the name without ".fdr"
            fx::EffectFile file("other/fandrell/extra/" + stem);
            const PanelPlace& place = entry.byScript ? kInTheGauges : kAboveTheSubtitles;
            panel(file.screen(0), place, entry.title, entry.words);
            if (entry.byScript) {
                panel(file.screen(uint32_t(kSubtitleLineCount)), place, entry.title, entry.words);
            }
            file.addTo(out, Bank::Extra);
        }
    }
}

} // namespace

HVZ_RECIPE(promptDisplays) {
    fx::EffectFile file("effect/ok_action");
    arrows(file);
    rapidGauge(file);
    timingDial(file);
    verdicts(file);
    caution(file);
    file.addTo(out, Bank::Common);
    instructions(out);
}
