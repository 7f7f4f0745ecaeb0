#pragma once

#include "foundation/object/object.h"
#include "foundation/platform.h"

namespace HVZPlt {

/// Lists a table of records on the console.
template <class Record>
void printEntries(const std::vector<peltrano::Ref<Record>>& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        kiv::Platform::printf("[%3d/%3d]", int(i), int(table.size()));
        if (table[i])
            table[i]->print();
        else
            kiv::Platform::printf(" <NULL>\n");
    }
}

} // namespace HVZPlt
