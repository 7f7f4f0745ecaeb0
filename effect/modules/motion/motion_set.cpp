/*
 * Plays a list of motions on a model, camera, screen or light. Opening the window selects an
 * entry, which checks its motion and starts a fresh clock. Each call within the window then
 * applies the current frame, advances the clock and, when a motion ends, selects the next entry.
 * Models can also be linked from one motion to the next by a weight that grows over several
 * frames. Objects made for the leaf, and the screen lent to the environment, are given back when
 * the window closes or the module is destroyed.
 */
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_light.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "effect/kernel/tk_screen.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/motion/motion_clock.h"
#include "engine/math/random.h"

#include <bit>

namespace fdm {
namespace {

using Control = _fddLeafControl;

/// Plays a list of motions on what the leaf stands for.
class _fdmMotionSet final : public Module<MotionSet> {
public:
    using Module::Module;
    ~_fdmMotionSet() override { _ReleaseObject(); }

    void initializeState(float time) override {
        Module::initializeState(time);
        clock_.frame = 0;
    }

    void ExecCalling1st(WdMatrix*, float) override { selectNext(); }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        started_ = true;
        // Applied before the clock advances, so that a motion's starting frame is shown too. A
        // finished list goes on being applied at its last frame.
        apply(*matrix);
        if (!finished_) {
            advance(step);
        }
        advanceLink(step);
    }

    // Setting finished_ keeps the release from being repeated. A list that has played out keeps
    // its objects until the destructor.
    void ExecCallingAfter(WdMatrix*, float) override {
        if (!finished_ && !_isKeepAffection()) {
            _ReleaseObject();
            finished_ = true;
        }
    }

    // Frames and speeds arrive as the bits of a float: 0x3F800000 is 1.0.
    void ControlCallback(int32_t type, int32_t value) override {
        enum Type : int32_t { kSelect, kSetFrame, kSetSpeed };
        // The cast turns a negative index into a huge one, so a single comparison rejects both
        // ends. A bad index makes the module unusable.
        if (type == kSelect && require(static_cast<uint32_t>(value) < entries_.size())) {
            index_ = static_cast<uint32_t>(value);
            _SetMotionInfo();
        } else if (type == kSetFrame) {
            clock_.frame = std::bit_cast<float>(value);
        } else if (type == kSetSpeed) {
            clock_.speed = std::bit_cast<float>(value);
        }
    }

private:
    const Record::Entry& entry() const { return entries_[index_]; }
    const _fddResourceList& list(Control::List which) const { return leaf_->resourceLists[which]; }

    // Until started_ is set, an ordered list takes the entry at index_ without moving on, so it
    // begins with the first one.
    void selectNext() {
        if (param.order == MotionSet::kInOrder && started_) {
            if (index_ + 1 == entries_.size()) {
                if (repeats_ == 0) {
                    finished_ = true;
                    return;
                }
                // The count is of extra rounds: 2 repeats play the list three times. A negative
                // count stays as it is and repeats without end.
                repeats_ -= repeats_ > 0 ? 1 : 0;
            }
            index_ = (index_ + 1) % entries_.size();
        } else if (param.order == MotionSet::kRandomEach ||
                   (param.order == MotionSet::kRandomFirst && !started_)) {
            _DetermineInfoNum();
        }
        _SetMotionInfo();
    }

    // The remainder is defined because requireKeys insists on at least one entry. With 3 entries,
    // a random number of 7 selects index 1. Other kinds of random leave the index unchanged.
    void _DetermineInfoNum() {
        if (param.random == kRandomOnce) {
            index_ = _sRandom::getRandMT_U32() % entries_.size();
        } else if (param.random == kRandomByModuleTime || param.random == kRandomByBranchTime) {
            const float time =
                param.random == kRandomByModuleTime ? GetMyCounter() : GetBranchCounter();
            index_ = _fdkGetEasyRndInteger(tableIndex(time)) % entries_.size();
        }
    }

    void _SetMotionInfo() {
        const std::optional<float> length = takeMotion();
        if (require(length.has_value())) {
            // An entry phased by another counter joins its motion as if it had been playing for
            // that counter's time; otherwise it begins at 0.
            const bool phased = entry().phase != kMyCounter;
            clock_ = MotionClock(entry(), *length, phased ? GetGTCounter(entry().phase) : 0);
        }
    }

    /// The length of the entry's motion; nothing when the leaf has no such motion. That includes
    /// sprite leaves, as one that names a resource is a text table.
    std::optional<float> takeMotion() {
        switch (leaf_->resourceKind) {
        case Control::kModel:
            return entry().mode ? takeMorph() : takeSkeletalMotion();
        case Control::kCamera:
        case Control::kScreen:
        case Control::kLight:
            // For these kinds only the index is checked, with negative ones ruled out by the cast.
            // The motion counts as 0 frames long.
            if (static_cast<uint32_t>(entry().resource) < list(Control::kMotionList).count) {
                return 0;
            }
        }
        return std::nullopt;
    }

    std::optional<float> takeMorph() const {
        const auto* morph =
            data_->resource<TkMorphMotion>(list(Control::kMorphList), entry().resource);
        return morph ? std::optional(morph->GetMaxMotionFrame()) : std::nullopt;
    }

