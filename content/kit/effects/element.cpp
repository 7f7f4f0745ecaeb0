/*
 * Turns chained calls on an element into modules on its leaf, the records that place, turn, scale,
 * colour and draw it. Keyed calls first pass through a shared conversion from absolute frames to
 * goals with durations. Each module that is added is then moved to its stage in the leaf's list,
 * which is why the order of the calls does not matter between stages. A few calls change the leaf
 * directly instead, such as its timing, blending or corners.
 */
#include "content/kit/effects/element.h"

#include <algorithm>

namespace kit::fx {
namespace {

/// The goal keys that pass through `keys`, with the targets that `convert` makes of their values.
template <class GoalKey, class Value, class Convert>
std::vector<GoalKey> goals(const Keys<Value>& keys, Repeat repeat, Convert convert) {
    require(!keys.empty(), "an animation", "has no keys");
    // A goal is approached from the one before it, over its own duration. The leading goal sets
    // the first value, and the first key repeats it, so that the value holds until that key's
    // frame. Keys at frames 0, 8 and 12 add goals with durations 0, 8 and 4 after the leading one.
    std::vector<GoalKey> result = {{.target = convert(keys[0].value)}};
    int frame = 0;
    for (const Key<Value>& key : keys) {
        // Equal frames are allowed: the second key gets a duration of 0 and the value jumps, which
        // `blink` relies on. A negative first frame is refused as well.
        require(key.frame >= frame, "an animation", "has its keys out of order");
        result.push_back({.target = convert(key.value),
                          .interpolation = key.ease == Ease::Linear ? fdm::kLinear : fdm::kPower,
                          .duration = float(key.frame - frame),
                          .easeIn = key.ease == Ease::In});
        frame = key.frame;
    }
    result.back().exit.continues = repeat == Repeat::Loop;
    return result;
}

template <class Record, class Value, class Convert>
Element& animate(Element& element, const Keys<Value>& keys, Repeat repeat, Convert convert) {
    Block<Record> block;
    block.link(block.curve.keys, goals<typename decltype(block.curve)::Key>(keys, repeat, convert));
    element.add(block);
    return element;
}

/// On the frame's own step these records would shrink to nothing in a pause.
template <class Record>
Element& fix(Element& element, const Record& record) {
    element.add(record).flags |= EffectModule::kFixedStep;
    return element;
}

fdm::Wave<Vec3> waveBetween(const Vec3& a, const Vec3& b, float period) {
    return {period, {{a.x, b.x}, {a.y, b.y}, {a.z, b.z}}};
}

// The enumerators stand in the order in which modules must lie in a leaf, and `sortNewest`
// compares them as numbers. The ranges rely on the numeric order of the type ids. An id outside
// all of them counts as kDraw and goes last.
int stageOf(const EffectModule& module) {
    enum Stage { kMove, kFace, kTurn, kScale, kColor, kDraw };
    const auto within = [&](fdm::Id first, fdm::Id last) {
        return module.typeId >= first && module.typeId <= last;
    };
    if (within(fdm::kTranslateNormal, fdm::kTranslateRandomGoal) ||
        within(fdm::kPlaceFanShaped, fdm::kPlacePolygonShaped)) {
        return kMove;
    }
    if (module.typeId == fdm::kTurnCamera) {
        return kFace;
    }
    if (within(fdm::kRotateNormal, fdm::kScaleAddGoal)) {
        return module.typeId < fdm::kScaleNormal ? kTurn : kScale;
    }
    return within(fdm::kMaterialColorNormal, fdm::kMaterialColorSetByCamDist) ? kColor : kDraw;
}

} // namespace

TkColorReal toReal(Color color) {
    return TkColorReal::fromVector(color.toVector());
}

EffectModule& Element::add(uint32_t typeId, const Params& params) {
    leaf_->addModule(typeId, params).layoutVersion = fdm::TextBoxEasy::kVersionWithSortGroup;
    return sortNewest();
}

// Expects the new module at the end of the leaf's first list and moves it before the first module
// of a later stage. Modules of the same stage keep the order of their calls. A place added after a
// scale and a tint goes ahead of both. Splicing relinks the list node without copying it, so
// references to modules stay valid.
EffectModule& Element::sortNewest() {
    std::list<EffectModule>& modules = leaf_->lists.front().entries;
    const auto newest = std::prev(modules.end());
    const auto place = std::find_if(modules.begin(), newest, [&](const EffectModule& module) {
        return stageOf(module) > stageOf(*newest);
    });
    modules.splice(place, modules, newest);
    return *newest;
}

Element& Element::during(int start, int frames) {
    leaf_->startAt(float(start)).life(float(frames));
    return *this;
}

Element& Element::every(int interval, int frames) {
    leaf_->every(float(interval), float(frames));
    return *this;
}

Element& Element::at(const Vec3& position) {
    return fix(*this, fdm::TranslateNormal{{position}});
}

Element& Element::move(const Keys<Vec3>& keys, Repeat repeat) {
    return animate<fdm::TranslateGoal>(*this, keys, repeat, [](const Vec3& v) { return v; });
}

Element& Element::drift(const Vec3& velocity, const Vec3& acceleration) {
    add(fdm::TranslateAdd{{velocity}});
    // Without an acceleration the second module is left out.
    if (acceleration != Vec3::zero) {
        add(fdm::TranslateAccel{{acceleration}});
    }
    return *this;
}

Element& Element::bob(const Vec3& reach, float period) {
    add(fdm::TranslateSin{waveBetween(-reach, reach, period)});
    return *this;
}

Element& Element::shake(const Vec3& reach) {
    add(fdm::TranslateRandomNormal{{-reach, reach, fdm::kRandomEveryFrame}});
    return *this;
}

Element& Element::upright() {
    leaf_->keepRotation = 0;
    return *this;
}

Element& Element::faceCamera(float push) {
    add(fdm::TurnCamera{.mode = fdm::TurnCamera::kUpright, .push = push});
    return *this;
}

Element& Element::turned(const Vec3& degrees) {
    return fix(*this, fdm::RotateNormal{{degrees}});
}

Element& Element::turn(const Keys<float>& degrees, Repeat repeat) {
    return animate<fdm::RotateGoal>(*this, degrees, repeat, [](float z) { return Vec3(0, 0, z); });
}

Element& Element::spin(float degreesPerFrame) {
    add(fdm::RotateAdd{{{0, 0, degreesPerFrame}}});
    return *this;
}

Element& Element::scaled(const Vec3& factors) {
    return fix(*this, fdm::ScaleNormal{{factors}});
}

Element& Element::scale(const Keys<float>& keys, Repeat repeat) {
    return animate<fdm::ScaleGoal>(*this, keys, repeat, [](float s) { return Vec3(s, s, s); });
}

Element& Element::stretch(const Keys<Vec2>& keys, Repeat repeat) {
    return animate<fdm::ScaleGoal>(*this, keys, repeat,
                                   [](const Vec2& s) { return Vec3(s.x, s.y, 1); });
}

Element& Element::throb(float least, float most, float period) {
    add(fdm::ScaleSin{waveBetween(Vec3::one * least, Vec3::one * most, period)});
    return *this;
}

Element& Element::popIn(int frames) {
    // With 12 frames the keys fall at 0, 8 and 12: from nothing to 1.15 times the size, then back
    // to 1.
    return scale({{0, 0}, {frames * 2 / 3, 1.15f, Ease::Out}, {frames, 1}});
}

fdm::ColorUse Element::colorUse() const {
    return {.second = leaf_->kind == EffectLeaf::kSprite};
}

Element& Element::tinted(Color color) {
    add(fdm::MaterialColorNormal{toReal(color), colorUse()});
    return *this;
}

Element& Element::colorKeys(const Keys<TkColorReal>& keys, Repeat repeat) {
    Block<fdm::MaterialColorGoal> block;
    block.use = colorUse();
    // The channel lists are filled in the order r, g, b, a, which must match the loop below. All
    // four are made from the same keys, so their timing is the same.
    const auto* list = block.curve.channels;
    for (const auto channel :
         {&TkColorReal::r, &TkColorReal::g, &TkColorReal::b, &TkColorReal::a}) {
        const auto level = [=](const TkColorReal& color) { return color.*channel; };
        block.link(*list++, goals<fdm::GoalKey<float>>(keys, repeat, level));
    }
    add(block);
    return *this;
}

Element& Element::recolor(const Keys<Color>& keys, Repeat repeat) {
    Keys<TkColorReal> colors;
    for (const Key<Color>& key : keys) {
        colors.push_back({key.frame, toReal(key.value), key.ease});
    }
    return colorKeys(colors, repeat);
}

Element& Element::fade(const Keys<float>& keys, Repeat repeat) {
    Keys<TkColorReal> colors;
    for (const Key<float>& key : keys) {
        // Just the opacity is given; the other channels take the defaults of TkColorReal, so
        // changing those would change every fade.
        colors.push_back({key.frame, {.a = key.value}, key.ease});
    }
    return colorKeys(colors, repeat);
}

Element& Element::fadeInOut(int life, int in, int out) {
    // The maxima keep the keys in order when the life is too short for both fades, as `goals`
    // refuses keys that go back. With the default fades, a life of 36 gives keys at 0, 8, 28 and
    // 36, and a life of 10 gives 0, 8, 8 and 10.
    return fade({{0, 0}, {in, 1}, {std::max(life - out, in), 1}, {std::max(life, in), 0}});
}

Element& Element::blink(int period) {
    // The first key holds 1 up to the half, the second drops to 0 on the same frame, and the third
    // holds 0 to the end. A period of 7 is shown for 3 frames and hidden for 4, since the half is
    // rounded down.
    return fade({{period / 2, 1}, {period / 2, 0}, {period, 0}}, Repeat::Loop);
}

Element& Element::shimmer(float least, float period) {
    // Red, green and blue swing between 1 and 1, so they stay put while the opacity moves.
    add(fdm::MaterialColorSin{{period, {{1, 1}, {1, 1}, {1, 1}, {1, least}}}, colorUse()});
    return *this;
}

Element& Element::additive() {
    leaf_->blend(kTkBlendAdd);
    return *this;
}

Element& Element::anchored(const Vec2& point) {
    // Moves the quad's corners so that the point lands on the element's origin, about which it
    // turns and scales. A 200 by 20 quad anchored at (-1, 0) spans 0 to 200 in x and -10 to 10 in
    // y. Just the size is read from the old corners, so a second call replaces the first.
    const Vec2 half = Vec2(leaf_->x1 - leaf_->x0, leaf_->y1 - leaf_->y0) / 2;
    const Vec2 centre = -multiply(half, point);
    leaf_->x0 = centre.x - half.x;
    leaf_->x1 = centre.x + half.x;
    leaf_->y0 = centre.y - half.y;
    leaf_->y1 = centre.y + half.y;
    return *this;
}

Element& Element::scroll(float u, float v) {
    add(fdm::UvScrollNormal{.u = u, .v = v});
    return *this;
}

Element& Element::cell(int columns, int rows, int index) {
    add(fdm::TexturePatternAnimationEasy{
        .columns = columns, .rows = rows, .startCell = index, .endCell = index});
    return *this;
}

Element& Element::flipbook(int columns, int rows, float framesPerCell, Repeat repeat) {
    add(fdm::TexturePatternAnimationEasy{.duration = framesPerCell,
                                         .columns = columns,
                                         .rows = rows,
                                         .endCell = columns * rows - 1,
                                         .loops = repeat == Repeat::Loop});
    return *this;
}

Element& Element::play(const std::vector<int32_t>& motions, Repeat last, float speed) {
    require(!motions.empty(), "a model", "is to play no motions");
    std::vector<fdm::MotionSet::Entry> entries;
    for (const int32_t motion : motions) {
        // An entry names its motion by position in the leaf's motion list, not by resource number.
        // The size is read before `refer` adds the motion, and motions from an earlier call shift
        // the positions.
        const size_t index = leaf_->resources[EffectLeaf::kMotionList].size();
        entries.push_back({.resource = int32_t(index), .speed = speed});
        leaf_->refer(EffectLeaf::kMotionList, motion);
    }
    entries.back().loops = last == Repeat::Loop ? -1 : 0;
    Block<fdm::MotionSet> block;
    add(block.link(block.entries, entries));
    return *this;
}

} // namespace kit::fx
