/*
 * Decides whether a requested cue may sound and runs it on one of a fixed number of channels.
 * `play` and `playOn` meet in `start`, which checks the id, the frame's quota and the cue's limit
 * before it takes a channel. A keeper does not know its channel: the instance records the handle,
 * and `instanceOf` searches for it. `update` belongs in each frame, since it clears the quota and
 * advances the playbacks whose frame counts the checks read.
 */
#include "game/sound/cue_player.h"

#include "engine/math/random.h"

#include <algorithm>

namespace {

constexpr int32_t kFollowInterval = 4; // Frames.

const SoundLibrary::Variant& chooseVariant(const SoundLibrary::Cue& cue, CueId id) {
    const auto count = static_cast<int32_t>(cue.variants.size());
    // Other ids, and cues with a single variant, take the first one. A cue therefore needs at
    // least one variant.
    const bool draw = isRandomGroup(id) && count > 1;
    return cue.variants[draw ? static_cast<size_t>(_sRandom::index(count)) : 0];
}

} // namespace

CuePlayer::CuePlayer(SoundLibrary& library, platform::audio::Mixer& mixer,
                     const _sMatrix34& worldToListener)
    : library_(library), worldToListener_(worldToListener) {
    // A deque builds each instance in place and does not move it when it grows, so `Instance` need
    // not be movable.
    while (instances_.size() < kChannelCount) {
        instances_.emplace_back(mixer);
    }
}

bool CuePlayer::playOn(SoundHandle handle, const Request& request) {
    // `start` does not refuse a released handle itself. It would mark the channel with a handle
    // through which nobody could stop it.
    return keeperOf(handle) != nullptr && start(request, handle);
}

bool CuePlayer::start(const Request& request, SoundHandle handle) {
    if (request.cue == 0 || request.cue == kNoCue) {
        return false;
    }
    // This comes before the checks, so the cue's unkept instances are stopped even if the new
    // request is then refused.
    if ((request.cue & kCueStopFirstBit) != 0) {
        stopCue(request.cue, false);
    }
    const SoundLibrary::Cue* cue = library_.findCue(request.cue);
    // The instance to be replaced is left out of the count, so a handle can restart its own cue at
    // a limit of 1. Its channel is reused, which works even when all 48 are busy.
    Instance* replaced = instanceOf(handle);
    if (cue == nullptr || startsThisFrame_ == kMostStartsPerFrame ||
        !isWithinLimit(request.cue, cue->settings.limit, replaced)) {
        return false;
    }
    Instance* instance = replaced != nullptr ? replaced : takeChannel();
    if (instance == nullptr) {
        return false;
    }
    ++startsThisFrame_;
    const Keeper* keeper = keeperOf(handle);
    instance->request = request;
    instance->keeper = handle;
    // A handle can be made local before it has a cue, so the flag comes from the keeper. `pan`
    // reads it and the request, and must come after both.
    instance->local = keeper != nullptr && keeper->local;
    instance->playback.setVolume(cue->settings.volume);
    instance->playback.route(cue->settings.routing);
    pan(*instance);
    instance->playback.start(chooseVariant(*cue, request.cue), keeper != nullptr);
    return true;
}

// Two one-shot starts of a cue in one frame would only sound like one, twice as loud.
bool CuePlayer::isWithinLimit(CueId cue, int32_t limit, const Instance* replaced) const {
    int32_t playing = 0;
    for (const Instance& instance : instances_) {
        if (&instance == replaced || !instance.playback.isPlaying() ||
            SoundLibrary::keyOf(instance.request.cue) != SoundLibrary::keyOf(cue)) {
            continue;
        }
        // Only the earlier instance is examined: a one-shot begun in this frame blocks a kept
        // request for the same cue too, whereas a kept one merely counts towards the limit.
        if (instance.playback.frames() == 0 && instance.keeper == kNoSound) {
            return false;
        }
        ++playing;
    }
    return playing < limit;
}

// In rotation, which gives the device time to finish what has just ended.
CuePlayer::Instance* CuePlayer::takeChannel() {
    for (size_t tried = 0; tried < kChannelCount; ++tried) {
        // After channel 47 comes (47 + 1) % 48 = 0. The channel used last is tried last.
        lastChannel_ = (lastChannel_ + 1) % kChannelCount;
        if (!instances_[lastChannel_].playback.isPlaying()) {
            return &instances_[lastChannel_];
        }
    }
    return nullptr;
}

