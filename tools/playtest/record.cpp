/*
 * Watches a running game a frame at a time and boils the run down to one report. `observe` reads
 * the game's globals and passes them through a row of small steps that keep counters in the
 * record, mostly by stage. Many steps find a change by comparing with what they stored the frame
 * before, so `observe` must run once for each frame, and `noteLogic` after it, as it stamps a slow
 * frame with the current frame number. At the end `write` turns the counters into JSON and changes
 * none of them, while messages on waits, blows and unplayable stages go to the error output as
 * they happen.
 */
#include "tools/playtest/record.h"

#include "effect/kernel/fdk_module_server.h"
#include "engine/math/random.h"
#include "game/core/attract_loop.h"
#include "game/core/game_state.h"
#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_setup.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/score/score_manager.h"
#include "game/sound/requesters.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"
#include "tools/playtest/json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/resource.h>

namespace playtest {
namespace {

/// A wait longer than this is told with the losses of life.
constexpr int64_t kLongQuietFrames = 5 * 60;

/// FNV-1a, a field at a time.
class Hasher {
public:
    // The start decides what the hash means: the last frame's hash chains the frames together, a
    // fixed number makes equal states give equal hashes.
    explicit Hasher(uint64_t start) : value_(start) {}

    // Mixes in the value's bytes as they lie in memory, so the type counts as well as the number:
    // an int32_t brings four bytes, a bool one. A struct with padding would bring in bytes of no
    // set value, so pass its fields one by one.
    template <class Value>
    Hasher& operator<<(const Value& value) {
        unsigned char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        for (const unsigned char byte : bytes) {
            // The product is meant to overflow: unsigned arithmetic keeps its low 64 bits.
            value_ = (value_ ^ byte) * 1099511628211ull;
        }
        return *this;
    }

    // Chosen over the template for vectors, so that just the coordinates are mixed in.
    Hasher& operator<<(const _sVector3d& vector) {
        return *this << vector.x << vector.y << vector.z;
    }
    Hasher& operator<<(const _sVector2d& vector) { return *this << vector.x << vector.y; }

