#pragma once

#include "effect/kernel/fdk_leaf.h"

struct TkSpriteMatrixBase;
class _fdkBranch;

/// A trunk's branches by index; null where one is not running.
using _fdkBranchArray = std::vector<std::unique_ptr<_fdkBranch>>;

/// A running branch record: a clock and a coordinate, and the leaves that its controls emit there.
/// A flat branch has one list of leaves per control. A hierarchical one has only the first, whose
/// leaves emit the next control's leaves as their children, and so on.
class _fdkBranch : public _fdkBase {
public:
    /// The data's branch cursor must stand on the branch's record, here and for every call below.
    /// A `start` matrix takes the place of the trunk's.
    _fdkBranch(_fdkTrunkStatus* trunk, const _fdkBranchArray* trunkBranches, const WdMatrix* start);

    void ServerExec();
    /// Needs a current render environment.
    void ServerDraw();
    void ServerPostExec();
    /// Rewinds the branch and its leaves, and turns creation off.
    void initializeState(float time);

    /// Takes what its leaves, and their children, have let go of along with a move of the world.
    void carry(const WdMatrix& move);

    /// Destroys the leaves. The trunk follows the chain links and repeats at its next exec.
    void _end();
    void _endForBranchChain() { _end(); }

    /// While creation is off, only a control's first emission takes place.
    void setCreation(bool on) { creationOn_ = on; }
    /// Leaves with that id switch at the next exec, and later ones at their birth.
    void _setCurrentMomlistId(int32_t leafId, int32_t listId);
    void _setMomentumControlId(int32_t controlId, int32_t a, int32_t b);
    /// Choose the reference that later leaves of a control take. An unknown control is ignored.
    void _changeCurrertModel(uint32_t control, int8_t index);
    void _changeCurrertTexture(uint32_t control, int8_t index);

    bool _isLeafsRunning() const;
    /// Whether it has leaves, a limited life, or a control that has yet to emit.
    bool hasMoreToShow() const;
    /// The leaves of a control that have no parent; none once the branch has ended.
    const _fdkLeafList& leaves(uint32_t control) const;
    /// The oldest of those, or null.
    const _fdkLeaf* headLeaf(uint32_t control = 0) const;
    const WdMatrix* _getTopMatrixPtr() const;
    TkObject3D* _getTopObjectPtr() const;
    _fdkSprite* _getTopSpritePtr() const;

    const _fddBranchData& record() const { return *record_; }
    _fdkBranchStatus& status() { return status_; }
    /// The start matrix, until the first leaf or the branch ends: then where that leaf last was.
    const WdMatrix& baseMatrix() const { return baseMatrix_; }

    /// Orders quads farthest first. Drawing does not: it keeps the order of the leaves.
    static void _quickSort(_fdkPrimitiveControl* entries, uint32_t count);
    static void _spriteConvertMatrix(WdMatrix* out, const TkSpriteMatrixBase* sprite);

private:
    struct Control {
        _fdkLeafList leaves;
        _fdkEmitter emitter;
        int8_t modelIndex = 0;
        int8_t textureIndex = 0;
    };
    struct ListSwitch {
        int32_t leafId;
        int32_t listId;
    };

    bool isHierarchical() const { return record_->options & _fddBranchData::kHierarchical; }
    bool isActive() const { return hasFlag(kStarted) && !hasFlag(kEnded | kSleeping); }
    void select(uint32_t level) const;
    /// Visits the leaves, each before its children and with its record selected.
    template <class Visit>
    void walk(_fdkLeafList& list, const Visit& visit) {
        for (_fdkLeaf& leaf : list) {
            select(leaf.level());
            visit(leaf);
            walk(leaf.children, visit);
        }
    }

    bool waitOutStartDelay();
    void _coordinate();
    void followBranch();
    void followTrunkNode();
    bool isCulledFromExec();
    bool _isXYClipOut() const;
    bool _isZClipOut() const;
    void applyListSwitch(_fdkLeaf& leaf) const;
    void _execLeafServerExec(_fdkLeafList& list, const WdMatrix* coordinate);
    void _deleteFinishedLeafs(_fdkLeafList& list);
    void advanceClocks();
    void rewindLeaves(_fdkLeafList& list, float time);

    void emitLeaves();
    void emitTree(_fdkLeafList& list, uint32_t level, _fdkLeaf* parent);
    void _makeLeaf(_fdkLeafList& list, uint32_t level, _fdkLeaf* parent);
    bool _isMakeLeaf(const _fddLeafControl& control, uint32_t level, _fdkLeaf* parent);
    int32_t _getLeafMakeNum(const _fddLeafControl& control) const;
    TkObject3D* attachTarget(const _fdkLeaf& leaf) const;

    bool isCulledFromDraw() const;
    void makeRoomForQuads();
    void drawQuads() const;

    WdMatrix baseMatrix_;
    _fdkBranchStatus status_;
    _fdkTrunkStatus* const trunk_;
    const _fddBranchData* const record_;
    const _fdkBranchArray* const trunkBranches_;
    std::vector<Control> controls_; ///< Empty once the branch has ended.
    std::optional<ListSwitch> listSwitch_;
    float waited_ = 0;
    bool listSwitchPending_ = false;
    bool hasStartMatrix_;
    bool creationOn_ = true;
    bool sphereClipped_ = false;
    bool distanceClipped_ = false;
};