    std::optional<float> takeSkeletalMotion() {
        motion_ = data_->resource<TkMotion>(list(Control::kMotionList), entry().resource);
        if (!motion_) {
            return std::nullopt;
        }
        // An earlier link must end before a new one begins, or the model would keep the old one
        // when no new link follows.
        endLink();
        // The first motion has nothing to link from. Excluding 0 frames also protects the division
        // in advanceLink.
        if (param.links && started_ && param.linkFrames != 0) {
            linkWeight_ = 0;
        }
        return motion_->GetMaxMotionFrame();
    }

    void apply(const WdMatrix& matrix) {
        switch (leaf_->resourceKind) {
        case Control::kModel:
            poseModel(matrix);
            break;
        case Control::kCamera:
            moveCamera(matrix);
            break;
        case Control::kScreen:
            installScreen();
            break;
        case Control::kLight:
            if (!light_) {
                light_ = std::make_unique<TkLight>();
            }
            break;
        }
    }

    void poseModel(const WdMatrix& matrix) {
        if (entry().mode) {
            return;
        }
        // The motion is set only when it differs from the model's current one; the frame is set
        // every time.
        if (leaf_->model->motion() != motion_) {
            leaf_->model->SetMotion(motion_);
        }
        leaf_->model->SetFrameMotion(clock_.frame, &matrix);
    }

    // Prefers the environment's current camera, then the entry's resource, and makes a default one
    // only when both are lacking.
    TkCamera& camera() {
        TkCamera* found = TkEnv::currentCamera();
        if (!found) {
            found = data_->resource<TkCamera>(list(Control::kMotionList), entry().resource);
        }
        if (!found && !camera_) {
            camera_ = std::make_unique<TkCamera>();
        }
        return found ? *found : *camera_;
    }

    // Bit 0 of the mode picks the offset motion, and modes above 1 leave out the matrix: 1 is an
    // offset motion placed by the matrix, 2 a plain motion without it.
    void moveCamera(const WdMatrix& matrix) {
        TkCamera& moved = camera();
        if (entry().mode & 1) {
            moved.ExecOffsetMotion(nullptr);
        } else {
            moved.ExecMotion(nullptr);
        }
        if (entry().mode <= 1) {
            // Both points are read before either is set, so neither result depends on the other's
            // update.
            const KfVector eye(transformPoint(matrix, *moved.GetPosition()), 0);
            const KfVector target(transformPoint(matrix, *moved.GetTarget()), 0);
            moved.SetPosition(&eye);
            moved.SetTarget(&target);
        }
    }

    void installScreen() {
        // Takes the place only when the environment has no screen, and remembers which environment
        // that was, since another may be current at release.
        if (g_pEnv && !g_pEnv->screen && !screenOwner_) {
            g_pEnv->screen = &screen_;
            screenOwner_ = TkEnv::_currentIndex;
        }
    }

    void _ReleaseObject() {
        TkEnv* env = screenOwner_ ? TkEnv::get(*screenOwner_) : nullptr;
        // Clears the pointer only if it is still this module's screen, so that one installed since
        // then stays.
        if (env && env->screen == &screen_) {
            env->screen = nullptr;
        }
        screenOwner_.reset();
        camera_.reset();
        light_.reset();
    }

    void advance(float step) {
        const MotionClock::Event event = clock_.advance(step);
        // With kRandomFirst the single chosen motion rests on its last frame. The clock then
        // reports Ended in every call, which must neither notify nor select again.
        const bool goesOn =
            event == MotionClock::Event::Ended && param.order != MotionSet::kRandomFirst;
        if (param.notifies && (goesOn || event == MotionClock::Event::Looped)) {
            trunk_->notify(kFdkMessageModule, GetMyCounter(), param.value1, param.value2);
        }
        if (goesOn) {
            selectNext();
        }
    }

    // With 4 link frames and steps of 1, the model gets the weights 0, 0.25, 0.5, 0.75 and 1, and
    // the link ends after the last. Only skeletal motions set a weight, so leaves without a model
    // do nothing here.
    void advanceLink(float step) {
        if (linkWeight_) {
            leaf_->model->SetLink(*linkWeight_);
            *linkWeight_ += step * (1 / param.linkFrames);
            if (*linkWeight_ > 1) {
                endLink();
            }
        }
    }

    void endLink() {
        if (linkWeight_) {
            leaf_->model->ResetLink();
            linkWeight_.reset();
        }
    }

    const FdkKeys<Record::Entry> entries_ = requireKeys(param.entries);
    uint32_t index_ = 0;
    int32_t repeats_ = param.repeats;
    MotionClock clock_;
    // Owned by the effect's data, not by this module.
    TkMotion* motion_ = nullptr;
    std::optional<float> linkWeight_;
    bool started_ = false;
    bool finished_ = false; ///< The last pose stays applied.

    // A camera comes from the same list as the entry's motion. No resource holds a screen or a
    // light, so leaves of those kinds always get default ones.
    std::unique_ptr<TkCamera> camera_;
    std::unique_ptr<TkLight> light_;
    // The environment may hold this member's address, which is why the destructor has to release
    // it.
    TkScreen screen_;
    std::optional<uint32_t> screenOwner_; ///< The environment that has `screen_`.
};

} // namespace

void attachMotionSetModules(FdkMomServer& server) {
    attach<_fdmMotionSet>(server);
}

} // namespace fdm
