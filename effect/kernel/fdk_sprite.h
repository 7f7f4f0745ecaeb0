#pragma once

#include "effect/kernel/fdk_base.h"
#include "effect/kernel/tk_color.h"
#include "effect/kernel/wd_matrix.h"

class TkTexture;

/// A set of 2D patterns. No resource is built into one, so the game's effects have no sprites.
struct TkSprite {
    TkTexture* texture = nullptr;
    int32_t patternCount = 0;
};

/// A 2D transform: three rows, of which three columns are used.
struct TkSpriteMatrixBase {
    float m[3][4];
};

/// A 2D object that can stand where a model instance stands.
class _fdkSprite : public _fdkBase {
public:
    _fdkSprite(TkSprite* sprite, TkTexture* texture, int32_t pattern);

    /// Ignored unless the sprite has that pattern.
    void SetSprite(TkSprite* sprite, int32_t pattern);
    /// Ignored without a sprite.
    void SetColor(const TkColorReal* color);
    /// Sprites have no nodes: `out` is never written.
    bool GetNodeMatrix(WdMatrix* out, int32_t /*node*/) const { return sprite_ && out; }
    /// The render layer draws no sprites.
    void Draw() {}

    TkSprite* sprite() const { return sprite_; }
    int32_t pattern() const { return pattern_; }
    const TkColorReal& color() const { return color_; }

    bool enabled = true;
    float frame = 0; ///< Of its motion.

private:
    TkSprite* sprite_ = nullptr;
    int32_t pattern_;
    TkColorReal color_;
};