    uint64_t value() const { return value_; }

private:
    uint64_t value_;
};

// Points are kept in hundreds: 12 stage points, 3 action points and 100 carried points make 11500.
int64_t screenScore(const acpPlayer& player) {
    return int64_t(player.stagePoints + player.actionPoints + player.carriedPoints) * 100;
}

// -1 stands for no area, and `noteLifeLost` tells no area below 0.
int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

// The two forms of `keyOf` let `writeMap` take maps by stage number as well as by name.
std::string keyOf(int32_t key) {
    return std::to_string(key);
}

const std::string& keyOf(const std::string& key) {
    return key;
}

/// As {"key":value,...}, each value written by `write`.
template <class Map, class Write>
void writeMap(Json& out, const Map& map, Write write) {
    out.beginObject();
    for (const auto& [key, value] : map) {
        out.key(keyOf(key));
        // The key is already out, so `write` must put out exactly one JSON value, be it a number
        // or a whole object.
        write(value);
    }
    out.end();
}

/// As {"key":count,...}.
template <class Map>
void writeCounts(Json& out, const Map& counts) {
    // Taking the count as int64_t lets one lambda serve the maps of int and of int64_t.
    writeMap(out, counts, [&](int64_t count) { out.number(count); });
}

void writeIds(Json& out, std::string_view name, const std::vector<uint32_t>& ids) {
    out.key(name).beginArray();
    for (const uint32_t id : ids) {
        out.number(int64_t(id));
    }
    out.end();
}

/// What is on the screen, by the report's names. The attract sequence's still screens before the
/// title count as the title's to the game, but not here.
const char* screenName() {
    static constexpr const char* kScreens[] = {
        "none",   "title",  "how_to", "demonstration", "ranking",    "loading",      "stage",
        "result", "select", "ending", "final_result",  "name_entry", "shutting_down"};
    // This checks the table's length, not its order: a phase added in the middle of the enum needs
    // its name at the same place in the table.
    static_assert(std::size(kScreens) == size_t(GamePhase::ShuttingDown) + 1);
    if (!g_Progress.gameLoop && g_Progress.phase == GamePhase::Title && pAdvLoop != nullptr) {
        switch (pAdvLoop->step()) {
        case usrAdvLoop::Step::Warning:
            return "warning";
        case usrAdvLoop::Step::Logo:
            return "logo";
        case usrAdvLoop::Step::Rating:
            return "rating";
        case usrAdvLoop::Step::Notice:
            return "notice";
        // The other steps of the attract sequence keep the name from the table, "title".
        default:
            break;
        }
    }
    return kScreens[size_t(g_Progress.phase)];
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 524288 comes out as 512 megabytes.
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

void Timings::write(Json& out) const {
    // Sorts a copy, as this method is const and the samples keep the order in which they came.
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double share) {
        if (sorted.empty()) {
            return 0.0;
        }
        // Takes the sample at that rank, with no averaging between neighbours: ten samples give
        // index 5 for p50 and index 9 for p99, which is then the maximum too. The lower bound of
        // the two keeps the index inside the list.
        return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
    };
    out.beginObject();
    out.key("p50").number(at(0.5), 3);
    out.key("p99").number(at(0.99), 3);
    out.key("max").number(sorted.empty() ? 0.0 : sorted.back(), 3);
    out.end();
}

// The count goes up first, so messages call the first frame 1. `noteRefusal` and `noteCourse` must
// come before the test for a cleared stage below, which reads the unplayable stages and
// `hasRideCourse_` that they set.
void Record::observe() {
    ++frames;
    hashFrame();
    countKills();
    noteProgress();
    noteQuiet();
    noteLifeLost();
    noteLastShot();
    noteLoading();
    noteRefusal();
    noteCourse();
    noteSounds();
    // A running sequence of prompts counts as a scene here, and a continue countdown does not
    // count as play.
    heard_.observe(
        {.stage = g_Progress.stage,
         .inPlay = g_Progress.gameLoop && g_Progress.phase == GamePhase::Stage && !g_bContinuePause,
         .isScenePlaying =
             (g_pFDScene && !g_pFDScene->idle) || (g_pActionSequence && !g_pActionSequence->ready),
         .musicOffSteps = HVZSoundEventModule::musicOffSteps});

    isGameUnderWay_ = g_Progress.gameLoop;
    // Stays true once set, until `startOver` clears it; that is how `isGameOver` tells a game that
    // has ended from one that has not begun.
    hasGameBegun_ = hasGameBegun_ || isGameUnderWay_;
    hasReachedEnding_ = hasReachedEnding_ || g_Progress.phase == GamePhase::Ending;
    const bool inResult = g_Progress.gameLoop && g_Progress.phase == GamePhase::StageResult;
    // The last stage has no result screen: the game goes from it straight to its ending.
    const bool hasCleared =
        inResult || (g_Progress.gameLoop && g_Progress.phase == GamePhase::Ending);
    // A result screen lasts many frames, and the stage counts on the first alone. Going straight
    // from a result to the ending keeps `hasCleared` true, so that does not count the stage a
    // second time.
    if (hasCleared && !wasCleared_) {
        // A ride that never had a course to follow ended its stage as soon as it began.
        if (!hasRideCourse_) {
            markUnplayable(g_Progress.stage, "its ride had no course that it could follow");
        }
        if (!unplayableStages_.contains(g_Progress.stage)) {
            stagesCleared_.push_back(g_Progress.stage);
        }
    }
    wasCleared_ = hasCleared;
    noteScores(inResult);
}

// While a player plays, the points are the player's own. At a stage's result they are the score
// manager's totals, which the result screen and the ranking show: from there until the next stage
// begins, the player's own figures count the cleared stage twice, once in the points carried on and
// once in the stage's points. After the game its totals are cleared, so the last figures stand.
void Record::noteScores(bool inResult) {
    for (int32_t side = 0; side < kSideCount; ++side) {
        const acpPlayer* player = playerOf(side);
        if (player && player->isInPlay()) {
            scores_[side] = screenScore(*player);
        } else if (g_pScoreManager && inResult) {
            // The totals are in hundreds as well, so both branches store the same unit.
            scores_[side] = int64_t(g_pScoreManager->totalScore[side]) * 100;
        }
    }
}

// The total runs over the whole run, so the rise since the last call belongs to the current stage:
// going from 2 to 3 in stage 4 adds 1 to stage 4. An equal or lower total changes nothing.
void Record::noteContinues(int total) {
    if (total > continues_) {
        continuesByStage_[g_Progress.stage] += total - continues_;
        continues_ = total;
    }
}

// A player waits with nothing to shoot, answer or watch: a stage is under way and someone plays
// it, but no enemy is about, no prompt runs and no scene plays.
void Record::noteQuiet() {
    bool isQuiet = g_Progress.gameLoop && g_Progress.phase == GamePhase::Stage &&
                   g_GameStatus == kGameStatusPlay && !g_bContinuePause &&
                   (!g_pFDScene || g_pFDScene->idle) &&
                   (!g_pActionSequence || g_pActionSequence->ready);
    bool isPlayed = false;
    for (int32_t side = 0; side < kSideCount; ++side) {
        const acpPlayer* player = playerOf(side);
        isPlayed = isPlayed || (player && player->isInPlay());
    }
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        // A single enemy that is alive and not marked dead is enough to end the quiet.
        isQuiet = isQuiet && (enemy->isDead() || !enemy->isAlive());
    }
    const int64_t quiet = isQuiet && isPlayed ? quietFrames_ + 1 : 0;
    // A wait is told when it ends, so this must read `quietFrames_` before the new count replaces
    // it. The shortest wait told is 301 frames, printed as 5.0 s.
    if (tellsBlows && quiet == 0 && quietFrames_ > kLongQuietFrames) {
        std::fprintf(stderr,
                     "hvzplaytest: frame %lld, stage %d at %.1f s, area %d: quiet for %.1f s\n",
                     static_cast<long long>(frames), g_Progress.stage,
                     double(framesByStage_[g_Progress.stage]) / 60.0, areaIndex(),
                     double(quietFrames_) / 60.0);
    }
    quietFrames_ = quiet;
    // This makes an entry even for a stage that had no quiet frame; `write` leaves out those that
    // stay 0.
    int64_t& longest = longestQuietByStage_[g_Progress.stage];
    longest = std::max(longest, quietFrames_);
}

void Record::noteLogic(double milliseconds, bool keepSlow) {
    // One eighth of a sixtieth of a second, about 2.08 ms.
    constexpr double kSlowMilliseconds = 1000.0 / 60.0 / 8.0;
    logic.add(milliseconds);
    if (keepSlow && milliseconds > kSlowMilliseconds) {
        slow_.push_back(
            {milliseconds, frames, g_Progress.stage, screenName(), int32_t(g_GameStatus)});
    }
}

// As "N slow frames: at stage/screen/status COUNT, ...; slowest: frame FRAME at
// stage/screen/status MILLISECONDS, ...".
std::string Record::slowFrames(int count) const {
    const auto place = [](const SlowFrame& slow) {
        return std::to_string(slow.stage) + "/" + slow.screen + "/" + std::to_string(slow.status);
    };
    if (slow_.empty()) {
        return "no slow frames";
    }
    // The places are sorted as text, so stage 10 would come before stage 2.
    std::map<std::string, int> byPlace;
    for (const SlowFrame& slow : slow_) {
        ++byPlace[place(slow)];
    }
    std::string out = std::to_string(slow_.size()) + " slow frames: at";
    for (const auto& [where, many] : byPlace) {
        out += " " + where + " " + std::to_string(many) + ",";
    }
    std::vector<SlowFrame> slowest = slow_;
    // A count above the number of slow frames shows them all. The count must not be negative, as
    // it marks how far into the list the sort goes.
    const auto shown = std::min<ptrdiff_t>(std::ssize(slowest), count);
    std::partial_sort(
        slowest.begin(), slowest.begin() + shown, slowest.end(),
        [](const SlowFrame& a, const SlowFrame& b) { return a.milliseconds > b.milliseconds; });
    out += " slowest:";
    for (ptrdiff_t i = 0; i < shown; ++i) {
        char milliseconds[32];
        std::snprintf(milliseconds, sizeof milliseconds, "%.2f", slowest[i].milliseconds);
        out += " frame " + std::to_string(slowest[i].frame) + " at " + place(slowest[i]) + " " +
               milliseconds + ",";
    }
    // Takes off the comma that follows the last entry.
    out.pop_back();
    return out;
}

// A blow is asked for and lands on the players a few frames later, as one with those that come
// meanwhile; a missed prompt takes life at once. The blow's kind is kept until then.
void Record::noteLifeLost() {
    constexpr int64_t kBlowLandsFrames = 8;
    // The enemy manager may not exist on the first frames, so each frame looks whether the watch
    // still has to be set. The watch holds this record's address: the record must not move or go
    // away while the manager can still call it.
    if (g_pEnemyManager && !g_pEnemyManager->damageWatch) {
        g_pEnemyManager->damageWatch = [this](float, const HVZEnemyBase* enemy) {
            lastBlow_ = enemy ? enemy->getName() : "prop";
            lastBlowFrame_ = frames;
        };
    }
    const bool inStage = g_Progress.gameLoop && g_Progress.phase == GamePhase::Stage;
    if (inStage && !g_bContinuePause) {
        ++framesByStage_[g_Progress.stage];
    }
    // Outside a stage the area falls back to -1, so the first area of the next stage is told even
    // when it has the same number as the last one seen.
    const int32_t area = inStage ? areaIndex() : -1;
    if (tellsBlows && area != area_ && area >= 0) {
        std::fprintf(stderr, "hvzplaytest: frame %lld, stage %d at %.1f s: area %d\n",
                     static_cast<long long>(frames), g_Progress.stage,
                     double(framesByStage_[g_Progress.stage]) / 60.0, area);
    }
    area_ = area;
    const bool arePromptsUp = inStage && g_pActionSequence && !g_pActionSequence->ready;
    if (tellsBlows && arePromptsUp != werePromptsUp_) {
        std::fprintf(stderr, "hvzplaytest: frame %lld, stage %d at %.1f s, area %d: prompts %s\n",
                     static_cast<long long>(frames), g_Progress.stage,
                     double(framesByStage_[g_Progress.stage]) / 60.0, area,
                     arePromptsUp ? "begin" : "end");
    }
    werePromptsUp_ = arePromptsUp;
    for (int32_t side = 0; side < kSideCount; ++side) {
        const acpPlayer* player = playerOf(side);
        const bool isInPlay = inStage && player && player->isInPlay();
        // A side out of play counts as having no life. When a player joins with 100, the loss is 0
        // - 100, which is below zero and skipped, as is life won back.
        const float life = isInPlay ? player->getLife() : 0;
        const float lost = lives_[side] - life;
        // Stored before the early `continue`, or the next frame would be compared with an outdated
        // life.
        lives_[side] = life;
        if (!isInPlay || lost <= 0) {
            continue;
        }
        // A blow noted at frame 100 explains losses up to and including frame 108; from 109 on a
        // loss is put down to a prompt. When several blows come close together, the last one noted
        // takes the whole loss.
        const bool isBlow = !lastBlow_.empty() && frames - lastBlowFrame_ <= kBlowLandsFrames;
        const std::string what = isBlow ? lastBlow_ : "prompt";
        lifeLostByStage_[g_Progress.stage][what] += lost;
        if (tellsBlows) {
            std::fprintf(stderr,
                         "hvzplaytest: frame %lld, stage %d at %.1f s, area %d: side %d lost %.1f "
                         "to %s, %.1f left\n",
                         static_cast<long long>(frames), g_Progress.stage,
                         double(framesByStage_[g_Progress.stage]) / 60.0, areaIndex(), side + 1,
                         double(lost), what.c_str(), double(life));
        }
    }
}

// A load ends where its stage's play begins; the unloading after a game begins none.
void Record::noteLoading() {
    const bool isLoading = g_Progress.gameLoop && g_Progress.phase == GamePhase::Loading;
    // Starts the clock on the first loading frame alone; later frames find the stage already
    // noted.
    if (isLoading && loadingStage_ != g_Progress.stage) {
        loadingStage_ = g_Progress.stage;
        loadingBegan_ = frames;
    } else if (!isLoading && loadingStage_ != 0) {
        if (g_Progress.gameLoop && g_Progress.phase == GamePhase::Stage &&
            g_Progress.stage == loadingStage_) {
            // Loading that began at frame 500 with play from frame 740 gives 240. A load that
            // leads anywhere but to its own stage's play is dropped by the reset below.
            int64_t& longest = loadingFramesByStage_[loadingStage_];
            longest = std::max(longest, frames - loadingBegan_);
        }
        loadingStage_ = 0;
    }
}

// Requests count for the stage of the game under way, from its loading to its result.
void Record::noteSounds() {
    soundRequests_.resize(size_t(kSoundRequesterCount));
    for (int32_t family = 0; family < kSoundRequesterCount; ++family) {
        const auto requester = SoundRequester(family);
        const int64_t total = hvzSound_getRequestCount(requester);
        // The new total is stored even when no game is under way, so requests made in the attract
        // sequence are not charged to the first stage. A total going from 40 to 43 gives 3.
        const int64_t asked = total - std::exchange(soundRequests_[size_t(family)], total);
        if (asked > 0 && g_Progress.gameLoop) {
            soundsByStage_[g_Progress.stage][hvzSound_getRequesterName(requester)] += asked;
        }
    }
}

// The bank manager opens every stage's archive as the game starts, and keeps it open; one that it
// refused stays closed, and that stage is played with nothing of its own: no course, no enemies.
void Record::noteRefusal() {
    const int32_t stage = g_Progress.stage;
    const bool isUnderWay = g_Progress.gameLoop && (g_Progress.phase == GamePhase::Loading ||
                                                    g_Progress.phase == GamePhase::Stage);
    // The stage number is checked before `bankOfStage` turns it into a bank.
    if (isUnderWay && isPlayableStage(stage) && g_pBankManager != nullptr &&
        !g_pBankManager->isOpen(bankOfStage(stage))) {
        markUnplayable(stage, "its archive was refused");
    }
}

void Record::noteCourse() {
    if (g_Progress.gameLoop && g_Progress.phase == GamePhase::Loading) {
        // Cleared on every loading frame, so a course from the stage before cannot vouch for this
        // one. After that, one frame of play with a course is enough for the whole stage.
        hasRideCourse_ = false;
    }
    const bool isPlayed = g_Progress.gameLoop && g_Progress.phase == GamePhase::Stage;
    hasRideCourse_ =
        hasRideCourse_ || (isPlayed && g_pVehicle != nullptr && g_pVehicle->getCourseLength() > 0);
}

void Record::markUnplayable(int32_t stage, const char* why) {
    // The insertion succeeds once per stage, so a stage met again, even in a later game, gives no
    // second message, and the first reason is the one told.
    if (unplayableStages_.insert(stage).second) {
        std::fprintf(stderr, "hvzplaytest: frame %lld: stage %d cannot be played, %s\n",
                     static_cast<long long>(frames), stage, why);
    }
}

bool Record::hasFinished(bool singleStage) const {
    return hasReachedEnding_ || (singleStage && !stagesCleared_.empty());
}

// Every frame's players, ride, enemies and random state.
// The last stage's final prompt decides the ending: its verdict stands once the prompt is over.
void Record::noteLastShot() {
    const bool isLastShotUp = g_Progress.gameLoop && g_Progress.stage == kLastStage &&
                              g_pActionSequence && !g_pActionSequence->ready &&
                              g_pActionSequence->sequenceNo == kSequence6_1;
    // Acts on the one frame where the prompt stops being up, when its result can be read. If the
    // sequence object is gone by then, no shot is recorded.
    if (wasLastShotUp_ && !isLastShotUp && g_pActionSequence) {
        lastShots_.push_back(g_pActionSequence->getResult() != kVerdictFailed);
    }
    wasLastShotUp_ = isLastShotUp;
}

void Record::hashFrame() {
    // Goes on from the last frame's hash, so the final value depends on every frame and on their
    // order: two runs that part for a single frame should end with different hashes, even if they
    // come together again.
    Hasher hash(hash_);
    hash << int(g_Progress.phase) << g_Progress.stage << int32_t(g_GameStatus);
    for (int32_t side = 0; side < kSideCount; ++side) {
        if (const acpPlayer* player = playerOf(side)) {
            hash << int32_t(player->getStatus()) << player->getLife() << screenScore(*player)
                 << player->getSightPos();
        }
    }
    if (g_pVehicle) {
        hash << g_pVehicle->getPos() << g_pVehicle->getEyePos() << g_pVehicle->getCourseSpeed();
    }
    // Enemies are mixed in list order, so the same enemies in another order give another hash.
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        hash << int32_t(enemy->getKind()) << enemy->getID() << enemy->getPosition()
             << enemy->getLife() << enemy->isDead();
    }
    hash << _sRandom::fingerprint();
    hash_ = hash.value();
}

