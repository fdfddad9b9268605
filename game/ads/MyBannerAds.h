#pragma once

#include "game/ads/BannerAdUnits.h"

#include "engine/core/Behaviour.h"
#include "engine/platform/AdService.h"

// The banner advertisement: one banner, requested once at start from the
// current ad service and left at the bottom of the screen for the rest of
// the run. Nothing is reported back, retried, hidden or destroyed. A build
// without the chosen unit requests nothing (and logs so once).
class MyBannerAds : public Engine::Behaviour {
public:
    // The banner made at start; no banner until then.
    Engine::BannerHandle bannerView;
    // Set by the scene: the test unit when true, the production unit when false.
    bool isTest = false;
    // The build's units; a test may set others before start.
    Glimmet::BannerAdUnits units = Glimmet::BannerAdUnits::FromBuild();

protected:
    void Start() override;

private:
    void RequestBanner();
};
