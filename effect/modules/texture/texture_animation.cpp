/*
 * Animates what a quad or model leaf shows by changing, over time, its texture, the surface within
 * that texture or the uv cell. TextureModule does the lookups and writes to the leaf; the classes
 * built on it decide what comes next. FrameAnimation walks a list of frames, while the two Easy
 * classes work out the next cell or surface from a first and a last one. In these classes create
 * settles the start, ExecCalling1st enters it and sets the time at hand, and ExecCallingNow spends
 * that time, moving on several times when a step is long.
 */
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "effect/modules/animation/timing.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/module.h"
#include "effect/modules/texture/cell_run.h"
#include "engine/math/random.h"

namespace fdm {
namespace {

using Control = _fddLeafControl;

// The count must be above zero, since the remainder of a division by zero is undefined.
int32_t drawBelow(int64_t count) {
    return static_cast<int32_t>(_sRandom::getRandMT_U32() % count);
}

/// A module that chooses among the textures of a quad or model leaf.
template <class Record>
class TextureModule : public Module<Record> {
public:
    using Module<Record>::Module;

protected:
    bool isQuad() const { return this->leaf_->resourceKind == Control::kQuad; }

    /// Null for the other kinds of leaf.
    const _fddResourceList* textureList() const {
        const _fddResourceList* lists = this->leaf_->resourceLists;
        if (isQuad()) {
            return &lists[Control::kMainList];
        }
        return this->leaf_->model ? &lists[Control::kModelTextureList] : nullptr;
    }
    bool isListed(int32_t index) const {
        // The cast turns a negative index into a huge one, so one comparison refuses both ends; -1
        // becomes 4294967295.
        return textureList() && static_cast<uint32_t>(index) < textureList()->count;
    }
    TkTexture* texture(int32_t index) const {
        const FdkDataInst& data = *this->data_;
        return isListed(index) ? data.resource<TkTexture>(*textureList(), index) : nullptr;
    }
    int32_t surfaceCount(int32_t index) const {
        const TkTexture* found = texture(index);
        return found ? found->surfaceCount() : 0;
    }
    bool hasSurface(int32_t index, int32_t surface) const {
        return surface >= 0 && surface < surfaceCount(index);
    }

    /// A model keeps its own textures.
    void showSurface(int32_t index, int32_t surface) {
        if (isQuad()) {
            this->leaf_->texture = texture(index);
            this->leaf_->texturePattern = surface;
        }
    }
    void showCell(const TkUvRect& cell) {
        if (isQuad()) {
            this->leaf_->uv = cell;
        } else if (this->leaf_->model) {
            // A model takes only the top left corner, as an offset of layer 0; the size of the
            // cell plays no part.
            this->leaf_->model->SetUvOffset(0, cell.left, cell.top);
        }
    }

    bool finished_ = false; ///< A run that does not loop is over.
};

/// Steps through a list of frames.
template <class Record>
class FrameAnimation final : public TextureModule<Record> {
public:
    using TextureModule<Record>::TextureModule;

    void create() override {
        if constexpr (requires { this->param.randomStart; }) {
            if (this->param.randomStart == 1) {
                index_ = drawBelow(frames_.size());
            }
        }
    }

    void ExecCalling1st(WdMatrix*, float) override {
        this->require(load());
        pending_ = this->GetMyCounter();
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        if (this->finished_ || !skipFinishedFrames()) {
            return;
        }
        remaining_ -= pending_;
        // The step is only stored here and is spent at the next call. With a duration of 2, a
        // counter of 0 and steps of 1, the first two calls stay on the frame, and the third finds
        // 1 >= 1 and moves on.
        pending_ = step;
        if (kHasCells) {
            this->showCell(cell_);
        }
    }

private:
    using Frame = typename Record::Frame;
    static constexpr bool kHasCells = requires { &Frame::cell; };

