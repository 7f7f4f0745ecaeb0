#pragma once

#include <cstddef>
#include <cstdint>

/// What `pgrel_collect` answers on a machine that has no page-collection service.
inline constexpr int32_t kPageCollectionUnavailable = -1;

/// Asks the system to gather up to `pageCount` free pages ahead of a load. Positive while there is
/// more to collect. On the desktop the allocator's free memory goes back to the system in one call,
/// which then answers 0: a cabinet that plays game after game keeps only what it uses.
int32_t pgrel_collect(int32_t pageCount);

/// How much of the process's memory is resident, in bytes; 0 where the system does not say.
size_t residentBytes();
