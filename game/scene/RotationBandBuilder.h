#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// Builds the rotation band of one cube: a see-through ribbon around the
// cube's centre line, its own axis its local Y axis, hugging one layer (a
// square with rounded corners just outside the stickers, about as tall as a
// layer), with chevrons along its sides that point the way a turn about its
// local -Y axis moves. The rotation guide poses the band, always by quarter
// turns, so that its sides lie over the layer's stickers and the chevrons
// point the way the layer under the finger will turn.
class RotationBandBuilder {
public:
    RotationBandBuilder() = delete;

    // The band ("RotationBand", with its chevrons as the child "TurnMarks")
    // under parent, which sits at the world origin without rotation or scale.
    static Engine::SceneObject& Build(Engine::Scene& scene, Engine::SceneObject& parent, float blockSpace);
};

} // namespace Glimmet
