#pragma once

#include "game/object/characters/scripted_character.h"

// The data of the scripted characters: a row per subtype, each naming a model and its clips.

extern const CharacterKind kCrewMemberKind;
extern const CharacterKind kStoryCharacterKind;
extern const CharacterKind kInsectCharacterKind;
