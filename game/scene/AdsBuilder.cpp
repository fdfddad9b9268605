#include "game/scene/AdsBuilder.h"

#include "game/ads/MyBannerAds.h"
#include "game/ads/MyInterstitialAds.h"
#include "game/scene/AdsValues.h"

namespace Glimmet {

Engine::SceneObject& AdsBuilder::Build(Engine::Scene& scene)
{
    Engine::SceneObject& ads = scene.CreateObject("Ads");
    ads.AddComponent<MyBannerAds>().isTest = AdsValues::BANNER_IS_TEST;
    ads.AddComponent<MyInterstitialAds>();
    return ads;
}

} // namespace Glimmet
