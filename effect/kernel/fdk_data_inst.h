#pragma once

#include "effect/kernel/fdk_base.h"
#include "effect/kernel/fdk_chunks.h"
#include "effect/kernel/tk_container.h"

#include <memory>
#include <vector>

class _fdkMomBase;

namespace _sSerial {
class _sSceneDatabase;
}
namespace oxa {
class AnimDatabase;
}
namespace peltrano {
class Object;
}

/// What a resource slot holds.
enum FdkResourceTag : uint32_t {
    kFdkNoResource = 0,
    kFdkModel = WdMakeTag("TMDL"),
    kFdkPartitionedModel = WdMakeTag("TBSP"),
    kFdkTexture = WdMakeTag("TTEX"),
    kFdkMotion = WdMakeTag("TMOT"),
    kFdkTextTable = WdMakeTag("TDFT"),
    kFdkCamera = WdMakeTag("TCAM"), ///< Belongs to its render environment.
};

/// A loaded pair of effect files: the records from which trunks start, and the resources that they
/// name by slot number.
///
///     FdkDataInst data(fddBytes, false);
///     data.AttachResource(fdrBytes, 0);
///
/// The images stay the caller's and must outlive the instance; no resource may be detached or
/// replaced under a trunk that is still served. A failed instance answers no resource and releases
/// none. Main thread only.
class FdkDataInst : public _fdkBase {
public:
    class LoadObj;

    /// The records being served, from which new branches, leaves and modules take their own.
    struct Cursor {
        const _fddTrunkData* trunk = nullptr;
        const _fddBranchData* branch = nullptr;
        const _fddLeafControl* leaf = nullptr;
        const _fddMomData* module = nullptr;
    };

    static constexpr int32_t kFirstModuleList = -1;
    static constexpr int32_t kNotVirtual = -1;

    /// Refused data leave an instance without trunks. With `background`, scenes and motions are
    /// read on the worker threads: poll `isLoadFinished`, then call `registResources`.
    FdkDataInst(WdImage nativeData, bool background);
    ~FdkDataInst() override;

    /// Builds the resources whose slots are still empty; the first call fixes the number of slots.
    /// Answers this call's generation, counted from 1. A null image gives 0 and fails the instance
    /// until the next call.
    uint32_t AttachResource(WdImage resourceData, uint32_t param = 0);
    /// Releases what that generation built, or everything.
    bool DetachResource(uint32_t generation, uint32_t all);
    bool isLoadFinished() const;
    void registResources();

    /// Null for an empty slot or an impossible number.
    TkContainer* GetResourcePtr(int32_t number) const;
    /// Also null when the resource is not a `Container`.
    template <class Container>
    Container* resource(int32_t number) const {
        return dynamic_cast<Container*>(GetResourcePtr(number));
    }
    /// The resource of an entry of a leaf's reference list; also null when there is no such entry.
    template <class Container>
    Container* resource(const _fddResourceList& list, int32_t index) const {
        const _fddResourceRef* reference = list.at(static_cast<uint32_t>(index));
        return reference ? resource<Container>(reference->number) : nullptr;
    }
    FdkResourceTag resourceTag(int32_t number) const;
    /// Whether every resource that a leaf of this control needs is there.
    bool CheckVirtualResourceAttached(const _fddLeafControl* leaf) const;

    /// Rebuilds the first slot that has the virtual id from one resource, needed only in the call.
    bool OverwriteResource(WdImage resource, int32_t virtualId, uint32_t param = 0);
    /// Put a container, or one made over `database`, into every slot that has the virtual id. They
    /// fail when there is none; a database to be owned is then destroyed.
    bool OverwriteResourceInstance(TkContainer* container, FdkResourceTag tag, int32_t virtualId,
                                   uint32_t owned);
    bool OverwriteResourceInstance(_sSerial::_sSceneDatabase* database, int32_t virtualId,
                                   bool ownsDatabase, bool unused = false);
    /// Empties every slot that has the virtual id.
    void DetachVirtualResource(int32_t virtualId);

    static uint32_t getResourceNumber(WdImage resourceData);
    /// A fresh copy of a resource's root object, or null. The caller must `unlink` it, or `destroy`
    /// it if it is a scene database, which is not yet initialised.
    static peltrano::Object* getResource(WdImage resourceData, uint32_t index);

    uint32_t GetTrunkDataNum() const { return FdkGetTrunkNum(header_); }
    bool CheckExistTrunkData(uint32_t trunk) const { return FdkGetTrunkData(header_, trunk); }
    uint32_t GetOptionParam(uint32_t trunk) const { return FdkGetTrunkParam(header_, trunk); }
    /// The extent of the native data.
    const WdBounds& bounds() const { return bounds_; }

    // Each clears the cursors below its own. They fail, changing nothing, for an index out of range
    // and when the cursor above stands on nothing.
    bool SetCurrentTrunkData(uint32_t trunk);
    bool SetCurrentBranchData(uint32_t branch);
    bool SetCurrentLeafData(uint32_t leaf);
    bool SetCurrentMomData(int32_t listId, uint32_t index);
    /// A module list of the current leaf, or null; and its length, or 0.
    const _fddMomlist* GetMomlist(int32_t listId) const;
    uint32_t GetMomNum(int32_t listId) const;
    /// The id of the current leaf's first list that holds the module's record.
    bool searchMomentumListID(const _fdkMomBase* module, int32_t* listId) const;

    const Cursor& cursor() const { return cursor_; }
    void setCursor(const Cursor& cursor) { cursor_ = cursor; }
    void setCurrentModule(const _fddMomData* record) { cursor_.module = record; }

    /// Whether a camera resource becomes its scene manager's camera as it is loaded.
    static inline bool _bAutoAttachCamera = true;

protected:
    virtual void _attachResource(const WdChunk* resource, uint32_t slot, uint32_t param);
    virtual void _detachResource(uint32_t slot);

private:
    struct Slot {
        TkContainer* container = nullptr;
        FdkResourceTag tag = kFdkNoResource;
        uint32_t generation = 0;
        int32_t virtualId = kNotVirtual;
        bool borrowed = false;
    };

    void fill(uint32_t slot, TkContainer* container, FdkResourceTag tag);
    void release(const Slot& slot);
    void registSceneDatabase(_sSerial::_sSceneDatabase* database, uint32_t slot);
    void registAnimDatabase(oxa::AnimDatabase* database, uint32_t slot);
    bool deserializeSceneDatabase(const WdChunk* resource, uint32_t slot);
    bool deserializeAnimDatabase(const WdChunk* resource, uint32_t slot);
    void deserializeAnonymous(const WdChunk* resource, uint32_t slot);

    const _fddHeader* header_;
    WdBounds bounds_;
    Cursor cursor_;
    std::vector<Slot> slots_;
    uint32_t generation_ = 0;
    bool background_;
    /// Gathers the resources of a background attach, and holds them until `registResources`.
    std::unique_ptr<LoadObj> loader_;
    bool deferring_ = false;
};