void CuePlayer::pan(Instance& instance) const {
    if (const auto& position = instance.request.position) {
        // Local positions are in the listener's axes already. A request without a position is not
        // placed at all.
        instance.playback.place(instance.local ? *position
                                               : worldToListener_.transformPoint(*position));
    }
}

// A handle is its slot plus a multiple of the slot count, which grows with each use of the slot.
SoundHandle CuePlayer::reserve() {
    for (int32_t slot = 0; slot < kHandleCount; ++slot) {
        Keeper& keeper = keepers_[static_cast<size_t>(slot)];
        if (!keeper.held) {
            // Slot 5 gives out 261, then 517, then 773, all of which leave 5 when divided by 256.
            // Slot 0 begins at 256, so no handle equals `kNoSound`. Near the top of the range the
            // slot begins again, before the sum could overflow. The new keeper is also no longer
            // local.
            const bool restart =
                keeper.handle == kNoSound || keeper.handle > INT32_MAX - kHandleCount;
            keeper = {.handle = (restart ? slot : keeper.handle) + kHandleCount, .held = true};
            return keeper.handle;
        }
    }
    return kNoSound;
}

CuePlayer::Keeper* CuePlayer::keeperOf(SoundHandle handle) {
    if (handle < 1) {
        return nullptr;
    }
    Keeper& keeper = keepers_[static_cast<size_t>(handle % kHandleCount)];
    // The remainder finds the slot, and the whole number tells its uses apart: once slot 5 has
    // given out 517, the old 261 finds nothing.
    return keeper.held && keeper.handle == handle ? &keeper : nullptr;
}

CuePlayer::Instance* CuePlayer::instanceOf(SoundHandle handle) {
    if (keeperOf(handle) == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(instances_.begin(), instances_.end(), [&](const Instance& instance) {
            // A channel keeps the handle of its last cue after that has ended, so the handle alone
            // is not enough.
            return instance.keeper == handle && instance.playback.isPlaying();
        });
    return found != instances_.end() ? &*found : nullptr;
}

void CuePlayer::release(SoundHandle handle, bool letFinish) {
    if (!letFinish) {
        stop(handle);
    } else if (Instance* instance = instanceOf(handle)) {
        instance->playback.finish();
        // From here on the cue counts as a one-shot, which `stopCue` stops even without
        // `includeKept`.
        instance->keeper = kNoSound;
    }
    // This must come last, because `stop` and `instanceOf` find nothing for a handle that is no
    // longer held.
    if (Keeper* keeper = keeperOf(handle)) {
        keeper->held = false;
    }
}

void CuePlayer::makeLocal(SoundHandle handle) {
    if (Keeper* keeper = keeperOf(handle)) {
        keeper->local = true;
    }
    if (Instance* instance = instanceOf(handle)) {
        instance->local = true;
        pan(*instance);
    }
}

void CuePlayer::move(SoundHandle handle, const _sVector3d& position) {
    // The position is not stored in the keeper: without a playing cue the call has no effect, and
    // the next cue uses the position of its own request.
    if (Instance* instance = instanceOf(handle)) {
        instance->request.position = position;
        pan(*instance);
    }
}

void CuePlayer::stop(SoundHandle handle) {
    if (Instance* instance = instanceOf(handle)) {
        instance->playback.stop();
    }
}

int32_t CuePlayer::heldCount() const {
    return static_cast<int32_t>(std::count_if(keepers_.begin(), keepers_.end(),
                                              [](const Keeper& keeper) { return keeper.held; }));
}

void CuePlayer::stopCue(CueId cue, bool includeKept) {
    for (Instance& instance : instances_) {
        if (SoundLibrary::keyOf(instance.request.cue) == SoundLibrary::keyOf(cue) &&
            (includeKept || instance.keeper == kNoSound)) {
            instance.playback.stop();
        }
    }
}

// The handles stay held, so their owners still have to release them.
void CuePlayer::stopAll() {
    for (Instance& instance : instances_) {
        instance.playback.stop();
    }
}

void CuePlayer::update() {
    startsThisFrame_ = 0;
    for (Instance& instance : instances_) {
        instance.playback.advance();
        if (instance.playback.isPlaying() && instance.request.follow &&
            instance.playback.frames() % kFollowInterval == 0) {
            pan(instance);
        }
    }
}
