#pragma once

#include "effect/kernel/fdk_base.h"
#include "effect/kernel/fdk_status.h"

#include <list>
#include <memory>
#include <optional>

class _fdkMomBase;
class TkEnv;

/// Sibling leaves, oldest first.
using _fdkLeafList = std::list<_fdkLeaf>;

/// The clock by which one leaf control emits.
struct _fdkEmitter {
    float accumulator = 0; ///< Frames gathered toward the next emission.
    bool hasEmitted = false;
};

/// One emitted element of an effect: a matrix that its modules rewrite every frame, a resource to
/// draw there, and a life. A leaf whose modules could not be made is failed and does nothing.
class _fdkLeaf : public _fdkBase {
public:
    /// The data's leaf cursor must stand on the leaf's record, here and for every call below.
    _fdkLeaf(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, const _fdkLeafSetup* setup);
    ~_fdkLeaf() override;

    /// Places the leaf at `coordinate` and runs its modules.
    void ServerExec(const WdMatrix* coordinate);
    /// Needs a current render environment. A quad only registers with its branch.
    void ServerDraw();
    /// Advances the clocks, and ends the leaf when its life is over.
    void ServerPostExec();
    /// Starts the leaf's life again, with a new length.
    void initializeState(float time);
    /// Takes a detached leaf, and what its modules have let go of in the world, along with a move
    /// of the world; a leaf that follows its coordinate comes along with it anyway.
    void carry(const WdMatrix& move);

    /// Replaces the modules by those of another list. Fails when there is no such list.
    bool _setCurrentMomlistId(int32_t listId);
    void _setMomentumControlId(int32_t controlId, int32_t a, int32_t b);

    /// The frames by which this leaf advances in the current frame.
    float _getTimeRate() const;
    /// Where children stand that follow a node of this leaf.
    WdMatrix* _getCoordMatrixPtr() { return &childCoordinate_; }

    const _fddLeafControl& record() const { return *record_; }
    const _fdkLeafStatus& status() const { return status_; }
    const WdMatrix& matrix() const { return matrix_; }
    uint32_t level() const { return level_; }
    float age() const { return age_; }
    /// Frames; endless unless positive.
    float life() const { return life_; }

    // The branch arranges the tree.
    _fdkLeaf* parent = nullptr;
    _fdkLeafList children;
    _fdkEmitter childEmitter;

private:
    void setUpResource(const _fdkLeafSetup& setup);
    void _setupObjectiveResource(int8_t modelIndex, int8_t textureIndex);
    void setUpCamera();
    void _releaseObjectiveResource();
    void _releaseSpriteResource();

    void _makeMomentumList();
    void _eraseMomentumList();
    template <class Visit>
    void forEachModule(Visit visit);
    float _getTimeRateForMomCall(const _fdkMomBase& module) const;

    bool isCulledFromExec();
    bool isCulledFromDraw() const;
    void place(const WdMatrix& coordinate);
    void resetFrameStatus();

    void drawModules();
    bool isTinted() const;
    void applyAttribute(TkEnv& env);
    void registerQuad(TkEnv& env);
    void _serverObjectiveDraw();
    void _serverSpriteDraw();

    WdMatrix matrix_;
    _fdkLeafStatus status_;
    _fdkTrunkStatus* const trunk_;
    _fdkBranchStatus* const branch_;
    const _fddLeafControl* const record_;
    const _fddMomlist* moduleList_;
    std::unique_ptr<_fdkMomBase> firstModule_;
    const uint32_t level_;
    float age_ = 0;
    float life_;
    bool firstFrame_ = true;
    bool sphereClipped_ = false;
    bool distanceClipped_ = false;
    std::optional<WdMatrix> savedCoordinate_; ///< Of the frame in which the leaf was detached.
    WdMatrix listMatrix_;                     ///< Kept from the switch to `moduleList_`.
    WdMatrix childCoordinate_;
};

/// A random whole number from `low` to `high`. Takes two draws, of which the first only decides
/// the sign: one too many, but every later draw of the game rests on it.
float _fdkDrawWholeNumber(float low, float high);
