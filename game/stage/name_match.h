#pragma once

#include <cstdint>

namespace _sSerial {
class _sSceneDatabase;
}

/// Where `pattern` first occurs in `text`, or -1. Both end at their first line feed.
int32_t sh(const char* pattern, const char* text);

// The first skeleton or shape whose name contains `pattern` (-1 for none), and how many there are.
// A null database has none.
int32_t getSkeletonNo(const _sSerial::_sSceneDatabase* database, const char* pattern);
int32_t getSkeletonNum(const _sSerial::_sSceneDatabase* database, const char* pattern);
int32_t getShapeNo(const _sSerial::_sSceneDatabase* database, const char* pattern);
int32_t getShapeNum(const _sSerial::_sSceneDatabase* database, const char* pattern);
