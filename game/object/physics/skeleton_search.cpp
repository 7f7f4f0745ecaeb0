/*
 * Finds a skeleton in a scene database by part of its name, comparing only the text before the
 * first line feed. The index search does the work, and the pointer lookup builds on it.
 */
#include "game/object/physics/skeleton_search.h"

#include "engine/database/scene_database.h"
#include "engine/records/skeleton.h"

#include <cstring>
#include <string_view>

namespace {

std::string_view firstLine(const char* s) {
    return std::string_view(s, std::strcspn(s, "\n"));
}

// An empty part only matches a name that is all one line.
bool nameContains(const char* name, const char* part) {
    if (*name == '\0')
        return false;
    // An empty pattern would be found at 0 in every name, so it has to be handled before the
    // search.
    if (firstLine(part).empty())
        return firstLine(name).size() == std::strlen(name);
    return serchStrNum(part, name) >= 0;
}

} // namespace

int32_t serchStrNum(const char* pattern, const char* text) {
    // The part "arm" is found at 2 in "l_arm", but not in a name that has it only after a line
    // feed.
    const size_t found = firstLine(text).find(firstLine(pattern));
    return found == std::string_view::npos ? -1 : int32_t(found);
}

int32_t serchSkeletonNo(_sSerial::_sSceneDatabase* database, const char* part) {
    for (int32_t i = 0; database && i < int32_t(database->getSkeletonNumber()); ++i) {
        const _sSerial::_sSkeleton* skeleton = database->getSkeleton(i);
        // A missing skeleton gets an empty name, which nameContains refuses, so an index that is
        // found has a skeleton behind it.
        const char* name = skeleton ? skeleton->fullName.c_str() : "";
        if (nameContains(name, part))
            return i;
    }
    return -1;
}

_sSerial::_sSkeleton* getSkeleton(_sSerial::_sSceneDatabase* database, const char* part) {
    const int32_t index = serchSkeletonNo(database, part);
    return index < 0 ? nullptr : database->getSkeleton(index);
}
