/*
 * Draws the water's height picture from fractal noise and wraps it in a look with the given
 * shader.
 */
#include "content/kit/scenery/water.h"

#include "content/kit/model/textures.h"
#include "content/kit/noise.h"

namespace kit {

Picture waterRipples() {
    constexpr int kWavesAcross = 6;
    const auto heightAt = [](float u, float v) {
        // The wave count is passed to the noise as well, so that the picture's edges meet.
        const float wave = fractalNoise(Vec3(u, v, 0) * kWavesAcross, 7, 2, kWavesAcross);
        const uint8_t level = Color::toChannel(0.5f + 0.55f * wave);
        return Color(level, level, level);
    };
    return {"water_ripples", picture(64, heightAt)};
}

Look waterLook(const char* shader) {
    return {.texture = waterRipples(), .shader = shader};
}

} // namespace kit
