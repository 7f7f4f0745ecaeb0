/*
 * Finds skeletons and shapes in a scene database by a part of their name. The public functions
 * deal with a null database and pass the record list to one of two templates, which pick the
 * matches overload for the record type. Each overload ends in sh, so one rule for comparing names
 * holds throughout.
 */
#include "game/stage/name_match.h"

#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/records/shape.h"
#include "engine/records/skeleton.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

using _sSerial::_sSceneDatabase;

std::string_view firstLine(const char* text) {
    return {text, std::strcspn(text, "\n")};
}

bool matches(const _sSerial::_sSkeleton* skeleton, const char* pattern) {
    return skeleton && sh(pattern, skeleton->name.c_str()) >= 0;
}

bool matches(const _sSerial::_sShapeHeader* header, const char* pattern) {
    // A header goes by the name of its first shape alone; the checks before it let headers without
    // shapes, or with a null first one, count as no match.
    return header && !header->shape.empty() && header->shape.front() &&
           sh(pattern, header->shape.front()->name.c_str()) >= 0;
}

template <class Records>
int32_t firstMatch(const Records& records, const char* pattern) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& record) {
        return matches(record.get(), pattern);
    });
    // Null records are passed over but still counted, so the result is a valid index into the
    // database's own list.
    return found != records.end() ? static_cast<int32_t>(found - records.begin()) : -1;
}

template <class Records>
int32_t countMatches(const Records& records, const char* pattern) {
    return static_cast<int32_t>(
        std::count_if(records.begin(), records.end(),
                      [&](const auto& record) { return matches(record.get(), pattern); }));
}

} // namespace

int32_t sh(const char* pattern, const char* text) {
    if (!pattern || !text) {
        return -1;
    }
    // The line feed cuts both sides: "b\nx" is found in "ab\nc" at 1, but "c" is not found there.
    // An empty pattern is found at 0 in any text.
    const size_t position = firstLine(text).find(firstLine(pattern));
    return position != std::string_view::npos ? static_cast<int32_t>(position) : -1;
}

int32_t getSkeletonNo(const _sSceneDatabase* database, const char* pattern) {
    return database ? firstMatch(database->skeleton, pattern) : -1;
}

int32_t getSkeletonNum(const _sSceneDatabase* database, const char* pattern) {
    return database ? countMatches(database->skeleton, pattern) : 0;
}

int32_t getShapeNo(const _sSceneDatabase* database, const char* pattern) {
    return database ? firstMatch(database->shapeHeader, pattern) : -1;
}

int32_t getShapeNum(const _sSceneDatabase* database, const char* pattern) {
    return database ? countMatches(database->shapeHeader, pattern) : 0;
}
