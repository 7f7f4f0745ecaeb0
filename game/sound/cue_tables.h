#pragma once

#include "game/sound/cues.h"

#include <span>

// What the game knows of the cue sheets besides their numbers: the files of the sheets that have
// names of their own, and the random groups that the stages and objects name.

/// A cue id that draws its sound from several alternatives.
struct RandomCueGroup {
    CueId cue;
    const char* name;
    int32_t alternatives;
};

/// In the order of their ids.
std::span<const RandomCueGroup> randomCueGroups();

/// Null for an id that is not in `randomCueGroups`.
const RandomCueGroup* findRandomCueGroup(CueId cue);

/// The file in "data/csb/" that holds a sheet, as "JC_JEP.csb"; "" for a sheet without a name.
const char* cueSheetFileName(int32_t sheet);
