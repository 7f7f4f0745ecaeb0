/*
 * Turns the rotation records into modules that rotate a leaf's matrix. Each alias pairs a record
 * with the curve that computes its values, and some add quirk flags that change how the shared
 * Animator base runs. The base works on Angles, and Rotate adds only the last step, which applies
 * the finished angles to the matrix. The aliases are then registered with the server.
 */
#include "effect/modules/animation/curves.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/records/animators.h"

namespace fdm {
namespace {

/// Takes degrees and keeps whole angles, so every addition drops its fraction.
struct Angles {
    using Value = Vec3;

    static Vec3 neutral() { return Vec3::zero; }
    void set(const Vec3& degrees) { rotation = toRotation(degrees); }
    // Converts before summing. addAngles adds as unsigned, so a total beyond the int32_t range
    // wraps around instead of being a signed overflow, which is undefined.
    void add(const Vec3& degrees) {
        const WdRotation more = toRotation(degrees);
        rotation = {addAngles(rotation.x, more.x), addAngles(rotation.y, more.y),
                    addAngles(rotation.z, more.z)};
    }

    WdRotation rotation;
};

template <class Record, template <class> class CurveOf, uint32_t kQuirks = kNoQuirk>
class Rotate final : public Animator<Record, Angles, CurveOf, kQuirks> {
public:
    using Rotate::Animator::Animator;

private:
    void apply(WdMatrix* matrix, const Angles& angles) override {
        WdMatrixRotate(matrix, &angles.rotation);
    }
};

using _fdmRotateNormal = Rotate<RotateNormal, ConstantCurve>;
using _fdmRotateAdd = Rotate<RotateAdd, SummedAddCurve>;
using _fdmRotateAccel = Rotate<RotateAccel, SummedAccelCurve>;
using _fdmRotateRandomNormal = Rotate<RotateRandomNormal, ConstantCurve>;
using _fdmRotateRandomAdd = Rotate<RotateRandomAdd, SummedAddCurve>;
using _fdmRotateRandomAccel = Rotate<RotateRandomAccel, SummedAccelCurve, kStepTwice>;
using _fdmRotateSin = Rotate<RotateSin, SinCurve>;
using _fdmRotateRandomSin = Rotate<RotateRandomSin, SinCurve>;
using _fdmRotateGoal = Rotate<RotateGoal, GoalCurve, kRestartsWithWindow>;
using _fdmRotateRandomGoal = Rotate<RotateRandomGoal, GoalCurve>;
using _fdmRotateAddGoal = Rotate<RotateAddGoal, AddGoalCurve>;

} // namespace

void attachRotateModules(FdkMomServer& server) {
    // Each class is registered under the kId of its record, so two records must not share one.
    attach<_fdmRotateNormal, _fdmRotateAdd, _fdmRotateAccel, _fdmRotateRandomNormal,
           _fdmRotateRandomAdd, _fdmRotateRandomAccel, _fdmRotateSin, _fdmRotateRandomSin,
           _fdmRotateGoal, _fdmRotateRandomGoal, _fdmRotateAddGoal>(server);
}

} // namespace fdm
