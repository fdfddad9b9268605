#include "game/ads/MyBannerAds.h"

#include "engine/core/Log.h"

#include <string>

void MyBannerAds::Start()
{
    RequestBanner();
}

void MyBannerAds::RequestBanner()
{
    const std::string& unitId = units.Choose(isTest);
    if (unitId.empty()) {
        Engine::Logger::Default().Log(std::string("MyBannerAds: this build has no ") +
                                      (isTest ? "test" : "production") + " banner unit; no banner requested");
        return;
    }
    Engine::AdService& ads = Engine::AdService::Current();
    bannerView = ads.CreateBanner(unitId, Engine::BannerSize::Smart, Engine::BannerPosition::Bottom);
    const Engine::AdRequest request = ads.BuildRequest();
    ads.LoadBanner(bannerView, request);
}
