#pragma once

// The models of the breakable props, for the others that show the same things.

#include "content/kit/mesh.h"

#include <optional>
#include <string_view>

namespace content::props {

/// The model of the prop whose file is named `name` ("oso_ny_Pedestal"), standing on y = 0 as it
/// is modelled; none for a name that is not a prop's.
std::optional<kit::Mesh> meshOf(std::string_view name);

} // namespace content::props