void Record::countKills() {
    const std::vector<HVZEnemyBase*>& enemies = gEnemyManager_getEnemyBasePtr();
    // Forgets enemies that have left the list. Otherwise a new enemy at the same address, with the
    // same kind and number, would pass for one already counted.
    std::erase_if(counted_, [&](const auto& entry) {
        return std::find(enemies.begin(), enemies.end(), entry.first) == enemies.end();
    });
    for (const HVZEnemyBase* enemy : enemies) {
        kindsMet_.insert(enemy->getKind());
        // Packs the kind above the number: kind 3 with number 7 gives 12884901895. The cast to
        // uint32_t keeps a negative number from filling the upper half with ones and wiping out
        // the kind.
        const std::pair<const void*, int64_t> key{enemy, int64_t(enemy->getKind()) << 32 |
                                                             uint32_t(enemy->getID())};
        // A dead enemy can stay in the list for some frames, so it counts on the first frame it is
        // seen dead and is skipped from then on.
        if (!enemy->isDead() ||
            std::find(counted_.begin(), counted_.end(), key) != counted_.end()) {
            continue;
        }
        counted_.push_back(key);
        ++kills_[enemy->getName()];
    }
}

// Progress is anything a player would see move on: the screen, the ride along its course, the
// scores, the lives and the enemies that come and go.
void Record::noteProgress() {
    // Starts from 0 on each frame, so a frame where nothing moved gives the same value as the one
    // before. The sights and the random state, which `hashFrame` takes in, are left out here: they
    // could change while the game stands still.
    Hasher hash(0);
    hash << int(g_Progress.phase) << g_Progress.stage << int32_t(g_GameStatus) << g_bContinuePause
         << g_bStageScorePause;
    for (int32_t side = 0; side < kSideCount; ++side) {
        if (const acpPlayer* player = playerOf(side)) {
            hash << int32_t(player->getStatus()) << player->getLife() << screenScore(*player);
        }
    }
    if (g_pVehicle) {
        hash << g_pVehicle->getFrame(); // not the place, which may drift where there is no ground
    }
    if (g_pEnemyManager) {
        hash << g_pEnemyManager->getCreatedNum() << g_pEnemyManager->getDeathNum();
    }
    const uint64_t progress = hash.value();
    // Any change at all sets the count back to 0, and `isStuck` reports once it reaches 10800.
    framesWithoutProgress_ = progress == lastProgress_ ? framesWithoutProgress_ + 1 : 0;
    lastProgress_ = progress;
}

