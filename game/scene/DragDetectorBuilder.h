#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Glimmet {

// Builds the drag-direction detector of one cube: an object scaled by the
// cube's blockSpace, so its layout is in sticker widths, carrying in its
// local XY plane (the sticker's plane once placed; -Z outward):
//
//   Center   a square over the sticker and a little more; no direction
//   U D L R  squares turned by 45 degrees, each with a corner at the
//            centre, splitting the plane along the diagonals into up, down,
//            left and right, reaching far beyond the sticker
//
// The centre lies in front of the four, so it wins where they overlap.
// Layout values: TouchValues.
class DragDetectorBuilder {
public:
    DragDetectorBuilder() = delete;

    // The detector under parent, which sits at the world origin without
    // rotation or scale.
    static Engine::SceneObject& Build(Engine::Scene& scene, Engine::SceneObject& parent, float blockSpace);
};

} // namespace Glimmet
