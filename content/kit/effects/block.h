#pragma once

#include "content/kit/basics.h"
#include "content/kit/effect_builder.h"
#include "effect/modules/records/records.h"

#include <numbers>

namespace kit::fx {

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// From `reach` below `middle` to as far above it.
inline fdm::Range around(float middle, float reach) {
    return {middle - reach, middle + reach};
}

/// The same three numbers for x, y and z.
inline Vec3 all(float value) {
    return Vec3::one * value;
}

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

/// Appends a sender of that record, which `setup` fills in, to feed parameter `number` of the next
/// module of the leaf that is not a sender.
template <class Record, class Setup>
void send(EffectLeaf& leaf, uint32_t number, Setup setup) {
    Block<Record> block;
    setup(block);
    block.link(block.parameters, {number});
    add(leaf, block);
}

/// Keeps a sender's number within [low, high], or wraps it round.
template <class Sender>
void clamp(Sender& sender, FDK_CLAMP kind, float low, float high) {
    sender.clamp = kind;
    sender.low = low;
    sender.high = high;
}

/// A sender whose number grows by `rate` a frame (or a frame squared, as `Record` has it), held
/// within [low, high] or wrapped round.
template <class Record>
void sendRate(EffectLeaf& leaf, uint32_t number, float rate, FDK_CLAMP kind, float low,
              float high) {
    send<Record>(leaf, number, [&](auto& sender) {
        sender.curve.value = rate;
        clamp(sender, kind, low, high);
    });
}

} // namespace kit::fx
