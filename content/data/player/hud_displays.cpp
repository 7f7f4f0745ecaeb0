// Each player's head-up display in the shared game displays: the sight in the player's colour, the
// life gauge with its loss and its warning, the score, the combo and its bonus, and the notices
// of shots that both players had a part in. The left player's side is on the left.

#include "content/data/shared_displays.h"
#include "content/kit/effects/effect_file.h"
#include "game/player/hud/hud_trunks.h"

#include <algorithm>
#include <array>
#include <string>

using namespace kit;

namespace {

constexpr std::array<Color, 2> kPlayerColor = {kSky, kScarlet};
constexpr std::array<const char*, 2> kPlayerName = {"1P", "2P"};
/// Which way from the middle of the screen each side's displays lie.
constexpr std::array<float, 2> kOutward = {-1, 1};

constexpr float kGaugeY = 330;
constexpr float kGaugeHeight = 24;
constexpr float kScoreY = 290;
constexpr float kComboY = 190;
/// Below the counter, which a new combo may start again while the bonus still shows.
constexpr float kComboBonusY = 120;
constexpr float kComboBonusInset = 640;
constexpr float kComboBonusScale = 0.75f;
/// A side's notice of a cross kill or an assist stands under the side's combo bonus, which may
/// show at the same time and runs inward from the edge past the notice's place, clear of it even
/// as the notice grows past its size in its pop-in.
constexpr float kNoticeY = 60;

/// The grades of a combo, every ten hits, grow hotter.
constexpr std::array<Color, hud::kComboGrades> kGradeColor = {kSnow,    kLemon, kOrange,
                                                              kScarlet, kPink,  kViolet};

void sights(fx::EffectFile& file) {
    for (int32_t side = 0; side < 2; ++side) {
        fx::Layer armed = file.screen(uint32_t(hud::kSight[side]));
        armed.order(6);
        armed.sprite(fx::Stock::Circle, 58, kPlayerColor[side]).throb(0.94f, 1.04f, 40);
        armed.sprite(fx::Stock::Ring, 34, kPlayerColor[side]).additive();
        for (const Vec2 arm : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            armed.rectangle(arm.x != 0 ? Vec2{16, 4} : Vec2{4, 16}, kPlayerColor[side])
                .at(arm.x * 22, arm.y * 22);
        }
        armed.sprite(fx::Stock::Dot, 6, Color::white);
        armed
            .label(std::u16string(kPlayerName[side], kPlayerName[side] + 2),
                   {.size = 18, .outline = 2}, kPlayerColor[side])
            .at(30, 30);
        fx::Layer idle = armed.branch(hud::kBranchSightIdle).onDemand();
        idle.sprite(fx::Stock::Circle, 30, kPlayerColor[side]).fade({{0, 0.5f}});
    }
}

/// One band of the low-life glow between `x0` and `x1`, whose lower corners start at the opacities
/// `alpha0` and `alpha1`; the upper corners are clear.
void glowBand(fx::Layer& warning, float x0, float x1, float alpha0, float alpha1) {
    constexpr int kPulse = 36;
    constexpr float kHeight = 190;
    const float bottom = -fx::kScreen.y / 2, top = bottom + kHeight;
    const Color red = kScarlet;
    fx::Block<fdm::TexScreen> quad;
    const float corners[4][3] = {
        {x0, top, 0}, {x0, bottom, alpha0}, {x1, top, 0}, {x1, bottom, alpha1}};
    for (int i = 0; i < 4; ++i) {
        const auto [x, y, alpha] = corners[i];
        const fdm::TexScreen::Corner corner{
            .startOffset = {x, bottom},
            .endOffset = {x, y},
            .offsetEndFrame = kPulse / 3,
            .startColor = {alpha, float(red.r), float(red.g), float(red.b)},
            .endColor = {0, float(red.r), float(red.g), float(red.b)},
            .colorStartFrame = kPulse / 3,
            .colorEndFrame = kPulse};
        quad.link(quad.corners[i], {corner});
    }
    fx::Element element = warning.sprite(fx::Stock::Solid, {1, 1}).every(kPulse);
    element.leaf().hide().life(float(kPulse));
    element.add(quad);
}

/// A red glow that rises from the bottom of the player's half of the screen and dies away, again
/// and again. It is strongest at the screen's edge and fades out before the middle, so that the
/// partner's half is not cut off by a hard line.
void lowLifeGlow(fx::Layer& warning, float outward) {
    constexpr float kStrength = 150;
    constexpr float kFadeShare = 0.45f; // of the half, next to the middle
    const float outer = outward * fx::kScreen.x / 2;
    const float fadeFrom = outer * kFadeShare;
    const auto band = [&](float innerX, float outerX, float innerAlpha) {
        if (outward < 0) {
            glowBand(warning, outerX, innerX, kStrength, innerAlpha);
        } else {
            glowBand(warning, innerX, outerX, innerAlpha, kStrength);
        }
    };
    band(fadeFrom, outer, kStrength);
    band(0, fadeFrom, 0);
}

/// The bars are `hud::kGaugeLength` long from their outer ends, which the player places.
void gauges(fx::EffectFile& file) {
    const float half = hud::kGaugeLength / 2;
    for (int32_t side = 0; side < 2; ++side) {
        const float outward = kOutward[side];
        fx::Layer frame = file.screen(uint32_t(hud::kLifeFrame[side]));
        frame.order(3);
        frame
            .panel({hud::kGaugeLength + 16, kGaugeHeight + 14},
                   {.top = kNavy, .bottom = kInk, .rim = kPlayerColor[side], .rimWidth = 3}, 8)
            .at(outward * (hud::kGaugeEndX - half), kGaugeY);
        frame
            .label(std::u16string(kPlayerName[side], kPlayerName[side] + 2),
                   {.size = 26, .outline = 2}, kPlayerColor[side])
            .at(outward * (hud::kGaugeEndX + 36), kGaugeY);
        fx::Layer warning = frame.branch(hud::kBranchLowLife).onDemand();
        warning.order(5);
        warning.panel({hud::kGaugeLength + 16, kGaugeHeight + 14}, {.top = kScarlet}, 8)
            .at(outward * (hud::kGaugeEndX - half), kGaugeY)
            .fade({{0, 0.7f}, {10, 0}});
        lowLifeGlow(warning, outward);

        fx::Layer bar = file.screen(uint32_t(hud::kLifeBar[side]));
        bar.order(5);
        bar.rectangle({hud::kGaugeLength, kGaugeHeight}, kLime).at(-outward * half, kGaugeY);
        bar.rectangle({hud::kGaugeLength, kGaugeHeight / 3}, kSnow)
            .at(-outward * half, kGaugeY + kGaugeHeight / 3)
            .fade({{0, 0.45f}});
    }
    // The life just lost, drawn under the bar; mirrored for the right player.
    fx::Layer lost = file.screen(uint32_t(hud::kLostLifeBar));
    lost.order(4);
    lost.rectangle({hud::kGaugeLength, kGaugeHeight}, kOrange).at(half, kGaugeY);

    fx::Layer popup = file.screen(uint32_t(hud::kDamagePopup));
    popup.order(6);
    for (int32_t size = 1; size <= hud::kPopupSizes; ++size) {
        popup.branch(size)
            .onDemand()
            .sprite(fx::Stock::Bang, 30 + 14 * float(size), size > 2 ? kScarlet : kOrange)
            .at(0, kGaugeY)
            .popIn(8)
            .fade({{0, 1}, {40, 1}, {58, 0}});
    }
}

void scores(fx::EffectFile& file) {
    const int32_t table = file.addTextTable("score", {"$[0]", "$[1]"});
    for (int32_t side = 0; side < 2; ++side) {
        fx::Layer score = file.screen(uint32_t(hud::kScore[side]));
        score.order(5);
        score.panel({250, 42}, {.top = kInk, .rim = kPlayerColor[side], .rimWidth = 2}, 10)
            .at(kOutward[side] * 460, kScoreY)
            .fade({{0, 0.8f}});
        score.text(table, side, {.font = fx::Font::Large44, .color = kSnow})
            .at(kOutward[side] * 460, kScoreY);
    }
}

void combos(fx::EffectFile& file) {
    const int32_t counts = file.addTextTable("comb", {"$[0] COMBO", "$[1] COMBO"}, {0, 0});
    const int32_t bonuses = file.addTextTable(
        "comb_bonus", {"$[2] COMBO BONUS $[0]", "$[3] COMBO BONUS $[1]"}, {"", "", 0, 0});
    constexpr int kFadeFrom = hud::kComboCounterFrames - hud::kComboCounterFadeFrames;
    for (int32_t side = 0; side < 2; ++side) {
        const float x = kOutward[side] * 430;
        fx::Layer number = file.screen(uint32_t(hud::kComboNumber[side]), hud::kComboCounterFrames);
        number.order(4);
        number.sprite(fx::Stock::Star, 120, kPlayerColor[side])
            .at(x, kComboY)
            .popIn(10)
            .fade({{0, 0.8f}, {20, 0.25f}, {kFadeFrom, 0.25f}, {hud::kComboCounterFrames, 0}});
        for (int32_t grade = 0; grade < hud::kComboGrades; ++grade) {
            const fx::TextStyle style{.font = grade < 2 ? fx::Font::Large44 : fx::Font::Headline72,
                                      .color = kGradeColor[grade],
                                      .scale = grade < 2 ? 1 : 0.7f + 0.06f * float(grade)};
            fx::Layer label =
                file.screen(uint32_t(hud::kComboLabel[side] + 2 * grade), hud::kComboCounterFrames);
            label.order(5);
            label.text(counts, side, style)
                .at(x, kComboY)
                .popIn(8)
                .fade({{kFadeFrom, 1}, {hud::kComboCounterFrames, 0}});
            // The longest runs a third of the way across: it runs inward from the player's own
            // edge, clear of the screen's side and of the other player's.
            fx::Layer bonus = file.screen(uint32_t(hud::kComboBonus[side] + 2 * grade));
            bonus.order(5);
            bonus
                .text(bonuses, side,
                      {.font = fx::Font::Large44,
                       .color = kGradeColor[grade],
                       .align = side == 0 ? fx::Align::Left : fx::Align::Right,
                       .scale = kComboBonusScale})
                .at(kOutward[side] * kComboBonusInset, kComboBonusY)
                .popIn(10)
                .fadeInOut(100, 6, 14);
        }
    }
}

void crossShots(fx::EffectFile& file) {
    struct Notice {
        int32_t trunk;
        const char* words;
        float x;
        Color color;
        float scale;
        fx::Align align = fx::Align::Centre;
        float y = kNoticeY;
    };
    // A side's own notice stands over its half, small enough that it stays clear of the screen's
    // edge as it grows past its size in its pop-in, and of the other side's notice.
    constexpr float kSideX = 370;
    constexpr float kSideScale = 0.8f;
    // The shared notice is two words, one per slot, with a space between them. Each is held at its
    // inner end, so that the space stays one space wide as the words grow in their pop-in. DOUBLE
    // is wider than SHOT! by about 60 at this size, so the space stands half that right of the
    // middle, and the notice as a whole is centred. It is too wide to pass between the combo
    // bonuses or the combo counts, so it stands above them all, under the gauges and between the
    // scores, small enough to stay clear of the scores as it grows past its size.
    constexpr float kSharedSpaceX = 30;
    constexpr float kSharedHalfSpace = 10;
    constexpr float kSharedY = 265;
    constexpr float kSharedScale = 0.9f;
    const Notice notices[] = {
        {hud::kCrossKill[0], "CROSS KILL!", -kSideX, kPlayerColor[0], kSideScale},
        {hud::kCrossKill[1], "CROSS KILL!", kSideX, kPlayerColor[1], kSideScale},
        {hud::kCrossAssist[0], "NICE ASSIST!", -kSideX, kPlayerColor[0], kSideScale},
        {hud::kCrossAssist[1], "NICE ASSIST!", kSideX, kPlayerColor[1], kSideScale},
        {hud::kCrossShared[0], "DOUBLE", kSharedSpaceX - kSharedHalfSpace, kLemon, kSharedScale,
         fx::Align::Right, kSharedY},
        {hud::kCrossShared[1], "SHOT!", kSharedSpaceX + kSharedHalfSpace, kLemon, kSharedScale,
         fx::Align::Left, kSharedY},
    };
    for (const Notice& notice : notices) {
        fx::Layer layer = file.screen(uint32_t(notice.trunk), 70);
        layer.order(6);
        layer
            .text(notice.words, {.font = fx::Font::Headline72,
                                 .color = notice.color,
                                 .align = notice.align,
                                 .scale = notice.scale})
            .at(notice.x, notice.y)
            .popIn(10)
            .fadeInOut(70, 4, 12);
    }
}

} // namespace

HVZ_GAME_DISPLAYS(playerHud) {
    sights(file);
    gauges(file);
    scores(file);
    combos(file);
    crossShots(file);
}
