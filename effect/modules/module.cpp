/*
 * Supplies what modules of any record share: random numbers, the check that marks a module
 * unusable, and the matrices from which model nodes are converted.
 */
#include "effect/modules/module.h"

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/math/random.h"

namespace fdm {

float ModuleBase::_GetValueRandom(RandomKind kind, const Range& range, uint32_t offset) const {
    switch (kind) {
    case kRandomByModuleTime:
        return range.at(_fdkGetEasyRndFloat(tableIndex(GetMyCounter()) + offset));
    case kRandomByBranchTime:
        return range.at(_fdkGetEasyRndFloat(tableIndex(GetBranchCounter()) + offset));
    // Both kinds draw alike, so how often a value changes is up to how often the caller asks.
    case kRandomOnce:
    case kRandomEveryFrame:
        return range.at(_sRandom::getRandMT_F32());
    }
    return 0;
}

// The serial shifts each leaf's place in the table: serial 5 at time 3 reads index 8, as does
// serial 4 at time 4.
uint32_t ModuleBase::tableIndex(float time) const {
    return static_cast<uint32_t>(_sMath::toInt(time)) + leaf_->serial;
}

bool ModuleBase::require(bool condition) {
    if (!condition) {
        markUnusable();
    }
    return condition;
}

WdMatrix ModuleBase::_GetUseMatrix(const WdMatrix& leafMatrix) const {
    if (branchRecord_->coordinateMode == _fddBranchData::kTrunkNode) {
        return trunk_->matrix;
    }
    return branchRecord_->coordinateMode == _fddBranchData::kFollowBranch ? leafMatrix
                                                                          : WdMatrix::unit;
}

// The model is used without a check, so callers make sure that the branch has one.
WdMatrix ModuleBase::followedNode(int32_t node, const WdMatrix& leafMatrix) const {
    WdMatrix matrix = _GetUseMatrix(leafMatrix);
    branch_->coordinateObject->GetNodeConverted(&matrix, &matrix, node);
    return matrix;
}

} // namespace fdm
