/*
 * Draws an effect's texts in three ways: as a plain font string, as a text box placed on whole
 * units by the matrix's translation and scale, and as a text box that takes over the leaf's
 * rotation as well and may have a background. create() fills the font and its colours from the
 * record, and DrawCallingNow() then adds what depends on the matrix before it hands over the text.
 * Both boxes refresh their palette before drawing, so that they follow the leaf's colour.
 */
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/text/text_module.h"
#include "engine/render/scene/primitive.h"

#include <algorithm>
#include <utility>

namespace fdm {
namespace {

using Vec2 = _sSerial::_sVector2d;

constexpr uint32_t kCorners = 4;

Vec2 scaleOf(const WdMatrix& matrix) {
    // A length has no sign, so a mirrored axis gives a positive scale here.
    return {matrix.column(0).xyz().length(), matrix.column(1).xyz().length()};
}

/// The matrix's place in whole units, and an offset.
Vec2 wholePosition(const WdMatrix& matrix, int32_t x, int32_t y) {
    const Vec3 position = matrix.translation();
    // Truncates toward zero, so 10.7 becomes 10 and -10.7 becomes -10. The offset is an integer,
    // so the sum stays on whole units.
    return {std::trunc(position.x) + static_cast<float>(x),
            std::trunc(position.y) + static_cast<float>(y)};
}

class _fdmFontSet final : public TextModule<FontSet, _sFont> {
public:
    using TextModule::TextModule;

    void create() override {
        takeText(param.text);
        font_.shadow = param.shadow == 1;
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            // Just the first key counts, so the colour does not change with time. A corner without
            // keys keeps the colour the font already had.
            if (const auto colors = requireKeys(param.corners[corner]); !colors.empty()) {
                font_.color[corner] = toColor(colors[0], param.alpha);
            }
        }
    }

    void DrawCallingNow(WdMatrix* matrix, float) override {
        const Vec2 position = wholePosition(*matrix, param.x, param.y);
        font_.position = {position.x, position.y, matrix->translation().z + param.depth};
        font_.scale = multiply(scaleOf(*matrix), {param.scaleX, param.scaleY});
        // The manager is null when there was no environment during create(), and the lines below
        // read through it.
        if (!font_.fontManager) {
            return;
        }
        const uint16_t* text = font_.setString(text_.c_str());
        if (font_.fontManager->screen2D) {
            font_.registerString(text);
        } else {
            font_.registerString3D(text);
        }
    }
};

class _fdmTextBox final : public TextBoxModule<TextBox> {
public:
    using TextBoxModule::TextBoxModule;

    void create() override {
        // The palette's entries lie directly behind the fixed part of the record. Their number is
        // paletteSize_, so the whole block is checked against the bounds before the first one is
        // read.
        const auto* entries = reinterpret_cast<const TextBox::PaletteEntry*>(&param + 1);
        if (!require(bounds().holds(entries, paletteSize_ * sizeof *entries))) {
            return;
        }
        for (uint32_t entry = 0; entry < paletteSize_; ++entry) {
            readPaletteEntry(entry, follow(entries[entry]));
        }
        setUpBox();
    }

    void DrawCallingNow(WdMatrix* matrix, float) override {
        refreshPalette(paletteSize_);
        const Vec2 scale = scaleOf(*matrix);
        font_.boxWidth = std::trunc(static_cast<float>(layout_.width) * scale.x);
        font_.boxHeight = std::trunc(static_cast<float>(layout_.height) * scale.y);
        // Tested after the truncation, so a box of less than one unit either way counts as empty:
        // a width of 100 at a scale of 0.005 gives 0.
        if (font_.boxWidth == 0 || font_.boxHeight == 0) {
            return;
        }
        const Vec2 position = wholePosition(*matrix, layout_.x, layout_.y);
        const Vec2 halves = anchor().value_or(Vec2::zero);
        font_.scale = multiply(scale, {layout_.scaleX, layout_.scaleY});
        // The anchor's column moves the origin left by none, half or all of the width, and its row
        // moves it up by the same shares of the height. A width of 101 with column 1 gives a move
        // of 50. An unknown alignment counts as column 0, row 0.
        font_.originX = position.x - std::trunc(font_.boxWidth * 0.5f * halves.x);
        font_.originY = position.y + std::trunc(font_.boxHeight * 0.5f * halves.y);
        font_.depth = matrix->translation().z + layout_.depth;
        font_.putText(text_.c_str());
    }

private:
    // If the entry or its lists cannot be followed, the corners get empty key ranges, fail the
    // same test as a corner without keys, and keep the white that the palette started with.
    void readPaletteEntry(uint32_t entry, const WdList<_fddKeyList>* corners) {
        const auto* lists = corners ? follow(corners->items, kCorners) : nullptr;
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            const auto colors = lists ? keys<TextColor>(lists[corner]) : FdkKeys<TextColor>();
            if (require(!colors.empty())) {
                palette_.set(entry, corner, colors[0]);
            }
        }
    }

    // Read once at construction, so create() and the draw calls work on the same number of
    // entries. The cap keeps the entries within the font's palette.
    const uint32_t paletteSize_ =
        std::min<uint32_t>(KivFandrellSystem::getColorPalleteMax(), _sFontTextBox::kPaletteSize);
};

class _fdmTextBoxEasy final : public TextBoxModule<TextBoxEasy> {
public:
    using TextBoxModule::TextBoxModule;

