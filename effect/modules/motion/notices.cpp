/*
 * Sends timed notices to the trunk as kFdkMessageModule messages, timed either by a counter or by
 * the motion frame of the followed model. The counter module works through its table in order,
 * waiting for one entry at a time. The motion modules look at the whole table in each frame and
 * keep a flag per entry. Both compare the present reading with the last one they saw, so the
 * outcome depends on where the frames fall.
 */
#include "effect/kernel/tk_object3d.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/records/motions.h"

#include <utility>

namespace fdm {
namespace {

class _fdmSimpleNoticeByFrame final : public Module<SimpleNoticeByFrame> {
public:
    using Module::Module;

    void ExecCalling1st(WdMatrix*, float) override {
        due_ = notices_[0].interval;
        previous_ = GetGTCounter(notices_[0].counter);
    }

    /// At most one notice fires in a frame, and one whose time has been passed over never does.
    void ExecCallingNow(WdMatrix*, float) override {
        if (finished_) {
            return;
        }
        const Record::Notice& notice = notices_[index_];
        const float now = GetGTCounter(notice.counter);
        // Both ends count, so a due time equal to either reading fires. With due_ at 10, readings
        // of 8 and then 11 fire it. previous_ is replaced even when nothing fires.
        if (std::exchange(previous_, now) <= due_ && due_ <= now) {
            trunk_->notify(kFdkMessageModule, notice.interval, _sMath::toInt(notice.value1),
                           _sMath::toInt(notice.value2));
            index_ = (index_ + 1) % notices_.size();
            // The countdown moves only when the table wraps, and not at all for kEndless. Given a
            // negative kEndless, repeats of 2 counts 1, 0, -1 and so plays the table three times.
            finished_ = index_ == 0 && repeats_ != Record::kEndless && --repeats_ < 0;
            due_ += notices_[index_].interval;
        }
    }

private:
    const FdkKeys<Record::Notice> notices_ = requireKeys(param.notices);
    int32_t repeats_ = param.repeats;
    uint32_t index_ = 0;
    float due_ = 0, previous_ = 0;
    bool finished_ = param.repeats < Record::kEndless;
};

/// Fires each notice once in every pass of the followed model's motion.
template <class Record>
class MotionNotices final : public Module<Record> {
public:
    using Module<Record>::Module;

    void ExecCallingNow(WdMatrix*, float) override {
        TkObject3D* model = this->branch_->coordinateObject;
        if (!model) {
            return;
        }
        const float frame = model->motionFrame();
        // A frame lower than the last one means that the motion has started over. On going from 28
        // to 2, a notice at 30 that has not fired is sent late by finishPass, and the cleared
        // flags let the new pass begin.
        if (frame < std::exchange(previous_, frame)) {
            finishPass(*model);
        }
        for (uint32_t i = 0; i < notices_.size(); ++i) {
            if (firesAlways(notices_[i]) || (!fired_[i] && notices_[i].frame <= frame)) {
                _Callback(notices_[i], *model);
                fired_[i] = true;
            }
        }
        // _Callback leaves the model posed at the notice's own frame, so the current frame has to
        // be set again.
        if (kSendsMatrix) {
            model->SetFrameMotion(frame);
        }
    }

private:
    using Notice = typename Record::Notice;
    static constexpr bool kSendsMatrix = std::is_same_v<Record, SimpleNoticeNMByMotion>;

    static bool firesAlways(const Notice& notice) { return kSendsMatrix && notice.frame < 0; }

    void finishPass(TkObject3D& model) {
        for (uint32_t i = 0; i < notices_.size(); ++i) {
            if (!fired_[i] && !firesAlways(notices_[i])) {
                _Callback(notices_[i], model);
            }
            fired_[i] = false;
        }
    }

    void _Callback(const SimpleNoticeByMotion::Notice& notice, TkObject3D&) const {
        this->trunk_->notify(kFdkMessageModule, notice.frame, _sMath::toInt(notice.value1),
                             _sMath::toInt(notice.value2));
    }

    void _Callback(const SimpleNoticeNMByMotion::Notice& notice, TkObject3D& model) const {
        WdMatrix matrix;
        model.SetFrameMotion(notice.frame);
        model.GetNodeMatrix(&matrix, notice.node);
        place(&matrix, notice.placement);
        // This is the address of a local, so a receiver must finish with the matrix before notify
        // returns.
        this->trunk_->notify(kFdkMessageModule, notice.frame, reinterpret_cast<intptr_t>(&matrix),
                             notice.node);
    }

    const FdkKeys<Notice> notices_ = this->requireKeys(this->param.notices);
    // Sized from notices_, which must stay declared above it.
    std::vector<bool> fired_ = std::vector<bool>(notices_.size());
    float previous_ = 0;
};

using _fdmSimpleNoticeByMotion = MotionNotices<SimpleNoticeByMotion>;
using _fdmSimpleNoticeNMByMotion = MotionNotices<SimpleNoticeNMByMotion>;

} // namespace

void attachNoticeModules(FdkMomServer& server) {
    attach<_fdmSimpleNoticeByMotion, _fdmSimpleNoticeNMByMotion, _fdmSimpleNoticeByFrame>(server);
}

} // namespace fdm
