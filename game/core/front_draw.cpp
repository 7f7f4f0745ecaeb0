/*
 * Draws the pictures, panels and text of the game's own screens. Pictures and panels become
 * four-corner strips that `drawQuad` puts into the 2D view with their layer as the sort group,
 * while text goes to the separate queue of `g_pHVZFont`. Callers give window pixels; text and
 * panels under the sights are converted to offsets from the middle of the screen. A missing
 * picture or an empty text draws nothing.
 */
#include "game/core/front_draw.h"

#include "engine/database/scene_database.h"
#include "engine/database/texture.h"
#include "engine/render/gl/poly_vertex.h"
#include "engine/render/scene/primitive.h"
#include "game/core/application.h"
#include "game/core/draw_util.h"
#include "game/score/text_queue.h"
#include "game/stage/bank_manager.h"

namespace front {
namespace {

constexpr char kPictureFile[] = "front_pictures.zfo";
constexpr int32_t kBlinkPeriod = 60;
constexpr int32_t kBlinkOnFrames = 40;

// Null when there is no picture bank or no texture of that name; both callers take that as nothing
// to draw.
_sSerial::_sTexture* findPicture(const char* name) {
    const _sSerial::_sSceneDatabase* pictures = bankScene(kPictureFile);
    return pictures != nullptr ? findResource(pictures->texture, &_sSerial::_sResource::name, name)
                               : nullptr;
}

/// In window pixels a quad is drawn after all the effect displays. In their own space, that of
/// their screen camera (from the middle of the screen, y up), its layer orders it among them.
template <class Vertex>
void drawQuad(const Vertex (&corners)[4], _sSerial::_sTexture* texture, _sColor8 color, Layer layer,
              _sAttribute::TransformKind space = _sAttribute::kTRANSFORM_SCREEN) {
    // This call must come before the settings below, and the end call after the draw, so that the
    // texture, blending and sort group do not stay on for later primitives.
    acpDrawPrimitiveBegin(color, _sMatrix34::unit, kView2D);
    _sPrimitive::pTextureCurrent = texture;
    _sPrimitive::bEnableAlphaBlendCurrent = true;
    _sPrimitive::usSortGroupCurrent = static_cast<uint16_t>(layer);
    _sPrimitive::drawPrimitive(corners, 4, space, _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP,
                               Vertex::kElements);
    acpDrawPrimitiveEnd();
}

// The top left pixel (0, 0) becomes (-680, 384) and the centre (680, 384) becomes (0, 0). The y
// difference is reversed because this space counts upwards.
_sPolyVertexP inDisplaySpace(_sVector2d pixel) {
    return {{pixel.x - kScreenCentre.x, kScreenCentre.y - pixel.y, 0}};
}

} // namespace

void drawPicture(const char* name, _sVector2d centre, Layer layer, float scale, _sColor8 tint) {
    // The texture is needed here only for its own size; `drawPictureSized` looks it up again to
    // draw it.
    if (const _sSerial::_sTexture* texture = findPicture(name)) {
        drawPictureSized(name, centre, _sVector2d(texture->width, texture->height) * scale, layer,
                         tint);
    }
}

void drawPictureSized(const char* name, _sVector2d centre, _sVector2d size, Layer layer,
                      _sColor8 tint) {
    _sSerial::_sTexture* texture = findPicture(name);
    if (texture == nullptr) {
        return;
    }
    const _sVector2d half = size / 2;
    const _sVector2d low = centre - half;
    const _sVector2d high = centre + half;
    // Strip order: top left, bottom left, top right, bottom right. The two triangles share the
    // middle two corners, so swapping entries would fold the quad.
    const _sPolyVertexPT corners[] = {{{low.x, low.y, 0}, {0, 0}},
                                      {{low.x, high.y, 0}, {0, 1}},
                                      {{high.x, low.y, 0}, {1, 0}},
                                      {{high.x, high.y, 0}, {1, 1}}};
    drawQuad(corners, texture, tint, layer);
}

void drawPanel(_sVector2d centre, _sVector2d size, _sColor8 color) {
    const _sVector2d low = centre - size / 2;
    const _sVector2d high = centre + size / 2;
    const _sPolyVertexP corners[] = {
        {{low.x, low.y, 0}}, {{low.x, high.y, 0}}, {{high.x, low.y, 0}}, {{high.x, high.y, 0}}};
    drawQuad(corners, nullptr, color, Layer::Panel);
}

void drawPanelUnderSights(_sVector2d centre, _sVector2d size, _sColor8 color) {
    const _sVector2d low = centre - size / 2;
    const _sVector2d high = centre + size / 2;
    // A panel of 200 by 100 at the screen's centre has its low corner at (580, 334), which becomes
    // (-100, 50).
    const _sPolyVertexP corners[] = {inDisplaySpace(low), inDisplaySpace({low.x, high.y}),
                                     inDisplaySpace({high.x, low.y}), inDisplaySpace(high)};
    drawQuad(corners, nullptr, color, Layer::Panel, _sAttribute::kTRANSFORM_CAMERA);
}

void drawText(const char* text, _sVector2d centre, _sColor8 color, float scale) {
    const _sVector2d offset = centre - kScreenCentre;
    if (*text != '\0') {
        g_pHVZFont->putCentred(text, _sMath::toInt(offset.x), _sMath::toInt(offset.y), color,
                               scale);
    }
}

// The text queue's box spans the window, moved by the position; left-aligned text starts at its
// left edge.
void drawTextFrom(const char* text, _sVector2d start, _sColor8 color, float scale) {
    // Only y is measured from the centre. The box is as wide as the window, so moving it by x puts
    // its left edge at x: a start of (130, 278) gives the offset (130, -106).
    const _sVector2d offset = start - _sVector2d(0, kScreenCentre.y);
    if (*text == '\0') {
        return;
    }
    // The entry is queued as centred text and changed afterwards, which works because the queue is
    // drawn later. A null entry leaves nothing to change.
    if (hvzFont::Entry* entry = g_pHVZFont->putCentred(text, _sMath::toInt(offset.x),
                                                       _sMath::toInt(offset.y), color, scale)) {
        entry->box.alignment = _sFontTextBox::kALIGN_LEFT;
    }
}

bool isBlinkOn() {
    // Frames 0 to 39 of every 60 are on. All callers share the frame count, so their texts blink
    // together.
    return gameFrame() % kBlinkPeriod < kBlinkOnFrames;
}

void drawLoadingScreen(const char* caption) {
    constexpr _sColor8 kNightfall(0xFF404860);
    // If the picture is missing, this draws nothing and the two texts still appear.
    drawPicture("forest", kScreenCentre, Layer::Backdrop, 1, kNightfall);
    drawText(caption, kScreenCentre, kHighlightColor, 1.5f);
    drawText("NOW LOADING", kScreenCentre + _sVector2d(0, 70), _sColor8::white, 0.8f);
}

} // namespace front
