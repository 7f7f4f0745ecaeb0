#pragma once

#include "effect/kernel/fdk_module_server.h"
#include "effect/modules/records/common.h"

namespace fdm {

/// Steps and durations below this count as none.
inline constexpr float kInstant = 0.0001f;

/// The most particles, points or rows for which one module makes room. Data that asks for more
/// leaves the module unusable.
inline constexpr int32_t kMaxElements = 16384;

/// What all modules share, whatever their record.
class ModuleBase : public _fdkMomBase {
public:
    using _fdkMomBase::_fdkMomBase;

    /// The end of construction, for a module whose record and required lists are all there.
    virtual void create() {}
    /// A value stays applied after the window only when the record asks for that.
    void ExecCallingAfter(WdMatrix*, float) override { affecting_ &= _isKeepAffection(); }

    /// A random number. `offset` tells the numbers of one module apart in the fixed table.
    float _GetValueRandom(RandomKind kind, const Range& range, uint32_t offset) const;
    /// Where this leaf reads the fixed table at that time.
    uint32_t tableIndex(float time) const;
    const _fdkLeafStatus& leafStatus() const { return *leaf_; }

    /// Makes the module unusable unless the condition holds, which it passes on.
    bool require(bool condition);
    /// The keys; with fewer than `least` sound ones the module is unusable.
    template <class Key>
    FdkKeys<Key> requireKeys(const KeyList<Key>& list, uint32_t least = 1) {
        const FdkKeys<Key> found = keys<Key>(list);
        require(found.size() >= least);
        return found;
    }
    /// The entry's data; without it the module is unusable and the answer a default.
    template <class Key>
    Key requireEntry(const KeyEntry<Key>& pointer) {
        const _fddKeyEntry* entry = follow(pointer);
        const void* data = entry ? entry->data.get() : nullptr;
        return require(bounds().holds(data, sizeof(Key))) ? *static_cast<const Key*>(data) : Key{};
    }
    /// A count of things to make room for, from `least` to `kMaxElements`.
    bool requireCount(int64_t count, int32_t least = 1) {
        return require(count >= least && count <= kMaxElements);
    }

protected:
    /// What node matrices are converted from: the trunk's matrix, the leaf's, or the identity, by
    /// how the branch follows its coordinate.
    WdMatrix _GetUseMatrix(const WdMatrix& leafMatrix) const;
    /// The world matrix of a node of the model that the branch follows, which must exist.
    WdMatrix followedNode(int32_t node, const WdMatrix& leafMatrix) const;

    bool affecting_ = false; ///< The module's value is applied.
};

/// A module with the parameter record `Record`. When the data holds no such record, the module is
/// unusable and `param` is a default one.
template <class RecordType>
class Module : public ModuleBase {
public:
    using Record = RecordType;
    using ModuleBase::ModuleBase;

protected:
    const Record& param = findRecord();

private:
    const Record& findRecord() {
        static const Record kBlank{};
        size_t size = sizeof(Record);
        if constexpr (requires { Record::sizeInVersion(0); }) {
            size = Record::sizeInVersion(record_->layoutVersion);
        }
        const void* block = record_->param.get();
        const bool stored = !std::is_empty_v<Record> && require(bounds().holds(block, size));
        return stored ? *static_cast<const Record*>(block) : kBlank;
    }
};

template <class Class>
_fdkMomBase* SetUp(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf) {
    ModuleBase* module = new Class(trunk, branch, leaf);
    if (!module->isUnusable()) {
        module->create();
    }
    return module;
}

template <class Class>
uint32_t GetId() {
    return Class::Record::kId;
}

template <class... Class>
void attach(FdkMomServer& server) {
    (server.AttachMomentum(SetUp<Class>, GetId<Class>), ...);
}

} // namespace fdm
