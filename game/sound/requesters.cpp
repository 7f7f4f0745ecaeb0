#include "game/sound/requesters.h"

#include <array>
#include <string_view>

namespace {

struct Family {
    std::string_view folder; ///< From the root of the source tree.
    SoundRequester requester;
};

// The first folder that holds the file decides, so a folder comes before those that hold it.
constexpr Family kFamilies[] = {
    {"game/player/ride/", SoundRequester::Ride},
    {"game/direction/prompt/", SoundRequester::Prompt},
    {"game/direction/", SoundRequester::Direction},
    {"game/enemy/", SoundRequester::Enemy},
    {"game/player/", SoundRequester::Player},
    {"game/score/bridge/", SoundRequester::Effect},
    {"effect/", SoundRequester::Effect},
    {"game/object/", SoundRequester::Object},
    {"game/stage/placed/", SoundRequester::Object},
};

constexpr const char* kNames[] = {"ride",   "direction", "prompt", "enemy", "player",
                                  "effect", "object",    "music",  "other"};
static_assert(std::size(kNames) == size_t(kSoundRequesterCount));

std::array<int64_t, kSoundRequesterCount> requestCounts{};

/// Whether `folder` is the start of the path or follows a '/' in it.
bool holds(std::string_view path, std::string_view folder) {
    for (size_t at = path.find(folder); at != std::string_view::npos;
         at = path.find(folder, at + 1)) {
        if (at == 0 || path[at - 1] == '/') {
            return true;
        }
    }
    return false;
}

} // namespace

const char* hvzSound_getRequesterName(SoundRequester requester) {
    return kNames[size_t(requester)];
}

SoundRequester hvzSound_getRequesterOf(const char* sourceFile) {
    const std::string_view path = sourceFile != nullptr ? sourceFile : "";
    for (const Family& family : kFamilies) {
        if (holds(path, family.folder)) {
            return family.requester;
        }
    }
    return SoundRequester::Other;
}

int64_t hvzSound_getRequestCount(SoundRequester requester) {
    return requestCounts[size_t(requester)];
}

void hvzSound_countRequest(SoundRequester requester) {
    ++requestCounts[size_t(requester)];
}

void hvzSound_countRequest(const char* sourceFile) {
    hvzSound_countRequest(hvzSound_getRequesterOf(sourceFile));
}
