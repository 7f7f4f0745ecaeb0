#pragma once

#include <cstdint>

// The callbacks that `acpShader::execute` adds to the views, in the order in which they run. None
// reads its argument, and a quad whose shader is missing is left out.

inline constexpr int32_t kToneStartUpFrames = 4;
/// Counts down the tone passes that run before the exposure begins to adapt.
inline int32_t ToneInitFlag = kToneStartUpFrames;
/// While false, the next glare pass starts its trail from black.
inline bool GlareInitFlag = false;

/// For new targets, which hold nothing yet.
inline void restartPasses() {
    ToneInitFlag = kToneStartUpFrames;
    GlareInitFlag = false;
}

void procGenShadowMapStart(void*);
void procGenShadowMapEnd(void*);
/// Has the 3D scene fill the off-screen frame, whatever viewport its view holds.
void procSetViewport(void*);

/// Measures the frame's brightness and adapts to it. Each level of the luminance image is made from
/// the level below it in the previous frame's image.
void procDrawToneAll(void*);

/// Keeps the previous frame's glare.
void procDrawGlare0(void*);
/// Picks out what is bright.
void procDrawGlare(void*);
void procDrawGBH(void*);
/// Blurs vertically, and blends the kept glare over the result.
void procDrawGBV(void*);

/// Puts the exposed frame and its glare into the window.
void procDrawFF(void*);
void procSetViewportSprite(void*);
