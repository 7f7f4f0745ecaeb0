#pragma once

#include <cstdint>

/// What `pgrel_collect` answers on a machine that has no page-collection service.
inline constexpr int32_t kPageCollectionUnavailable = -1;

/// Asks the system to gather up to `pageCount` free pages ahead of a load. Positive while there is
/// more to collect. A desktop manages its own memory and answers `kPageCollectionUnavailable`.
int32_t pgrel_collect(int32_t pageCount);
