#pragma once

#include <cstdint>
#include <memory>
#include <string>

class _sTree;

/// The how-to-play part of the attract sequence. Both players walk the practice stretches of
/// stage 0 with their guns read as in a game, so that anyone who picks one up can try it, while a
/// caption for each stretch says what the game asks of them. The stage itself is not drawn: the
/// sequence puts up its practice range ahead of the players instead.
class HowToSeq {
public:
    /// One lesson a stretch, each `kStretchLength` units long.
    static constexpr int32_t kLessonCount = 5;
    static constexpr float kStretchLength = 400;
    /// In the script's units, where 216 covers a unit a frame: a lesson lasts six seconds.
    static constexpr float kWalkingSpeed = 240;
    /// Ends the sequence should the players stand still.
    static constexpr int32_t kLongestFrames = 45 * 60;
    static constexpr char kRangeModel[] = "model/howto/ny_howto_range/ny_howto_range.zfo";

    HowToSeq();
    ~HowToSeq();

    /// The part name of a stretch: "parts00a_01" and on.
    static std::string partOf(int32_t lesson) {
        return std::string("parts00") + static_cast<char>('a' + lesson) + "_01";
    }

    /// As the players have joined in the stage: hides the stage and reads the guns.
    void init();
    /// Shows the range and the caption of the stretch that the players are on.
    void exec();
    void finish();

    /// Set until `init` and again once the last stretch is walked; the player damage effect stands
    /// still with the game's pauses only while it is clear.
    bool ended = true;
    int32_t lesson = 0;

    /// The practice range as it was last put up, or null when it has no model.
    const _sTree* range() const { return range_.get(); }

private:
    void putRange();
    void putCaptions() const;

    std::unique_ptr<_sTree> range_;
    int32_t frames_ = 0;
};
