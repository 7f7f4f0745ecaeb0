/*
 * Turns the scale records into modules that scale a leaf's matrix along its three axes. A record
 * is paired with a curve, the Animator base computes the factors, and Scale hands them to the
 * matrix. The factors are a PlainSum over 1 rather than 0, since a factor of 1 leaves a size as it
 * is.
 */
#include "effect/modules/animation/curves.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/records/animators.h"

namespace fdm {
namespace {

using Factors = PlainSum<Vec3, 1>;

// The curve is chosen per record: ScaleAdd takes AddCurve but ScaleRandomAdd takes SummedAddCurve,
// so the aliases below cannot be merged by their similar names.
template <class Record, template <class> class CurveOf, uint32_t kQuirks = kNoQuirk>
class Scale final : public Animator<Record, Factors, CurveOf, kQuirks> {
public:
    using Scale::Animator::Animator;

private:
    void apply(WdMatrix* matrix, const Factors& factors) override {
        WdMatrixScaleXYZ(matrix, factors.value.x, factors.value.y, factors.value.z);
    }
};

using _fdmScaleNormal = Scale<ScaleNormal, ConstantCurve>;
using _fdmScaleAdd = Scale<ScaleAdd, AddCurve>;
using _fdmScaleAccel = Scale<ScaleAccel, AccelCurve>;
using _fdmScaleRandomNormal = Scale<ScaleRandomNormal, ConstantCurve>;
using _fdmScaleRandomAdd = Scale<ScaleRandomAdd, SummedAddCurve>;
using _fdmScaleRandomAccel = Scale<ScaleRandomAccel, SummedAccelCurve>;
using _fdmScaleSin = Scale<ScaleSin, SinCurve>;
using _fdmScaleRandomSin = Scale<ScaleRandomSin, SinCurve>;
using _fdmScaleGoal = Scale<ScaleGoal, GoalCurve, kRestartsWithWindow>;
using _fdmScaleRandomGoal = Scale<ScaleRandomGoal, GoalCurve>;
using _fdmScaleAddGoal = Scale<ScaleAddGoal, AddGoalCurve>;

} // namespace

void attachScaleModules(FdkMomServer& server) {
    attach<_fdmScaleNormal, _fdmScaleAdd, _fdmScaleAccel, _fdmScaleRandomNormal, _fdmScaleRandomAdd,
           _fdmScaleRandomAccel, _fdmScaleSin, _fdmScaleRandomSin, _fdmScaleGoal,
           _fdmScaleRandomGoal, _fdmScaleAddGoal>(server);
}

} // namespace fdm
