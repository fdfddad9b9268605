#include "game/ads/BannerAdUnits.h"

// Set by game/ads/CMakeLists.txt from the cache, checked there to hold only
// the characters of an ad-unit id.
#if !defined(GLIMMET_AD_BANNER_UNIT) || !defined(GLIMMET_AD_BANNER_TEST_UNIT)
#error "GLIMMET_AD_BANNER_UNIT and GLIMMET_AD_BANNER_TEST_UNIT come from the build"
#endif

namespace Glimmet {

BannerAdUnits BannerAdUnits::FromBuild()
{
    return {GLIMMET_AD_BANNER_UNIT, GLIMMET_AD_BANNER_TEST_UNIT};
}

} // namespace Glimmet
