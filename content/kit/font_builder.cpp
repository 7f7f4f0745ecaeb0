/*
 * Collects glyph images by character and turns them into a font record with its texture pages.
 * Glyphs must be added before shapes are compared, since kerning measures the stored images.
 * Building walks the characters in code order: each gets a record with its metrics and kerning
 * pairs, and the packer then copies its image into a page and writes the position into that
 * record. The finished pages are embedded as textures, and `encode` serializes the whole.
 */
#include "content/kit/font_builder.h"

#include "content/kit/require.h"
#include "content/kit/scene_builder.h"
#include "content/kit/typeface.h"
#include "foundation/serial/serializer.h"

#include <algorithm>
#include <bit>

namespace kit {
namespace {

constexpr int kPageSize = 1024;
/// The engine samples this much around each image.
constexpr int kMargin = 1;

/// Fills pages with images, in rows from the top left.
class PagePacker {
public:
    // An image takes a cell with a margin on each side: 30 by 40 pixels occupy 32 by 42, and the
    // glyph's box excludes the margin. Cells run left to right from `x_`, `y_` is the top of the
    // current row, and `bottom_` is the lowest edge used on the page, where the next row starts.
    void place(const Image& image, delvin::Glyph& glyph) {
        const int width = image.width + 2 * kMargin;
        const int height = image.height + 2 * kMargin;
        // A cell that exceeds an empty page would fit nowhere, so the largest side of an image is
        // 1022.
        require(std::max(width, height) <= kPageSize, "glyph", "is larger than a page");
        if (x_ + width > kPageSize) {
            x_ = 0;
            y_ = bottom_;
        }
        // This follows the row break, which may have moved `y_` down. A tall image can also force
        // a new page from the middle of a row; earlier pages are not filled up later.
        if (pages_.empty() || y_ + height > kPageSize) {
            pages_.emplace_back(kPageSize, kPageSize);
            x_ = y_ = bottom_ = 0;
        }
        glyph.page = uint16_t(pages_.size() - 1);
        glyph.box_x1 = uint16_t(x_ + kMargin);
        glyph.box_y1 = uint16_t(y_ + kMargin);
        glyph.box_x2 = uint16_t(glyph.box_x1 + image.width);
        glyph.box_y2 = uint16_t(glyph.box_y1 + image.height);
        for (int row = 0; row < image.height; ++row) {
            std::copy_n(&image.at(0, row), image.width,
                        &pages_.back().at(glyph.box_x1, glyph.box_y1 + row));
        }
        x_ += width;
        bottom_ = std::max(bottom_, y_ + height);
    }

    /// The last page is cut to the power of two that holds its rows.
    std::vector<Image> finish() {
        if (!pages_.empty()) {
            Image& last = pages_.back();
            // Rows are stored from the top, so dropping the tail of the pixels cuts the page from
            // below. With 300 rows in use the height becomes 512; `bottom_` never exceeds 1024, so
            // the page cannot grow.
            last.height = int(std::bit_ceil(unsigned(bottom_)));
            last.pixels.resize(size_t(last.width) * last.height);
        }
        return std::move(pages_);
    }

private:
    std::vector<Image> pages_;
    int x_ = 0;
    int y_ = 0;
    int bottom_ = 0;
};

peltrano::Ref<delvin::TextureResource> embedPages(const std::string& name,
                                                  const std::vector<Image>& pages) {
    SceneBuilder scene(name);
    for (size_t number = 0; number < pages.size(); ++number) {
        // The format is chosen for a whole page: one coloured pixel is enough to make it RGBA.
        const bool grey = std::all_of(pages[number].pixels.begin(), pages[number].pixels.end(),
                                      [](_sColor8 c) { return c.r == c.g && c.g == c.b; });
        scene.addTexture(name + "_page" + std::to_string(number), pages[number],
                         {grey ? DdsFormat::LuminanceAlpha8 : DdsFormat::Rgba8, false});
    }
    const std::vector<uint8_t> bytes = scene.bytes();
    auto resource = peltrano::create<delvin::TextureResource>();
    resource->file.readFileFromMemory(bytes.data(), uint32_t(bytes.size()));
    return resource;
}

/// The empty room at each height of a line: from the pen to the ink, and from there to the advance.
struct Profile {
    // Stands for a row without ink. It must exceed any real distance, so that it never wins a
    // minimum against one.
    static constexpr int kOpen = 1000;

    Profile(const GlyphImage& glyph, int ascent, int lineHeight)
        : before(lineHeight, kOpen), after(lineHeight, kOpen) {
        // Ink counts for nearby rows too, so that diagonal neighbours keep their distance.
        const int reach = lineHeight / 32;
        for (int row = 0; row < lineHeight; ++row) {
            for (int x = glyph.left; x < glyph.left + glyph.image.width; ++x) {
                // A black rim is no ink: neighbours may share it.
                if (const _sColor8 pixel = glyph.at(x, ascent - 1 - row);
                    pixel.a < 128 || pixel.g < 128) {
                    continue;
                }
                for (int y = std::max(row - reach, 0); y <= row + reach && y < lineHeight; ++y) {
                    before[y] = std::min(before[y], x);
                    // Measured from the pixel's left edge, this counts the pixel itself. Every
                    // inked gap carries that same 1, so it cancels when `kernByShape` subtracts
                    // the usual gap.
                    after[y] = std::min(after[y], glyph.advance - x);
                }
            }
        }
    }

