// The cursors and resource slots of a data instance.

#include "effect/kernel/fdk_data_inst.h"

#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fdk_data_loader.h"
#include "effect/kernel/fdk_module.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_resources.h"

#include <algorithm>
#include <optional>

namespace {

/// How many of its reference lists a leaf of that kind needs; nothing for an unknown kind.
std::optional<size_t> neededLists(uint32_t kind) {
    // The number counts from the front of the leaf's reference lists: 2 means that lists 0 and 1
    // are checked.
    switch (kind) {
    case _fddLeafControl::kModel:
        return _fddLeafControl::kListCount;
    case _fddLeafControl::kSprite:
    case _fddLeafControl::kCamera:
    case _fddLeafControl::kScreen:
    case _fddLeafControl::kLight:
        return 2;
    case _fddLeafControl::kQuad:
    case _fddLeafControl::kModulesOnly:
        return 1;
    default:
        return std::nullopt;
    }
}

} // namespace

// `header_` is declared before `cursor_`, so the first trunk is looked up in a header that is
// already set. Refused data give a null header and a cursor that stands on nothing.
FdkDataInst::FdkDataInst(WdImage nativeData, bool background)
    : header_(FdkSolveChunkFDDA(nativeData)),
      bounds_(nativeData), cursor_{FdkGetTrunkData(header_, 0)}, background_(background) {}

FdkDataInst::~FdkDataInst() {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        FdkDataInst::_detachResource(slot);
    }
}

bool FdkDataInst::SetCurrentTrunkData(uint32_t trunk) {
    if (trunk >= GetTrunkDataNum()) {
        return false;
    }
    cursor_ = {FdkGetTrunkData(header_, trunk)};
    return true;
}

bool FdkDataInst::SetCurrentBranchData(uint32_t branch) {
    const _fddBranchData* record = cursor_.trunk ? cursor_.trunk->branches.at(branch) : nullptr;
    if (record) {
        cursor_ = {cursor_.trunk, record};
    }
    return record != nullptr;
}

bool FdkDataInst::SetCurrentLeafData(uint32_t leaf) {
    const _fddLeafControl* record = cursor_.branch ? cursor_.branch->controls.at(leaf) : nullptr;
    if (record) {
        cursor_ = {cursor_.trunk, cursor_.branch, record};
    }
    return record != nullptr;
}

bool FdkDataInst::SetCurrentMomData(int32_t listId, uint32_t index) {
    const _fddMomlist* list = GetMomlist(listId);
    const _fddMomData* record = list ? list->modules.at(index) : nullptr;
    if (record) {
        cursor_.module = record;
    }
    return record != nullptr;
}

const _fddMomlist* FdkDataInst::GetMomlist(int32_t listId) const {
    if (!cursor_.leaf) {
        return nullptr;
    }
    for (const _fddMomlist& list : cursor_.leaf->moduleLists) {
        // `kFirstModuleList` takes whatever list comes first, so a list whose own id is -1 is
        // reached by its id only if it is the first.
        if (listId == kFirstModuleList || list.id == listId) {
            return &list;
        }
    }
    return nullptr;
}

uint32_t FdkDataInst::GetMomNum(int32_t listId) const {
    const _fddMomlist* list = GetMomlist(listId);
    return list ? list->modules.count : 0;
}

bool FdkDataInst::searchMomentumListID(const _fdkMomBase* module, int32_t* listId) const {
    if (!cursor_.leaf) {
        return false;
    }
    for (const _fddMomlist& list : cursor_.leaf->moduleLists) {
        for (const _fddMomData& record : list.modules) {
            // Records are told apart by address, not by content, so a module started from a copy
            // of a record is not found. `listId` is written only on success.
            if (&record == &module->record()) {
                *listId = list.id;
                return true;
            }
        }
    }
    return false;
}

TkContainer* FdkDataInst::GetResourcePtr(int32_t number) const {
    // The cast turns a negative number into a huge one: -1 becomes 4294967295, which is out of
    // range.
    const bool exists = static_cast<uint32_t>(number) < slots_.size();
    return exists && !isFailed() ? slots_[number].container : nullptr;
}

FdkResourceTag FdkDataInst::resourceTag(int32_t number) const {
    return GetResourcePtr(number) ? slots_[number].tag : kFdkNoResource;
}

bool FdkDataInst::CheckVirtualResourceAttached(const _fddLeafControl* leaf) const {
    const std::optional<size_t> lists = neededLists(leaf->kind);
    if (!lists) {
        return false;
    }
    // An empty list asks for nothing, so it passes. A filled slot is enough; the type of its
    // container is not compared with the kind of the leaf.
    for (const _fddResourceList& list : std::span(leaf->references, *lists)) {
        for (const _fddResourceRef& reference : list) {
            if (!GetResourcePtr(reference.number)) {
                return false;
            }
        }
    }
    return true;
}

