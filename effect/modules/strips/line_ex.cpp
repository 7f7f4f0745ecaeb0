// Lines that fly from a volume and draw the last positions of their heads, as lines or as ribbons
// that face the camera.

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_primitive.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/particles/birth.h"
#include "effect/modules/particles/ramps.h"
#include "effect/modules/records/strips.h"

#include <algorithm>
#include <vector>

namespace fdm {
namespace {

constexpr int32_t kLeastPoints = 2;

/// One flying line. Its points, the head first, lie in the module's point store.
struct _line {
    // Set once in ExecCalling1st to the line's index times points_ and kept when the line is
    // reused, so each line owns a fixed run of trail_.
    uint32_t firstPoint = 0;
    Vec3 velocity, acceleration;
    float age = 0;
    float life = 0; ///< Left.
    // Set by _main in the call that uses up the life. The line is still written in that call and
    // leaves order_ in the next.
    bool dead = false;
};

// Lines live in a fixed pool, where each index is either in order_ or in free_. A call emits
// first, then takes out the lines that died in the call before, then moves all live lines and
// packs their vertices into the front of vertices_, so that one primitive can draw them.
class _fdmLineEx final : public Module<LineEx> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        require(colors_.isSound() && param.interval != 0 && param.points <= kMaxElements);
        if (!isUnusable()) {
            // The division needs the interval check above, hence the guard. A life of 30 at
            // interval 1 with one line per emission gives 31 slots; as ribbons of 2 points they
            // ask for 31 * 4 = 124 vertices.
            const int64_t slots = int64_t{_sMath::toInt(param.life / param.interval)} + 1;
            lineSlots_ = slots * param.perEmission;
            requireCount(lineSlots_ * verticesPerLine());
        }
    }

    void ExecCalling1st(WdMatrix*, float) override {
        texture_ = leaf_->GetTexturePtr();
        if (!require(texture_ != nullptr)) {
            return;
        }
        const auto slots = static_cast<size_t>(lineSlots_);
        const size_t points = static_cast<size_t>(points_);
        // A frame may still hold the lines that died in the one before, so there is room for twice
        // as many as are drawn.
        lines_.assign(2 * slots, {});
        order_.clear();
        order_.reserve(lines_.size());
        free_.clear();
        // Counting down leaves index 0 at the back of free_, which is the end that _create takes
        // from.
        for (size_t line = lines_.size(); line-- > 0;) {
            lines_[line].firstPoint = static_cast<uint32_t>(line * points);
            free_.push_back(static_cast<uint32_t>(line));
        }
        trail_.assign(lines_.size() * points, Vec3::zero);
        vertices_.assign(slots * static_cast<size_t>(verticesPerLine()), {});
        presetTextureCoordinates();
        // Starting with a full interval lets the first call with a step emit at once.
        accumulator_ = param.interval;
        written_ = 0;
    }

    // A zero step changes nothing, not even written_, so a paused effect goes on drawing the
    // vertices of its last call.
    void ExecCallingNow(WdMatrix* matrix, float step) override {
        if (step == 0 || !texture_) {
            return;
        }
        accumulator_ += step;
        // One call emits at most one batch, and what exceeds the interval is dropped rather than
        // carried over. With interval 1.5 and steps of 1, the first call emits and then every
        // second one.
        if (GetMyCounter() <= param.emissionEnd && accumulator_ >= param.interval) {
            for (int32_t i = 0; i < param.perEmission && _create(); ++i) {}
            accumulator_ = 0;
        }
        // This runs after the emission, so the dead lines still occupy their pool entries while
        // new ones are made; the doubled pool leaves room for that.
        std::erase_if(order_, [this](uint32_t line) {
            if (lines_[line].dead) {
                free_.push_back(line);
            }
            return lines_[line].dead;
        });
        const TkCamera* camera = TkEnv::currentCamera();
        // Ribbons are not rebuilt while there is no camera to face.
        const Vec3 facing = camera ? viewDirectionIn(*matrix, *camera) : Vec3::zero;
        written_ = 0;
        for (uint32_t line : order_) {
            // Once the slots are used up, the remaining lines get no vertices but still age and
            // move. As order_ has the newest first, the oldest are the ones left out.
            TkTextureVertex* out =
                written_ < lineSlots_
                    ? &vertices_[static_cast<size_t>(written_ * verticesPerLine())]
                    : nullptr;
            _main(lines_[line], out, step, camera ? &facing : nullptr);
            written_ += out ? 1 : 0;
        }
    }

    void DrawCallingNow(WdMatrix*, float) override {
        if (written_ == 0) {
            return;
        }
        const int32_t perLine = verticesPerLine();
        TkPrimitiveBegin();
        TkPrimitiveSetType(ribbons() ? kTkPrimitiveStrip3D : kTkPrimitiveLines, true);
        TkPrimitiveSetTexture(texture_, param.surface);
        TkPrimitiveSetTextureFilterMode({});
        TkPrimitiveSetBlendMode(param.blend);
        // Written lines fill consecutive blocks from the start of the array, so the total count
        // and the block size are enough to separate the strips.
        TkPrimitiveSetTextureVertex(vertices_.data(), perLine * static_cast<int32_t>(written_),
                                    perLine);
        TkPrimitiveEnd();
    }

    size_t lineCount() const { return order_.size(); }

private:
    bool ribbons() const { return param.form == LineEx::kRibbons; }
    int32_t verticesPerLine() const { return ribbons() ? 2 * points_ : points_; }

