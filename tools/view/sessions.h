#pragma once

#include "content/kit/image.h"
#include "tools/view/catalogue.h"
#include "tools/view/options.h"

namespace view {

// The cells of a sheet. Both need the running engine.
std::vector<kit::Image> photographModels(const Options& options, const Catalogue& catalogue);
std::vector<kit::Image> photographEffects(const Options& options, const Catalogue& catalogue);

} // namespace view
