#include "game/stage/script/stage_steps.h"

#include "game/enemy/horsefly/horsefly_commands.h"
#include "game/player/ride/course_speed.h"

#include <cmath>

namespace {

/// Each enemy still about dies where it is, and the steps after wait until the last is gone.
Script& endWhatIsLeft(Script& script) {
    // Long enough for any death to play out; a wait that ran out would leave one behind, which
    // the move tells of.
    constexpr float kLastGoneSeconds = 4;
    return script.killEnemies().waitUntilCleared(
        {.atMostSeconds = kLastGoneSeconds, .countsDying = true});
}

} // namespace

Script& standAndFight(Script& script, float seconds) {
    return script.waitUntilCleared({.atMostSeconds = seconds});
}

Script& rebaseOnceClear(Script& script, float seconds) {
    return endWhatIsLeft(standAndFight(script, seconds)).rebase();
}

Script& wave(Script& script, const EnemySpawn& order, const char* key) {
    return key ? script.spawn(order, key) : script.spawn(order);
}

Script& horseflySwarm(Script& script, int32_t count, const char* key) {
    return wave(script, {.kind = kEnemyHorsefly, .count = count}, key)
        .enemyCommand(kEnemyHorsefly, kHorseflyCreateGroup);
}

float slowsFrom(const Stand& stand) {
    // The very ramp that the ride takes, frame by frame, for the course that it covers meanwhile.
    CourseSpeed ride;
    ride.rampTo(stand.speed, 0);
    ride.advance();
    ride.rampTo(0, stand.frames);
    float covered = 0;
    do {
        ride.advance();
        covered += ride.value();
    } while (ride.value() > 0);
    const float percent = stand.standsAt - covered / stand.courseFrames * 100;
    return std::round(percent * 10) / 10;
}

Script& stopAt(Script& script, const Stand& stand) {
    return script.at(slowsFrom(stand)).stop(stand.frames);
}
