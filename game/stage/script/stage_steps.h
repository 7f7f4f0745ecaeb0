#pragma once

#include "game/stage/script/script.h"

// Steps that more than one stage takes, each a few steps of a `Script`.

/// Holds the steps after it until the wave is down, or for so long at most.
Script& standAndFight(Script& script, float seconds);

/// The players fight what is still about for `seconds` at most, what outlives that dies where it
/// is, and the world moves back to its origin once the last of them is gone. The ride is to stand
/// meanwhile, or to have room in the area for the wait; moving the world leaves it at rest.
Script& rebaseOnceClear(Script& script, float seconds);

/// A wave of enemies: at the order's offset from the ride, or with a `key`, at the nearest points
/// of the arrangement whose names contain it.
Script& wave(Script& script, const EnemySpawn& order, const char* key = nullptr);

/// Horseflies at the points named by `key` that gather into a swarm of their own, circle before
/// the players and dive at them together.
Script& horseflySwarm(Script& script, int32_t count, const char* key);

/// Where and how the ride comes to a stand: still at `standsAt` percent of an area whose course is
/// `courseFrames` long, having slowed from `speed` over `frames`. A stand past the end of the area
/// is in the next, as though it were as long.
struct Stand {
    float standsAt;
    float speed;
    float frames;
    float courseFrames;
};

/// Where the ride must start to slow for that stand, in percent of the area: to a tenth, which is
/// less than a frame of any course, so that it does not hang on the last bits of a float.
float slowsFrom(const Stand& stand);

/// Stops the ride there, from where it must start to slow; the steps after it join the queue at
/// that start.
Script& stopAt(Script& script, const Stand& stand);
