#pragma once

#include "effect/kernel/wd_chunk.h"

// Both take an image whose main header is there and whose pointers are fixed up.

/// Whether every trunk, branch, leaf control, module list and module record lies inside the image,
/// in numbers that can be run. Parameter blocks are their modules' to check.
bool FdkNativeRecordsAreSound(WdImage image);

/// Whether the table and every resource lie inside the image.
bool FdkResourceRecordsAreSound(WdImage image);
