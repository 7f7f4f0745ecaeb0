#pragma once

#include "content/generator/recipe.h"

namespace content {

/// Runs the recipes on all cores. The files come in the order of the recipes' names, so that the
/// result depends on neither threads nor link order.
std::vector<Output::File> make(std::vector<Recipe> recipes);

/// Writes the nine archives and the loose files below `directory`. Each file arrives whole or not
/// at all. Answers false, after a line on standard error, when a path is bad or a write fails.
bool writeDataSet(const std::vector<Output::File>& files, const std::string& directory);

} // namespace content
