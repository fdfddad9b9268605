#include "game/scene/SceneLighting.h"

#include "game/scene/CameraValues.h"

#include "engine/render/RenderSettings.h"

namespace Glimmet {

void SceneLighting::Apply()
{
    using namespace CameraValues;
    Engine::RenderSettings::SetBackgroundColor(BACKGROUND_COLOR);
    Engine::RenderSettings::SetAmbientColor(AMBIENT_COLOR);
    Engine::RenderSettings::SetLightDirection(LIGHT_DIRECTION);
    Engine::RenderSettings::SetLightFollowsCamera(true);
    Engine::RenderSettings::SetLightColor(LIGHT_COLOR);
}

} // namespace Glimmet
