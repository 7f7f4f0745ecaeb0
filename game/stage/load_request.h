#pragma once

#include "game/stage/event_module.h"

#include <optional>
#include <vector>

/// The preload events that the loops start themselves. Each stage's script has those up to the
/// next.
enum PreloadEvent : int32_t {
    kPreloadStage1 = 0,
    kPreloadStage2 = 8,
    kPreloadStage3 = 14,
    kPreloadStage5 = 22,
    kPreloadStage6 = 29,
    kPreloadFirstDemo = 30, ///< One for each of the six demonstrations.
    kPreloadEventCount = 36,
};

/// When the files of a preload are made usable.
enum PreloadCompletion : int32_t {
    kPreloadGradually = 1, ///< One scene a frame, once all are read.
    kPreloadAtOnce = 2,    ///< All in one frame, once all are read and no cut scene is playing.
};

class hvzLoadRequest;

/// Null in the test mode, and while there are no banks.
inline hvzLoadRequest* g_pLoadRequest = nullptr;

/// Streams a stage's data in and out as its script asks.
class hvzLoadRequest {
public:
    /// Finds every file of the preload lists in the banks; any that is not there exactly once is a
    /// console error.
    hvzLoadRequest();

    /// From `game_on` to `game_off` it listens to the current stage.
    void game_on();
    void game_off();
    /// The bank manager calls it once a frame.
    void calc();

    /// Whether a preload that the script asked for is still under way.
    bool isRequestActive() const { return requestActive_; }
    /// Queues the files of one event's list.
    void requestList(int32_t event) const;

private:
    struct Entry {
        const char* name; ///< As the list has it.
        int32_t slot = -1;
        int32_t index = -1;
    };

    static Entry resolve(const char* name);
    static void resolveAll(const char* pattern, std::vector<Entry>& entries);
    bool isLoadComplete() const;
    void stepRequest();
    void stepCheck();

    std::array<std::vector<Entry>, kPreloadEventCount> lrd_tbl;
    int32_t event_ = 0;
    int32_t delay_ = 0;
    int32_t completion_ = 0;
    bool requestActive_ = false;
    bool checkActive_ = false;
    std::optional<HVZEventModule> requestEvents_;
    std::optional<HVZEventModule> checkEvents_;
};

/// Carries out a preload event at once: deletes what is no longer needed and queues what will be.
void new_LoadRequestEvent(int32_t event);
