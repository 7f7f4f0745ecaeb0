/*
 * Times frames, groups the figures by stage, and compares their medians with that of a floor frame
 * made of plain quads. Samples pile up in `byStage_` and `floor_` as the run goes on, and `write`
 * reduces them to medians only at the end. `drawFloor` hooks a quad callback into the views of the
 * post chain and runs the scene itself, so it belongs between two frames of the game. The time to
 * the first screen is taken apart from these, from the process's start as the kernel records it.
 */
#include "tools/playtest/floor.h"

#include "engine/database/texture.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/scene.h"
#include "engine/render/scene/scene_manager.h"
#include "game/render/post_effects.h"
#include "game/render/scene_views.h"
#include "tools/playtest/json.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <time.h>
#include <unistd.h>

namespace playtest {
namespace {

// Takes a copy because `nth_element` reorders it, which leaves the stored samples in the order of
// the frames. With an even count it answers the upper of the two middle values: 4, 1, 3, 2 give
// index 2 and so 3.
double median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// From the kernel's record of the process's start, so that loading the program counts too.
double millisecondsSinceExec() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // fields can be counted only from the last one.
    const size_t name = text.rfind(')');
    if (name == std::string::npos) {
        return 0;
    }
    // After the name come the state, then the 20th field onwards; the start is the 22nd.
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    // Reads fields 3 to 21 and drops them, so that the next read yields the 22nd.
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    unsigned long long ticks = 0;
    fields >> ticks;
    timespec now{};
    // The start is counted in ticks since boot, so the clock must count from boot too. At 100
    // ticks a second, 12345 ticks are 123450 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - started;
}

void drawPlainQuad(void*) {
    const _sPolyVertexPT quad[] = {
        {{-1, 1, 0}, {0, 1}}, {{-1, -1, 0}, {0, 0}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}};
    // With unit matrices the corners from -1 to 1 are used as they stand, so the quad fills
    // whichever view calls it.
    _sRender::setMatrix(_sMatrix34::unit, _sMatrix34::unit, _sMatrix44::unit);
    _sRender::drawPrimitive(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, 4, quad,
                            g_pShader->backColorMap.get());
}

} // namespace

void FloorStudy::noteFrame(int32_t stage, double milliseconds) {
    byStage_[stage].push_back(milliseconds);
}

void FloorStudy::drawFloor() {
    // Without a scene manager or shader no sample is added, so the median isn't pulled down.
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
    // GL may return before the work is done; waiting here puts the drawing itself into the sample.
    glFinish();
    floor_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
}

void FloorStudy::noteAttract() {
    // Zero means not yet taken, so later attract frames leave the first figure alone.
    if (firstScreen_ == 0) {
        firstScreen_ = millisecondsSinceExec();
    }
}

void FloorStudy::write(Json& out) const {
    const double floor = median(floor_);
    out.key("floor_ms").beginObject();
    out.key("p50").number(floor, 3).key("frames").number(int64_t(floor_.size()));
    out.end();
    out.key("first_screen_ms").number(firstScreen_, 0);
    out.key("draw_by_stage").beginObject();
    for (const auto& [stage, samples] : byStage_) {
        const double middle = median(samples);
        out.key(std::to_string(stage)).beginObject();
        out.key("p50").number(middle, 3).key("frames").number(int64_t(samples.size()));
        // A stage at 6 ms over a floor of 1.5 ms gives 4.00; with no floor frames the ratio is
        // written as 0 instead of dividing by zero.
        out.key("over_floor").number(floor > 0 ? middle / floor : 0.0, 2);
        out.end();
    }
    out.end();
}

} // namespace playtest
