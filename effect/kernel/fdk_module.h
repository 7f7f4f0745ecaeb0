#pragma once

#include "effect/kernel/fdk_base.h"
#include "effect/kernel/fdk_status.h"

#include <memory>

/// A key list of a parameter block whose keys are known to lie inside the data.
template <class Key>
class FdkKeys {
public:
    struct Iterator {
        _fddKeyList::Iterator entry;

        const Key& operator*() const { return *static_cast<const Key*>((*entry).data.get()); }
        void operator++() { ++entry; }
        bool operator==(const Iterator&) const = default;
    };

    FdkKeys() = default;
    explicit FdkKeys(const _fddKeyList* list) : list_(list) {}

    uint32_t size() const { return list_ ? list_->count : 0; }
    bool empty() const { return size() == 0; }
    /// `index` must be below `size()`.
    const Key& operator[](uint32_t index) const {
        return *static_cast<const Key*>((*list_)[index].data.get());
    }
    Iterator begin() const { return list_ ? Iterator{list_->begin()} : Iterator{}; }
    Iterator end() const { return list_ ? Iterator{list_->end()} : Iterator{}; }

private:
    const _fddKeyList* list_ = nullptr;
};

/// Base of the effect modules: one behaviour of a leaf, for a window of the leaf's life.
///
/// Inside the window a frame calls `ExecCalling1st` (once) and `ExecCallingNow`; after it,
/// `ExecCallingFinished` (once) and, with `kCallAfter`, `ExecCallingAfter`. Then comes `Exec`,
/// inside the window or with `kCallAfter`. A module that asked for draw calls gets the Draw slots
/// in the same way. The Exec slots work on the leaf's matrix and the Draw slots on the current one;
/// the step is in frames.
class _fdkMomBase : public _fdkBase {
public:
    enum GT_COUNTER : int32_t { kMyCounter, kBranchCounter, kLeafCounter, kMomCounter };
    enum COLOR_BLEND_MODE : int32_t { kColorMultiply, kColorAdd, kColorSubtract };
    enum TRANS_VEC_TYPE : int32_t {
        kTranslateLocal,          ///< Along the matrix's own axes.
        kTranslateWorld,          ///< Added to its translation.
        kTranslateAbsolute,       ///< Replaces its translation.
        kTranslateCamera,         ///< Added, along the camera's axes.
        kTranslateCameraAbsolute, ///< Replaces, along the camera's axes.
        kTranslateDraw,
        kTranslateDrawAbsolute,
    };

    /// The data's cursors must stand on the module's record, as they do when a leaf calls `SetUp`.
    _fdkMomBase(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf);
    ~_fdkMomBase() override { setFlag(kEnded); }

    /// Back to before the window. This also forgets the flags `kFailed` and `kRunning`. The request
    /// for draw calls, `SetSendParam` and unusability stay.
    virtual void initializeState(float time);

