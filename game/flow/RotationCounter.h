#pragma once

#include "game/cube/model/CubeTypes.h"
#include "game/framework/events/IBlockRotationStartHandler.h"
#include "game/framework/events/IGameSceneEntryHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Glimmet {

// Counts the player's moves in DataManager::RotationCount and shows them as
// "MOVE:" and the count "D4". A move is a layer turn the player's drag
// started, counted as it starts: a drag whose turn never came (the cube was
// hidden by the hint panel as the drag ended) counts nothing, so the count
// always matches the turns made. Taps, drags without a direction, long
// presses (whole-cube turns) and the scramble count nothing. Game-scene
// entry sets the count to 0.
//
// Registers, at creation and in this order: IGameSceneEntryHandler,
// IBlockRotationStartHandler.
class RotationCounter : public Engine::Behaviour,
                        public Orvane::IGameSceneEntryHandler,
                        public Orvane::IBlockRotationStartHandler {
public:
    // Set by the scene description before it loads.
    Engine::Ref<Engine::Text> labelRotationCounter;

    void OnGameSceneEntry() override;
    void OnBlockRotationStart(RotationVector axis) override;

protected:
    void Awake() override;

private:
    void RefreshDisplay();
};

} // namespace Glimmet
