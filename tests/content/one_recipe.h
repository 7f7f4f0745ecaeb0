// The data of one of the default recipes, on its own.

#pragma once

#include "content/generator/generator.h"
#include "content/generator/recipe.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Writes below `directory` the data that the one recipe of that name makes; false without it.
inline bool writeRecipe(std::string_view name, const std::string& directory) {
    std::vector<content::Recipe> recipes;
    std::ranges::copy_if(content::recipes(), std::back_inserter(recipes),
                         [name](const content::Recipe& recipe) { return recipe.name == name; });
    return recipes.size() == 1 && content::writeDataSet(content::make(recipes), directory);
}

} // namespace test
