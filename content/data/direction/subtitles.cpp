// The subtitles under the picture, and the two other files that the stage direction shows in their
// manner: the radio's words at the start of the first stage, and the fade at the end of the game.
// Each has the home region's trunks first and then the same for the other regions.

#include "content/data/direction/subtitle_lines.h"
#include "content/kit/effects/effect_file.h"
#include "game/direction/items/timed_items.h"

using namespace kit;
using content::Bank;

namespace {

/// The lowest line stands clear above the bars of a scene, where the picture ends.
constexpr float kSubtitleY = -250;
constexpr int kFadeFrames = 8;

void subtitle(fx::EffectFile& file, int32_t line, const char* text) {
    for (const int32_t region : {0, 1}) {
        fx::Layer layer = file.screen(uint32_t(line + region * kSubtitleLineCount));
        layer.order(6);
        layer.text(text, {.font = fx::Font::Text32, .color = kSnow, .box = {1200, 80}, .fit = true})
            .at(0, kSubtitleY)
            .fade({{0, 0}, {kFadeFrames, 1}});
    }
}

void fadeOut(fx::EffectFile& file) {
    constexpr int kFrames = 66;
    for (const int32_t region : {0, 1}) {
        fx::Layer layer = file.screen(uint32_t(region * kSubtitleLineCount));
        layer.order(9);
        layer.rectangle(fx::kScreen, kInk).fade({{0, 0}, {kFrames, 1}});
    }
}

} // namespace

HVZ_RECIPE(subtitles) {
    fx::EffectFile lines("effect/serihu");
    for (const content::SubtitleLine& line : content::subtitleLines()) {
        subtitle(lines, line.number, line.text);
    }
    lines.addTo(out, Bank::Common);

    fx::EffectFile radio("effect/stage1_subtitle");
    subtitle(radio, 0, "RADIO: All units, the road north is open. Good luck.");
    radio.addTo(out, Bank::Stage1);

    fx::EffectFile fade("other/fandrell/extra/ok_auth_fadeout");
    fadeOut(fade);
    fade.addTo(out, Bank::Extra);
}
