/*
 * Keeps a table with one entry for each enemy kind; it is constant-initialized, so registrations
 * that run during static initialization in other source files find it ready.
 */
#include "game/enemy/enemy_registry.h"

namespace {

constinit std::array<EnemyKindEntry, kEnemyKindCount> entries;
constexpr EnemyKindEntry kNoEntry;

} // namespace

EnemyRegistration::EnemyRegistration(const EnemyKindEntry& entry) {
    entries.at(entry.kind) = entry;
}

const EnemyKindEntry& enemyKindEntry(int32_t kind) {
    return isEnemyKind(kind) ? entries[kind] : kNoEntry;
}

void notifyEnemyKinds(void (*EnemyKindEntry::*operation)()) {
    for (const EnemyKindEntry& entry : entries) {
        if (entry.*operation)
            (entry.*operation)();
    }
}