// Overwrites the slot without releasing what it held, so an owned container must be detached
// first. The virtual id and the generation stay, which lets an emptied slot be found and filled
// again. A container that has failed fails the whole instance, and `GetResourcePtr` then answers
// null for every slot.
void FdkDataInst::fill(uint32_t slot, TkContainer* container, FdkResourceTag tag) {
    slots_[slot].container = container;
    slots_[slot].tag = tag;
    slots_[slot].borrowed = false;
    if (container && container->isFailed()) {
        setFlag(kFailed);
    }
}

bool FdkDataInst::DetachResource(uint32_t generation, uint32_t all) {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        // The generation belongs to the slot, not to the container: a replacement put in by an
        // overwrite goes with the generation that `AttachResource` last wrote there.
        if (all || slots_[slot].generation == generation) {
            _detachResource(slot);
        }
    }
    return true;
}

void FdkDataInst::_detachResource(uint32_t slot) {
    // The copy is needed because `fill` clears the slot. Clearing comes before the search so that
    // this slot is not counted as an owner: if slots 0 and 1 own one container, emptying 0 still
    // finds 1 and keeps it, and emptying 1 finds none and releases it.
    const Slot old = slots_[slot];
    fill(slot, nullptr, kFdkNoResource);
    // A container that several slots own goes with the last of them.
    const auto ownsIt = [&](const Slot& other) {
        return other.container == old.container && !other.borrowed;
    };
    if (old.container && !old.borrowed && !isFailed() &&
        std::none_of(slots_.begin(), slots_.end(), ownsIt)) {
        release(old);
    }
}

void FdkDataInst::release(const Slot& slot) {
    switch (slot.tag) {
    case kFdkTextTable:
        // The table is taken off the system's list before `Destroy`, while the font can still give
        // its name.
        if (const auto* font = dynamic_cast<TkDelvinFont*>(slot.container);
            font && font->table() && KivFandrellSystem::_pInstance) {
            KivFandrellSystem::_pInstance->removeDelvinTextTable(font->table()->_strName.c_str(),
                                                                 this);
        }
        [[fallthrough]];
    case kFdkModel:
    case kFdkPartitionedModel:
    case kFdkTexture:
    case kFdkMotion:
        slot.container->Destroy();
        break;
    // A camera ends here: the slot forgets it, but its environment keeps it.
    default:
        break;
    }
}

bool FdkDataInst::OverwriteResource(WdImage resource, int32_t virtualId, uint32_t param) {
    const WdChunk* chunk = WdBounds(resource).at<WdChunk>(0);
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [=](const Slot& slot) { return slot.virtualId == virtualId; });
    // The claimed size is compared with the image before anything is parsed and before the old
    // resource is let go, so a refused call changes nothing.
    if (!chunk || FdkGetResourceSize(*chunk) > resource.size() || virtualId == kNotVirtual ||
        isFailed() || found == slots_.end()) {
        return false;
    }
    const auto slot = static_cast<uint32_t>(found - slots_.begin());
    _detachResource(slot);
    _attachResource(chunk, slot, param);
    return true;
}

bool FdkDataInst::OverwriteResourceInstance(TkContainer* container, FdkResourceTag tag,
                                            int32_t virtualId, uint32_t owned) {
    if (!container || virtualId == kNotVirtual || isFailed()) {
        return false;
    }
    bool replaced = false;
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].virtualId != virtualId) {
            continue;
        }
        // A container that is bound again must not be detached: were this slot its only owner, it
        // would be destroyed and then put back.
        if (slots_[slot].container != container) {
            _detachResource(slot);
        }
        fill(slot, container, tag);
        slots_[slot].borrowed = !owned;
        replaced = true;
    }
    return replaced;
}

bool FdkDataInst::OverwriteResourceInstance(_sSerial::_sSceneDatabase* database, int32_t virtualId,
                                            bool ownsDatabase, bool) {
    if (!database) {
        return false;
    }
    const FdkResourceTag tag = database->getShapeHeaderNumber() != 0 ? kFdkModel : kFdkTexture;
    // Binding a database again keeps its container, which running leaves may refer to.
    for (const Slot& slot : slots_) {
        auto* bound =
            slot.virtualId == virtualId ? dynamic_cast<TkModel*>(slot.container) : nullptr;
        // A borrowed model is passed over, since the call below would mark it as owned. So is a
        // database that is to be owned, because the model found may have been made without owning
        // it.
        if (bound && bound->database() == database && !ownsDatabase && !slot.borrowed) {
            return OverwriteResourceInstance(bound, tag, virtualId, true);
        }
    }
    auto* model = new TkModel(database, ownsDatabase);
    if (OverwriteResourceInstance(model, tag, virtualId, true)) {
        return true;
    }
    // No slot took the model, so it still belongs to this function.
    delete model;
    return false;
}

void FdkDataInst::DetachVirtualResource(int32_t virtualId) {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        // Slots without a virtual id all carry `kNotVirtual`, so without this test a call with -1
        // would empty every one of them.
        if (virtualId != kNotVirtual && slots_[slot].virtualId == virtualId) {
            _detachResource(slot);
        }
    }
}
