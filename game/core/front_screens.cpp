#include "game/core/front_screens.h"

#include "game/core/front_draw.h"

#include <algorithm>

namespace {

constexpr float kFadeFrames = 20;

} // namespace

const char* pictureOf(FrontScreen screen) {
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
    const float light =
        _sMath::clamp01(static_cast<float>(std::min(frame, length - frame)) / kFadeFrames);
    const _sColor8 tint = _sColor8::white.withAlpha(_sColor8::toChannel(light));
    front::drawPictureSized(kFrontBackdrop, front::kScreenCentre, front::kScreenSize,
                            front::Layer::Backdrop, tint);
    front::drawPicture(pictureOf(screen), front::kScreenCentre, front::Layer::Picture, 1, tint);
}
