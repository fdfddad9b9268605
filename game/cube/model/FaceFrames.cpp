#include "game/cube/model/FaceFrames.h"

#include <cstddef>

namespace Glimmet {

namespace {

struct Frame {
    glm::vec3 normal;
    glm::vec3 xAxis;
    glm::vec3 yAxis;
    const char* name;
};

// By Face value; the world frame and face frames of the cube.
constexpr std::array<Frame, 6> FRAMES = {{
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, "Front"},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, "Left"},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, "Back"},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, "Right"},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, "Top"},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, "Bottom"},
}};

const Frame& FrameOf(Face face) { return FRAMES.at(static_cast<std::size_t>(face)); }

// Where grid coordinate index (0..n-1) lies on one axis of a cube centred on
// the origin: the formula that places the blocks (BlockSnap in the play
// layer uses the same).
float GridCoordinate(int index, float blockSpace, int cubeSize)
{
    return blockSpace * static_cast<float>(index) - blockSpace * static_cast<float>(cubeSize - 1) * 0.5f;
}

} // namespace

glm::vec3 FaceFrames::Normal(Face face) { return FrameOf(face).normal; }

glm::vec3 FaceFrames::XAxis(Face face) { return FrameOf(face).xAxis; }

glm::vec3 FaceFrames::YAxis(Face face) { return FrameOf(face).yAxis; }

glm::quat FaceFrames::Rotation(Face face)
{
    const Frame& frame = FrameOf(face);
    // Columns are the images of local X, Y and Z; -Z faces outward.
    const glm::mat3 basis(frame.xAxis, frame.yAxis, -frame.normal);
    return glm::normalize(glm::quat_cast(basis));
}

glm::vec3 FaceFrames::StickerCentre(Face face, int x, int y, int cubeSize, float blockSpace)
{
    const Frame& frame = FrameOf(face);
    const float surface = blockSpace * static_cast<float>(cubeSize) * 0.5f;
    return frame.normal * surface + frame.xAxis * GridCoordinate(x, blockSpace, cubeSize) +
           frame.yAxis * GridCoordinate(y, blockSpace, cubeSize);
}

bool FaceFrames::IsOnFace(Face face, int x, int y, int z, int cubeSize)
{
    const int last = cubeSize - 1;
    switch (face) {
    case Face::Front:
        return z == 0;
    case Face::Left:
        return x == 0;
    case Face::Back:
        return z == last;
    case Face::Right:
        return x == last;
    case Face::Top:
        return y == last;
    case Face::Bottom:
        return y == 0;
    }
    return false;
}

const char* FaceFrames::Name(Face face) { return FrameOf(face).name; }

} // namespace Glimmet
