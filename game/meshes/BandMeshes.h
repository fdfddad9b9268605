#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Glimmet {

// The shape of a rotation band, in scene units: a square ribbon with rounded
// corners around the local Y axis, and chevrons along its four sides.
struct BandShape {
    float halfWidth = 1.5f;   // from the axis to the ribbon's straight sides
    float cornerRadius = 0.2f;
    int cornerSegments = 6;
    float markSpacing = 1.0f; // along a side, between the three chevrons
    float markLength = 0.3f;  // of a chevron, along the band
    float markHeightShare = 0.5f; // of the band's height
    float markStroke = 0.07f;
};

// The meshes of the rotation band: the ribbon, its own axis its local Y
// axis, and the chevrons that point the way a turn about its local -Y axis
// moves. Both are flat quads seen from both sides.
class BandMeshes {
public:
    BandMeshes() = delete;

    // The ribbon of a band of that height.
    static std::shared_ptr<const Engine::Mesh> Ribbon(const BandShape& shape, float height);
    // Its chevrons, just outside the ribbon, three along each side.
    static std::shared_ptr<const Engine::Mesh> TurnMarks(const BandShape& shape, float bandHeight);
};

} // namespace Glimmet
