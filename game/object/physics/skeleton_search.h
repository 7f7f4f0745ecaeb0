#pragma once

#include <cstdint>

namespace _sSerial {
class _sSceneDatabase;
class _sSkeleton;
} // namespace _sSerial

/// Where `pattern` first occurs in `text`, or -1. Both end at a line feed, too.
int32_t serchStrNum(const char* pattern, const char* text);

/// The index of the first skeleton whose full name contains `part`, or -1.
int32_t serchSkeletonNo(_sSerial::_sSceneDatabase* database, const char* part);
/// That skeleton, or null.
_sSerial::_sSkeleton* getSkeleton(_sSerial::_sSceneDatabase* database, const char* part);
