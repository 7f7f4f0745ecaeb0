// What the preload events do besides queueing their stage's list.

#include "game/core/arcade_system.h"
#include "game/core/coin.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"

#include <algorithm>

namespace {

constexpr int32_t kWaitFrames = 3;
constexpr int32_t kSlowWaitFrames = 5;
// Compared with the raw event number, like the literal events in the lists below.
constexpr int32_t kSlowEvent = 2;
/// These make each file usable before they go on to the next.
constexpr int32_t kStepwiseEvents[] = {
    kPreloadStage1, 7, kPreloadStage2, kPreloadStage3, kPreloadStage5, kPreloadStage6};
// Event 13 also has rows in `kDeletions`, so it both drops files and asks for the boss files.
constexpr int32_t kBossEvents[] = {13, 21, 28};
// Has no rows in `kDeletions`; what it drops are the two lists of clips, which share a stem each.
constexpr int32_t kAfterRiverEvent = 26;

// Named once because events 5, 12, 19 and 20 each delete it.
constexpr const char* kHorsefly = "stage1:stage1/model/enemy/ny_horsefly/ny_horsefly.zfo";
constexpr const char* kStalactites =
    "stage3:stage3/model/accessories/stage03/parts02c_nyuseki/parts02c_nyuseki.zfo";

// One row for each pair of event and file. An event may have several rows and a file may stand
// under several events: 19 and 20 both name the stalactites, so the deletion is asked for at
// whichever of them comes, and again at the second. The paths carry their bank's name before the
// colon.
constexpr struct {
    int32_t event;
    const char* file;
} kDeletions[] = {
    {4, "stage1:stage1/model/enemy/tt_spider_a/tt_spider_a.zfo"},
    {5, "stage1:stage1/model/accessories/stage01/stage01_action01_wall_first/"
        "stage01_action01_wall_first.zfo"},
    {5, "stage1:stage1/model/accessories/stage01/stage01_action01_wall_last/"
        "stage01_action01_wall_last.zfo"},
    {5, "stage1:stage1/model/accessories/stage01/stage01_action01_wall_second/"
        "stage01_action01_wall_second.zfo"},
    {5, kHorsefly},
    {5, "stage1:stage1/model/enemy/ny_horsefly_new/ny_horsefly_new.zfo"},
    {12, "stage2:stage2/model/enemy/ny_lethocerus/ny_lethocerus.zfo"},
    {12, "stage2:stage2/model/enemy/tt_water_spider_a/tt_water_spider_a.zfo"},
    {12, kHorsefly},
    {13, "stage2:stage2/model/enemy/ny_enemy_fish_micro_a/ny_enemy_fish_micro_a.zfo"},
    {13, "stage2:stage2/model/enemy/ny_enemy_fish_micro_b/ny_enemy_fish_micro_b.zfo"},
    {13, "stage2:stage2/model/enemy/tt_water_spider_b/tt_water_spider_b.zfo"},
    {17, "stage3:stage3/model/enemy/su_cave_leech/su_cave_leech.zfo"},
    {17, "stage3:stage3/model/enemy/su_dango/su_dango.zfo"},
    {17, "stage3:stage3/model/enemy/su_dango_antenna/su_dango_antenna.zfo"},
    {17, "stage3:stage3/model/enemy/su_white_dango/su_white_dango.zfo"},
    {17, "stage3:stage3/model/enemy/su_white_dango_antenna/su_white_dango_antenna.zfo"},
    {17, "stage3:stage3/other/fandrell/effect/stage3/ny_dead_isopoda01.fdd"},
    {17, "stage3:stage3/other/fandrell/effect/stage3/ny_dead_isopoda01.fdr"},
    {19, kStalactites},
    {19, kHorsefly},
    {20, "stage3:stage3/model/enemy/su_camel_spider/su_camel_spider.zfo"},
    {20, "stage3:stage3/model/enemy/su_camel_spider_eye/su_camel_spider_eye.zfo"},
    {20, "stage3:stage3/model/enemy/tt_spider_p/tt_spider_p.zfo"},
    {20, kStalactites},
    {20, kHorsefly},
};

// Only the part of the file name that differs. `deleteClips` puts the stem before it and the
// extension after it, so an entry must hold neither.
constexpr const char* kWaterBugClips[] = {
    "attack01a", "attack01b", "attack01c", "attack01d", "attack02a", "attack02b", "attack02c",
    "attack02d", "attack02e", "attack03a", "attack03b", "attack03c", "attack04a", "attack04b",
    "attack04c", "dam01",     "dam02",     "dam03",     "dead01",    "dead02",    "dead03",
    "dead04",    "dead05",    "dead06",    "hide01",    "hide02",    "hide03",    "show01",
    "show02",    "swim01",    "wait01",    "wait02a",   "wait02b",   "wait02c",   "wait02d"};
constexpr const char* kFrogClips[] = {"attack01",  "attack02", "attack03", "attack04a", "attack04b",
                                      "attack04c", "dead01",   "dead02",   "dead03",    "dead04",
                                      "dead05",    "jump01",   "show01",   "show02",    "wait01",
                                      "wait02",    "wait03"};

bool isOneOf(int32_t event, std::span<const int32_t> events) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// The stem must end just where the clip's name begins, underscore included: "kw_tag_" and
// "attack01a" give "kw_tag_attack01a.oxa".
void deleteClips(const std::string& stem, std::span<const char* const> clips) {
    for (const char* clip : clips) {
        // The joined string is a temporary that lives until `del` returns, so the pointer is good
        // for that call only.
        g_pBankManager->del((stem + clip + ".oxa").c_str());
    }
}

void deleteFiles(int32_t event) {
    // Runs through the whole table without stopping at a match, because an event's rows are
    // several: event 17 deletes six models and effect files this way. The rows of an event
    // therefore need not stand together.
    for (const auto& deletion : kDeletions) {
        if (deletion.event == event) {
            g_pBankManager->del(deletion.file);
        }
    }
    // Adds 35 and 17 clips, so this one event makes 52 calls to `del`.
    if (event == kAfterRiverEvent) {
        deleteClips("stage2:stage2/anim/enemy/tagame/kw_tag_", kWaterBugClips);
        deleteClips("stage2:stage2/anim/enemy/sfrog/kw_sfrog_", kFrogClips);
    }
}

// Files that depend on how the game is set up, which a fixed list for each stage cannot express.
// Like `deleteFiles`, it uses the bank manager without a check and relies on
// `new_LoadRequestEvent` having made one.
void requestExtraFiles(int32_t event) {
    hvzBankManager& banks = *g_pBankManager;
    if (event == kPreloadStage2 && !isCoinGame()) {
        banks.loadRequest("stage2:stage2/model/plants/st2_title_kusa/st2_title_kusa.zfo");
    }
    if (!isOneOf(event, kBossEvents)) {
        return;
    }
    // Exactly one pair is requested, and its .fdd and .fdr files go together; a change to one name
    // needs the same change to the other.
    if (acpSystem::isHomeRegion()) {
        banks.loadRequest("extra:extra/other/fandrell/extra/ok_action_inst_Boss2p.fdd");
        banks.loadRequest("extra:extra/other/fandrell/extra/ok_action_inst_Boss2p.fdr");
    } else {
        banks.loadRequest("extra:extra/other/fandrell/extra/ok_ENGLISH_action_inst_Boss2p.fdd");
        banks.loadRequest("extra:extra/other/fandrell/extra/ok_ENGLISH_action_inst_Boss2p.fdr");
    }
}

} // namespace

void new_LoadRequestEvent(int32_t event) {
    // Event 0 is accepted and `kPreloadEventCount` itself is refused. A refused event leaves the
    // bank manager's settings as they were.
    if (event < 0 || event >= kPreloadEventCount) {
        g_dbgConsole.errPrintf("BANK:no preload event %d\n", event);
        return;
    }
    // Without either manager nothing happens at all, not even the deletions, and no error is
    // printed.
    if (!g_pBankManager || !g_pLoadRequest) {
        return;
    }
    // Both settings are written anew for each event, so nothing of the event before carries over.
    // They are in place before the first request goes out.
    g_pBankManager->loadWaitCount = event == kSlowEvent ? kSlowWaitFrames : kWaitFrames;
    g_pBankManager->initStepFlag = isOneOf(event, kStepwiseEvents);
    // Deletions go out ahead of all requests. The other way round, a file that an event both drops
    // and lists would be asked for first and deleted afterwards.
    deleteFiles(event);
    requestExtraFiles(event);
    g_pLoadRequest->requestList(event);
}
