#include "game/meshes/BandMeshes.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Glimmet {

namespace {

// How far the chevrons float outside the ribbon.
constexpr float MARK_LIFT = 0.01f;

struct MeshData {
    std::vector<Engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // One flat quad, seen from both sides; corners go round it.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const glm::vec3& outward)
    {
        for (const glm::vec3& normal : {outward, -outward}) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const glm::vec3& corner : corners) {
                vertices.push_back({corner, normal});
            }
            // cross(b - a, c - a) must point along the normal.
            constexpr std::array<std::uint32_t, 6> wound{0, 1, 2, 0, 2, 3};
            constexpr std::array<std::uint32_t, 6> reversed{0, 2, 1, 0, 3, 2};
            const bool alongNormal =
                glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0.0f;
            for (const std::uint32_t corner : alongNormal ? wound : reversed) {
                indices.push_back(base + corner);
            }
        }
    }

    std::shared_ptr<const Engine::Mesh> Make()
    {
        return std::make_shared<const Engine::Mesh>(std::move(vertices), std::move(indices));
    }
};

// The band's outline in its XZ plane, going round the way a turn about -Y
// moves ((x, z) toward (-z, x)), with the outward direction at each point.
struct OutlinePoint {
    glm::vec3 position;
    glm::vec3 outward;
};

std::vector<OutlinePoint> Outline(const BandShape& shape)
{
    const float straight = shape.halfWidth - shape.cornerRadius;
    // Corner centres in the order of travel: +X+Z first is reached from the
    // +X side going toward +Z.
    const std::array<glm::vec2, 4> corners = {
        glm::vec2(straight, straight), glm::vec2(-straight, straight), glm::vec2(-straight, -straight),
        glm::vec2(straight, -straight)};
    std::vector<OutlinePoint> outline;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const float start = glm::half_pi<float>() * static_cast<float>(c);
        for (int step = 0; step <= shape.cornerSegments; ++step) {
            const float angle = start + glm::half_pi<float>() * static_cast<float>(step) /
                                            static_cast<float>(shape.cornerSegments);
            const glm::vec3 outward(std::cos(angle), 0.0f, std::sin(angle));
            outline.push_back({glm::vec3(corners[c].x, 0.0f, corners[c].y) + outward * shape.cornerRadius, outward});
        }
    }
    return outline;
}

} // namespace

std::shared_ptr<const Engine::Mesh> BandMeshes::Ribbon(const BandShape& shape, float height)
{
    const std::vector<OutlinePoint> outline = Outline(shape);
    const glm::vec3 half(0.0f, height * 0.5f, 0.0f);
    MeshData mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[(i + 1) % outline.size()];
        if (glm::length(b.position - a.position) < 1e-6f) {
            continue; // where a corner ends and the next straight begins
        }
        mesh.AddQuad({a.position - half, b.position - half, b.position + half, a.position + half},
                     glm::normalize(a.outward + b.outward));
    }
    return mesh.Make();
}

std::shared_ptr<const Engine::Mesh> BandMeshes::TurnMarks(const BandShape& shape, float bandHeight)
{
    const float halfLength = shape.markLength * 0.5f;
    const float halfHeight = bandHeight * shape.markHeightShare * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The sides by outward normal, each with the way a turn about -Y moves
    // along it.
    const std::array<std::pair<glm::vec3, glm::vec3>, 4> sides = {{
        {{0, 0, -1}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {-1, 0, 0}},
        {{-1, 0, 0}, {0, 0, -1}},
    }};
    MeshData mesh;
    for (const auto& sideFrame : sides) {
        const glm::vec3 outward = sideFrame.first;
        const glm::vec3 along = sideFrame.second;
        for (const float offset : {-shape.markSpacing, 0.0f, shape.markSpacing}) {
            const glm::vec3 centre = outward * (shape.halfWidth + MARK_LIFT) + along * offset;
            const auto at = [&](glm::vec2 p) { return centre + along * p.x + up * p.y; };
            // Two strokes from the tip back to the upper and the lower end.
            for (const float side : {1.0f, -1.0f}) {
                const glm::vec2 tip(halfLength, 0.0f);
                const glm::vec2 end(-halfLength, side * halfHeight);
                const glm::vec2 direction = glm::normalize(end - tip);
                const glm::vec2 across = glm::vec2(-direction.y, direction.x) * (shape.markStroke * 0.5f);
                mesh.AddQuad({at(tip + across), at(end + across), at(end - across), at(tip - across)}, outward);
            }
        }
    }
    return mesh.Make();
}

} // namespace Glimmet
