#pragma once

#include "content/generator/recipe.h"
#include "content/kit/effects/layer.h"

#include <map>

namespace kit::fx {

/// The screen's size in its own units. The origin is its centre, and y points up.
inline constexpr Vec2 kScreen{1360, 768};

/// A pair of effect files, made in a few lines:
///
///     fx::EffectFile file("effect/hit_rock");
///     fx::Layer hit = file.world(0, 36);
///     hit.puff(12, kStone);
///     hit.sparks(14);
///     fx::Layer sign = file.screen(1, 90);
///     sign.panel({420, 110}, {.top = kNavy, .rim = kGold, .rimWidth = 4}).popIn();
///     sign.text("WELL DONE", {.font = fx::Font::Large44}).popIn().fadeInOut(90);
///     file.addTo(out, Bank::Common);
class EffectFile : public EffectBuilder {
public:
    enum class Edges { Clamped, Tiled };

    /// `stem` is the files' path in their bank, without the extension.
    explicit EffectFile(std::string stem) : stem_(std::move(stem)) {}

    /// Branch 0 of the trunk of that number, which ends after `frames`, or never.
    Layer world(uint32_t number, int frames = -1);
    /// The same in the 2D view.
    Layer screen(uint32_t number, int frames = -1);

    /// These answer a resource number. Equal pictures share one.
    int32_t texture(const Image& image, Edges edges = Edges::Clamped);
    int32_t texture(Stock stock);
    int32_t screenCamera();

    /// A name for a resource that no other file has.
    std::string uniqueName();

    void addTo(content::Output& out, content::Bank bank) const {
        out.addEffect(bank, stem_, nativeData(), resourceData());
    }

private:
    struct Texture {
        Image image;
        Edges edges;
        int32_t resource;
    };

    Layer firstLayer(uint32_t number, int frames, bool onScreen);

    std::string stem_;
    int names_ = 0;
    std::vector<Texture> textures_;
    std::map<Stock, int32_t> stock_;
    std::optional<int32_t> screenCamera_;
};

} // namespace kit::fx
