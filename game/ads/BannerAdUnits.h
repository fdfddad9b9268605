#pragma once

#include <string>

namespace Glimmet {

// The two banner ad units: the production unit (which carries the
// publisher's account) and the ad network's published test unit. Either may
// be empty: a build without ads.
struct BannerAdUnits {
    std::string production;
    std::string test;

    // The units this build was configured with (GLIMMET_AD_BANNER_UNIT and
    // GLIMMET_AD_BANNER_TEST_UNIT; empty unless set).
    static BannerAdUnits FromBuild();

    const std::string& Choose(bool isTest) const { return isTest ? test : production; }
};

} // namespace Glimmet