    /// A bad frame does no harm when it is skipped at once.
    bool skipFinishedFrames() {
        // A frame of no duration is passed at once, so a looping list made up of such frames would
        // turn forever without the guard.
        LapGuard guard(index_);
        // Only the last load counts: a bad frame that is passed within this call has its result
        // overwritten.
        bool sound = true;
        while (pending_ >= remaining_) {
            if (index_ + 1 == frames_.size() && !this->param.loops) {
                this->finished_ = true;
                return false;
            }
            index_ = (index_ + 1) % frames_.size();
            // The old frame's remaining time is taken off before load puts the new frame's
            // duration in its place.
            pending_ -= remaining_;
            sound = load();
            if (guard.isStuck(index_, remaining_, pending_)) {
                return this->require(false);
            }
        }
        return this->require(sound);
    }

    bool load() {
        const Frame& frame = frames_[index_];
        // This is set before the checks, so that a bad frame has a duration too and
        // skipFinishedFrames can pass it.
        remaining_ = frame.duration;
        int32_t surface = 0;
        bool exists = this->isListed(frame.texture);
        if constexpr (requires { frame.surface; }) {
            surface = frame.surface;
            exists = this->hasSurface(frame.texture, surface);
        }
        if (this->textureList() && !exists) {
            return false;
        }
        this->showSurface(frame.texture, surface);
        if constexpr (kHasCells) {
            const CellGrid grid(frame.columns, frame.rows);
            if (!grid.isValid()) {
                return false;
            }
            cell_ = grid.rectangle(frame.cell);
        }
        return true;
    }

    const FdkKeys<Frame> frames_ = this->requireKeys(this->param.frames);
    uint32_t index_ = 0;
    float remaining_ = 0, pending_ = 0;
    TkUvRect cell_;
};

class _fdmTexturePatternAnimationEasy final : public TextureModule<TexturePatternAnimationEasy> {
public:
    using TextureModule::TextureModule;

    void create() override {
        if (!require(hasSurface(param.texture, param.surface) && param.duration >= kInstant &&
                     grid_.isValid() && grid_.holds(param.startCell) &&
                     grid_.holds(param.endCell))) {
            return;
        }
        if (param.startCell != param.endCell) {
            run_ = {grid_.count(), param.startCell, param.endCell, param.direction};
        }
        if (param.randomStart == 1 && run_.moves()) {
            cell_ = run_._getRandomPattern();
        }
    }

    void ExecCalling1st(WdMatrix*, float) override {
        enterCell();
        remaining_ -= GetMyCounter();
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        if (finished_ || !run_.moves()) {
            return;
        }
        LapGuard guard(cell_);
        // With remaining_ at 0.5 and a step of 2, the cell changes and 1.5 of the step is left to
        // count against the new cell's time.
        while (remaining_ <= step) {
            step -= remaining_;
            const std::optional<int32_t> next = run_.next(cell_);
            finished_ = !next && !param.loops;
            // After the last cell the run goes back to the start cell. When it is finished,
            // enterCell is not reached, so rectangle_ keeps the last cell.
            cell_ = next.value_or(param.startCell);
            if (finished_ || !require(!guard.isStuck(cell_, param.duration, step))) {
                return;
            }
            enterCell();
        }
        remaining_ -= step;
    }

    void ExecCallingAfter(WdMatrix*, float) override {
        if (!_isKeepAffection()) {
            rectangle_ = {};
            cell_ = param.startCell;
        }
    }

    // enterCell only stores the rectangle; it reaches the leaf here. Once ExecCallingAfter has
    // cleared it, a default rectangle is applied.
    void Exec(WdMatrix*, float) override {
        if (!finished_) {
            showCell(rectangle_);
        }
    }

private:
    void enterCell() {
        remaining_ = param.duration + kInstant;
        rectangle_ = grid_.rectangle(cell_);
        showSurface(param.texture, param.surface);
    }

