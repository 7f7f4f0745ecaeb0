#pragma once

#include "game/direction/entries.h"
#include "game/player/ride/ride_kind.h"
#include "game/stage/script/event_row.h"

namespace test {

/// The ride's kind once a row of a stage's script has run, read in the order of the ride: a row
/// may change it, and the elephant's direction entry is what puts the players on the elephant.
inline RideKind rideKindAfter(RideKind kind, const SM_EVENT_DATA_TBL& row) {
    if (const auto ride = event_row::rideChange(row)) {
        return ride->kind;
    }
    const auto entry = event_row::directionStart(row);
    return entry && entry->entry == kEntryElephantRises ? kRideElephant : kind;
}

} // namespace test
