#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// The ad placements, on one object of their own:
//
//   Ads    MyBannerAds (isTest from AdsValues) and MyInterstitialAds
//
// Needs nothing of the scene; returns the object.
class AdsBuilder {
public:
    AdsBuilder() = delete;

    static Engine::SceneObject& Build(Engine::Scene& scene);
};

} // namespace Glimmet
