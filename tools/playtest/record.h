#pragma once

#include "tools/playtest/sound_watch.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace playtest {

class Json;

/// The middle, the slowest percent and the slowest of a set of timings, in milliseconds.
struct Timings {
    std::vector<double> samples;

    void add(double milliseconds) { samples.push_back(milliseconds); }
    /// As an object of "p50", "p99" and "max".
    void write(Json& out) const;
};

/// What a run saw, frame by frame, and how it is told at the end.
class Record {
public:
    static constexpr int64_t kPatienceFrames = 3 * 60 * 60; ///< Three minutes of game time.

    /// After each frame's game phase.
    void observe();

    /// After the bot's turn: what it has paid to continue so far counts for the stage under way.
    void noteContinues(int total);

    /// The game has gone without progress for three minutes.
    bool isStuck() const { return framesWithoutProgress_ >= kPatienceFrames; }
    /// A coin game has begun, and ended again.
    bool isGameOver() const { return hasGameBegun_ && !isGameUnderWay_; }
    /// The next coin game is watched for as the first was; what was counted so far stays.
    void startOver() { hasGameBegun_ = false; }
    /// The game reached its ending, or cleared the one stage that it was to play.
    bool hasFinished(bool singleStage) const;
    /// A stage was begun that could not be played, for its data could not be loaded or its ride
    /// had no course: it is not among those cleared.
    bool hasUnplayableStage() const { return !unplayableStages_.empty(); }

    int64_t frames = 0;
    int glErrors = 0;
    /// Each area entered, each sequence of prompts, each loss of life and each long wait is told
    /// on the error output.
    bool tellsBlows = false;
    Timings logic;
    Timings draw;

    /// After `observe`: the frame's game phase took this long. With `keepSlow`, a frame over an
    /// eighth of a frame's time is kept for `slowFrames`.
    void noteLogic(double milliseconds, bool keepSlow);
    /// How many of the kept frames were at each stage and screen, and the `count` slowest.
    std::string slowFrames(int count) const;

    /// The members of the last line of the output that the record tells, into its open object.
    void write(Json& out, const char* ended, int continues, int consoleErrors,
               int missingFiles) const;

private:
    void hashFrame();
    void countKills();
    void noteProgress();
    void noteScores(bool inResult);
    void noteQuiet();
    void noteLifeLost();
    void noteLastShot();
    void noteLoading();
    void noteRefusal();
    void noteCourse();
    /// Tells once why the stage cannot be played.
    void markUnplayable(int32_t stage, const char* why);
    void noteSounds();

    struct SlowFrame {
        double milliseconds;
        int64_t frame;
        int32_t stage;
        const char* screen; ///< As `screenName` gave it.
        int32_t status;     ///< The game's status in its stage.
    };
    std::vector<SlowFrame> slow_;

    uint64_t hash_ = 14695981039346656037ull;
    uint64_t lastProgress_ = 0;
    int64_t framesWithoutProgress_ = 0;
    bool hasGameBegun_ = false;
    bool isGameUnderWay_ = false;
    bool hasReachedEnding_ = false;
    bool wasCleared_ = false; ///< At a stage's result, or at the ending.
    std::vector<int32_t> stagesCleared_;
    std::set<int32_t> unplayableStages_;
    /// The ride has had a course to follow since the stage began to load.
    bool hasRideCourse_ = false;
    int64_t scores_[2] = {};
    std::map<std::string, int> kills_;
    /// Frames in play with no enemy about, no prompt and no scene: the longest stretch by stage.
    int64_t quietFrames_ = 0;
    std::map<int32_t, int64_t> longestQuietByStage_;
    int continues_ = 0;
    std::map<int32_t, int> continuesByStage_;
    /// Frames of each stage in play, not counting the continue countdowns.
    std::map<int32_t, int64_t> framesByStage_;
    /// The life that the players lost in each stage, by what took it: an enemy's kind, "prop" for
    /// a falling or thrown thing, "prompt" for a missed prompt.
    std::map<int32_t, std::map<std::string, float>> lifeLostByStage_;
    std::string lastBlow_; ///< What struck last, until the blow lands.
    int64_t lastBlowFrame_ = 0;
    float lives_[2] = {};
    int32_t area_ = -1; ///< The area of the stage under way, or -1.
    bool werePromptsUp_ = false;
    /// Every kind that has been among the enemies, alive or dead: the bosses that never die too.
    std::set<int32_t> kindsMet_;
    /// Each game's last shot, in the order played: whether it won the ending.
    std::vector<bool> lastShots_;
    bool wasLastShotUp_ = false;
    /// The enemies that have been counted as killed, by address, kind and number.
    std::vector<std::pair<const void*, int64_t>> counted_;
    /// From a stage's first loading frame to its first frame in play, the longest of its loads.
    std::map<int32_t, int64_t> loadingFramesByStage_;
    int32_t loadingStage_ = 0; ///< The stage whose loading began at `loadingBegan_`; 0 for none.
    int64_t loadingBegan_ = 0;
    /// The sound requests in each stage, by the family that asked; each family's total before.
    std::map<int32_t, std::map<std::string, int64_t>> soundsByStage_;
    std::vector<int64_t> soundRequests_;
    /// What was heard in play: music, scenes' loops and lines.
    SoundWatch heard_;
};

} // namespace playtest