    // The narrowest row decides how close two characters can come. Both profiles must have the
    // same line height. If no row has ink on both sides, the result stays near `kOpen`.
    int gapTo(const Profile& next) const {
        int gap = kOpen;
        for (size_t y = 0; y < after.size(); ++y) {
            gap = std::min(gap, after[y] + next.before[y]);
        }
        return gap;
    }

    std::vector<int> before;
    std::vector<int> after;
};

} // namespace

FontBuilder::FontBuilder(std::string name, int ascent, int lineHeight)
    : name_(std::move(name)), ascent_(ascent), lineHeight_(lineHeight) {}

void FontBuilder::addGlyphs(const Typeface& face, std::u16string_view characters) {
    for (const char16_t code : characters) {
        addGlyph(code, face.render(code));
    }
}

void FontBuilder::kernByShape(std::u16string_view characters) {
    // The font must already hold 'H' and all of `characters`, as `glyph` throws for a missing one.
    const Profile stems(glyph(u'H'), ascent_, lineHeight_);
    const int usualGap = stems.gapTo(stems);
    const int tightest = lineHeight_ / 12;

    std::map<char16_t, Profile> profiles;
    for (const char16_t code : characters) {
        profiles.try_emplace(code, glyph(code), ascent_, lineHeight_);
    }
    for (const auto& [first, left] : profiles) {
        for (const auto& [second, right] : profiles) {
            // With a line height of 40 the limit is 3. If "HH" leaves a gap of 6, a pair with 8
            // gets -2, one with 11 gets -3 instead of -5, and one with 5 gets no entry. The limit
            // also catches pairs that share no inked row. An amount set earlier for a tightened
            // pair is replaced.
            if (const int excess = std::min(left.gapTo(right) - usualGap, tightest); excess > 0) {
                addKerning(first, second, -excess);
            }
        }
    }
}

peltrano::Ref<delvin::Glyph> FontBuilder::makeGlyph(char16_t code) const {
    const GlyphImage& source = glyph(code);
    auto record = peltrano::create<delvin::Glyph>();
    record->code = code;
    // Holds until the packer assigns a page; a blank character such as a space keeps it.
    record->page = delvin::Glyph::kNoPage;
    record->cell_inc_x = uint16_t(source.advance);
    record->cell_inc_y = uint16_t(lineHeight_);
    record->origin_x = int16_t(source.left);
    record->origin_y = int16_t(source.top);
    // A pair is stored with its first character, sorted by the second.
    if (const auto pairs = kerning_.find(code); pairs != kerning_.end()) {
        for (const auto& [second, amount] : pairs->second) {
            auto& entry =
                record->kerning_info.emplace_back(peltrano::create<delvin::KerningInfo>());
            entry->second = second;
            entry->amount = amount;
        }
    }
    record->kerning_info_cnt = uint16_t(record->kerning_info.size());
    return record;
}

peltrano::Ref<delvin::Database> FontBuilder::build() const {
    require(!glyphs_.empty(), name_, "has no glyphs");
    auto font = peltrano::create<delvin::Database>();
    font->id = delvin::Database::kId;
    font->name = name_;
    font->flags = kerning_.empty() ? 0 : delvin::Database::kFlagKerning;
    font->max_ascent = uint16_t(ascent_);
    // An ascent of 32 in a line of 40 leaves 8 below the baseline.
    font->max_descent = uint16_t(lineHeight_ - ascent_);
    font->max_glyph_h = uint16_t(lineHeight_);
    font->glyph_margin = kMargin;
    font->glyph_cnt = uint16_t(glyphs_.size());

    PagePacker packer;
    for (const auto& [code, source] : glyphs_) {
        delvin::Glyph& record = *font->glyph.emplace_back(makeGlyph(code));
        // Blank glyphs keep their advance but take no room in a page.
        if (!source.image.pixels.empty()) {
            packer.place(source.image, record);
        }
        font->max_glyph_w = std::max(font->max_glyph_w, uint16_t(source.image.width));
    }
    const std::vector<Image> pages = packer.finish();
    font->tex_page = uint32_t(pages.size());
    font->tex_w = font->tex_h = kPageSize;
    // Pages before the last have the full height, so this one value describes them all.
    font->tex_last_h = pages.empty() ? 0 : uint16_t(pages.back().height);
    font->texture.push_back(embedPages(name_, pages));
    return font;
}

std::vector<uint8_t> FontBuilder::encode(delvin::Database& record, const char* extension) {
    const std::string path = record.name.str() + extension;
    std::vector<uint8_t> bytes = peltrano::Serializer().serializeToMemory(&record, path.c_str());
    // An empty result is taken as a failure to serialize.
    require(!bytes.empty(), path, "cannot be written");
    return bytes;
}

} // namespace kit
