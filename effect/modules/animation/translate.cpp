/*
 * Moves a leaf's matrix, in one of two ways. Translate gets an offset from the Animator base and
 * applies it in the space that the record's type selects, during execution and, for the draw
 * types, again at drawing time. TranslateToGoals runs a chain of goals itself, because each goal
 * may lie in a different space: it advances the chain, brings both ends of the current stretch
 * into one space, blends them, and writes the result in Exec.
 */
#include "effect/kernel/tk_object3d.h"
#include "effect/modules/animation/curves.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/records/animators.h"

#include <utility>

namespace fdm {
namespace {

using Offset = PlainSum<Vec3, 0>;
using MoveType = _fdkMomBase::TRANS_VEC_TYPE;

MoveType moveType(const TranslateAddGoal&) {
    return _fdkMomBase::kTranslateLocal;
}

// Spline records number their spaces differently: a stored kTranslateLocal means absolute, and -1
// means local. Other values keep their meaning.
MoveType moveType(const TranslateSpline& record) {
    constexpr MoveType kSplineLocal{-1};
    if (record.type == _fdkMomBase::kTranslateLocal) {
        return _fdkMomBase::kTranslateAbsolute;
    }
    return record.type == kSplineLocal ? _fdkMomBase::kTranslateLocal : record.type;
}

// Overload resolution prefers the two plain functions above for their records, so this template
// serves the rest.
MoveType moveType(const auto& record) {
    return record.type;
}

template <class Record, template <class> class CurveOf, uint32_t kQuirks = kNoQuirk>
class Translate final : public Animator<Record, Offset, CurveOf, kQuirks> {
public:
    // The draw types also need Draw to be called, which has to be requested. type_ is already set
    // here, since members are initialised before the constructor's body runs.
    Translate(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf)
        : Translate::Animator(trunk, branch, leaf) {
        if (type_ == _fdkMomBase::kTranslateDraw || type_ == _fdkMomBase::kTranslateDrawAbsolute) {
            this->requestDrawCalls();
        }
    }

    void Draw(WdMatrix* matrix, float) override {
        if (this->affecting_) {
            const KfVector move(this->sum().value, 0);
            this->CalcTranslateVectorDraw(matrix, type_, &move);
        }
    }

private:
    void apply(WdMatrix* matrix, const Offset& offset) override {
        const KfVector move(offset.value, 0);
        this->CalcTranslateVectorMain(matrix, type_, &move);
    }

    const MoveType type_ = moveType(this->param);
};

/// A chain of goals, each in a space of its own.
template <class Record>
class TranslateToGoals final : public Module<Record> {
public:
    using Module<Record>::Module;

    // Runs only for a usable module, so the chain is not started on an empty key list.
    void create() override { chain_.restart(keys_, Vec3::zero, dice_); }

    void ExecCalling1st(WdMatrix*, float) override {
        chain_.carry(this->GetGTCounter(this->param.curve.counter));
        this->affecting_ = true;
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        // The first call only sets started_, so the chain begins with what create set up, and
        // redraws start with the second call.
        if (std::exchange(started_, true) && dice_.redraws(step)) {
            chain_.redraw(dice_);
        }
        // The chain advances first because the step may change the current key, and both ends
        // below are worked out from the current and previous keys.
        const ChainState state = chain_.advance(step, dice_);
        this->require(state != ChainState::Stuck);
        chain_.blend(state, _GetStartPos(*matrix), _GetEndPos(*matrix));
    }

    void Exec(WdMatrix* matrix, float) override {
        // A local goal moves the matrix within its own frame. In the other spaces the value is a
        // finished position and replaces the matrix's translation.
        if (this->affecting_) {
            (isLocal(&chain_.key()) ? translate : setTranslation)(matrix, chain_.value);
        }
    }

    void ControlCallback(int32_t a, int32_t b) override { chain_.jump(a, b, dice_); }

private:
    using Key = typename decltype(Record::curve)::Key;

    // No key stands for the time before the first one, which counts as local.
    static bool isLocal(const Key* key) { return !key || key->exit.space == PlacedKeyExit::kLocal; }

    // Brings the start into the space of the current goal when only one of the two is local. With
    // a matrix that just moves by (10, 0, 0), a local start of (2, 0, 0) becomes (12, 0, 0) for a
    // goal that is not local, and the inverse takes 12 back to 2.
    Vec3 _GetStartPos(const WdMatrix& matrix) const {
        const bool wasLocal = isLocal(chain_.previousKey());
        if (wasLocal == isLocal(&chain_.key())) {
            return chain_.from();
        }
        return transformPoint(wasLocal ? matrix : inverse(matrix), chain_.from());
    }

    Vec3 _GetEndPos(const WdMatrix& matrix) const {
        const PlacedKeyExit& exit = chain_.key().exit;
        const TkObject3D* model = this->branch_->coordinateObject;
        if (exit.space == PlacedKeyExit::kNode && model) {
            // Unlike _GetUseMatrix, this takes the leaf's matrix in every mode but kTrunkNode,
            // never the identity.
            const bool onTrunk = this->branchRecord_->coordinateMode == _fddBranchData::kTrunkNode;
            WdMatrix node = onTrunk ? this->trunk_->matrix : matrix;
            model->GetNodeConverted(&node, &node, exit.node);
            return transformPoint(node, chain_.to());
        }
        // kFromLeaf adds the leaf's position but not its rotation: from a leaf at (5, 0, 0), a
        // goal of (1, 0, 0) lies at (6, 0, 0) however the leaf is turned. A node goal without a
        // model is used as it stands.
        return exit.space == PlacedKeyExit::kFromLeaf ? matrix.translation() + chain_.to()
                                                      : chain_.to();
    }

    const FdkKeys<Key> keys_ = this->requireKeys(this->param.curve.keys);
    const Dice dice_ = Dice::of(*this, this->param.curve);
    GoalChain<Key> chain_;
    bool started_ = false;
};

using _fdmTranslateNormal = Translate<TranslateNormal, ConstantCurve, kScaledInExec>;
using _fdmTranslateAdd = Translate<TranslateAdd, AddCurve>;
using _fdmTranslateAccel = Translate<TranslateAccel, AccelCurve>;
using _fdmTranslateRandomNormal = Translate<TranslateRandomNormal, ConstantCurve>;
using _fdmTranslateRandomAdd = Translate<TranslateRandomAdd, SummedAddCurve>;
using _fdmTranslateRandomAccel = Translate<TranslateRandomAccel, SummedAccelCurve>;
using _fdmTranslateSin = Translate<TranslateSin, SinCurve>;
using _fdmTranslateRandomSin = Translate<TranslateRandomSin, SinCurve>;
using _fdmTranslateGoal = TranslateToGoals<TranslateGoal>;
using _fdmTranslateSpline = Translate<TranslateSpline, SplineCurve>;
using _fdmTranslateAddGoal = Translate<TranslateAddGoal, AddGoalCurve>;
using _fdmTranslateRandomGoal = TranslateToGoals<TranslateRandomGoal>;

} // namespace

void attachTranslateModules(FdkMomServer& server) {
    attach<_fdmTranslateNormal, _fdmTranslateAdd, _fdmTranslateAccel, _fdmTranslateRandomNormal,
           _fdmTranslateRandomAdd, _fdmTranslateRandomAccel, _fdmTranslateSin,
           _fdmTranslateRandomSin, _fdmTranslateGoal, _fdmTranslateSpline, _fdmTranslateAddGoal,
           _fdmTranslateRandomGoal>(server);
}

} // namespace fdm