    const CellGrid grid_{param.columns, param.rows};
    CellRun run_;
    int32_t cell_ = param.startCell;
    float remaining_ = 0;
    TkUvRect rectangle_;
};

class _fdmTextureSurfaceAnimationEasy final : public TextureModule<TextureSurfaceAnimationEasy> {
public:
    using TextureModule::TextureModule;

    void create() override {
        // Within one texture the surfaces must not run backwards. With several textures only their
        // order counts, because each later one starts at surface 0.
        const bool ascends = param.firstTexture == param.lastTexture
                                 ? param.firstSurface <= param.lastSurface
                                 : param.firstTexture < param.lastTexture;
        if (!require(ascends && isListed(param.firstTexture) && isListed(param.lastTexture) &&
                     param.lastSurface >= 0)) {
            return;
        }
        if (param.randomStart == 1) {
            drawStart();
        }
        require(hasSurface(texture_, param.firstSurface) && param.duration >= kInstant);
    }

    void ExecCalling1st(WdMatrix*, float) override {
        if (!finished_) {
            showSurface(texture_, surface_);
        }
        remaining_ = param.duration - GetMyCounter();
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        // With loops set, a duration of 2, remaining_ at 1 and a step of 5, the first turn cuts
        // the step to 3 and the second to 1. Two surfaces have passed, and remaining_ ends at 2 -
        // 1 = 1.
        while (!finished_ && !isUnusable() && remaining_ < step) {
            remaining_ = param.duration;
            nextSurface();
            // An endless run must use the step up, or it would never catch up with it.
            if (param.loops && param.duration < step) {
                const float rest = step - param.duration;
                step = rest < step ? rest : 0;
            }
        }
        remaining_ -= step;
    }

    void ExecCallingAfter(WdMatrix*, float) override {
        if (!_isKeepAffection()) {
            rewind();
        }
    }

private:
    // With textures 2 to 4, drawBelow(3) adds 0 to 2. In texture 4 a lastSurface of 5 gives 6
    // surfaces to draw from; in the others all their surfaces count.
    void drawStart() {
        texture_ += drawBelow(param.lastTexture - param.firstTexture + 1);
        const int64_t count =
            texture_ == param.lastTexture ? int64_t{param.lastSurface} + 1 : surfaceCount(texture_);
        surface_ = count > 0 ? drawBelow(count) : 0;
    }

    void rewind() {
        texture_ = param.firstTexture;
        surface_ = param.firstSurface;
    }

    // Going from texture 2, surface 1 to texture 3, surface 0, with three surfaces in texture 2,
    // the order is 2/1, 2/2, 3/0 and then 2/1 again.
    void nextSurface() {
        const bool atTextureEnd = surface_ >= surfaceCount(texture_) - 1;
        if (texture_ == param.lastTexture && (atTextureEnd || surface_ >= param.lastSurface)) {
            finished_ = !param.loops;
            rewind();
        } else if (atTextureEnd) {
            ++texture_;
            surface_ = 0;
        } else {
            ++surface_;
        }
        // A finished run leaves its last surface on the leaf, though rewind has already reset the
        // indices. A texture between the first and the last has its surfaces checked only here.
        if (!finished_ && require(surfaceCount(texture_) > 0)) {
            showSurface(texture_, surface_);
        }
    }

    int32_t texture_ = param.firstTexture;
    int32_t surface_ = param.firstSurface;
    float remaining_ = 0;
};

using _fdmTextureSurfaceAnimation = FrameAnimation<TextureSurfaceAnimation>;
using _fdmTexturePatternAnimation = FrameAnimation<TexturePatternAnimation>;
using _fdmTextureListAnimation = FrameAnimation<TextureListAnimation>;

} // namespace

void attachTextureAnimationModules(FdkMomServer& server) {
    attach<_fdmTextureSurfaceAnimation, _fdmTexturePatternAnimation,
           _fdmTextureSurfaceAnimationEasy, _fdmTexturePatternAnimationEasy,
           _fdmTextureListAnimation>(server);
}

} // namespace fdm