    // Runs once per start. Later writes change position and colour and carry u and v over, so a
    // vertex block keeps its coordinates whichever line uses it.
    void presetTextureCoordinates() {
        const int32_t perLine = verticesPerLine();
        for (size_t line = 0; line < static_cast<size_t>(lineSlots_); ++line) {
            TkTextureVertex* out = &vertices_[line * static_cast<size_t>(perLine)];
            for (int32_t j = 0; j < points_; ++j) {
                if (ribbons()) {
                    // Both ends are reached here: 3 points give 0, 0.5 and 1. The division needs
                    // points_ to be at least 2, which kLeastPoints ensures. Plain lines divide by
                    // the full count instead and stop short of 1.
                    const float v = static_cast<float>(j) / static_cast<float>(points_ - 1);
                    out[2 * j].u = 0;
                    out[2 * j + 1].u = 1;
                    out[2 * j].v = out[2 * j + 1].v = v;
                } else {
                    out[j].u = 0.5f;
                    out[j].v = static_cast<float>(j) / static_cast<float>(points_);
                }
            }
        }
    }

    /// False when the line cannot be made, which ends this frame's emission.
    bool _create() {
        // Both failures are found before an entry leaves free_, so a refused line leaves the pool
        // unchanged.
        const std::optional<Vec3> origin = birthCentre(param.volume);
        if (!origin || free_.empty()) {
            return false;
        }
        const Vec3 start =
            *origin + drawBirthOffset(param.shape, param.volume, SphereDraw::DistanceFirst);
        _line& line = lines_[free_.back()];
        free_.pop_back();
        if (param.velocityKind == kVelocityDirect) {
            line.velocity = drawVector(param.velocity, drawBetween);
        } else if (param.velocityKind == kVelocityRadial) {
            // The direction runs from the volume's centre to the birth point, so a negative speed
            // sends the line inward.
            line.velocity = (start - *origin).normalized() * drawBetween(param.radialSpeed);
        } else {
            line.velocity = Vec3::zero;
        }
        line.acceleration = drawVector(param.acceleration, drawBetween);
        line.age = 0;
        line.life = param.life;
        line.dead = false;
        // All points start at the birth place. This also wipes the path of the line that used the
        // entry before; the ribbon then grows out of one point.
        std::fill_n(&trail_[line.firstPoint], points_, start);
        order_.insert(order_.begin(), static_cast<uint32_t>(&line - lines_.data()));
        return true;
    }

    /// Ages and moves the line, and writes its vertices unless `out` is null.
    void _main(_line& line, TkTextureVertex* out, float step, const Vec3* facing) {
        line.age += step;
        const _sColor8 color = _getLineColor(line.age);
        // With a slope of -0.1 the factor is 0.5 at age 5 and -0.5 at age 15, where the line flies
        // back unless velocityStops holds it at 0. The acceleration term is not affected by that
        // stop.
        float factor = 1 + param.velocitySlope * line.age;
        if (param.velocityStops == 1 && factor <= 0) {
            factor = 0;
        }
        Vec3* points = &trail_[line.firstPoint];
        // Moves each point one place away from the head, before the head itself moves. The ranges
        // overlap, so the copy must run from the back. The history gains one point per call,
        // whatever the step.
        std::copy_backward(points, points + points_ - 1, points + points_);
        points[0] += (line.velocity * factor + line.acceleration * line.age) * step;
        line.life -= step;
        line.dead = line.life <= 0;
        if (!out) {
            return;
        }
        if (!ribbons()) {
            for (int32_t j = 0; j < points_; ++j) {
                out[j].position = points[j];
                out[j].color = color;
            }
        } else if (facing) {
            _refreshPolygonLine(points, out, color, *facing);
        }
    }

    void _refreshPolygonLine(const Vec3* points, TkTextureVertex* out, _sColor8 color,
                             const Vec3& facing) const {
        const float halfWidth = param.width / 2;
        for (int32_t i = 0; i < points_; ++i) {
            // The last point has no successor and takes the direction of the segment before it.
            // All tangents thus point toward the head, which keeps the two sides of the strip from
            // changing places.
            const Vec3 tangent =
                i + 1 < points_ ? points[i] - points[i + 1] : points[i - 1] - points[i];
            const Vec3 side = cross(facing, tangent).normalized() * halfWidth;
            out[2 * i] = {points[i] + side, out[2 * i].u, out[2 * i].v, color};
            out[2 * i + 1] = {points[i] - side, out[2 * i + 1].u, out[2 * i + 1].v, color};
        }
    }

    _sColor8 _getLineColor(float age) const {
        const float total = colors_.length();
        if (param.colorLoops && total > 0) {
            // Without the check for a positive length, fmod by 0 would give NaN. With a length of
            // 20, age 45 reads the ramp at 5.
            age = std::fmod(age, total);
        }
        return colors_.at(age).toWrappedBytes();
    }

    const ColorRamp colors_{requireKeys(param.colorKeys)};
    const int32_t points_ = std::max(param.points, kLeastPoints);
    int64_t lineSlots_ = 0; ///< Lines that are drawn at most.

    TkTexture* texture_ = nullptr;
    std::vector<_line> lines_;
    std::vector<uint32_t> order_; ///< Of the live lines, the newest first.
    // Indices of the pool entries that order_ does not hold, used as a stack.
    std::vector<uint32_t> free_;
    std::vector<Vec3> trail_;
    std::vector<TkTextureVertex> vertices_;
    // Steps since the last emission.
    float accumulator_ = 0;
    int64_t written_ = 0; ///< Lines written in the last frame.
};

} // namespace

void attachLineExModule(FdkMomServer& server) {
    attach<_fdmLineEx>(server);
}

} // namespace fdm
