/*
 * Holds the compact animation records of materials and textures, evaluated channel by channel.
 * Each channel is one bit in the inherited `flags`, and the set bits below it give the position of
 * its curve in `tracks`. The setters change only the bits, so whoever calls them must keep
 * `tracks` in step.
 */
#pragma once

#include "anim/records/compact_track.h"
#include "engine/math/vector2.h"

namespace oxa {

/// The alpha and the four colours of one material, each from 0 to 1.
class MaterialColorPropertyPrimitive : public CompactTrack {
public:
    // The bit order is also the order of the curves. With diffuse and specular set, `flags` is 10
    // and the specular curve is `tracks[1]`; setting alpha as well moves it to `tracks[2]`.
    enum Channel : uint16_t {
        kAlpha = 1,
        kDiffuse = 2,
        kAmbient = 4,
        kSpecular = 8,
        kConstant = 16,
    };

    // Alpha needs a curve of one component and the colours need one of three; any other shape
    // yields the constant.
    void calcAlpha(float& out, float t) const { out = valueOf(kAlpha, t, alpha); }
    void calcDiffuseColor(_sVector3d& out, float t) const { out = valueOf(kDiffuse, t, diffuse); }
    void calcAmbientColor(_sVector3d& out, float t) const { out = valueOf(kAmbient, t, ambient); }
    void calcSpecularColor(_sVector3d& out, float t) const {
        out = valueOf(kSpecular, t, specular);
    }
    void calcConstantColor(_sVector3d& out, float t) const {
        out = valueOf(kConstant, t, constant);
    }

    MaterialColorPropertyPrimitive& setAlphaAnim(bool on) { return with(kAlpha, on); }
    MaterialColorPropertyPrimitive& setDiffuseColorAnim(bool on) { return with(kDiffuse, on); }
    MaterialColorPropertyPrimitive& setAmbientColorAnim(bool on) { return with(kAmbient, on); }
    MaterialColorPropertyPrimitive& setSpecularColorAnim(bool on) { return with(kSpecular, on); }
    MaterialColorPropertyPrimitive& setConstantColorAnim(bool on) { return with(kConstant, on); }

    void write(peltrano::PrimitiveOperator& out) const;
    void read(peltrano::PrimitiveOperator& in);

    // The constants.
    float alpha = 0.0f;
    _sVector3d diffuse;
    _sVector3d ambient;
    _sVector3d specular;
    _sVector3d constant;

private:
    // Returns the derived type so that setters can be chained, which `setFlag` in the base does
    // not offer.
    MaterialColorPropertyPrimitive& with(Channel channel, bool on) {
        setFlag(channel, on);
        return *this;
    }
};

/// The offset of one texture's coordinates.
class TexturePropertyPrimitive : public CompactTrack {
public:
    enum Channel : uint16_t { kOffsetU = 1, kOffsetV = 2 };

    // U and V are separate channels of one component. If only V is animated, its curve is
    // `tracks[0]` and U stays at `offsetU`.
    void calcUVOffset(_sVector2d& out, float t) const {
        out = {valueOf(kOffsetU, t, offsetU), valueOf(kOffsetV, t, offsetV)};
    }

    TexturePropertyPrimitive& setHasOffsetUAnim(bool on) { return with(kOffsetU, on); }
    TexturePropertyPrimitive& setHasOffsetVAnim(bool on) { return with(kOffsetV, on); }

    void write(peltrano::PrimitiveOperator& out) const;
    void read(peltrano::PrimitiveOperator& in);

    // The constants.
    float offsetU = 0.0f;
    float offsetV = 0.0f;

private:
    TexturePropertyPrimitive& with(Channel channel, bool on) {
        setFlag(channel, on);
        return *this;
    }
};

PELTRANO_VALUE(oxa::MaterialColorPropertyPrimitive, 0);
PELTRANO_VALUE(oxa::TexturePropertyPrimitive, 0);

} // namespace oxa
