// The two files of displays that every stage shares, and what the effect bridge itself shows in
// them: the life meters of the great enemies, the sights on their weak spots, the marks of the
// players' wounds, the cut scenes' frame and the offer to skip an opening. The name entry's cursors
// are the players' own sights.

#include "content/data/shared_displays.h"
#include "content/kit/effects/effect_file.h"
#include "game/score/game_effect_trunks.h"

using namespace kit;
using kit::fx::Stock;
using namespace game_trunk;

namespace {

constexpr float kBarLength = -2 * kLifeBarLeft;
constexpr float kBarHeight = 18;
constexpr float kSightSize = 88.32f; // as the game scales it
/// The game sets the meter at the top of the screen, where the players' gauges and scores lie; it
/// is drawn this far lower, clear of them.
constexpr float kBelowPlayers = -61;

/// The meter's bar and trail are stretched from their left end by the game.
void lifeBar(fx::EffectFile& file, int32_t trunk, Color color, int32_t order) {
    fx::Layer bar = file.screen(static_cast<uint32_t>(trunk));
    bar.order(order);
    bar.rectangle({kBarLength, kBarHeight}, color).at(kBarLength / 2, kBelowPlayers);
}

/// A wound across the screen's middle; the game moves and turns it.
void wound(fx::EffectFile& file, int32_t trunk, Stock stock, Color color, float size) {
    fx::Layer mark = file.screen(static_cast<uint32_t>(trunk), 50);
    mark.sprite(stock, size, color).popIn(4).fadeInOut(50, 2, 24);
}

} // namespace

HVZ_GAME_DISPLAYS(bridge) {
    // The life meter of a great enemy.
    fx::Layer frame = file.screen(kLifeFrame);
    frame.order(1);
    frame.panel({kBarLength + 16, kBarHeight + 14}, {.top = kInk, .rim = kGold, .rimWidth = 3}, 6)
        .at(0, kLifeBarY + kBelowPlayers);
    lifeBar(file, kLifeTrail, kOrange, 2);
    lifeBar(file, kLifeBar, kScarlet, 3);

    // A sight's ring shows one branch of five, as its gauge fills; other sights show the first.
    fx::Layer ring = file.screen(kSightRing);
    ring.order(4);
    for (int32_t step = 1; step <= kSightRingSteps; ++step) {
        const float share = static_cast<float>(step) / kSightRingSteps;
        fx::Layer part = ring.branch(step).onDemand();
        part.sprite(Stock::Circle, kSightSize, mix(kScarlet, kLemon, share));
        part.sprite(Stock::Glow, kSightSize * 0.3f * share, kLemon).additive();
    }
    // The timer closes in on the sight over its frames, one for each percent.
    fx::Layer timer = file.screen(kSightTimer, kSightTimerFrames);
    timer.order(4);
    timer.sprite(Stock::Ring, kSightSize * 1.6f, kSnow).scale({{0, 1}, {kSightTimerFrames, 0.6f}});

    // The players' wounds.
    for (const int32_t trunk : kBlows) {
        wound(file, trunk, Stock::Bang, kScarlet, 260);
    }
    for (const int32_t trunk : kStings) {
        wound(file, trunk, Stock::Dot, kCrimson, 120);
    }
    for (const int32_t trunk : kSlashes) {
        wound(file, trunk, Stock::Band, kCrimson, 360);
    }
    for (const int32_t trunk : kSplats) {
        wound(file, trunk, Stock::Smoke, kLime, 300);
    }
    wound(file, kLeechBite, Stock::Drop, kCrimson, 140);

    // The offer to skip, in the home region's words (branch 0) or the others' (branch 1).
    fx::Layer skip = file.screen(kSkipPrompt);
    skip.order(7);
    skip.branch(0).onDemand().text("START: SKIP", {.align = fx::Align::Right}).at(600, -330);
    skip.branch(1)
        .onDemand()
        .text("PRESS START TO SKIP", {.align = fx::Align::Right})
        .at(600, -330);

    // The cut scenes' frame: black bands, the stage's progress marks and the clock. Both go in the
    // upper band: the credits and the players' notices take the foot of the screen.
    fx::Layer band = file.screen(kSceneFrame);
    band.order(5);
    band.rectangle({fx::kScreen.x, 70}, kInk).at(0, 349);
    band.rectangle({fx::kScreen.x, 70}, kInk).at(0, -349);
    const int32_t clock = file.addTextTable("video", {"$[0]$[1]"});
    band.text(clock, 0, {.font = fx::Font::Text28, .align = fx::Align::Left}).at(-650, 349);
    for (int32_t branch = 1; branch <= 4; ++branch) {
        band.branch(branch).onDemand().sprite(Stock::Star, 30, kGold).at(520 + 36 * branch, 349);
    }
}
