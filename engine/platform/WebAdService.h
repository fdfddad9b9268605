#pragma once

#include "engine/platform/AdService.h"

namespace Engine {

// Advertising in the browser, through an object a site operator may put on
// the page, before the game's scripts, as window.glimmetAds:
//
//   createBanner(unitId, "smart", "bottom")  makes the banner; its result is
//                                            handed back to loadBanner
//   loadBanner(banner)                       loads it with a default request
//   isInterstitialReady()                    true (the boolean) when the
//                                            default interstitial can show
//   showInterstitial()                       shows it, no options
//
// The object is outside input: without it, or without one of its functions,
// the call does nothing (never ready); anything it throws is caught and
// dropped; an answer other than true is not ready. The game itself makes no
// request: the operator's object does all of the network's work.
class WebAdService final : public AdService {
public:
    BannerHandle CreateBanner(std::string_view unitId, BannerSize size, BannerPosition position) override;
    void LoadBanner(BannerHandle banner, const AdRequest& request) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
};

} // namespace Engine
