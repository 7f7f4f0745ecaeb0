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

/// The path below the root of the source tree, as the build names the file or as a compiler cache
/// does; any other path as it is.
std::string_view belowRoot(std::string_view path) {
    for (const std::string_view root : {HVZ_SOURCE_ROOT, HVZ_SOURCE_FROM_BUILD}) {
        if (!root.empty() && path.starts_with(root)) {
            return path.substr(root.size());
        }
    }
    return path;
}

} // namespace

const char* hvzSound_getRequesterName(SoundRequester requester) {
    return kNames[size_t(requester)];
}

SoundRequester hvzSound_getRequesterOf(const char* sourceFile) {
    const std::string_view path = belowRoot(sourceFile != nullptr ? sourceFile : "");
    for (const Family& family : kFamilies) {
        if (path.starts_with(family.folder)) {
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
