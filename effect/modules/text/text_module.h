/*
 * Base templates for modules that draw one string. takeText() copies the string a record selects
 * from the leaf's table into text_ and gives the font the environment's font manager. A text box
 * fills palette_ first and then calls setUpBox(), which takes the text, copies the layout into the
 * font and binds the table's values. At draw time it calls refreshPalette() so that the leaf's
 * colour reaches the font.
 */
#pragma once

#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_resources.h"
#include "effect/modules/module.h"
#include "effect/modules/text/text_palette.h"

#include <string>

namespace fdm {

/// Draws one text of its leaf's table with a `Font`, in the frames of its window.
template <class Record, class Font>
class TextModule : public Module<Record> {
public:
    using Module<Record>::Module;

    void ExecCalling1st(WdMatrix*, float) final {
        this->affecting_ = true;
        this->requestDrawCalls();
    }
    void ExecCallingFinished(WdMatrix*, float) final { this->setFlag(_fdkBase::kEnded); }

protected:
    const TkDelvinFont::Table* table() const {
        return this->leaf_->textTable ? this->leaf_->textTable->table() : nullptr;
    }

    bool takeText(int32_t index) {
        // A negative index turns into a huge unsigned number, so the one comparison rejects it
        // too: -1 becomes 4294967295. The null test has to come first, as table() is null for a
        // leaf without a text table.
        if (!this->require(table() && static_cast<uint32_t>(index) < table()->_vecText.size())) {
            return false;
        }
        text_ = table()->_vecText[index].text.str();
        font_.fontManager = g_pEnv ? g_pEnv->fontManager : nullptr;
        return true;
    }

    std::string text_;
    Font font_;
};

/// What the two text boxes share.
template <class Record>
class TextBoxModule : public TextModule<Record, _sFontTextBox> {
public:
    using TextBoxModule::TextModule::TextModule;

protected:
    /// To be called when `palette_` has its colours.
    bool setUpBox() {
        if (!this->takeText(layout_.text)) {
            return false;
        }
        _sFontTextBox& box = this->font_;
        box.shadow = layout_.shadow == 1;
        box.databaseSlot = static_cast<uint32_t>(layout_.font);
        box.vertical = layout_.vertical == 1;
        box.alignment = layout_.alignment;
        box.flags = layout_.breakRules == 1 ? uint32_t{_sFontTextBox::FLAG_KINSOKU} : 0;
        box.spacingX = static_cast<float>(layout_.characterSpacing);
        box.spacingY = static_cast<float>(layout_.lineSpacing);
        // A copy, because refresh() rewrites the font's palette from the authored one, which has
        // to stay as it was read.
        box.colorPalette = palette_.authored();
        bindValues();
        return true;
    }

    void refreshPalette(uint32_t entries) {
        palette_.refresh(this->font_.colorPalette, entries, this->leaf_->materialColor);
    }

    /// The anchor's column and row in the box, 0 to 2 each. Nothing for an unknown alignment.
    std::optional<_sVector2d> anchor() const {
        if (layout_.alignment < 0 || layout_.alignment > _sFontTextBox::kALIGN_BOTTOM_RIGHT) {
            return std::nullopt;
        }
        // Alignments count row by row with three columns to a row, so 5 is row 1, column 2.
        const int32_t row = layout_.alignment / 3;
        return _sVector2d(static_cast<float>(layout_.alignment % 3), static_cast<float>(row));
    }

    const TextLayout& layout_ = this->param.layout;
    // Has to stay declared after layout_, since members are initialised in that order and the
    // palette's constructor reads the layout's alpha.
    TextPalette palette_{layout_};

private:
    void bindValues() {
        std::span<TextValue> values = this->table()->getUserData(this->trunk_);
        // Without user data for this trunk the table's defaults stand in. They are copied into a
        // member because the font gets a bare pointer to the values, which must still be valid
        // when the text is drawn.
        if (!values.data()) {
            for (const auto& entry : this->table()->_vecDefaultData) {
                TextValue& value = defaults_.emplace_back(entry.value);
                // A value of an unknown kind keeps its kind but holds nothing.
                if (value.type < _sFontDef::kTYPE_SIGNED_INTEGER ||
                    value.type >= _sFontDef::kTYPE_MAX) {
                    value.value = {};
                }
            }
            values = defaults_;
        }
        this->font_.valueTable = values.data();
        this->font_.valueNumber = static_cast<uint32_t>(values.size());
    }

    std::vector<TextValue> defaults_;
};

} // namespace fdm
