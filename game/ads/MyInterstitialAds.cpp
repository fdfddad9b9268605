#include "game/ads/MyInterstitialAds.h"

#include "game/framework/BroadcastReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/AdService.h"

namespace Glimmet {

void MyInterstitialAds::Awake()
{
    Orvane::BroadcastReceivers::RegisterBroadcastReceiver<Orvane::IGameSceneExitHandler>(GetSceneObject());
}

void MyInterstitialAds::OnGameSceneExit()
{
    Engine::AdService& ads = Engine::AdService::Current();
    if (ads.IsInterstitialReady()) {
        ads.ShowInterstitial();
    }
}

} // namespace Glimmet
