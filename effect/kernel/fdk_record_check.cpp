/*
 * Walks the records of a loaded image from the header table down through trunks, branches, leaf
 * controls and module lists to the modules, and fails at the first one that does not fit. Each
 * list is shown to lie inside the image before its records are read. Resource images need only a
 * flat walk, since their table points straight at the chunks.
 */
#include "effect/kernel/fdk_record_check.h"

#include "effect/kernel/fdk_chunks.h"

namespace {

// Controls nest as deep as they are many, and each leaf makes all modules of its list.
constexpr uint32_t kMaxControls = 256;
constexpr uint32_t kMaxModules = 256;
constexpr uint32_t kAnyNumber = UINT32_MAX;

template <class Header>
bool holdsTable(const WdBounds& bounds, const Header& header) {
    // The 64-bit product keeps a huge count from wrapping to a small size that would pass.
    return bounds.holds(header.table(), uint64_t{header.file.count} * sizeof *header.table());
}

class NativeCheck {
public:
    explicit NativeCheck(WdImage image) : bounds_(image), visitsLeft_(image.size()) {}

    bool checkFile() {
        const _fddHeader& header = *bounds_.at<_fddHeader>(0);
        if (!holdsTable(bounds_, header)) {
            return false;
        }
        for (uint32_t i = 0; i < header.file.count; ++i) {
            const WdPointer<WdChunk>& chunk = header.table()[i].trunk;
            // A null entry passes. The order matters: the trunk is read only after `holdsTrunk`
            // has shown that it fits.
            if (chunk && !(holdsTrunk(chunk) && check(*FdkGetTrunkData(&header, i)))) {
                return false;
            }
        }
        return true;
    }

private:
    bool holdsTrunk(const WdPointer<WdChunk>& pointer) const {
        const WdChunk* chunk = bounds_.follow(pointer);
        // The offset is read from the file, so the trunk's alignment and end are both tested, in
        // 64 bits so that a large offset cannot wrap.
        return chunk && chunk->dataOffset % alignof(_fddTrunkData) == 0 &&
               bounds_.holds(chunk, uint64_t{chunk->dataOffset} + sizeof(_fddTrunkData));
    }

    // Takes the whole list off the shared budget before descending. With 1000 visits left, a list
    // of 200 records reached through several parents passes at most five times.
    template <class Record>
    bool checkAll(const WdList<Record>& list, uint32_t limit = kAnyNumber) {
        if (list.count > limit || list.count > visitsLeft_ || !bounds_.holdsAll(list)) {
            return false;
        }
        visitsLeft_ -= list.count;
        for (const Record& record : list) {
            if (!check(record)) {
                return false;
            }
        }
        return true;
    }

    bool check(const _fddTrunkData& trunk) {
        return checkAll(trunk.notices) && checkAll(trunk.branches);
    }
    bool check(const _fddBranchData& branch) {
        return checkAll(branch.chains) && checkAll(branch.controls, kMaxControls);
    }
    bool check(const _fddLeafControl& control) {
        for (const _fddResourceList& list : control.references) {
            if (!checkAll(list)) {
                return false;
            }
        }
        return checkAll(control.moduleLists);
    }
    bool check(const _fddMomlist& list) { return checkAll(list.modules, kMaxModules); }
    bool check(const _fddMomData& module) const {
        // A size of 0 tests only where the block starts; its extent is tested later, by
        // `_fdkMomBase::parameters`.
        return !module.param || bounds_.holds(module.param.get(), 0);
    }
    /// Records without pointers are sound as soon as they fit.
    static bool check(const _fddNotice&) { return true; }
    static bool check(const _fddBranchChain&) { return true; }
    static bool check(const _fddResourceRef&) { return true; }

    WdBounds bounds_;
    /// Records may be shared, so a small file could describe a huge tree. One record per byte of
    /// the file leaves room for any sensible sharing.
    size_t visitsLeft_;
};

} // namespace

bool FdkNativeRecordsAreSound(WdImage image) {
    return NativeCheck(image).checkFile();
}

bool FdkResourceRecordsAreSound(WdImage image) {
    const WdBounds bounds(image);
    const _fdrHeader& header = *bounds.at<_fdrHeader>(0);
    if (!holdsTable(bounds, header)) {
        return false;
    }
    for (uint32_t i = 0; i < header.file.count; ++i) {
        const WdPointer<WdChunk>& pointer = header.table()[i].resource;
        const WdChunk* resource = bounds.follow(pointer);
        // `follow` must succeed first, because the resource's size is read from the chunk itself.
        if (pointer && !(resource && bounds.holds(resource, FdkGetResourceSize(*resource)))) {
            return false;
        }
    }
    return true;
}
