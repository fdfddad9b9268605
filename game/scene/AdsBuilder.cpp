#include "game/scene/AdsBuilder.h"

#include "game/ads/MyBannerAds.h"
#include "game/ads/MyInterstitialAds.h"
#include "game/scene/AdsValues.h"
#include "game/scene/NamedObject.h"

namespace Glimmet {

Engine::SceneObject& AdsBuilder::Build(Engine::Scene& scene)
{
    Engine::SceneObject& ads = NamedObject(scene, "Ads");
    ads.AddComponent<MyBannerAds>().isTest = AdsValues::BANNER_IS_TEST;
    ads.AddComponent<MyInterstitialAds>();
    return ads;
}

} // namespace Glimmet
