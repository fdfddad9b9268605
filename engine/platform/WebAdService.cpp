#include "engine/platform/WebAdService.h"

#include <emscripten.h>

#include <string>

// The page's side of WebAdService (its header has the contract). Each call
// looks the function up afresh, so an object the operator adds late still
// counts; the banners' results are kept in Module.glimmetBanners, and a
// handle is its place there plus one (0: none made).
EM_JS(int, glimmet_ads_create_banner, (const char* unitId), {
    try {
        var ads = window.glimmetAds;
        if (!ads || typeof ads.createBanner != "function") return 0;
        var banners = Module.glimmetBanners = Module.glimmetBanners || [];
        return banners.push(ads.createBanner(UTF8ToString(unitId), "smart", "bottom"));
    } catch (e) {
        return 0;
    }
});

EM_JS(void, glimmet_ads_load_banner, (int banner), {
    try {
        var ads = window.glimmetAds;
        if (ads && typeof ads.loadBanner == "function") ads.loadBanner(Module.glimmetBanners[banner - 1]);
    } catch (e) {
    }
});

EM_JS(int, glimmet_ads_interstitial_ready, (), {
    try {
        var ads = window.glimmetAds;
        return ads && typeof ads.isInterstitialReady == "function" && ads.isInterstitialReady() === true ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, glimmet_ads_show_interstitial, (), {
    try {
        var ads = window.glimmetAds;
        if (ads && typeof ads.showInterstitial == "function") ads.showInterstitial();
    } catch (e) {
    }
});

namespace Engine {

// The page knows one size and one position, the only ones there are.
BannerHandle WebAdService::CreateBanner(std::string_view unitId, BannerSize, BannerPosition)
{
    return {glimmet_ads_create_banner(std::string(unitId).c_str())};
}

void WebAdService::LoadBanner(BannerHandle banner, const AdRequest&)
{
    if (banner.IsValid()) {
        glimmet_ads_load_banner(banner.id);
    }
}

bool WebAdService::IsInterstitialReady()
{
    return glimmet_ads_interstitial_ready() != 0;
}

void WebAdService::ShowInterstitial()
{
    glimmet_ads_show_interstitial();
}

} // namespace Engine
