#pragma once

#include "content/kit/effects/element.h"
#include "content/kit/effects/pictures.h"
#include "engine/font/font_text_box.h"

namespace kit::fx {

class EffectFile;

/// The slots of the game's fonts, by the height of a letter's em in pixels.
enum class Font : int32_t {
    Small20 = 2,
    Text28 = 0, ///< With Japanese.
    Text32 = 5, ///< With Japanese.
    Large44 = 3,
    Headline72 = 4,
};

/// Where a text lies from its element's position.
enum class Align : int32_t {
    Left = _sFontTextBox::kALIGN_LEFT,
    Centre = _sFontTextBox::kALIGN_CENTER,
    Right = _sFontTextBox::kALIGN_RIGHT,
    TopLeft = _sFontTextBox::kALIGN_TOP_LEFT,
    Top = _sFontTextBox::kALIGN_TOP,
};

struct TextStyle {
    Font font = Font::Text28;
    Color color = Color::white;  ///< A light one: the letters have a black rim.
    std::optional<Color> bottom; ///< Of a gradient.
    Align align = Align::Centre;
    float scale = 1;
    Vec2 box{1360, 768};        ///< Lines wrap at its width.
    bool fit = false;           ///< A line that is too long is narrowed instead.
    std::vector<Color> palette; ///< For "$c1" and on; "$c0" is `color`.
};

/// A cloud of sprites that face the camera. Speeds are per frame, along the effect's own axes: its
/// +z is the direction that the game gives it.
struct Spray {
    Stock picture = Stock::Glow;
    std::optional<int32_t> texture; ///< In place of `picture`.
    int count = 12;                 ///< Alive at once.
    float life = 24;
    /// 0: all start at once, and once. Otherwise they stream for that many frames, or for ever if
    /// it is negative, and stay behind when the effect moves.
    float flow = 0;
    float size = 3;
    float endSize = 3;
    float radius = 0; ///< Of the place where they start.
    Vec3 velocity;
    Vec3 spread;       ///< The velocity differs by up to this on each axis.
    float gravity = 0; ///< Down the world's y.
    float drag = 0;    ///< The share of the speed that is lost in a frame.
    float spin = 0;    ///< Degrees per frame. Any but 0 also starts them at random angles.
    Color color = Color::white;
    std::optional<Color> endColor; ///< To which they fade; else `color`, transparent.
    float fadeShare = 0.5f;        ///< Of the life.
    bool additive = false;
};

/// A handle on a branch, to which its calls add elements. On the screen, later elements of a trunk
/// cover earlier ones.
class Layer {
public:
    Layer(EffectFile& file, EffectTrunk& trunk, int32_t branchId, bool onScreen);

    /// The trunk's branch of that id, made on first use.
    Layer branch(int32_t id) const;
    /// Waits until the game starts it.
    Layer& onDemand();
    /// Runs from that frame of the trunk, for `frames` or for good.
    Layer& during(int start, int frames = -1);
    /// Drawn over all branches and effects of a lower order. Set it before adding text.
    Layer& order(int32_t sortGroup);

    // Flat things, in the xy plane and centred. An image is shown at one unit to the pixel.

    Element sprite(int32_t texture, const Vec2& size);
    Element sprite(Stock stock, const Vec2& size, Color color = Color::white);
    Element sprite(Stock stock, float size, Color color = Color::white);
    Element sprite(const Image& image);
    Element rectangle(const Vec2& size, Color color);
    Element panel(const Vec2& size, const Finish& finish, float radius = 12);
    /// A picture of the words: any size and character, and one quad.
    Element label(std::u16string_view text, const Typeface::Style& style,
                  Color color = Color::white);
    /// A bar in a frame, whose left end stays while its length follows `fill`, from 0 to 1. Answers
    /// the bar.
    Element gauge(const Vec2& centre, const Vec2& size, Color color, const Keys<float>& fill);

    // Text in the game's fonts, on the screen only. It may hold the escapes of `_sFontTextBox`.

    Element text(const std::string& words, const TextStyle& style = {});
    /// A text of a table, whose "$[n]" the game can fill in.
    Element text(int32_t table, int32_t index, const TextStyle& style = {});
    /// One line of a table in the first font, at `offset` pixels from the element, its letters
    /// shaded from `top` to `bottom`, with a drop shadow. It ignores the element's turn and scale.
    Element line(int32_t table, int32_t index, const Vec2& offset, Color top, Color bottom);
    /// A box of a table's words that takes only its place from the element, not its turn, scale
    /// or fade; `style.scale` and `style.fit` are not used.
    Element box(int32_t table, int32_t index, const TextStyle& style = {});

    // Ready-made effects. `size` is about the width that they reach.

    Element spray(const Spray& spray);
    /// Bright streaks that fly along +z, or all round if not `aimed`.
    Element sparks(float size, Color color = kLemon, int count = 12, bool aimed = true);
    /// A short glare.
    Element flash(float size, Color color = kIvory, int frames = 8, Stock stock = Stock::Glow);
    /// A widening ring in the xy plane; `faceCamera` it, or turn it level.
    Element ring(float size, Color color = kSnow, int frames = 18);
    /// Slowly rising dust or smoke.
    Element puff(float size, Color color = kSand, int frames = 36);
    /// Tumbling bits that are thrown along +z and fall.
    Element debris(float size, Color color, int count = 8, Stock stock = Stock::Chip);
    /// Drops that are thrown up, mist and a level ripple: 40 frames.
    void splash(float size, Color color = kSky);
    /// A flash, a ring, a ball of fire and sparks: 30 frames.
    void burst(float size, Color color = kOrange);
    /// Puffs in a row behind a dragged foot, from where it is back along -z, each its own way, and
    /// pebbles dragged along that roll, slow and tip over: 30 frames.
    void furrow(float length, Color color);
    /// Chips that jump from a jagged crack round a heavy foot, spinning, and dust: 36 frames.
    void crack(float size, Color color);
    /// Glittering scales that trail off a beating wing of that size and sink as they fade, from
    /// white through `color`, and larger glints that flutter round it: 60 frames.
    void shed(float size, Color color, Color glints);
    /// Churned water `f` times a boat's stern across, which starts `back` behind the origin and
    /// runs back along -z, glittering as the view turns over it and crossed by three drifting
    /// bands of lace.
    void foam(float f, float back, int frames);
    /// A ribbon along the last `frames` of the element's path.
    Element trail(float width, Color color, int frames = 10, bool additive = true);
    /// A flickering bolt.
    Element lightning(const Vec3& from, const Vec3& to, float width, Color color = kSky);

    // Cut scenes.

    /// A scene resource, real or virtual; see `Element::play`.
    Element model(int32_t scene);
    /// Plays a camera clip on the view's camera, in the element's space.
    Element camera(const ClipBuilder& clip);

    EffectFile& file() const { return *file_; }
    EffectTrunk& trunk() const { return *trunk_; }
    EffectBranch& record() const { return *branch_; }

private:
    Element stack(EffectLeaf& leaf);
    /// An unseen quad, whose texture its modules draw with.
    Element emitter(int32_t texture);

    EffectFile* file_;
    EffectTrunk* trunk_;
    EffectBranch* branch_;
    bool onScreen_;
};

} // namespace kit::fx
