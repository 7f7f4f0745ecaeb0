#pragma once

#include "content/kit/scenery/stage_set.h"
#include "game/stage/script/stage_builder.h"
#include "tests/support/running_game.h"
#include "tests/support/temporary_directory.h"

#include <functional>

namespace test {

/// A stage that the test makes up, played by the real game: ride, collision, arrangement, enemies,
/// effects and players. It has no opening scene, direction or object events, and never ends. It
/// needs the default data (`hvz_test(CONTENT)`).
///
///     test::SmallStage stage;
///     test::SmallStage::Area glade = stage.addArea("glade");        // optional
///     glade.set.point("nrm__nest", _sMatrix34::fromTranslation({0, 0, -80}));
///     glade.plan.script().spawn({.kind = kEnemySample}, "nest").waitUntilCleared().speed(216);
///     stage.start(1);
///     stage.runFrames(60);
///
/// The ride stands at the origin and faces -z until it is given a speed. Tasks that the test makes
/// after `start` belong to the stage.
class SmallStage : public RunningGame {
public:
    static constexpr float kAreaLength = 400;
    static constexpr float kGroundWidth = 600;

    struct Area {
        kit::AreaSet& set;
        AreaBuilder plan;
    };

    /// The game takes it for the stage of that number.
    explicit SmallStage(int32_t stage = kStage1, GameOptions options = {});
    ~SmallStage();

    /// Adds an area with level soil at y = 0 along its course, which is straight unless given.
    Area addArea(const std::string& part);
    Area addArea(const std::string& part, const kit::Path& course);

    /// Enters the stage, which gets one area if it has none, and has that many players join. It
    /// runs two frames, and as many more as they need. The console is cleared beforehand.
    void start(int players = 0, int32_t startArea = 0);
    /// Only makes the game take the stage for its own, which gets one area if it has none; the
    /// game's loops then play it as they would play the stage of that number.
    void install();
    /// Ends the stage, as destroying the fixture does; the game's own managers stay.
    void stop();

    StageBuilder& plan() { return plan_; }

    /// Further files for the banks; add them before `start`.
    content::Output files;
    /// Called every frame after the stage manager's step, where the direction has its own.
    std::function<void()> everyFrame;

private:
    class Loop;

    void mountFiles();

    int32_t stage_;
    TemporaryDirectory directory_;
    StageDefinition definition_;
    // Its files are named as those of the stage that the game does not have.
    StageBuilder plan_{kStage4, definition_};
    kit::StageSet set_{kStage4};
};

} // namespace test
