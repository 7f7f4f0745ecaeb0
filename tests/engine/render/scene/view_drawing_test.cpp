/*
 * Queues models, primitives and callbacks in views, draws them and checks pixels of the screenshot
 * or a log of the calls. Callbacks take a function pointer and a void pointer, so the tests pass
 * call() together with the address of a std::function, which has to stay alive until the drawing
 * is done. Settings of _sPrimitive and the scene callbacks are static, so a test sets them itself
 * before it relies on them.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "tests/engine/render/scene/drawing.h"

#include <functional>
#include <random>

#include <gmock/gmock.h>

using _sSerial::_sState;
using test::sameColor;

namespace {

using ViewDrawing = test::DrawingTest;

void call(void* function) {
    (*static_cast<std::function<void()>*>(function))();
}

TEST_F(ViewDrawing, ThePictureDoesNotDependOnTheOrderOfQueuing) {
    // The right half is fully transparent, so the punch-through leaf must let the wall behind it
    // show there, whichever of the two is queued first.
    const kit::Image leftHalf = kit::Image::generate(
        16, 16, [](int x, int) { return _sColor8::green.withAlpha(x < 8 ? 255 : 0); });
    auto& leaf = square(10, {0, 0, 0},
                        {.textures = {scene.addTexture("leaf", leftHalf)},
                         .lit = false,
                         .fillType = _sState::kPunchThrough});
    auto& wall = square(20, {0, 0, -2}, {.lit = false, .color = _sColor8::red});
    auto& farGlass = square(
        4, {0, 0, 1}, {.lit = false, .color = {0, 0, 255, 128}, .fillType = _sState::kTranslucent});
    auto& nearGlass =
        square(2, {0, 0, 2},
               {.lit = false, .color = {255, 255, 255, 128}, .fillType = _sState::kTranslucent});

    std::vector<std::function<void()>> producers = {
        [&] { view.addModel(&leaf); },
        [&] { view.addModel(&wall); },
        [&] { view.addModel(&farGlass); },
        [&] { view.addModel(&nearGlass); },
        [&] {
            // The flag is shared by all primitives. Each producer sets it for itself, because the
            // shuffle decides what ran before.
            _sPrimitive::bEnableAlphaBlendCurrent = false;
            rectangle(0, 0, 30, 30, _sColor8::yellow, 0.5f);
        },
        [&] {
            _sPrimitive::bEnableAlphaBlendCurrent = true;
            rectangle(0, 0, 10, 10, {0, 0, 0, 128}, 0.25f);
        }};
    std::mt19937 random;
    for (int round = 0; round < 8; ++round) {
        std::shuffle(producers.begin(), producers.end(), random);
        for (const auto& produce : producers) {
            produce();
        }
        const test::Screenshot shot = draw();
        EXPECT_TRUE(sameColor(shot.at(78, 78), _sColor8::black));
        EXPECT_TRUE(sameColor(shot.at(25, 40), _sColor8::green));
        EXPECT_TRUE(sameColor(shot.at(55, 40), _sColor8::red));
        // Blue glass with alpha 128 over the red wall: 255 * 127 / 255 leaves 127 of the red and
        // adds 128 blue.
        EXPECT_TRUE(sameColor(shot.at(47, 40), {127, 0, 128}));
        // White glass over that colour gives 127 * 0.5 + 128 = 191 in red. The far glass must be
        // blended before the near one, or the result differs.
        EXPECT_TRUE(sameColor(shot.at(43, 40), {191, 128, 192}));
        EXPECT_TRUE(sameColor(shot.at(25, 25), _sColor8::yellow));
        // Black with alpha 128 halves the yellow below it, from 255 to 127.
        EXPECT_TRUE(sameColor(shot.at(5, 5), {127, 127, 0}));
    }
}

TEST_F(ViewDrawing, CallbacksRunInSlotAndBandOrder) {
    std::string log;
    // A deque keeps its elements in place when it grows at the end. In a vector, the pointers
    // already handed out as callback arguments could dangle.
    std::deque<std::function<void()>> functions;
    const auto note = [&](char letter) -> void* {
        return &functions.emplace_back([&log, letter] {
            // A star after the letter marks a call made during the transparent pass.
            log += letter;
            log += _sSystem::hasFlag(_sSystem::kFlagTransparentPass) ? "*" : "";
        });
    };
    // Runs while the view is being drawn and queues one more callback, which must still be called
    // in the same drawing.
    std::function<void()> addAnother = [&] { view.addCallBack(0x100, call, note('g')); };

    test::View first(47);
    test::View off(30);
    test::View custom(20);
    first.addCallBack(0, call, note('a'));
    off.addCallBack(0, call, note('X'));
    off.setEnableExecutePacket(false);
    custom.addCallBack(0, call, note('X'));
    custom.setUserExecutePacketList(call, note('u'));

    auto& glass = square(1, {}, {.fillType = _sState::kTranslucent});
    glass.setCallBack(call, note('d'));
    glass.setPostCallBack(call, note('e'));
    view.addCallBack(_sSceneManager::kCALLBACK_OVERLAY_4, call, note('f'));
    view.addCallBack(_sSceneManager::kCALLBACK_OVERLAY_1, call, &addAnother);
    view.addModel(&glass);
    view.addCallBack(_sSceneManager::kCALLBACK_AFTER_OPAQUE, call, note('c'));
    view.addCallBack(0, call, note('X'));
    // The packet to ignore is found as the last one queued, so this has to follow directly after
    // the callback that logs X.
    view.enablePacketIgnore(view.getPacket(view.getPacketCount() - 1), true);
    view.setExecutePacketListStartCallback(call, note('b'));
    view.setExecutePacketListEndCallback(call, note('h'));
    _sScene::setPreSceneCallBack(call, note('<'));
    _sScene::setPostSceneCallBack(call, note('>'));

    draw();
    // These callbacks are static and point into the local deque, so they must be cleared before
    // the test ends.
    _sScene::setPreSceneCallBack(nullptr, nullptr);
    _sScene::setPostSceneCallBack(nullptr, nullptr);
    // The scene callbacks enclose everything. The view made with 47 logs a, the disabled one
    // nothing, and the custom one u in place of its packets. The fixture's view then logs b, c
    // after the opaque part, d and e around the glass in the transparent pass, f, the late g, and
    // h at its end.
    EXPECT_EQ(log, "<aubcd*e*fgh>");
}

TEST_F(ViewDrawing, PrimitivesBlendByTheirMode) {
    view.setBackgroundColor({200, 100, 0});
    _sPrimitive::bEnableAlphaBlendCurrent = true;
    // Red starts at 200 and the source is 100 with alpha 128. Mode 0 gives 50 + 100 = 150, mode 1
    // gives 50 + 200 = 250, mode 2 gives 200 * 100 / 255 = 78 and mode 3 gives 100 * (1 - 200 /
    // 255) = 22. Mode 4 adds 200 * 127 / 255 to the latter, which makes 121.
    const _sColor8 expected[] = {
        {150, 100, 50}, {250, 150, 50}, {78, 39, 0}, {22, 61, 100}, {121, 111, 100}};
    for (uint32_t mode = 0; mode < std::size(expected); ++mode) {
        _sPrimitive::uBlendModeCurrent = mode;
        rectangle(0, 0, kSize, kSize, {100, 100, 100, 128});
        EXPECT_TRUE(sameColor(draw().centre(), expected[mode])) << mode;
    }

    // Alpha 128 is below the threshold of 200, so the whole rectangle is dropped and the
    // background stays.
    view.setEnableForcedPunchThrough(true);
    view.setForcedPunchThroughThresholdNumber(200);
    rectangle(0, 0, kSize, kSize, {100, 100, 100, 128});
    EXPECT_TRUE(sameColor(draw().centre(), {200, 100, 0}));
}

TEST_F(ViewDrawing, ViewportAndScissorLimitTheClear) {
    test::View below(2);
    view.setViewport(10, 0, 40, 30);
    // The last two numbers shrink the viewport: 40 - 10 = 30 columns, from 10 + 5 = 15 to 44, and
    // 30 - 20 = 10 rows, from 18 to 27.
    view.setScissor(5, 2, 10, 20);
    view.setBackgroundColor(_sColor8::red);
    const test::Screenshot shot = draw();
    EXPECT_EQ(shot.count(_sColor8::red), 30 * 10);
    EXPECT_TRUE(sameColor(shot.at(15, 27), _sColor8::red));
    EXPECT_TRUE(sameColor(shot.at(44, 18), _sColor8::red));
}

TEST_F(ViewDrawing, ACallbackDrawsInPixelsOverEverything) {
    std::function<void()> paint = [] {
        // The corners are in pixels, so the quad covers 20 * 10 = 200 of them. The vertices have
        // no colour, and white is expected.
        const _sPolyVertexP corner[] = {{0, 0, 1}, {20, 0, 1}, {20, 10, 1}, {0, 10, 1}};
        _sRender::drawPrimitive(_sScene::kPRIMITIVE_TYPE_QUADS, 4, corner);
        _sScene::terminateDirectRender();
    };
    view.addCallBack(0, call, &paint);
    const test::Screenshot shot = draw(square(30, {}, {.lit = false, .color = _sColor8::red}));
    EXPECT_EQ(shot.count(_sColor8::white), 200);
    EXPECT_TRUE(sameColor(shot.at(0, 0), _sColor8::white));
}

TEST_F(ViewDrawing, TheOcclusionQueryCountsPixelsAndAlwaysEnds) {
    view.setOcclusionQuery(true);
    rectangle(0, 0, 10, 20, _sColor8::white);
    draw();
    EXPECT_EQ(view.getOcclusionResult(), 200u);

    // Neither a view with its packets turned off nor one with a user list takes the normal way
    // through the packets, yet both must end the query they began.
    view.setEnableExecutePacket(false);
    draw();
    view.setUserExecutePacketList([](void*) {}, nullptr);
    draw();
    // GL reports 0 when no query is active. Starting from -1 keeps a call that writes nothing from
    // passing as success.
    GLint open = -1;
    glGetQueryiv(GL_SAMPLES_PASSED, GL_CURRENT_QUERY, &open);
    EXPECT_EQ(open, 0);
}

} // namespace
