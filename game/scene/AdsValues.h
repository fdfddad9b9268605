#pragma once

// The scene values of the ad placements.

namespace Glimmet::AdsValues {

// Which banner unit is requested: the ad network's test unit in debug
// builds, so development never asks for the publisher's real ads; the
// production unit in release builds.
#if defined(NDEBUG)
inline constexpr bool BANNER_IS_TEST = false;
#else
inline constexpr bool BANNER_IS_TEST = true;
#endif

} // namespace Glimmet::AdsValues
