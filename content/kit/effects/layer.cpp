/*
 * Adds elements to one branch of a trunk, from plain quads and panels to gauges, text, models and
 * cameras. Most calls get a resource from the effect file, add a leaf to the branch and pass it
 * through `stack`, which gives it a depth on the screen. The element that comes back is a handle
 * for further chained calls. Text takes three forms, whose records differ in how they hold their
 * colours and in what they take from the style.
 */
#include "content/kit/effects/layer.h"

#include "content/kit/effects/effect_file.h"

#include <algorithm>

namespace kit::fx {
namespace {

/// The screen's view sorts by depth, and has room for about 950 such steps.
constexpr float kDepthStep = 0.5f;
constexpr float kGaugeRim = 3;

// Opacity is dropped here. The text records carry one `alpha` for the whole text, taken from the
// main or top colour, so the alpha of other palette colours has no effect.
fdm::TextColor textColor(Color color) {
    return {color.r, color.g, color.b};
}

fdm::TextBoxEasy::PaletteEntry gradient(Color top, Color bottom) {
    const fdm::TextColor upper = textColor(top), lower = textColor(bottom);
    return {{upper, upper, lower, lower}};
}

/// The first two corners of a letter are its top ones.
Params cornerLists(const fdm::TextBoxEasy::PaletteEntry& entry) {
    Params corners;
    for (const fdm::TextColor& corner : entry.corners) {
        corners.append(Params::keys({Params::of(corner)}));
    }
    return corners;
}

} // namespace

Layer::Layer(EffectFile& file, EffectTrunk& trunk, int32_t branchId, bool onScreen)
    : file_(&file), trunk_(&trunk), onScreen_(onScreen) {
    const auto found = std::ranges::find(trunk.parts, branchId, &EffectBranch::id);
    if (found != trunk.parts.end()) {
        // The layer keeps this pointer, so the trunk must not move its branches when more are
        // added. A branch that is found is taken as it is, without adding a camera.
        branch_ = &*found;
        return;
    }
    branch_ = &trunk.addBranch();
    branch_->id = branchId;
    if (onScreen) {
        // In every branch, since the game may run any of them alone.
        branch_->addCamera(file.screenCamera()).life(1);
    }
}

Layer Layer::branch(int32_t id) const {
    return {*file_, *trunk_, id, onScreen_};
}

Layer& Layer::onDemand() {
    branch_->onDemand();
    return *this;
}

Layer& Layer::during(int start, int frames) {
    branch_->startDelay = float(start);
    branch_->life = float(frames);
    return *this;
}

Layer& Layer::order(int32_t sortGroup) {
    branch_->sortGroup = sortGroup;
    return *this;
}

// The leaf must already be in the branch, as it is counted too. The count runs over all branches
// of the trunk, so a later element lies nearer whichever branch it is in: with 10 leaves, z is 5.
// Calls to `at` add up, so a later one with z 0 keeps this depth.
Element Layer::stack(EffectLeaf& leaf) {
    Element element(leaf);
    size_t leaves = 0;
    for (const EffectBranch& part : trunk_->parts) {
        leaves += part.leaves.size();
    }
    return onScreen_ ? element.at({0, 0, float(leaves) * kDepthStep}) : element;
}

Element Layer::emitter(int32_t texture) {
    return stack(branch_->addQuad(texture, 1, 1).hide());
}

Element Layer::sprite(int32_t texture, const Vec2& size) {
    return stack(branch_->addQuad(texture, size.x, size.y));
}

Element Layer::sprite(Stock stock, const Vec2& size, Color color) {
    return sprite(file_->texture(stock), size).tinted(color);
}

Element Layer::sprite(Stock stock, float size, Color color) {
    return sprite(stock, {size, size}, color);
}

Element Layer::sprite(const Image& image) {
    return sprite(file_->texture(image), {float(image.width), float(image.height)});
}

Element Layer::rectangle(const Vec2& size, Color color) {
    return sprite(Stock::Solid, size, color);
}

Element Layer::panel(const Vec2& size, const Finish& finish, float radius) {
    return sprite(roundedBox(int(size.x), int(size.y), radius, finish));
}

Element Layer::label(std::u16string_view text, const Typeface::Style& style, Color color) {
    return sprite(lettering(text, style, color));
}

Element Layer::gauge(const Vec2& centre, const Vec2& size, Color color, const Keys<float>& fill) {
    const Finish frame{.top = kInk.withAlpha(200), .rim = kSnow, .rimWidth = kGaugeRim - 1};
    // The frame goes in first, so that the bar covers it. It is larger than the bar by 12 in each
    // direction, 6 on every side: a 200 by 20 bar gets a 212 by 32 frame.
    panel(size + Vec2::one * (4 * kGaugeRim), frame, 2 * kGaugeRim).at(centre.x, centre.y);
    Keys<Vec2> lengths;
    for (const Key<float>& key : fill) {
        lengths.push_back({key.frame, {key.value, 1}, key.ease});
    }
    const Image shading = roundedBox(4, 16, 0, {lighter(color, 0.4f), darker(color, 0.15f)});
    // Anchoring the bar at its left end and moving it back by half its width makes it grow to the
    // right. Centred on 0 and 200 wide, it spans -100 to 100 when full and -100 to 0 at a fill of
    // 0.5.
    return sprite(file_->texture(shading), size)
        .anchored({-1, 0})
        .at(centre.x - size.x / 2, centre.y)
        .stretch(lengths);
}

Element Layer::text(const std::string& words, const TextStyle& style) {
    return text(file_->addTextTable(file_->uniqueName(), {words}), 0, style);
}

Element Layer::text(int32_t table, int32_t index, const TextStyle& style) {
    std::vector palette = {gradient(style.color, style.bottom.value_or(style.color))};
    for (const Color color : style.palette) {
        palette.push_back(gradient(color, color));
    }
    Block<fdm::TextBoxEasy> box;
    box.layout = {.text = index,
                  .font = int32_t(style.font),
                  .width = int32_t(style.box.x),
                  .height = int32_t(style.box.y),
                  .alpha = Color::toLevel(style.color.a),
                  .scaleX = style.scale,
                  .scaleY = style.scale,
                  .alignment = int32_t(style.align),
                  .breakRules = 1};
    box.fitWidth = style.fit;
    box.wordWrap = !style.fit;
    // The group is copied now, so a later call to `order` changes the branch but not this text.
    box.sortGroup = branch_->sortGroup;
    Element element = stack(branch_->addText(table));
    element.add(box.link(box.palette, palette));
    return element;
}

Element Layer::line(int32_t table, int32_t index, const Vec2& offset, Color top, Color bottom) {
    Block<fdm::FontSet> line;
    line.text = index;
    // The record takes whole pixels, so fractions of the offset are cut off.
    line.x = int32_t(offset.x);
    line.y = int32_t(offset.y);
    line.alpha = Color::toLevel(top.a);
    line.shadow = 1;
    const fdm::TextBoxEasy::PaletteEntry colours = gradient(top, bottom);
    for (size_t corner = 0; corner < std::size(line.corners); ++corner) {
        line.link(line.corners[corner], {colours.corners[corner]});
    }
    Element element = stack(branch_->addText(table));
    element.add(line);
    return element;
}

Element Layer::box(int32_t table, int32_t index, const TextStyle& style) {
    fdm::TextBox box;
    box.layout = {.text = index,
                  .font = int32_t(style.font),
                  .width = int32_t(style.box.x),
                  .height = int32_t(style.box.y),
                  .alpha = Color::toLevel(style.color.a),
                  .shadow = 1,
                  .alignment = int32_t(style.align),
                  .breakRules = 1};
    // The palette's entries follow the record, as many as the largest palette that the game may
    // set up: each a list of its four corners' colour lists.
    Params params = Params::of(box);
    // Entry 0 is the style's own colour with its gradient, and the style's palette follows from
    // entry 1. With two palette colours, entries 1 and 2 use them and the rest are white. Colours
    // beyond the fixed size are ignored.
    for (uint32_t entry = 0; entry < _sFontTextBox::kPaletteSize; ++entry) {
        const Color color = entry == 0                      ? style.color
                            : entry <= style.palette.size() ? style.palette[entry - 1]
                                                            : Color::white;
        const Color bottom = entry == 0 ? style.bottom.value_or(color) : color;
        params.append(
            Params::pointer(Params{4, Params::pointer(cornerLists(gradient(color, bottom)))}));
    }
    Element element = stack(branch_->addText(table));
    element.add(fdm::kTextBox, params);
    return element;
}

Element Layer::model(int32_t scene) {
    return stack(branch_->addModel(scene));
}

Element Layer::camera(const ClipBuilder& clip) {
    // A camera clip plays on a model, and any scene will do for that.
    EffectLeaf& carrier = branch_->addModel(file_->texture(Stock::Solid)).hide();
    return Element(carrier).play({file_->addMotion(clip)});
}

} // namespace kit::fx
