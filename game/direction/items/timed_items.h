#pragma once

#include "engine/math/matrix34.h"
#include "game/direction/items/item.h"
#include "game/score/owned_effect.h"
#include "game/sound/cues.h"

#include <cstdint>
#include <optional>
#include <string>

/// Plays a spoken line or another sound file. Without a name it only takes its time.
class TDirectionSound : public TDirection {
public:
    void initSubtitle(const char* name, float duration, float delay);
    void calc() override;

    const std::string& fileName() const { return fileName_; }

    /// Makes the sound come from a place in the world, and end with the item.
    std::optional<_sMatrix34> placement;

private:
    std::string fileName_;
};

/// Plays a cue.
class TDirectionAudio : public TDirection {
public:
    void initSubtitle(CueId cue, float duration, float delay);
    void calc() override;

    /// Makes the sound come from a place in the world, and end with the item.
    std::optional<_sMatrix34> placement;

private:
    CueId cue_ = kNoCue;
};

/// Runs an entry of the script.
class TDirectionStage : public TDirection {
public:
    ~TDirectionStage() override { TDirectionStage::finish(); }

    void initSubtitle(int32_t entry, float duration, float delay);
    void calc() override;
    void finish() override;

    /// The item's end completes the step that the stage is waiting for.
    bool completesStep = false;

private:
    int32_t entry_ = 0;
};

/// Starts a sequence of action prompts.
class TDirectionAction : public TDirection {
public:
    void initSubtitle(int32_t sequence, float duration, float delay);
    void calc() override;

private:
    int32_t sequence_ = 0;
};

/// Asks a player's arms, or the elephant, for a motion.
class TDirectionUdeAnim : public TDirection {
public:
    /// As `who`, beside the two sides.
    static constexpr int32_t kRide = 2;

    /// For a player who is not in play, and for any ride but the elephant, it deletes the item.
    void initSubtitle(int32_t who, int32_t mode, int32_t first, int32_t second, int32_t third,
                      float delay);
    void calc() override;

private:
    int32_t who_ = 0;
    int32_t mode_ = 0;
    std::array<int32_t, 3> motions_{};
};

inline constexpr char kSubtitleFile[] = "serihu.fdr";

/// An effect file has so many lines for the home region, and after them those for all others.
inline constexpr int32_t kSubtitleLineCount = 405;

/// Shows a subtitle, or any other trunk of a 2D effect file, for the item's duration.
class TDirectionFandrell : public TDirection {
public:
    TDirectionFandrell() = default;
    TDirectionFandrell(const char* name, float duration, float delay, int32_t line, int32_t = 0,
                       int32_t = 0) {
        initSubtitle(name, duration, delay, line);
    }

    /// The two numbers after the line mean nothing.
    void initSubtitle(const char* name, float duration, float delay, int32_t line, int32_t = 0,
                      int32_t = 0);
    void calc() override;
    void finish() override { effect_.reset(); }
    /// For a fade into a cut scene: past its duration the file holds its last picture until the
    /// scene's first picture is drawn, for at most `most` seconds, so that the play view is not
    /// shown again between the two.
    void holdIntoScene(float most);

    const std::string& dataName() const { return dataName_; }
    int32_t line() const { return line_; }
    /// A subtitle that starts while others show is drawn a row above them, and drops a row as
    /// each line under it ends: 0 for the usual place, -1 before it starts.
    int32_t row() const { return row_; }

    /// Between the rows of subtitles, in pixels.
    static constexpr float kRowHeight = 46;

private:
    /// How many of the file's lines that stand on the screen came before this one: its row.
    int32_t rowInStack() const;
    /// Moves the line to its row, down as the lines under it end.
    void placeInStack();
    /// Stops the effect short of its end, after which it would go, so that its last picture stays.
    void holdLastPicture();

    OwnedEffect effect_;
    std::string dataName_;
    int32_t line_ = 0;
    int32_t row_ = -1;
    uint64_t shownSince_ = 0; ///< The order in which the lines came up, from 1.
    static inline uint64_t s_lastShown = 0;
    float mostHold_ = 0; ///< Seconds of life after the duration, in which it waits for a scene.
};

/// Calls a function, even when the scene that asked for it has been skipped.
class TDirectionCall : public TDirection2 {
public:
    using Function = void (*)();

    TDirectionCall(float delay, Function function) { initSubtitle(delay, function); }

    void initSubtitle(float delay, Function function);
    void calc() override;

private:
    Function function_ = nullptr;
};
