// The process's ad service: silent until a platform or a test sets one, and
// silent again once that one is taken away.
#include "engine/platform/AdService.h"

#include <gtest/gtest.h>

namespace {

using Engine::AdService;

class ReadyAds final : public AdService {
public:
    Engine::BannerHandle CreateBanner(std::string_view, Engine::BannerSize, Engine::BannerPosition) override
    {
        return {7};
    }
    void LoadBanner(Engine::BannerHandle, const Engine::AdRequest&) override {}
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial() override {}
};

void ExpectSilent(AdService& ads)
{
    EXPECT_FALSE(ads.CreateBanner("unit", Engine::BannerSize::Smart, Engine::BannerPosition::Bottom).IsValid());
    ads.LoadBanner({}, ads.BuildRequest());
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
}

TEST(AdServiceTest, IsSilentUntilOneIsSetAndAgainAfter)
{
    ExpectSilent(AdService::Current());

    ReadyAds ready;
    AdService* before = AdService::SetCurrent(&ready);
    EXPECT_EQ(&AdService::Current(), &ready);
    EXPECT_TRUE(AdService::Current().IsInterstitialReady());

    EXPECT_EQ(AdService::SetCurrent(before), &ready);
    ExpectSilent(AdService::Current());
    AdService::SetCurrent(nullptr);
    ExpectSilent(AdService::Current());
}

} // namespace
