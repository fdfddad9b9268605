#include "tests/play/CubeReader.h"

#include "engine/core/Throw.h"
#include "tests/game/cube/model/CubeGeometry.h"

#include "game/cube/play/CubeBlock.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace PlayTest {

namespace {

using CubeGeometry::Vec;

// The world direction rounded to a unit axis, or a throw if it is not one.
Vec AxisOf(const glm::vec3& direction, const std::string& what)
{
    const Vec rounded(static_cast<int>(std::lround(direction.x)), static_cast<int>(std::lround(direction.y)),
                      static_cast<int>(std::lround(direction.z)));
    if (glm::length(direction - glm::vec3(rounded)) > 1e-3f || CubeGeometry::Dot(rounded, rounded) != 1) {
        Engine::Throw(std::logic_error(what + " does not face along an axis"));
    }
    return rounded;
}

} // namespace

std::vector<int> CubeReader::ShownColors(const Glimmet::Cube& cube)
{
    const int n = cube.CubeSize();
    const float space = cube.BlockSpace();
    const Engine::Transform& cubeFrame = cube.GetTransform();
    const Engine::Transform* blockRoot = cubeFrame.Find("BlockRoot");
    if (blockRoot == nullptr) {
        Engine::Throw(std::logic_error("the cube has no BlockRoot"));
    }
    const glm::quat toCube = glm::inverse(cubeFrame.Rotation());
    std::vector<int> shown(static_cast<std::size_t>(6 * n * n), -1);
    for (std::size_t b = 0; b < blockRoot->ChildCount(); ++b) {
        const Engine::SceneObject& block = blockRoot->GetChild(b).GetSceneObject();
        const auto* cubeBlock = block.GetComponent<Glimmet::CubeBlock>();
        if (cubeBlock == nullptr) {
            Engine::Throw(std::logic_error(block.Name() + " has no CubeBlock"));
        }
        for (std::size_t color = 0; color < cubeBlock->faces.size(); ++color) {
            const Engine::SceneObject* sticker = cubeBlock->faces[color].Get();
            if (sticker == nullptr) {
                Engine::Throw(std::logic_error(block.Name() + " lacks a sticker entry"));
            }
            if (!sticker->ActiveSelf()) {
                continue;
            }
            const std::string what = block.Name() + "/" + sticker->Name();
            const Engine::Transform& placement = sticker->GetTransform();
            const Vec normal = AxisOf(toCube * (placement.Rotation() * glm::vec3(0, 0, -1)), what);
            const glm::vec3 point = cubeFrame.InverseTransformPoint(placement.Position());
            const Glimmet::Face face = CubeGeometry::FaceWithNormal(normal);
            const CubeGeometry::FaceFrame frame = CubeGeometry::Frame(face);
            const float depth = glm::dot(point, glm::vec3(normal)) / space;
            if (depth < static_cast<float>(n - 1) * 0.5f + 0.25f || depth > static_cast<float>(n) * 0.5f + 0.1f) {
                Engine::Throw(std::logic_error(what + " is not on the outside of the cube"));
            }
            const auto coordinate = [&](Vec axis) {
                const float u = glm::dot(point, glm::vec3(axis)) / space + static_cast<float>(n - 1) * 0.5f;
                const long rounded = std::lround(u);
                if (std::abs(u - static_cast<float>(rounded)) > 1e-3f || rounded < 0 || rounded >= n) {
                    Engine::Throw(std::logic_error(what + " is off the grid"));
                }
                return static_cast<int>(rounded);
            };
            const int x = coordinate(frame.xAxis);
            const int y = coordinate(frame.yAxis);
            int& slot = shown[static_cast<std::size_t>(static_cast<int>(face) * n * n + x + y * n)];
            if (slot != -1) {
                Engine::Throw(std::logic_error(what + " covers a face position that is already covered"));
            }
            slot = static_cast<int>(color);
        }
    }
    for (int value : shown) {
        if (value == -1) {
            Engine::Throw(std::logic_error("a face position shows no sticker"));
        }
    }
    return shown;
}

std::vector<int> CubeReader::BufferColors(const Glimmet::ColorBuffer& buffer)
{
    std::vector<int> colors;
    for (int face = 0; face < Glimmet::ColorBuffer::NumberOfFaces; ++face) {
        for (int value : buffer.GetFace(face)) {
            colors.push_back(value);
        }
    }
    return colors;
}

} // namespace PlayTest
