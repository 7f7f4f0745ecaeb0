/*
 * Paints the still pictures of the front screens in memory and packs them as textures into a
 * single scene file in the system bank. Each texture is stored under a name, and those of the
 * attract screens come from the game's own header, so that both sides agree on them. The small
 * helpers here put captions on the route cards and draw the sight.
 */
#include "content/data/front/attract_screens.h"
#include "content/data/front/lettering.h"
#include "content/data/front/painter.h"
#include "content/data/front/scenery.h"
#include "content/generator/recipe.h"
#include "content/kit/scene_builder.h"
#include "game/core/front_screens.h"

namespace front {
namespace {

constexpr int kCardWidth = 500;
constexpr int kCardHeight = 380;

// The painter's blank image is replaced by a copy of the picture before the caption is stamped on
// it. The caption is centred by kCardWidth, so the picture must have that width.
kit::Image card(const kit::Image& picture, std::u16string_view name) {
    Painter painter(picture.width, picture.height);
    painter.image = picture;
    painter.stamp(headline(name, 52), {kCardWidth / 2.0f, 44});
    return painter.image;
}

/// White with a black rim, so that the game can give it a player's colour.
kit::Image sight() {
    constexpr Point kCentre(40, 40);
    constexpr int kRingCorners = 32;
    Painter painter(80, 80);
    std::vector<Point> ring;
    // The last point repeats the first, which closes the ring.
    for (int i = 0; i <= kRingCorners; ++i) {
        ring.push_back(polar(kCentre, _sMath::PI2 * i / kRingCorners, 25));
    }
    for (const auto& [width, color] : {std::pair(9.0f, _sColor8::black), {5.0f, _sColor8::white}}) {
        painter.stroke(ring, width, width, color);
        painter.disc(kCentre, width * 0.6f, color);
        for (int arm = 0; arm < 4; ++arm) {
            const float radians = _sMath::kHalfPi * arm;
            // Half the width is added at both ends, so the black pass runs from 11.5 to 37.5 and
            // the white from 13.5 to 35.5, leaving a rim of 2 round the tips as well.
            painter.stroke(
                {polar(kCentre, radians, 16 - width / 2), polar(kCentre, radians, 33 + width / 2)},
                width, width, color);
        }
    }
    return painter.image;
}

} // namespace
} // namespace front

HVZ_RECIPE(frontPictures) {
    using namespace front;
    kit::SceneBuilder scene("front_pictures");
    const auto add = [&](const char* name, const kit::Image& image) {
        _sSerial::_sTexture* texture = scene.addTexture(name, image, {.mipmaps = false});
        // Clamping keeps filtering at a picture's border from mixing in the opposite edge.
        texture->wrapU = texture->wrapV = _sSerial::_sTexture::kWrapClamp;
    };
    add("forest", paintForest());
    add("spider", paintSpider());
    add("logo", headline(u"HVZ", 270));
    add("choose", headline(u"CHOOSE YOUR WAY", 64));
    add("river", card(paintRiver(kCardWidth, kCardHeight), u"THE RIVER"));
    add("cave", card(paintCave(kCardWidth, kCardHeight), u"THE CAVE"));
    add("sight", sight());
    add(kFrontBackdrop, paintFrontBackdrop());
    add(pictureOf(FrontScreen::Logo), paintLogo());
    add(pictureOf(FrontScreen::Warning), paintWarning());
    add(pictureOf(FrontScreen::Rating), paintRating());
    add(pictureOf(FrontScreen::Notice), paintNotice());
    add(kRatingBadge, paintRatingBadge());
    add(kParagraphMark, paintParagraphMark());
    // The bytes are taken last, once every texture has been added.
    out.add(content::Bank::System, "other/front/front_pictures.zfo", scene.bytes());
}
