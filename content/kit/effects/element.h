#pragma once

#include "content/kit/effects/block.h"
#include "content/kit/palette.h"

namespace kit::fx {

/// How a value comes to a key.
enum class Ease { Linear, In, Out };
enum class Repeat { Once, Loop };

/// A value at a frame of its element's life. The first key holds before it, and the last after it.
template <class Value>
struct Key {
    int frame;
    Value value;
    Ease ease = Ease::Linear;
};
template <class Value>
using Keys = std::vector<Key<Value>>;

TkColorReal toReal(Color color);

/// A handle on one thing that an effect shows. Its calls chain, in any order: it is always moved
/// first, then turned, then scaled. Calls of one kind add up, and colours multiply.
class Element {
public:
    explicit Element(EffectLeaf& leaf) : leaf_(&leaf) {}

    /// Appears at that frame of its branch and stays for `frames`, or for good.
    Element& during(int start, int frames = -1);
    /// Appears anew at that interval, for `frames` or for good.
    Element& every(int interval, int frames = -1);

    Element& at(const Vec3& position);
    Element& at(float x, float y) { return at({x, y, 0}); }
    Element& move(const Keys<Vec3>& keys, Repeat repeat = Repeat::Once);
    /// Per frame, and per frame squared.
    Element& drift(const Vec3& velocity, const Vec3& acceleration = {});
    /// Swings that far to both sides along each axis.
    Element& bob(const Vec3& reach, float period);
    /// Jumps about at random.
    Element& shake(const Vec3& reach);
    /// Ignores how the effect is turned and scaled: +y is up.
    Element& upright();
    /// `push` brings it nearer, out of the surface on which it lies.
    Element& faceCamera(float push = 0);

    /// Degrees about x, then y, then z. The others turn anticlockwise about z.
    Element& turned(const Vec3& degrees);
    Element& turn(const Keys<float>& degrees, Repeat repeat = Repeat::Once);
    Element& spin(float degreesPerFrame);

    Element& scaled(const Vec3& factors);
    Element& scaled(float factor) { return scaled(Vec3::one * factor); }
    Element& scale(const Keys<float>& keys, Repeat repeat = Repeat::Once);
    Element& stretch(const Keys<Vec2>& keys, Repeat repeat = Repeat::Once);
    Element& throb(float least, float most, float period);
    /// Springs from nothing to a little over its size, and settles.
    Element& popIn(int frames = 12);

    Element& tinted(Color color);
    Element& recolor(const Keys<Color>& keys, Repeat repeat = Repeat::Once);
    /// Opacity from 0 to 1.
    Element& fade(const Keys<float>& keys, Repeat repeat = Repeat::Once);
    /// Fades in over the first frames of `life`, and out over the last.
    Element& fadeInOut(int life, int in = 8, int out = 8);
    /// Shown for the first half of each period.
    Element& blink(int period);
    /// The opacity swings between `least` and 1.
    Element& shimmer(float least, float period);
    Element& additive();

    // For sprites.

    /// The point that stays in place, from (-1, -1), the bottom left, to (1, 1).
    Element& anchored(const Vec2& point);
    /// Texture widths per frame. The texture should be a tiled one.
    Element& scroll(float u, float v);
    /// One cell of a grid, counted row by row.
    Element& cell(int columns, int rows, int index);
    /// All of them in turn. A single run should end with the element's life.
    Element& flipbook(int columns, int rows, float framesPerCell, Repeat repeat = Repeat::Loop);

    /// For models: motion resources in turn, of which the last holds its end or loops.
    Element& play(const std::vector<int32_t>& motions, Repeat last = Repeat::Once, float speed = 1);

    /// Any module, from its record or `Block`.
    template <class Record>
    EffectModule& add(const Record& record) {
        fx::add(*leaf_, record);
        return sortNewest();
    }
    /// Any module, from its id and its words.
    EffectModule& add(uint32_t typeId, const Params& params);
    EffectLeaf& leaf() const { return *leaf_; }

private:
    EffectModule& sortNewest();
    fdm::ColorUse colorUse() const;
    Element& colorKeys(const Keys<TkColorReal>& keys, Repeat repeat);

    EffectLeaf* leaf_;
};

} // namespace kit::fx
