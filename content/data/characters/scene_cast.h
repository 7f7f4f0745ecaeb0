#pragma once

// The models that the cut scenes name by number and the game binds into them as each stage's
// scenes are prepared, and the clips that fit them.

#include "content/generator/recipe.h"
#include "content/kit/figure/human.h"
#include "content/kit/motion/clips.h"

#include <memory>
#include <optional>
#include <string_view>

namespace content::cast {

/// What a figure does while a scene lasts.
enum class Mood { Still, Talk, Wave, Point, Walk };

class Figure {
public:
    virtual ~Figure() = default;

    virtual const kit::Rig& rig() const = 0;
    /// A clip of the mood that repeats over `frames`; none for what never moves.
    virtual std::optional<kit::ClipBuilder> clip(const std::string& name, int frames,
                                                 Mood mood) const = 0;
};

/// How one of the story's people is dressed in the stages' own scenes, by the name of the model.
std::optional<kit::Outfit> storyOutfit(std::string_view name);

/// Gives the players' characters and the others who wear something loose the joints that the game
/// swings ("j_tm_..."), by the rig's name.
void addLooseJoints(kit::Rig& rig);

/// The prop whose model a virtual resource number shows, by the name of the prop's own file: the
/// scenes ask for theirs by the table's whole path, which the prop's file does not end with, so
/// each has a copy of it there. None for the other numbers.
std::optional<std::string_view> propShownAs(int32_t resource);

/// The figure of a virtual resource number.
std::unique_ptr<Figure> figureOf(int32_t resource);

} // namespace content::cast
