/*
 * Averages the engine's load figures over 64 frames and shows them as lines of text, four of them
 * with a bar to the right. A call samples every figure into the slot given by the engine's frame
 * count, then prints the averages. These live in one static record that all calls share. Text goes
 * out through `_sFix`, but a bar is a primitive and needs a scene manager whose packet list has
 * begun; without one the text stands alone.
 */
#include "effect/kernel/kiv_fandrell_system.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/system.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kSamples = 64;
constexpr uint32_t kHoldBit = 4; // The figures stand still for four frames in eight.

constexpr float kFrameMicroseconds = 16666.668f;
constexpr float kBarPixelsPerFrame = 300;
constexpr float kBufferBarScale = 30;
constexpr float kBarHeight = 12;
constexpr int32_t kBarColumns = 33;
constexpr float kBarDrop = 8; // Pixels below the top of the bar's line.
constexpr uint32_t kBarColor = 0xFF646464;

class RunningAverage {
public:
    void add(uint32_t frame, uint32_t sample) {
        if (frame == 0) {
            samples_ = {};
            sum_ = 0;
        }
        // The new sample takes the slot of the one 64 frames older, so the sum follows without
        // adding up the window: frame 70 replaces what frame 6 left in slot 6. A smaller sample
        // wraps the difference below zero, and the unsigned addition wraps it back.
        sum_ += sample - std::exchange(samples_[frame % kSamples], sample);
        // The division takes the window as full, so no average appears before frame 65. Frames 65
        // to 67 renew the figure, 68 to 71 hold it, and 72 renews it again.
        if (frame > kSamples && !(frame & kHoldBit)) {
            shown_ = sum_ / kSamples;
        }
    }
    uint32_t shown() const { return shown_; }

private:
    std::array<uint32_t, kSamples> samples_ = {};
    uint32_t sum_ = 0;
    uint32_t shown_ = 0;
};

struct Load {
    RunningAverage packets, frameTime, cpuTime, gpuTime, bufferBytes;
    uint32_t lastFrameStart = 0; ///< Microseconds.
};

void sample(Load& load) {
    uint32_t packets = 0;
    for (uint32_t id = 1; id < KivFandrellSystem::kMaxSceneManagers; ++id) {
        const _sSceneManager* view = _sSceneManager::get(id);
        packets += view ? view->getPacketCount() : 0;
    }
    const uint32_t frame = _sSystem::ulCount;
    const uint32_t frameStart = _sSystem::getFrameTime() * 1000;
    load.packets.add(frame, packets);
    // The unsigned difference stays right when the microsecond count wraps past 32 bits between
    // two calls.
    load.frameTime.add(frame, frameStart - std::exchange(load.lastFrameStart, frameStart));
    load.cpuTime.add(frame, _sSystem::ulPrevCPUTime);
    load.gpuTime.add(frame, _sSystem::ulPrevGPUTime);
    load.bufferBytes.add(frame, _sPrimitive::getUsedVertexSize());
}

_sSceneManager* firstOpenView() {
    for (uint32_t id = 1; id < KivFandrellSystem::kMaxSceneManagers; ++id) {
        if (_sSceneManager* view = _sSceneManager::get(id); view && view->isBeginPacketList()) {
            return view;
        }
    }
    return nullptr;
}

void drawBar(int32_t column, int32_t row, float frames) {
    _sSceneManager* view = firstOpenView();
    if (!view) {
        return;
    }
    // A line of text takes 30 cells, 22 for the label and 8 for the number, so a bar that starts
    // at cell 33 clears it. Half a frame of load is 150 pixels long.
    const auto left = static_cast<float>((column + kBarColumns) * _sFix::kCellWidth);
    const float right = left + frames * kBarPixelsPerFrame;
    const float top = static_cast<float>(row * _sFix::kCellHeight) + kBarDrop;
    const float bottom = top + kBarHeight;
    // A strip needs its corners in zigzag order; going round the rectangle would not fill it.
    const _sVector3d corners[] = {
        {left, top, 0}, {left, bottom, 0}, {right, top, 0}, {right, bottom, 0}};
    _sPrimitive bar(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, _sAttribute::kVERTEX_P,
                    std::size(corners), corners, nullptr);
    bar.attribute.ulTransformKind = _sAttribute::kTRANSFORM_SCREEN;
    bar.attribute.colColor = _sColor8(kBarColor);
    view->addPrimitive(&bar);
}

float inFrames(const RunningAverage& microseconds) {
    return static_cast<float>(microseconds.shown()) / kFrameMicroseconds;
}

void show(const Load& load, int32_t column, int32_t row) {
    constexpr const char* kIntervals[] = {"No Wait", "Fix 60fps", "Fix 30fps"};
    // At least 1, because the buffer's bar divides by it.
    const auto bufferSize = static_cast<float>(std::max(_sPrimitive::getVertexMaxSize(), 1u));
    _sFix::put(column, row, "Frame Rate Interval : %s [push w to toggle] ",
               kIntervals[std::min(_sSystem::ulIntervalCount, 2u)]);
    // The engine counts neither polygons nor strips.
    _sFix::put(column, ++row, "Polygon Number      : %8d", 0);
    _sFix::put(column, ++row, "Strip Number        : %8d", 0);
    _sFix::put(column, ++row, "Packet Number       : %8d", load.packets.shown());
    drawBar(column, ++row, inFrames(load.frameTime));
    _sFix::put(column, row, "Frame Time(usec)    : %8d", load.frameTime.shown());
    drawBar(column, ++row, inFrames(load.cpuTime));
    _sFix::put(column, row, "CPU Time(usec)      : %8d", load.cpuTime.shown());
    drawBar(column, ++row, inFrames(load.gpuTime));
    _sFix::put(column, row, "GPU Time(usec)      : %8d", load.gpuTime.shown());
    // This bar shows a share of the buffer, not a time: one thirtieth full gives 300 pixels, the
    // length of one whole frame in the bars above.
    drawBar(column, ++row,
            static_cast<float>(load.bufferBytes.shown()) / bufferSize * kBufferBarScale);
    _sFix::put(column, row, "Primitive Buffer    : %8d", load.bufferBytes.shown());
}

} // namespace

void KivFandrellSystem::drawPerformance(uint32_t column, uint32_t row) {
    static Load load;
    const bool wasPrecise = _sSystem::hasFlag(_sSystem::kFlagMicrosecondClock);
    // Sampling reads the clock, so the flag has to be on before it. The caller's setting returns
    // at the end.
    _sSystem::setFlag(_sSystem::kFlagMicrosecondClock, true);
    sample(load);
    show(load, static_cast<int32_t>(column), static_cast<int32_t>(row));
    _sSystem::setFlag(_sSystem::kFlagMicrosecondClock, wasPrecise);
}
