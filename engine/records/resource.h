#pragma once

#include "foundation/object/object.h"

namespace _sSerial {

/// The base of every record in a scene database: what it is looked up by.
class _sResource : public peltrano::Object {
    PELTRANO_CLASS(_sResource, peltrano::Object);

public:
    peltrano::String name;
    peltrano::String fullName;
};

/// The first record of `list` whose `key` (`&_sResource::name` or `fullName`) is `text`, or null.
/// Empty slots are passed over.
template <class Record>
Record* findResource(const std::vector<peltrano::Ref<Record>>& list,
                     peltrano::String _sResource::*key, const char* text) {
    for (const peltrano::Ref<Record>& record : list) {
        if (record && (*record).*key == text) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace _sSerial
