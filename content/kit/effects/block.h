#pragma once

#include "content/kit/effect_builder.h"
#include "effect/modules/records/records.h"

namespace kit::fx {

/// A module's record together with the lists that it points to:
///
///     fx::Block<fdm::ScaleGoal> grow;
///     grow.link(grow.curve.keys, {{.target = {2, 2, 2}, .duration = 30}});
///     fx::add(leaf, grow);
template <class Record>
class Block : public Record {
public:
    /// `field` is a member of this block.
    template <class Key>
    Block& link(const fdm::KeyList<Key>& field,
                const std::type_identity_t<std::vector<Key>>& keys) {
        std::vector<Params> entries;
        for (const Key& key : keys) {
            entries.push_back(Params::of(key));
        }
        return point(&field, Params::keys(entries));
    }
    template <class Key>
    Block& link(const fdm::KeyEntry<Key>& field, const std::type_identity_t<Key>& key) {
        return point(&field, Params::pointer({0, Params::pointer(Params::of(key))}));
    }

    Params params() const {
        Params words = Params::of<Record>(*this);
        for (const auto& [offset, pointer] : pointers_) {
            words.set(offset, pointer);
        }
        return words;
    }

private:
    Block& point(const void* field, Params pointer) {
        const void* start = static_cast<const Record*>(this);
        pointers_.emplace_back(static_cast<const char*>(field) - static_cast<const char*>(start),
                               std::move(pointer));
        return *this;
    }

    std::vector<std::pair<size_t, Params>> pointers_;
};

/// The words of a record or a `Block`.
template <class Record>
Params paramsOf(const Record& record) {
    if constexpr (requires { record.params(); }) {
        return record.params();
    } else if constexpr (std::is_empty_v<Record>) {
        return {};
    } else {
        return Params::of(record);
    }
}

/// Appends the module of a record or a `Block`, in the newest layout, to the leaf's list.
template <class Record>
EffectModule& add(EffectLeaf& leaf, const Record& record) {
    EffectModule& module = leaf.addModule(Record::kId, paramsOf(record));
    module.layoutVersion = fdm::TextBoxEasy::kVersionWithSortGroup;
    return module;
}

} // namespace kit::fx
