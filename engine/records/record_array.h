#pragma once

#include "foundation/object/object.h"

namespace _sSerial {

/// `count` new records.
template <class Record>
peltrano::ObjectVector<Record> createRecords(uint32_t count) {
    peltrano::ObjectVector<Record> records(count);
    for (peltrano::Ref<Record>& record : records) {
        record = peltrano::create<Record>();
    }
    return records;
}

/// Calls `visit` with each record in order. Any entry of a stored array may be null.
template <class Record, class Visit>
void forEachRecord(const std::vector<peltrano::Ref<Record>>& records, Visit visit) {
    for (const peltrano::Ref<Record>& record : records) {
        if (record) {
            visit(*record);
        }
    }
}

/// The first record for which `matches` holds, or null.
template <class Record, class Predicate>
Record* findRecord(const std::vector<peltrano::Ref<Record>>& records, Predicate matches) {
    for (const peltrano::Ref<Record>& record : records) {
        if (record && matches(*record)) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace _sSerial
