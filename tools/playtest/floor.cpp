#include "tools/playtest/floor.h"

#include "engine/database/texture.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/scene.h"
#include "engine/render/scene/scene_manager.h"
#include "game/render/post_effects.h"
#include "game/render/scene_views.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace playtest {
namespace {

double median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void drawPlainQuad(void*) {
    const _sPolyVertexPT quad[] = {
        {{-1, 1, 0}, {0, 1}}, {{-1, -1, 0}, {0, 0}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
    _sRender::setMatrix(_sMatrix34::unit, _sMatrix34::unit, _sMatrix44::unit);
    _sRender::drawPrimitive(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, 4, quad,
                            g_pShader->backColorMap.get());
}

} // namespace

void FloorStudy::noteFrame(int32_t stage, double milliseconds) {
    byStage_[stage].push_back(milliseconds);
}

void FloorStudy::drawFloor() {
    if (!g_pSceneManager || !g_pShader) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    g_pSceneManager->begin();
    // The passes of the post chain, in the views that hold their targets: the glare's blur runs
    // its vertical pass twice.
    for (const ViewSlot slot : {kViewTone, kViewGlareKeep, kViewGlareBright, kViewBlurHorizontal,
                                kViewBlurVertical, kViewBlurVertical, kViewFrameAdd}) {
        g_pSceneManager->getView(slot)->addCallBack(_sSceneManager::kCALLBACK_OVERLAY_2,
                                                    drawPlainQuad, nullptr);
    }
    _sScene::setDrawEnabled(true);
    _sScene::execute();
    _sScene::executeEnd();
    _sScene::setDrawEnabled(false);
    glFinish();
    floor_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
}

std::string FloorStudy::json() const {
    const double floor = median(floor_);
    char text[96];
    std::snprintf(text, sizeof text, ",\"floor_ms\":{\"p50\":%.3f,\"frames\":%zu}", floor,
                  floor_.size());
    std::string out = text;
    out += ",\"draw_by_stage\":{";
    bool first = true;
    for (const auto& [stage, samples] : byStage_) {
        const double middle = median(samples);
        std::snprintf(
            text, sizeof text, "%s\"%d\":{\"p50\":%.3f,\"frames\":%zu,\"over_floor\":%.2f}",
            first ? "" : ",", int(stage), middle, samples.size(), floor > 0 ? middle / floor : 0.0);
        out += text;
        first = false;
    }
    return out + "}";
}

} // namespace playtest
