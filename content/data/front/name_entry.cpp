// The name entry: its board and timer, the keys that the players shoot, one for each character,
// and the field over which they hang.

#include "content/data/front/board_style.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/effects/pictures.h"
#include "content/kit/model/model.h"
#include "content/kit/model/solids.h"
#include "content/kit/scene_builder.h"
#include "game/core/backup_records.h"
#include "game/score/ranking/key_layout.h"

#include <string>

using namespace kit;
using kit::fx::Stock;
using namespace content::boards;
using namespace entry_board;

namespace {

/// Effect units from window pixels, for the top left corner of a name's first character.
Vec2 nameCorner(int32_t side) {
    return {static_cast<float>(kNameX[side]) - fx::kScreen.x / 2,
            fx::kScreen.y / 2 - static_cast<float>(kNameY)};
}

void board(content::Output& out) {
    fx::EffectFile file(std::string(kFolder) + kFile);
    fx::Layer board = file.screen(0);
    // The keys take the screen from 110 to 580 pixels down: the heading stands above them, the
    // hint and the timer below, beside the names.
    constexpr float kHeadingY = 344;
    constexpr float kHintY = -311;
    constexpr Vec2 kTimer{570, -238};
    const fx::TextStyle heading = words(fx::Font::Large44, kLemon, fx::Align::Centre);
    board.branch(kSolo).onDemand().text("ENTER YOUR NAME", heading).at(0, kHeadingY);
    board.branch(kPair).onDemand().text("ENTER YOUR NAMES", heading).at(0, kHeadingY);
    for (const int32_t side : {0, 1}) {
        const Vec2 corner = nameCorner(side);
        const float width = kCharSpacing * RankEntry::kNameLength + 20;
        // Both plates run from the start; the screen puts the absent player's to sleep.
        fx::Layer plate = board.branch(side == 0 ? kLeftName : kRightName);
        plate
            .panel({width, 80},
                   {.top = kInk.withAlpha(200), .rim = kSideColours[side], .rimWidth = 4}, 12)
            .at(corner.x + width / 2 - 30, corner.y - 30);
        plate
            .text(side == 0 ? "1P" : "2P",
                  words(fx::Font::Large44, kSideColours[side], fx::Align::Right))
            .at(corner.x - 50, corner.y - 30);
    }
    const fx::TextStyle hint = words(fx::Font::Text28, kIvory, fx::Align::Centre);
    board.branch(kHomeHint).onDemand().text("SHOOT THE LETTERS OF YOUR NAME", hint).at(0, kHintY);
    board.branch(kExportHint)
        .onDemand()
        .text("SHOOT THE LETTERS TO WRITE YOUR NAME", hint)
        .at(0, kHintY);
    for (const int32_t branch : kSpareBranches) {
        board.branch(branch).onDemand();
    }
    file.addTo(out, content::Bank::Extra);

    fx::EffectFile timer(std::string(kFolder) + kTimerFile);
    const int32_t table = timer.addTextTable(kTimerTable, {"$[0]"});
    fx::Layer clock = timer.screen(0);
    clock.sprite(Stock::Circle, 110, kLemon).at(kTimer.x, kTimer.y);
    clock.text(table, 0, digits(kLemon)).at(kTimer.x + 28, kTimer.y);
    timer.addTo(out, content::Bank::Extra);
}

/// What a key shows: its character, or the marks of the last two keys.
std::u16string faceOf(int32_t code) {
    if (code == kBackKey) {
        return u"<";
    }
    if (code == kEndKey) {
        return u"END";
    }
    return std::u16string(1, static_cast<char16_t>(entry_char_ascii[code]));
}

void keys(content::Output& out) {
    constexpr Vec3 kKeySize{5.2f, 4, 1.2f};
    SceneBuilder scene("ny_alphabet");
    const Typeface face({.face = Typeface::Face::Heavy, .size = 96, .outline = 5});
    for (int32_t code = 0; code < kKeyCodeCount; ++code) {
        const std::string name = entry_char_model_string(code);
        const Color wood = code == kEndKey ? kScarlet : (code == kBackKey ? kTeal : kWood);
        const Image letter =
            fx::lettering(faceOf(code), face.style(), code >= kBackKey ? kSnow : kLemon);
        const float scale = std::min(kKeySize.x * 0.8f / static_cast<float>(letter.width),
                                     kKeySize.y * 0.8f / static_cast<float>(letter.height));
        const Mesh front = Mesh::quad(static_cast<float>(letter.width) * scale,
                                      static_cast<float>(letter.height) * scale)
                               .moved({0, 0, kKeySize.z / 2 + 0.05f});
        addModel(scene, name,
                 {{block(kKeySize, wood, 0.92f).moved({0, -kKeySize.y / 2, 0}), {}},
                  {front, {.lit = false, .texture = Picture(name, letter)}}});
    }
    out.add(content::Bank::Common, kAlphabetFile, scene.bytes());
}

void field(content::Output& out) {
    SceneBuilder scene("nameentry");
    // Wide enough to fill the view to the horizon on either side.
    const Mesh ground = box({1600, 2, kEntryFloorLength}, kGrass).moved({0, -1, 0});
    const Mesh path = box({40, 2.2f, kEntryFloorLength}, kSoil).moved({0, -0.9f, 0});
    const Mesh posts = block({4, 30, 4}, kBark)
                           .moved({-60, 15, 0})
                           .paired()
                           .repeated(2, {0, 0, kEntryFloorLength / 2});
    addModel(scene, kEntryFloorModel,
             {{ground + path + posts.moved({0, 0, -kEntryFloorLength / 4}), {}}});
    // The forest's edge before the sky, from one side of the view to the other.
    const Mesh hills = box({9000, 3200, 20}, kSky).moved({0, 1800, -40}) +
                       box({9000, 500, 20}, kForestGreen).moved({0, 180, 0}) +
                       box({9000, 260, 22}, kMoss).moved({0, 60, 40});
    addModel(scene, kEntryBackdropModel, {{hills, {.lit = false}}});
    out.add(content::Bank::Common, kEntrySceneryFile, scene.bytes());
}

} // namespace

HVZ_RECIPE(nameEntry) {
    board(out);
    keys(out);
    field(out);
}
