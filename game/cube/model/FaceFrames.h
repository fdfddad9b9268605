#pragma once

#include "game/cube/model/CubeTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace Glimmet {

// The frame of each cube face in the cube's own space: its outward normal and
// the directions in which sticker x and sticker y grow, and the rotation that
// turns a flat object (facing -Z, like a sticker mesh) onto the face with its
// +X along sticker x and +Y along sticker y.
class FaceFrames {
public:
    FaceFrames() = delete;

    static constexpr std::array<Face, 6> FACES = {Face::Front, Face::Left, Face::Back,
                                                  Face::Right, Face::Top,  Face::Bottom};

    static glm::vec3 Normal(Face face);
    static glm::vec3 XAxis(Face face);
    static glm::vec3 YAxis(Face face);
    // Local +X to XAxis, +Y to YAxis, -Z to Normal.
    static glm::quat Rotation(Face face);

    // The centre of sticker (x, y) of a face on the outside of a cube of
    // size n with that block spacing, centred on the origin.
    static glm::vec3 StickerCentre(Face face, int x, int y, int cubeSize, float blockSpace);

    // Whether the block at a grid position carries a sticker on that face.
    static bool IsOnFace(Face face, int x, int y, int z, int cubeSize);

    // The face's name: "Front", "Left", "Back", "Right", "Top", "Bottom".
    static const char* Name(Face face);
};

} // namespace Glimmet
