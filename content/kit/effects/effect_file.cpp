/*
 * Keeps what one pair of effect files is built from, and hands out layers that add elements to its
 * numbered trunks. While elements are added, those layers come back here for pictures, names and
 * the screen's camera, so this object must outlive them. Pictures and the camera are made when
 * first asked for and remembered, so later requests get the same resource number.
 */
#include "content/kit/effects/effect_file.h"

#include "content/kit/scene_builder.h"
#include "game/core/views.h"

namespace kit::fx {

Layer EffectFile::firstLayer(uint32_t number, int frames, bool onScreen) {
    EffectTrunk& record = trunk(number);
    if (frames >= 0) {
        record.endTime = float(frames);
    }
    return {*this, record, 0, onScreen};
}

Layer EffectFile::world(uint32_t number, int frames) {
    return firstLayer(number, frames, false);
}

Layer EffectFile::screen(uint32_t number, int frames) {
    return firstLayer(number, frames, true);
}

int32_t EffectFile::texture(const Image& image, Edges edges) {
    for (const Texture& known : textures_) {
        // The edges are part of the match, since wrapping is set on the texture itself: one
        // picture used both clamped and tiled becomes two resources.
        if (known.edges == edges && known.image.width == image.width &&
            known.image.pixels == image.pixels) {
            return known.resource;
        }
    }
    const std::string name = uniqueName();
    SceneBuilder scene(name);
    _sSerial::_sTexture* surface = scene.addTexture(name, image);
    if (edges == Edges::Clamped) {
        surface->wrapU = surface->wrapV = _sSerial::_sTexture::kWrapClamp;
    }
    return textures_.emplace_back(Texture{image, edges, addScene(scene)}).resource;
}

int32_t EffectFile::texture(Stock stock) {
    if (!stock_.contains(stock)) {
        // One name for every file's copy: the game then keeps a single database of it, however
        // many effects are loaded, and it has room for few.
        const std::string name = "fx_stock_" + std::to_string(static_cast<int>(stock));
        SceneBuilder scene(name);
        _sSerial::_sTexture* surface = scene.addTexture(name, picture(stock));
        surface->wrapU = surface->wrapV = _sSerial::_sTexture::kWrapClamp;
        stock_[stock] = addScene(scene);
    }
    return stock_[stock];
}

int32_t EffectFile::screenCamera() {
    if (!screenCamera_) {
        screenCamera_ = addCamera("screen", {.cameraId = kView2D, .perspective = false});
    }
    return *screenCamera_;
}

// The stem keeps files apart and the counter keeps names within a file apart: "effect/hit_rock"
// gives "effect/hit_rock#0", then "effect/hit_rock#1". Pictures and text tables draw on the same
// counter.
std::string EffectFile::uniqueName() {
    return stem_ + "#" + std::to_string(names_++);
}

} // namespace kit::fx
