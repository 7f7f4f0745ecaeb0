/*
 * Computes numbers along a curve and passes them to another module of the same leaf instead of
 * changing the matrix. When the window opens, a sender looks up its receiver. From then on, apply
 * writes the current number into the receiver's parameters that the record lists.
 */
#include "effect/modules/animation/curves.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/records/animators.h"

namespace fdm {
namespace {

using Number = PlainSum<float, 0>;

/// Hands a number to the next module of the leaf that is no sender itself.
template <class Record, template <class> class CurveOf, uint32_t kQuirks = kNoQuirk>
class SendParam final : public Animator<Record, Number, CurveOf, kQuirks> {
public:
    // Marks the module as a sender, so that a sender ahead of it in the leaf passes over it.
    SendParam(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf)
        : SendParam::Animator(trunk, branch, leaf) {
        this->SetSendParam();
    }

    // Follows the chain from the next module on. With two senders in front of a rotation, both
    // settle on the rotation. If the chain ends first, the module becomes unusable and the base
    // never starts the curve.
    void ExecCalling1st(WdMatrix* matrix, float step) override {
        receiver_ = this->next();
        while (receiver_ && receiver_->IsSendParam()) {
            receiver_ = receiver_->next();
        }
        if (this->require(receiver_)) {
            SendParam::Animator::ExecCalling1st(matrix, step);
        }
    }

private:
    // Relies on ExecCalling1st having found a receiver, as receiver_ is not tested again here.
    void apply(WdMatrix*, const Number& number) override {
        float value = number.value;
        // Decided at compile time: only records that have a clamp field have their number limited,
        // and the others need no such fields.
        if constexpr (requires { this->param.clamp; }) {
            value = _fdkClampF32(value, this->param.low, this->param.high, this->param.clamp);
        }
        for (const uint32_t parameter : parameters_) {
            receiver_->SetExternControlParam(parameter, value);
        }
    }

    // At least one parameter is needed, or the module is unusable.
    const FdkKeys<uint32_t> parameters_ = this->requireKeys(this->param.parameters);
    // Belongs to the leaf's chain and is not deleted here.
    _fdkMomBase* receiver_ = nullptr;
};

using _fdmSendParamNormal = SendParam<SendParamNormal, ConstantCurve, kScaledInExec>;
using _fdmSendParamAdd = SendParam<SendParamAdd, AddCurve>;
using _fdmSendParamAccel = SendParam<SendParamAccel, AccelCurve>;
using _fdmSendParamSin = SendParam<SendParamSin, SinCurve>;
using _fdmSendParamRandomNormal = SendParam<SendParamRandomNormal, ConstantCurve, kScaledInExec>;
using _fdmSendParamRandomAdd = SendParam<SendParamRandomAdd, SummedAddCurve>;
using _fdmSendParamRandomAccel = SendParam<SendParamRandomAccel, SummedAccelCurve, kRedrawsAtOnce>;
using _fdmSendParamRandomSin = SendParam<SendParamRandomSin, SinCurve>;
using _fdmSendParamGoal = SendParam<SendParamGoal, GoalCurve>;
using _fdmSendParamAddGoal = SendParam<SendParamAddGoal, AddGoalCurve, kKeysFollowStep>;
using _fdmSendParamSpline = SendParam<SendParamSpline, SplineCurve, kDurationsFollowKeys>;
using _fdmSendParamRandomGoal = SendParam<SendParamRandomGoal, GoalCurve>;
using _fdmSendParamEqualSpace = SendParam<SendParamEqualSpace, EqualSpaceCurve, kScaledInExec>;

} // namespace

void attachSendParamModules(FdkMomServer& server) {
    attach<_fdmSendParamNormal, _fdmSendParamAdd, _fdmSendParamAccel, _fdmSendParamSin,
           _fdmSendParamRandomNormal, _fdmSendParamRandomAdd, _fdmSendParamRandomAccel,
           _fdmSendParamRandomSin, _fdmSendParamGoal, _fdmSendParamAddGoal, _fdmSendParamSpline,
           _fdmSendParamRandomGoal, _fdmSendParamEqualSpace>(server);
}

} // namespace fdm
