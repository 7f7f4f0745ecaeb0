#include "content/data/front/painter.h"
#include "content/data/front/scenery.h"
#include "content/generator/recipe.h"
#include "content/kit/scene_builder.h"
#include "content/kit/typeface.h"

namespace front {
namespace {

constexpr int kCardWidth = 500;
constexpr int kCardHeight = 380;

/// Heavy, slanted letters with a black rim, from yellow at the top to orange.
kit::Image headline(std::u16string_view text, int size) {
    const kit::Typeface face({.face = kit::Typeface::Face::Heavy,
                              .size = size,
                              .outline = size / 22.0f + 1,
                              .slant = 0.2f,
                              .stretch = 1.1f});
    const kit::Image white = face.render(text).image;
    return kit::Image::generate(white.width, white.height, [&](int x, int y) {
        const _sColor8 fill =
            mix(_sColor8(0xFFFFF870), _sColor8(0xFFFF6A10), static_cast<float>(y) / white.height);
        const _sColor8 pixel = white.at(x, y);
        return mix(_sColor8::black, fill, _sColor8::toLevel(pixel.r)).withAlpha(pixel.a);
    });
}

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
    for (int i = 0; i <= kRingCorners; ++i) {
        ring.push_back(polar(kCentre, _sMath::PI2 * i / kRingCorners, 25));
    }
    for (const auto& [width, color] : {std::pair(9.0f, _sColor8::black), {5.0f, _sColor8::white}}) {
        painter.stroke(ring, width, width, color);
        painter.disc(kCentre, width * 0.6f, color);
        for (int arm = 0; arm < 4; ++arm) {
            const float radians = _sMath::kHalfPi * arm;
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
        texture->wrapU = texture->wrapV = _sSerial::_sTexture::kWrapClamp;
    };
    add("forest", paintForest());
    add("spider", paintSpider());
    add("logo", headline(u"HVZ", 270));
    add("choose", headline(u"CHOOSE YOUR WAY", 64));
    add("river", card(paintRiver(kCardWidth, kCardHeight), u"THE RIVER"));
    add("cave", card(paintCave(kCardWidth, kCardHeight), u"THE CAVE"));
    add("sight", sight());
    out.add(content::Bank::System, "other/front/front_pictures.zfo", scene.bytes());
}