void Record::write(Json& out, const char* ended, int continues, int consoleErrors,
                   int missingFiles) const {
    out.key("frames").number(frames);
    out.key("ended").string(ended);
    out.key("stages_cleared").beginArray();
    for (const int32_t stage : stagesCleared_) {
        out.number(int64_t(stage));
    }
    out.end();
    out.key("scores").beginArray().number(scores_[0]).number(scores_[1]).end();
    out.key("continues").number(int64_t(continues));
    writeCounts(out.key("continues_by_stage"), continuesByStage_);
    // A copy, because empty entries are dropped and the record itself must stay as it is.
    std::map<int32_t, int64_t> quiet = longestQuietByStage_;
    std::erase_if(quiet, [](const auto& entry) { return entry.second == 0; });
    writeCounts(out.key("longest_quiet_by_stage"), quiet);
    writeCounts(out.key("frames_by_stage"), framesByStage_);
    writeMap(out.key("life_lost_by_stage"), lifeLostByStage_, [&](const auto& losses) {
        writeMap(out, losses, [&](float lost) { out.number(double(lost), 1); });
    });
    writeCounts(out.key("kills_by_kind"), kills_);
    out.key("kinds_met").beginArray();
    for (const int32_t kind : kindsMet_) {
        out.string(HVZEnemyBase::getEnemyName(kind));
    }
    out.end();
    out.key("last_shots").beginArray();
    for (const bool hit : lastShots_) {
        out.string(hit ? "hit" : "missed");
    }
    out.end();
    writeCounts(out.key("loading_frames_by_stage"), loadingFramesByStage_);
    writeMap(out.key("sounds_by_stage"), soundsByStage_,
             [&](const auto& counts) { writeCounts(out, counts); });
    heard_.write(out.key("sound_in_play_by_stage"));
    writeIds(out, "module_ids", FdkGetMadeMomentumIds());
    std::vector<uint32_t> unreached = FdkGetAttachedMomentumIds();
    // The binary search relies on the made ids being in ascending order. With 3, 5 and 9 attached
    // and 3 and 9 made, 5 is left as unreached.
    std::erase_if(unreached, [made = FdkGetMadeMomentumIds()](uint32_t id) {
        return std::binary_search(made.begin(), made.end(), id);
    });
    writeIds(out, "module_ids_unreached", unreached);
    out.key("console_errors").number(int64_t(consoleErrors));
    out.key("missing_files").number(int64_t(missingFiles));
    out.key("gl_errors").number(int64_t(glErrors));
    char hash[32];
    // Written as a string of 16 hex digits with leading zeros, since many JSON readers hold
    // numbers as doubles and would lose the low bits of a 64-bit value.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(hash_));
    out.key("state_hash").string(hash);
    out.key("logic_ms");
    logic.write(out);
    out.key("draw_ms");
    draw.write(out);
    out.key("peak_rss_mb").number(peakResidentMegabytes(), 1);
}

} // namespace playtest
