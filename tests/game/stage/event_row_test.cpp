/*
 * Checks that script steps survive a round trip: each case writes its steps through a `Script`
 * into a fresh table of rows, and every reader is then tried on every row. What the readers return
 * is gathered into one `Readings` and compared whole with the expected one. A reader that misses
 * its own row fails the case, and so does one that answers to another step's row.
 */
#include "game/core/stage_number.h"
#include "game/direction/entries.h"
#include "game/player/stage_events.h"
#include "game/stage/script/event_row.h"
#include "game/stage/script/stage_builder.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace event_row;

/// What every reader makes of a script's rows, in the order of the rows.
struct Readings {
    std::vector<SpeedChange> speeds;
    std::vector<int32_t> holds;
    std::vector<RideChange> rides;
    std::vector<RideSoundChange> rideSounds;
    std::vector<DirectionStart> entries;
    std::vector<int32_t> surroundingFiles;
    std::vector<CueInPlace> cues;
    std::vector<Shake> shakes;
    std::vector<ScriptedMusic> music;

    // Compares list by list, so the number and order of the entries count, and numbers must match
    // with no tolerance.
    bool operator==(const Readings&) const = default;
};

// `Value` is deduced from both arguments, so a reader must return an optional of exactly the
// list's element type; an empty one adds nothing.
template <typename Value>
void note(std::vector<Value>& into, const std::optional<Value>& value) {
    if (value) {
        into.push_back(*value);
    }
}

Readings read(const std::vector<SM_EVENT_DATA_TBL>& rows) {
    Readings readings;
    for (const SM_EVENT_DATA_TBL& row : rows) {
        // No reader's answer keeps the row from the others: a row that two readers take lands in
        // two lists, and the comparison then fails.
        note(readings.speeds, speedChange(row));
        note(readings.holds, rideHold(row));
        note(readings.rides, rideChange(row));
        note(readings.rideSounds, rideSound(row));
        note(readings.entries, directionStart(row));
        note(readings.surroundingFiles, surroundings(row));
        note(readings.cues, cueInPlace(row));
        note(readings.shakes, shake(row));
        note(readings.music, music(row));
    }
    return readings;
}

/// The rows that a script writes.
std::vector<SM_EVENT_DATA_TBL> rowsOf(const std::function<void(Script&)>& write) {
    StageDefinition definition;
    StageBuilder stage(kStage1, definition);
    std::vector<SM_EVENT_DATA_TBL> rows;
    // The script writes into `rows`, which is declared before it and so outlives it.
    Script script(stage, rows);
    write(script);
    return rows;
}

// Each step read back from the rows that it writes, queued or at once, gives what it was asked,
// and no reader takes the rows of another step, nor those that only count the steps.
TEST(EventRows, ReadBackWhatTheScriptAskedFor) {
    const struct {
        const char* step;
        std::function<void(Script&)> write;
        // A case names only the lists it expects to fill; those left out stay empty and must be
        // read back empty too.
        Readings readings;
    } cases[] = {
        {"speed", [](Script& s) { s.speed(330, 45.5f); }, {.speeds = {{330, 45.5f}}}},
        {"stop", [](Script& s) { s.passing(20).stop(0); }, {.speeds = {{0, 0}}}},
        {"hold", [](Script& s) { s.holdRide(90); }, {.holds = {90}}},
        {"ride", [](Script& s) { s.ride(kRideBoat, 2); }, {.rides = {{kRideBoat, 2}}}},
        {"ride sound",
         [](Script& s) {
             // The second call gives only the first of the three values, and the other two are
             // expected back as -1.
             s.rideSound(ride_sound::kJeepHighSpeed, ride_sound::kRevOn, ride_sound::kStepsNone)
                 .rideSound(ride_sound::kEngineOff);
         },
         {.rideSounds = {{ride_sound::kJeepHighSpeed, ride_sound::kRevOn, ride_sound::kStepsNone},
                         {ride_sound::kEngineOff, -1, -1}}}},
        {"direction",
         [](Script& s) { s.direct(kEntryElephantRises).directAndWait(kEntryClear, 2.5f); },
         {.entries = {{kEntryElephantRises, false, 0}, {kEntryClear, true, 2.5f}}}},
        {"surroundings", [](Script& s) { s.surroundings(17); }, {.surroundingFiles = {17}}},
        {"cue in place",
         [](Script& s) { s.soundAt(0xFF0B13, 12.5f, -40).soundOff(0xFF0B13); },
         {.cues = {{0xFF0B13, false, 12.5f, -40}, {0xFF0B13, true, 0, 0}}}},
        {"shakes",
         [](Script& s) {
             s.jolt(30, {1, 2, 3}).sway(120, {0, 4, 0.5f}, 1.5f);
         },
         {.shakes = {{false, 30, {1, 2, 3}, 0}, {true, 120, {0, 4, 0.5f}, 1.5f}}}},
        {"music",
         [](Script& s) { s.stageMusic().bossMusic(0).passing(50).musicOff(); },
         {.music = {ScriptedMusic::Stage, ScriptedMusic::Boss, ScriptedMusic::Off}}},
        {"none of these",
         [](Script& s) {
             s.progress(40).glance(10, 20).waitForSignal().show(2, 1).cue(0xFF0B13);
             s.send(event_module::kDirectionSound, {17}); // a line, not the surroundings
         },
         {}},
    };
    // A mismatch doesn't end the loop, so one run reports every failing step by its name.
    for (const auto& c : cases) {
        EXPECT_TRUE(read(rowsOf(c.write)) == c.readings) << c.step;
    }
}

// A wait is a direction entry that the script awaits for just so long.
TEST(EventRows, AWaitIsAnAwaitedEntryOfItsLength) {
    const Readings readings = read(rowsOf([](Script& s) { s.wait(3); }));
    // Stops the test here if there is no entry, since the lines below index the first.
    ASSERT_EQ(readings.entries.size(), 1u);
    EXPECT_TRUE(readings.entries[0].isAwaited);
    EXPECT_EQ(readings.entries[0].seconds, 3);
}

} // namespace