    void create() override {
        for (uint32_t entry = 0; entry < colors_.size(); ++entry) {
            for (uint32_t corner = 0; corner < kCorners; ++corner) {
                palette_.set(entry, corner, colors_[entry].corners[corner]);
            }
        }
        if (!setUpBox()) {
            return;
        }
        font_.boxWidth = static_cast<float>(layout_.width);
        font_.boxHeight = static_cast<float>(layout_.height);
        font_.depth = layout_.depth;
        font_.scale = {layout_.scaleX, layout_.scaleY};
        // Has to follow the box's size, from which halfSize() computes.
        findAnchor();
        // The fields of a later layout are read only if the record's version has them; an older
        // record keeps no background and gets no further flags.
        if (record_->layoutVersion >= Record::kVersionWithOptions) {
            readOptions();
        }
        if (record_->layoutVersion >= Record::kVersionWithSortGroup) {
            font_.drawItem.sortGroup = param.sortGroup;
        }
    }

    void DrawCallingNow(WdMatrix* matrix, float) override {
        // Squaring drops the sign, so a negative scale still draws and just one close to 0 is left
        // out.
        if (_sMath::square(layout_.scaleX) < _sMath::EPSILON ||
            _sMath::square(layout_.scaleY) < _sMath::EPSILON || layout_.width == 0 ||
            layout_.height == 0) {
            return;
        }
        // This may be more than the font's palette holds, as refresh() stops at the palette's
        // size.
        refreshPalette(std::max<uint32_t>(KivFandrellSystem::getColorPalleteMax(), colors_.size()));
        const _sMatrix34 leaf = matrix->affine();
        // Keeps the anchor point in place while the leaf turns and scales the box about it. With a
        // leaf scale of 2 and anchor_.x at -50, the box moves by -50 + 100 = 50; its left edge is
        // now 100 from the centre instead of 50, and so stays where it was. Without rotation and
        // scale the anchor terms cancel.
        font_.boxMatrix = leaf.withTranslation(leaf.translation() + (anchor_ + corner_) -
                                               leaf.transformDirection(anchor_));
        font_.putText(text_.c_str());
        if (background_ == Record::kFilled || background_ == Record::kOutline) {
            drawBackground();
        }
    }

private:
    Vec3 halfSize() const { return {font_.boxWidth / 2, font_.boxHeight / 2, 0}; }

    void findAnchor() {
        corner_ = {static_cast<float>(layout_.x), static_cast<float>(layout_.y), 0};
        if (const std::optional<Vec2> halves = anchor()) {
            const Vec3 half = halfSize();
            // With a width of 100 and column 2, corner_ goes 100 to the left and anchor_.x is 50 *
            // (2 - 1) = 50, the right edge seen from the centre.
            corner_ += {-std::trunc(half.x * halves->x), std::trunc(half.y * halves->y), 0};
            anchor_ = {half.x * (halves->x - 1), half.y * (1 - halves->y), 0};
        }
    }

    void readOptions() {
        if (param.fitWidth == 1) {
            font_.flags |= _sFontTextBox::FLAG_FIT_WIDTH;
        }
        if (param.fitWidth == 1 && param.fitAspect == 1) {
            font_.flags |= _sFontTextBox::FLAG_FIT_ASPECT;
        }
        if (param.wordWrap == 1) {
            font_.flags |= _sFontTextBox::FLAG_WORD_WRAP;
        }
        background_ = param.background;
    }

    void drawBackground() const {
        const auto [w, h] = Vec2(halfSize().x, halfSize().y);
        // The alpha of 0 is a filler that withAlpha() replaces: the background has an alpha of its
        // own as a byte, and the layout's alpha does not apply to it.
        const _sColor8 color = toColor(param.backgroundColor, 0)
                                   .withAlpha(static_cast<uint8_t>(param.backgroundAlpha));
        const int32_t group = font_.drawItem.sortGroup;
        _sPrimitive::uColorCurrent = color.argb();
        _sPrimitive::bEnableAlphaBlendCurrent = color.a < 255;
        // The points below count from the centre, but the box's matrix starts at its top left,
        // hence the shift by half the size to the right and down. Taking 0.5 off the depth keeps
        // the rectangle out of the text's plane.
        _sPrimitive::matrixCurrent = font_.boxMatrix.withTranslation(
            font_.boxMatrix.translation() + Vec3(w, -h, layout_.depth - 0.5f));
        _sPrimitive::usSortGroupCurrent = group == _sFontManager::kDefaultSortGroup
                                              ? g_pEnv->sortGroup()
                                              : static_cast<uint16_t>(group);
        // The rectangle belongs in its text's view, whichever the game has left current.
        _sSceneManager* const gameView =
            std::exchange(_sPrimitive::pSceneManagerCurrent, g_pEnv->sceneManager());
        if (background_ == Record::kFilled) {
            const Vec3 strip[] = {{-w, h, 0}, {-w, -h, 0}, {w, h, 0}, {w, -h, 0}};
            drawPoints(strip, _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP);
        } else {
            // The first corner comes again at the end, since a line strip does not close itself.
            const Vec3 outline[] = {{-w, h, 0}, {-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
            drawPoints(outline, _sScene::kPRIMITIVE_TYPE_LINE_STRIP);
        }
        _sPrimitive::pSceneManagerCurrent = gameView;
    }

    static void drawPoints(std::span<const Vec3> points, _sScene::PRIMITIVE_TYPE type) {
        _sPrimitive::drawPrimitive(points.data(), static_cast<uint32_t>(points.size()),
                                   _sAttribute::kTRANSFORM_CAMERA, type, _sAttribute::kVERTEX_P);
    }

    const FdkKeys<Record::PaletteEntry> colors_ = requireKeys(param.palette, 0);
    Vec3 anchor_; ///< From the box's centre.
    Vec3 corner_; ///< The box's top left, from the leaf.
    Record::Background background_ = Record::kNone;
};

} // namespace

void attachTextModules(FdkMomServer& server) {
    attach<_fdmFontSet, _fdmTextBox, _fdmTextBoxEasy>(server);
}

} // namespace fdm
