// The staff roll of the game's last scenes: the credits rise through the screen for 5200 frames,
// and the picture goes dark under the last line before the final results come up. They rise in a
// column right of the middle, where the ending's cast does not stand: the scene's camera looks
// at the players' two characters, one in the middle of the picture and one left of it.

#include "game/score/cut_scene/staff_roll.h"

#include "content/data/front/board_style.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"

#include <string>
#include <utility>
#include <vector>

using namespace kit;
using namespace content::boards;

namespace {

/// Frames in which a line crosses the screen from its bottom to its top.
constexpr int kCrossingFrames = 900;
constexpr float kLinePitch = 56;
/// A line comes up from this far above the screen's bottom and fades in, clear of the credit count
/// and above the row of the ending scenes' subtitles, whose middle is 134 above the bottom: the
/// letters of a heading reach some 20 below its middle and those of a subtitle some 16 above its
/// own, which leaves about 60 between them, and some 14 above a subtitle stacked a row higher.
constexpr float kRiseFrom = 230;
/// The middle of the column, right of the screen's middle, where the widest line still ends well
/// inside the screen.
constexpr float kColumnX = 340;
constexpr int kFadeInFrames = 30;
/// Under the last line the picture goes dark before the roll ends its scene, and stays dark for a
/// few frames: the screen that follows the ending comes up a frame after the scene has gone, and
/// that frame then follows the dark rather than cutting into the scene as a flash of black.
constexpr int kDarkenFrames = 60;
constexpr int kDarkFrames = 12;
/// The last line fades out in the dark and is gone before the roll's end: the scene ends a frame
/// before the roll, whose last frame is then drawn over the next screen.
constexpr int kWordsGoneFrames = 4;

/// A heading, and the lines under it.
using Credit = std::pair<const char*, std::vector<const char*>>;

const std::vector<Credit>& credits(bool home) {
    static const std::vector<Credit> kHome = {
        {"HVZ", {"STAFF"}},
        {"DIRECTION", {"THE HVZ TEAM"}},
        {"GAME DESIGN", {"THE HVZ TEAM"}},
        {"PROGRAMMING", {"ENGINE", "EFFECTS", "GAME", "TOOLS"}},
        {"GRAPHICS", {"SCENERY", "CREATURES", "DISPLAYS"}},
        {"SOUND", {"MUSIC", "VOICES", "EFFECTS"}},
        {"TESTING", {"EVERY PLAYER", "WHO SHOT A LETTER"}},
        {"SPECIAL THANKS", {"YOU, FOR PLAYING"}},
        {"THE END", {}},
    };
    static const std::vector<Credit> kExport = [] {
        std::vector<Credit> credits = kHome;
        credits.insert(credits.end() - 1, {"LOCALISATION", {"THE HVZ TEAM"}});
        return credits;
    }();
    return home ? kHome : kExport;
}

void roll(content::Output& out, bool home) {
    fx::EffectFile file(std::string(kFolder) + (home ? "ny_stuffroll" : "ny_ENGLISHstuffroll"));
    fx::Layer layer = file.screen(0, kStaffRollFrames);
    std::vector<std::pair<std::string, bool>> lines;
    for (const auto& [heading, names] : credits(home)) {
        lines.emplace_back(heading, true);
        for (const char* name : names) {
            lines.emplace_back(name, false);
        }
        lines.emplace_back("", false);
    }
    layer.rectangle(fx::kScreen, Color::black)
        .during(kStaffRollFrames - kDarkenFrames - kDarkFrames)
        .fade({{0, 0}, {kDarkenFrames, 1}});
    const Vec3 bottom{kColumnX, -fx::kScreen.y / 2 + kRiseFrom, 0};
    const float top = fx::kScreen.y / 2 + kLinePitch;
    // The last line stops in the middle of the screen's height.
    const int spacing = (kStaffRollFrames - kCrossingFrames / 2) / static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [text, isHeading] = lines[i];
        if (text.empty()) {
            continue;
        }
        const int start = static_cast<int>(i) * spacing;
        const bool last = i + 2 == lines.size();
        const fx::TextStyle style = isHeading ? words(fx::Font::Large44, kLemon, fx::Align::Centre)
                                              : words(fx::Font::Text32, kSnow, fx::Align::Centre);
        const int frames = last ? kStaffRollFrames - kWordsGoneFrames - start : kCrossingFrames;
        const Vec3 end = last ? Vec3{kColumnX, 0, 0} : Vec3{kColumnX, top, 0};
        const int travel = last ? kCrossingFrames / 2 : kCrossingFrames;
        fx::Keys<float> opacity = {{0, 0}, {kFadeInFrames, 1}};
        if (last) {
            const int fadeOut = kDarkFrames - kWordsGoneFrames;
            opacity.push_back({frames - fadeOut, 1});
            opacity.push_back({frames, 0});
        }
        layer.text(text, style)
            .during(start, frames)
            .move({{0, bottom}, {travel, end}})
            .fade(opacity);
    }
    file.addTo(out, content::Bank::Extra);
}

} // namespace

HVZ_RECIPE(staffRoll) {
    roll(out, true);
    roll(out, false);
}
