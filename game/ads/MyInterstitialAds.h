#pragma once

#include "game/framework/events/IGameSceneExitHandler.h"

#include "engine/core/Behaviour.h"

namespace Glimmet {

// The interstitial advertisement: offered once on every game-scene exit.
// When the current ad service has its default placement ready it shows it
// (no options, no callback) and the change to the title goes on at once;
// when not, the offer is skipped and nothing is remembered.
//
// Registers, at creation: IGameSceneExitHandler.
class MyInterstitialAds : public Engine::Behaviour, public Orvane::IGameSceneExitHandler {
public:
    void OnGameSceneExit() override;

protected:
    void Awake() override;
};

} // namespace Glimmet
