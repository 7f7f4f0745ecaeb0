#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

class Json;

/// The drawn frames stage by stage, held against the post chain's floor: its passes drawn as plain
/// textured quads at the same sizes, between the game's own frames so that both see the same load.
/// Every figure is taken to `glFinish`.
class FloorStudy {
public:
    /// A game frame drawn in `stage`, in milliseconds.
    void noteFrame(int32_t stage, double milliseconds);
    /// Draws and times one floor frame.
    void drawFloor();
    /// A frame of the attract sequence has been drawn: the first tells how long the program took to
    /// show its first screen, the warning or the logo.
    void noteAttract();

    /// The medians, as members of the open object.
    void write(Json& out) const;

private:
    std::map<int32_t, std::vector<double>> byStage_;
    std::vector<double> floor_;
    double firstScreen_ = 0; ///< Milliseconds from the program's start to its first attract frame.
};

} // namespace playtest
