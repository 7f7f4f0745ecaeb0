/*
 * Draws the warning, logo, rating and notice screens one frame at a time and keeps nothing between
 * calls: the caller says how far a screen has run and how long it lasts. `drawFrontScreen` turns
 * that into a light from 0 to 1 and applies it to the backdrop, the pictures, the marks and the
 * text, so that everything fades together. Words and places come from the constant tables.
 */
#include "game/core/front_screens.h"

#include "game/core/front_draw.h"

#include <algorithm>
#include <span>

namespace {

constexpr float kFadeFrames = 20;

/// The body text is 28 pixels high, the small print 24.
constexpr float kBodyScale = 1;
constexpr float kSmallScale = 24.0f / 28;
constexpr float kLinePitch = 40;
// An empty line adds only this gap, so across a paragraph break the next line lies 40 + 16 = 56
// pixels lower instead of 40.
constexpr float kParagraphGap = 16;
/// From a paragraph's mark to its text.
constexpr float kIndent = 24;
constexpr float kMarkSize = 14;

/// Paragraphs of text, each after a mark; an empty line ends a paragraph.
struct Paragraphs {
    // The span does not own its lines; it refers to the constant tables below, which last as long
    // as the program.
    std::span<const char* const> lines;
    _sVector2d firstMark; ///< The centre of the first paragraph's mark, in window pixels.
    _sColor8 mark;
};

struct Screen {
    _sVector2d pictureCentre;
    Paragraphs text;
};

// Each string is drawn as one line and `drawParagraphs` does not wrap, so line breaks are made by
// hand here.
constexpr const char* kWarningLines[] = {
    "Rest for a few minutes after every hour of play.",
    "",
    "Stop at once if you feel dizzy, sick or tired, or if your eyes,",
    "wrists or hands begin to hurt.",
    "",
    "This game shows flashing lights and quick patterns. If you or anyone",
    "in your family has ever had a seizure, ask a doctor before you play.",
    "",
    "Keep the space around you clear, and aim only at the screen.",
    "",
    "Young children should play with a grown-up close by.",
};

// These lines are kept shorter because they start at x = 460 + 24 = 484, to the right of the
// badge.
constexpr const char* kRatingLines[] = {
    "Cartoon shooting: the players shoot giant",
    "insects, spiders and frogs, which burst into",
    "sparks and puffs of light. There is no blood.",
    "",
    "Mild frights: large creatures leap at the screen.",
    "",
    "Flashing lights and quick patterns.",
    "",
    "For one player, or two playing together.",
};

constexpr const char* kNoticeLines[] = {
    "This game is a work of fiction. Its creatures, places and events are",
    "made up, and any likeness to real ones is by chance.",
    "",
    "Scores, names and rankings are kept on this computer alone, and the",
    "game sends nothing anywhere.",
    "",
    "Every picture, model, sound and tune in this game is made by the",
    "game's own programs, from its own source.",
    "",
    "Insert a coin whenever you are ready to play.",
};

/// By `FrontScreen`. The logo has no text of its own.
constexpr Screen kScreens[] = {
    {{680, 154}, {kWarningLines, {130, 278}, _sColor8(0xFFFFB020)}},
    {front::kScreenCentre, {}},
    {{680, 149}, {kRatingLines, {460, 266}, _sColor8(0xFFFFC838)}},
    {{680, 169}, {kNoticeLines, {120, 280}, _sColor8(0xFF38B8E0)}},
};

constexpr _sVector2d kRatingBadgeCentre(250, 414);
constexpr _sVector2d kRatingFootnote(680, 646);
constexpr _sColor8 kText(0xFFF2F4F0);
constexpr _sColor8 kQuiet(0xFFA8B8C0);

_sColor8 faded(_sColor8 color, float light) {
    // The light scales the colour's own alpha rather than replacing it, so a half-transparent
    // colour at half light ends up at a quarter.
    return color.withAlpha(_sColor8::toChannel(light * _sColor8::toLevel(color.a)));
}

void drawParagraphs(const Paragraphs& text, float light) {
    _sVector2d mark = text.firstMark;
    // Set for the first line and again after each empty one, so only a paragraph's opening line
    // gets a mark. On the warning screen the first marks are at y = 278, 278 + 40 + 16 = 334 and
    // 334 + 80 + 16 = 430.
    bool opens = true;
    for (const char* line : text.lines) {
        if (*line == '\0') {
            mark.y += kParagraphGap;
            opens = true;
            continue;
        }
        if (opens) {
            front::drawPictureSized(kParagraphMark, mark, {kMarkSize, kMarkSize},
                                    front::Layer::Picture, faded(text.mark, light));
        }
        front::drawTextFrom(line, mark + _sVector2d(kIndent, 0), faded(kText, light), kBodyScale);
        mark.y += kLinePitch;
        opens = false;
    }
}

} // namespace

const char* pictureOf(FrontScreen screen) {
    // There is no default case, so that a compiler can warn when a new screen has no picture here.
    switch (screen) {
    case FrontScreen::Warning:
        return "front_warning";
    case FrontScreen::Logo:
        return "front_logo";
    case FrontScreen::Rating:
        return "front_rating";
    case FrontScreen::Notice:
        return "front_notice";
    }
    return "";
}

void drawFrontScreen(FrontScreen screen, int32_t frame, int32_t length) {
    // The distance to the nearer end sets the light. With a length of 180, frame 0 gives 0, frame
    // 10 gives 0.5, frames 20 to 160 give 1 and frame 170 gives 0.5 again. A screen shorter than
    // 40 frames never reaches full light: 30 frames peak at 15 / 20 = 0.75. A frame past the
    // length is clamped to 0.
    const float light =
        _sMath::clamp01(static_cast<float>(std::min(frame, length - frame)) / kFadeFrames);
    const _sColor8 tint = faded(_sColor8::white, light);
    // The enumerator's value is the index, so the entries of `kScreens` must keep the order of
    // `FrontScreen`.
    const Screen& shown = kScreens[static_cast<size_t>(screen)];
    // The backdrop darkens rather than clearing, so that nothing of the frame's clear colour shows.
    const uint8_t level = _sColor8::toChannel(light);
    front::drawPictureSized(kFrontBackdrop, front::kScreenCentre, front::kScreenSize,
                            front::Layer::Backdrop, _sColor8(level, level, level));
    front::drawPicture(pictureOf(screen), shown.pictureCentre, front::Layer::Picture, 1, tint);
    // The logo's span is empty, so the loop inside does not run for it.
    drawParagraphs(shown.text, light);
    if (screen == FrontScreen::Rating) {
        front::drawPicture(kRatingBadge, kRatingBadgeCentre, front::Layer::Picture, 1, tint);
        front::drawText("This guide is the game's own: no rating board has rated it.",
                        kRatingFootnote, faded(kQuiet, light), kSmallScale);
    }
}
