#include "game/scene/SplashBlockerBuilder.h"

#include "game/scene/FurnitureValues.h"
#include "game/scene/UiParts.h"

namespace Glimmet {

Orvane::GUI::SplashBlocker& SplashBlockerBuilder::Build(Engine::Scene& scene)
{
    Engine::SceneObject& canvas = UiParts::CanvasRoot(scene, CANVAS_NAME);
    Engine::SceneObject& cover = UiParts::Stretched(scene, canvas, BLOCKER_NAME);
    UiParts::AddImage(cover, FurnitureValues::SPLASH_BLOCKER_COLOR, {}, true);
    auto& blocker = cover.AddComponent<Orvane::GUI::SplashBlocker>();
    blocker.delayTime = FurnitureValues::SPLASH_BLOCK_DELAY;
    return blocker;
}

} // namespace Glimmet
