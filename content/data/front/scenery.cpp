/*
 * Paints four pictures out of flat shapes, each in a Painter of its own whose image is returned.
 * The helpers paint over what is already there, so the order of calls is the depth: backdrop
 * first, nearest shapes last. y runs downward and angles clockwise from the right, so angles
 * between -PI and 0 point up. The irregular outlines come from `jitter`, which depends on its
 * argument alone, so a picture comes out the same each time.
 */
#include "content/data/front/scenery.h"

#include "content/data/front/painter.h"

namespace front {
namespace {

using _sMath::PI;

/// The same irregular value between 0 and 1 for the same number.
float jitter(float number) {
    const float wave = std::sin(number * 12.9898f) * 437.5453f;
    // Taking the floor keeps negative waves in range too: -3.2 - (-4) = 0.8. The value for 0 is 0.
    return wave - std::floor(wave);
}

/// A range of peaks that rise from `base`; a negative height hangs them from the top instead.
void ridge(Painter& painter, float base, float height, float step, _sColor8 color) {
    const float width = painter.image.width;
    const float edge = height > 0 ? painter.image.height : 0;
    // These two corners lie a step outside the image, on the edge that the shape is filled from;
    // the loop then runs from left to right past both sides, so the slanting ends stay out of
    // sight.
    std::vector<Point> outline{{width + step, edge}, {-step, edge}};
    bool peak = false;
    for (float x = -step; x < width + 2 * step; x += step, peak = !peak) {
        // Peaks take 0.45 to 1 of the height and dips 0 to 0.3, so the two never meet. With base
        // 460 and height 150, peaks lie at y 392.5 to 310 and dips at 460 to 415.
        const float rise = peak ? 0.45f + 0.55f * jitter(x + base) : 0.3f * jitter(x - base);
        // The sideways shift stays within half a step, so x keeps growing and the outline can't
        // fold back.
        outline.push_back({x + step * 0.5f * jitter(x), base - height * rise});
    }
    painter.polygon(outline, color);
}

void treeLine(Painter& painter, float base, float crown, _sColor8 color) {
    const float width = painter.image.width;
    const float bottom = painter.image.height;
    painter.polygon({{0, base}, {width, base}, {width, bottom}, {0, bottom}}, color);
    for (float x = 0; x < width + crown; x += crown) {
        // A crown's centre rises at most 0.5 of `crown`, while its half height is at least 0.7 *
        // 0.75 = 0.525 of it, so it reaches down into the band and leaves no gap.
        const float radius = crown * (0.7f + 0.5f * jitter(x + base));
        painter.ellipse({x, base - crown * 0.5f * jitter(x)}, {radius, radius * 0.75f}, color);
    }
}

void frond(Painter& painter, Point root, float radians, float length, _sColor8 color) {
    constexpr int kLeaflets = 11;
    // Positive for a frond to the right and negative for one to the left, so both curl downward:
    // -0.15 turns by about 0.13 a leaflet and -3.0 by about -0.13.
    const float droop = std::cos(radians) * 0.13f;
    Point joint = root;
    for (int i = 0; i < kLeaflets; ++i, radians += droop) {
        const Point next = polar(joint, radians, length / kLeaflets);
        // Longest at i = 5, where the sine is 1, and about 0.36 of that at both ends, so the frond
        // tapers without closing to nothing.
        const float reach = length * 0.24f * std::sin(PI * (i + 1.5f) / (kLeaflets + 2));
        painter.polygon({joint, polar(next, radians + 1, reach), polar(next, radians, reach / 3),
                         polar(next, radians - 1, reach)},
                        color);
        joint = next;
    }
}

void fern(Painter& painter, Point root, float size, _sColor8 color) {
    for (const float radians : {-3.0f, -2.45f, -1.9f, -1.3f, -0.7f, -0.15f}) {
        frond(painter, root, radians, size, color);
    }
}

void palm(Painter& painter, Point foot, Point crown, float size, _sColor8 color) {
    // Half the height but a quarter of the way across, so the trunk starts steep and leans later:
    // foot (30, 790) and crown (130, 210) bend at (55, 500).
    const Point bend(_sMath::lerp(foot.x, crown.x, 0.25f), (foot.y + crown.y) / 2);
    painter.stroke({foot, bend, crown}, size * 0.17f, size * 0.07f, color);
    fern(painter, crown, size, color);
}

void dragonfly(Painter& painter, Point chest, float size, float heading, _sColor8 body) {
    for (const float sweep : {-1.9f, -1.35f, 1.35f, 1.9f}) {
        painter.ellipse(polar(chest, heading + sweep, size * 0.5f), {size * 0.5f, size * 0.11f},
                        _sColor8(0xA0E8FFFF), heading + sweep);
    }
    painter.stroke({chest, polar(chest, heading, -size)}, size * 0.13f, size * 0.04f, body);
    painter.ellipse(chest, {size * 0.2f, size * 0.11f}, body, heading);
    painter.disc(polar(chest, heading, size * 0.25f), size * 0.1f, body);
}

void frog(Painter& painter, Point seat) {
    constexpr _sColor8 kSkin = rgb(0x58C832);
    painter.ellipse(seat + Point(0, 4), {92, 20}, rgb(0x1C7A3C));
    for (const float side : {-1.0f, 1.0f}) {
        painter.ellipse(seat + Point(side * 46, -16), {28, 17}, rgb(0x3C9C28), side * -0.7f);
        painter.disc(seat + Point(side * 25, -72), 16, kSkin);
    }
    painter.ellipse(seat + Point(0, -36), {48, 38}, kSkin);
    painter.ellipse(seat + Point(0, -20), {30, 20}, rgb(0xF0F0B0));
    painter.stroke({seat + Point(-30, -52), seat + Point(0, -46), seat + Point(30, -52)}, 3, 3,
                   rgb(0x1C5A1C));
    // A second pass, since the body has to cover the lower part of the bumps but not the eyes.
    for (const float side : {-1.0f, 1.0f}) {
        painter.disc(seat + Point(side * 25, -74), 11, rgb(0xFF5030));
        painter.ellipse(seat + Point(side * 25, -74), {3, 8}, _sColor8::black);
    }
}

void crystals(Painter& painter, Point root, float size, _sColor8 color) {
    painter.disc(root + Point(0, -size / 3), size, color.withAlpha(28));
    // The middle one comes last, to stand before the others, and is the longest.
    for (const float radians : {-2.2f, -1.0f, -1.62f}) {
        const Point tip = polar(root, radians, size * (1.1f - std::fabs(radians + 1.62f) * 0.6f));
        const Point neck = _sMath::lerp(root, tip, 0.72f);
        painter.polygon({root, polar(neck, radians + PI / 2, size / 6), tip}, color);
        painter.polygon({root, polar(neck, radians - PI / 2, size / 6), tip},
                        mix(color, _sColor8::white, 0.55f));
    }
}

void pillBug(Painter& painter, Point head) {
    constexpr int kPlates = 7;
    painter.stroke({head, head + Point(-26, -26), head + Point(-50, -18)}, 4, 2, rgb(0xC8B8E0));
    // From the tail to the head, so that each plate overlaps the one behind it.
    for (int i = kPlates; i >= 0; --i) {
        const float height = 16 + 24 * std::sin(PI * (i + 0.6f) / (kPlates + 1.2f));
        // Subtracting the height puts the bottom of each plate 18 below the head, so the underside
        // is level while the back arches.
        const Point middle = head + Point(i * 17.0f, 18 - height);
        painter.stroke({middle, head + Point(i * 18.0f - 10, 30)}, 6, 2, rgb(0xC8B8E0));
        painter.ellipse(middle, {19, height}, rgb(i % 2 == 0 ? 0x6878A8 : 0x90A4D0));
    }
    painter.disc(head + Point(-8, -2), 5, rgb(0xFF4030));
}

} // namespace

kit::Image paintForest() {
    Painter painter(1360, 768);
    painter.gradient(
        {rgb(0x1B1F5E), rgb(0x6A2C86), rgb(0xE8566A), rgb(0xFFB347), rgb(0xFFE08A), rgb(0xFFE08A)});
    for (const float radius : {290.0f, 230.0f}) {
        painter.disc({680, 390}, radius, _sColor8(0x28FFE8A0));
    }
    painter.disc({680, 390}, 170, rgb(0xFFE9A8));
    ridge(painter, 460, 150, 110, rgb(0xA8487A));
    ridge(painter, 490, 100, 80, rgb(0x5E3A78));
    treeLine(painter, 500, 26, rgb(0x1F5560));
    palm(painter, {330, 540}, {300, 400}, 80, rgb(0x17454E));
    palm(painter, {1010, 540}, {1050, 385}, 90, rgb(0x17454E));
    treeLine(painter, 560, 44, rgb(0x123C3C));

    constexpr _sColor8 kNear = rgb(0x081F20);
    // The feet are below the image's 768 rows, so the trunks run out of the picture.
    palm(painter, {30, 790}, {130, 210}, 230, kNear);
    palm(painter, {1350, 790}, {1290, 400}, 180, kNear);
    treeLine(painter, 740, 60, kNear);
    fern(painter, {110, 770}, 230, rgb(0x14603A));
    fern(painter, {1260, 775}, 220, rgb(0x14603A));
    dragonfly(painter, {345, 105}, 62, -0.35f, rgb(0x20D0B8));
    dragonfly(painter, {400, 290}, 36, -0.8f, rgb(0x182850));
    return painter.image;
}

kit::Image paintSpider() {
    constexpr _sColor8 kShell = rgb(0x160C20);
    constexpr Point kChest(160, 170);
    constexpr Point kKnees[] = {{78, -92}, {104, -40}, {100, 22}, {62, 66}};
    constexpr Point kFeet[] = {{52, -160}, {150, -84}, {140, 98}, {48, 144}};
    Painter painter(320, 320);
    for (const float side : {-1.0f, 1.0f}) {
        // Offsets are given for the right side; -1 mirrors them about the chest, so the knee (78,
        // -92) lands at (238, 78) and (82, 78).
        const auto at = [&](Point offset) { return kChest + Point(offset.x * side, offset.y); };
        for (size_t leg = 0; leg < std::size(kKnees); ++leg) {
            painter.stroke({kChest, at(kKnees[leg]), at(kFeet[leg])}, 17, 3, kShell);
            painter.disc(at(kKnees[leg]), 7, rgb(0xFF8A1E));
        }
        painter.stroke({at({11, 26}), at({16, 52}), at({5, 68})}, 12, 1, rgb(0xF8F0E0));
    }
    // Painted before the abdomen, which hides it from y = 96 - 62 = 34 down.
    painter.stroke({{160, 0}, kChest}, 2, 2, _sColor8::white);
    painter.ellipse({160, 96}, {48, 62}, kShell);
    painter.ellipse(kChest, {34, 38}, kShell);
    for (const float y : {58.0f, 82.0f, 106.0f}) {
        painter.polygon({{132, y}, {160, y + 10}, {188, y}, {160, y + 26}}, rgb(0xFF8A1E));
    }
    for (const float x : {-23.0f, -9.0f, 9.0f, 23.0f}) {
        painter.disc(kChest + Point(x, 24 - std::fabs(x) / 2), 9 - std::fabs(x) / 5, rgb(0xFF3030));
    }
    return painter.image;
}

// The backdrop, the river's right and bottom edges and the right palm follow the size; the other
// shapes keep fixed places, so another size changes the composition.
kit::Image paintRiver(int width, int height) {
    const float right = width;
    const float bottom = height;
    Painter painter(width, height);
    painter.gradient({rgb(0x3AA0F0), rgb(0xC8F0FF), rgb(0xC8F0FF)});
    ridge(painter, 170, 110, 60, rgb(0x5E9CB8));
    treeLine(painter, 170, 20, rgb(0x2E8A4A));
    treeLine(painter, 225, 30, rgb(0x46A83C));
    painter.polygon({{232, 165},
                     {272, 165},
                     {300, 215},
                     {400, 270},
                     {right, 330},
                     {right, bottom},
                     {20, bottom},
                     {120, 290},
                     {215, 225}},
                    rgb(0x28A8E0));
    for (int i = 0; i < 12; ++i) {
        // Grows toward the viewer: ripple 0 is at y 185 with radii 6 by 1, ripple 6 at 285 with 19
        // by 2, and the sideways scatter widens with it.
        const float far = i / 12.0f;
        painter.ellipse({255 + (jitter(i) - 0.5f) * 300 * far, 185 + 200 * far},
                        {6 + 26 * far, 1 + 2 * far}, _sColor8(0xB0E8FFFF));
    }
    palm(painter, {30, 330}, {80, 110}, 105, rgb(0x14602E));
    palm(painter, {right - 20, 290}, {right - 60, 130}, 85, rgb(0x14602E));
    frog(painter, {300, 325});
    dragonfly(painter, {300, 70}, 42, -2.6f, rgb(0xE03828));
    return painter.image;
}

kit::Image paintCave(int width, int height) {
    Painter painter(width, height);
    painter.gradient({rgb(0x201040), rgb(0x483078), rgb(0x201040)});
    painter.ellipse({250, 200}, {170, 150}, rgb(0x6A4494));
    painter.ellipse({250, 205}, {115, 110}, rgb(0xB8689A));
    painter.ellipse({250, 210}, {70, 75}, rgb(0xFFD890));
    ridge(painter, 260, 75, 26, rgb(0x4A2E72));
    // Negative heights hang from the top: base 45 and height -120 put the tips at y 99 to 165.
    ridge(painter, 45, -120, 30, rgb(0x38205C));
    ridge(painter, 10, -95, 42, rgb(0x1A0C34));
    ridge(painter, 330, 45, 50, rgb(0x241244));
    crystals(painter, {65, 335}, 115, rgb(0x30E0E8));
    crystals(painter, {440, 320}, 85, rgb(0xFF60D0));
    pillBug(painter, {210, 305});
    return painter.image;
}

} // namespace front
