/*
 * Passes a trunk's messages to its callback and finds a leaf's texture, which only sprite and quad
 * leaves have.
 */
#include "effect/kernel/fdk_status.h"

#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_sprite.h"

void _fdkTrunkStatus::notify(FdkMessageType type, float time, intptr_t value1,
                             int32_t value2) const {
    if (!messageCallback) {
        return;
    }
    // The receiver may start another effect from the same data.
    const FdkDataInst::Cursor cursor = data->cursor();
    messageCallback(type, time, value1, value2);
    data->setCursor(cursor);
}

TkTexture* _fdkLeafStatus::GetTexturePtr() const {
    if (resourceKind == _fddLeafControl::kSprite) {
        // The inner sprite is null when its constructor was given a pattern out of range.
        return sprite && sprite->sprite() ? sprite->sprite()->texture : nullptr;
    }
    return resourceKind == _fddLeafControl::kQuad ? texture : nullptr;
}