    virtual void ExecCalling1st(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void ExecCallingNow(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void ExecCallingFinished(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void ExecCallingAfter(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void Exec(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void DrawCalling1st(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void DrawCallingNow(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void DrawCallingFinished(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void DrawCallingAfter(WdMatrix* /*matrix*/, float /*step*/) {}
    virtual void Draw(WdMatrix* /*matrix*/, float /*step*/) {}
    /// Reached through `FdkTrunk::SetMomentumControlId`.
    virtual void ControlCallback(int32_t /*a*/, int32_t /*b*/) {}
    /// A value from an earlier module of the list, which holds until the frame's end clears it.
    virtual void SetExternControlParam(uint32_t /*parameter*/, float /*value*/) {}
    virtual void ClearExternControlParam() {}
    /// What the module has put in the world by itself goes along with a move of the world.
    virtual void carry(const WdMatrix& /*move*/) {}

    // The leaf's side.
    void _serverExec(WdMatrix* matrix, float step);
    void _serverDraw(WdMatrix* matrix, float step);
    void _setMomentumControlId(int32_t controlId, int32_t a, int32_t b);
    bool wantsDrawCalls() const { return (calling_ & kDraws) != 0; }

    /// For a module whose data cannot be used: none of its slots is called ever again.
    void markUnusable() { unusable_ = true; }
    bool isUnusable() const { return unusable_; }

    /// Evaluates the window at the local time, and remembers the answer for the draw.
    bool _isInCallingTime();
    bool _isKeepAffection() const { return (record_->flags & _fddMomData::kKeepAffection) != 0; }
    bool IsDebug() const { return trunk_->debug && (record_->flags & _fddMomData::kDebug) != 0; }
    void SetSendParam() { calling_ |= kSendsParam; }
    bool IsSendParam() const { return (calling_ & kSendsParam) != 0; }

    /// Frames since the window opened.
    float GetMyCounter() const;
    /// The branch's age; less the emission start; less the window's start as well.
    float GetBranchCounter() const { return branch_->age; }
    float GetLeafGTCounter() const { return GetBranchCounter() - leafRecord_->emissionStart; }
    float GetMomGTCounter() const { return GetLeafGTCounter() - record_->startFrame; }
    /// 0 for an unknown kind.
    float GetGTCounter(GT_COUNTER kind) const;

    /// The leaf keeps the coordinate of this frame from now on.
    void DetachCoordinate() { leaf_->flags |= _fdkLeafStatus::kDetached; }
    /// Scales the step of the leaf and of all its modules.
    void SetLocalTimeRate(float rate);
    void ResetLocalTimeRate() { leaf_->flags &= ~_fdkLeafStatus::kTimeRateOn; }

    /// out = base times, plus or minus value. A null base is `out`; an unknown mode does nothing.
    void SetColor(TkColorReal* out, COLOR_BLEND_MODE mode, const TkColorReal* value,
                  const TkColorReal* base = nullptr) const;
    /// Does nothing for the draw-time kinds, nor for the camera kinds without a camera.
    void CalcTranslateVectorMain(WdMatrix* matrix, TRANS_VEC_TYPE kind, const KfVector* v,
                                 int32_t node = -1) const;
    /// No kind moves the matrix at draw time.
    void CalcTranslateVectorDraw(WdMatrix*, TRANS_VEC_TYPE, const KfVector*, int32_t = -1) const {}

    /// The id of the leaf's module list that holds this module.
    bool searchMomentumListID(int32_t* listId) const;
    /// The text tables that the leaf names; 0 for any other kind of leaf.
    uint32_t getDelvinTextTableResourceNumber() const;

    const _fddMomData& record() const { return *record_; }
    float localTime() const { return localTime_; }
    /// The module after this one in the leaf's list, or null.
    _fdkMomBase* next() const { return next_.get(); }

protected:
    void requestDrawCalls() { calling_ |= kDraws; }

    // Loading cannot check parameter blocks, whose layout only their module knows. These three do.

    /// The parameter block; null when there is none or a `Param` does not fit there.
    template <class Param>
    const Param* parameters() const {
        const void* block = record_->param.get();
        return bounds().holds(block, sizeof(Param)) ? static_cast<const Param*>(block) : nullptr;
    }
    /// The target of a pointer in the block; null when it is null or does not fit.
    template <class T>
    const T* follow(const WdPointer<T>& pointer, uint32_t count = 1) const {
        return bounds().follow(pointer, count);
    }
    /// A key list of the block; empty unless every key is there and a `Key` fits at each.
    template <class Key>
    FdkKeys<Key> keys(const WdPointer<_fddKeyList>& list) const {
        return FdkKeys<Key>(checkedKeyList(list, sizeof(Key)));
    }
    const WdBounds& bounds() const;

    FdkDataInst* const data_;
    const _fddBranchData* const branchRecord_;
    const _fddLeafControl* const leafRecord_;
    const _fddMomData* const record_;
    _fdkTrunkStatus* const trunk_;
    _fdkBranchStatus* const branch_;
    _fdkLeafStatus* const leaf_;

private:
    friend class _fdkLeaf; // Links the list and advances the clocks.

    enum Calling : uint32_t {
        kExecStarted = 0x01,
        kDrawStarted = 0x02,
        kExecFinished = 0x04,
        kDrawFinished = 0x08,
        kInWindow = 0x10,
        kSendsParam = 0x20,
        kDraws = 0x40,
    };
    struct Pass;

    void runPass(const Pass& pass, WdMatrix* matrix, float step);
    const _fddKeyList* checkedKeyList(const WdPointer<_fddKeyList>& pointer, size_t keySize) const;

    uint32_t calling_ = 0;
    float localTime_ = 0;
    bool unusable_ = false;
    std::unique_ptr<_fdkMomBase> next_;
};
