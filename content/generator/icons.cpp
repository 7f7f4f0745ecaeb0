#include "content/generator/icons.h"

#include "content/data/front/icon.h"
#include "content/data/front/painter.h"
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <png.h>

namespace content {
namespace {

/// Below this the title's letters, shrunk, are a smear.
constexpr int kSmallestTitleIcon = 32;

/// The icon of a task bar or a list, drawn for its size: the title's dusk over the forest round
/// its sun, and the sight, large, in strokes whole pixels wide that fall on whole pixels.
kit::Image paintSmallIcon(int size) {
    using front::rgb;
    const float side = float(size);
    front::Painter painter(size, size);
    painter.gradient({rgb(0x2A1850), rgb(0x6E2F78), rgb(0xD0557A), rgb(0xF39A55)});
    const float horizon = std::round(side * 0.7f);
    painter.disc({side * 0.5f, horizon}, side * 0.36f, rgb(0xFFD98A));
    painter.polygon({{0, horizon}, {side, horizon}, {side, side}, {0, side}}, rgb(0x0F3A2C));

    const float width = std::max(1.0f, std::round(side / 12));
    // A line of an odd width is sharp about the middle of a pixel, of an even one about its edge.
    const float middle = std::floor(side / 2) + (int(width) % 2 == 1 ? 0.5f : 0.0f);
    const front::Point centre{middle, middle};
    const float radius = std::round(side * 0.28f) + 0.5f;
    constexpr int kRingCorners = 32;
    std::vector<front::Point> ring;
    for (int i = 0; i <= kRingCorners; ++i) {
        ring.push_back(front::polar(centre, _sMath::PI2 * float(i) / kRingCorners, radius));
    }
    // Black round the player's blue, so that the sight stands out on sky and forest alike.
    for (const auto& [stroke, color] :
         {std::pair(width + 2, _sColor8::black), {width, rgb(0x49A8FF)}}) {
        painter.stroke(ring, stroke, stroke, color);
        for (int arm = 0; arm < 4; ++arm) {
            const float radians = _sMath::kHalfPi * float(arm);
            painter.stroke({front::polar(centre, radians, radius * 0.7f),
                            front::polar(centre, radians, radius * 1.45f)},
                           stroke, stroke, color);
        }
        painter.disc(centre, stroke / 2 + 0.5f, color);
    }
    return painter.image;
}

} // namespace

bool writeIcons(const std::string& directory) {
    for (const int size : kIconSizes) {
        std::string name = std::to_string(size);
        name += "x" + name;
        const std::filesystem::path folder = std::filesystem::path(directory) / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string path = (folder / "hvzgame.png").string();
        const kit::Image icon =
            size < kSmallestTitleIcon ? paintSmallIcon(size) : front::paintIcon(size);
        png_image file{};
        file.version = PNG_IMAGE_VERSION;
        file.width = uint32_t(icon.width);
        file.height = uint32_t(icon.height);
        file.format = PNG_FORMAT_BGRA; // The byte order of `_sColor8`.
        if (error ||
            png_image_write_to_file(&file, path.c_str(), 0, icon.pixels.data(), 0, nullptr) == 0) {
            std::fprintf(stderr, "hvzdata: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace content
