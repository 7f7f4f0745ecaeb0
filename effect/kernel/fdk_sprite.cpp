/*
 * Keeps a sprite together with a pattern it really has; a refused pair leaves the current one in
 * place.
 */
#include "effect/kernel/fdk_sprite.h"

_fdkSprite::_fdkSprite(TkSprite* sprite, TkTexture* texture, int32_t pattern) : pattern_(pattern) {
    SetSprite(sprite, pattern);
    if (sprite_) {
        // Written into the caller's sprite, so other users of it see the texture too.
        sprite_->texture = texture;
    }
}

void _fdkSprite::SetSprite(TkSprite* sprite, int32_t pattern) {
    if (sprite && pattern >= 0 && pattern < sprite->patternCount) {
        sprite_ = sprite;
        pattern_ = pattern;
    }
}

void _fdkSprite::SetColor(const TkColorReal* color) {
    if (sprite_) {
        color_ = *color;
    }
}
