#pragma once

// What the stages' arrangement points share with the set pieces that they place.

namespace content::props {

/// How high over the ground a signboard's point stands: its board's middle, where its marker shows.
inline constexpr float kSignboardHeight = 15;

} // namespace content::props
