#include "engine/render/Meshes.h"

#include "engine/core/NumberText.h"
#include "engine/core/Throw.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

namespace {

// Collects vertices and triangles, winding each triangle so that it faces
// the side its vertex normals point to.
class Builder {
public:
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal)
    {
        vertices.push_back({position, normal});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        const glm::vec3 pa = vertices[a].position;
        const glm::vec3 facing = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
        const glm::vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        if (glm::dot(facing, facing) == 0.0f) {
            return; // degenerate: nothing to draw
        }
        if (glm::dot(facing, outward) < 0.0f) {
            std::swap(b, c);
        }
        for (const std::uint32_t index : {a, b, c}) {
            indices.push_back(index);
        }
    }

    // a, b, c, d in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    std::shared_ptr<const Mesh> Finish() { return std::make_shared<const Mesh>(std::move(vertices), std::move(indices)); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

void RequirePositive(float value, const char* what)
{
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Throw(std::invalid_argument(std::string("Meshes: ") + what + " must be positive, not " + FormatNumber(value)));
    }
}

void RequireSegments(int segments, int minimum)
{
    if (segments < minimum) {
        Throw(std::invalid_argument("Meshes: at least " + std::to_string(minimum) + " segments, not " +
                                    std::to_string(segments)));
    }
}

float ClampRadius(float radius, float largest)
{
    if (!(radius >= 0.0f)) {
        Throw(std::invalid_argument("Meshes: negative radius " + FormatNumber(radius)));
    }
    return std::min(radius, largest);
}

// Coordinates across one face of a rounded box along one axis, from -half to
// half: the quarter rounds at both ends in steps of equal angle (each face
// carries half of every edge's round, up to 45 degrees), the flat middle as
// a single step.
std::vector<float> RoundedFaceCoordinates(float half, float radius, int segments)
{
    const float flat = half - radius;
    std::vector<float> coordinates;
    for (int step = segments; step >= 1; --step) {
        const float angle = glm::quarter_pi<float>() * static_cast<float>(step) / static_cast<float>(segments);
        coordinates.push_back(-flat - radius * std::tan(angle));
    }
    coordinates.push_back(-flat);
    if (flat > 0.0f) {
        coordinates.push_back(flat);
    }
    for (int step = 1; step <= segments; ++step) {
        const float angle = glm::quarter_pi<float>() * static_cast<float>(step) / static_cast<float>(segments);
        coordinates.push_back(flat + radius * std::tan(angle));
    }
    coordinates.front() = -half; // exact edges, whatever tan's rounding
    coordinates.back() = half;
    return coordinates;
}

} // namespace

std::shared_ptr<const Mesh> Meshes::Box(const glm::vec3& size)
{
    RequirePositive(size.x, "box width");
    RequirePositive(size.y, "box height");
    RequirePositive(size.z, "box depth");
    const glm::vec3 half = size * 0.5f;
    Builder builder;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            std::array<std::uint32_t, 4> corner{};
            const std::array<glm::vec2, 4> around{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 position(0.0f);
                position[axis] = sign * half[axis];
                position[u] = around[i].x * half[u];
                position[v] = around[i].y * half[v];
                corner[i] = builder.Add(position, normal);
            }
            builder.Quad(corner[0], corner[1], corner[2], corner[3]);
        }
    }
    return builder.Finish();
}

std::shared_ptr<const Mesh> Meshes::RoundedBox(const glm::vec3& size, float radius, int segments)
{
    RequirePositive(size.x, "box width");
    RequirePositive(size.y, "box height");
    RequirePositive(size.z, "box depth");
    RequireSegments(segments, 1);
    const glm::vec3 half = size * 0.5f;
    radius = ClampRadius(radius, std::min({half.x, half.y, half.z}));
    if (radius == 0.0f) {
        return Box(size);
    }
    const glm::vec3 inner = half - radius;
    Builder builder;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const std::vector<float> us = RoundedFaceCoordinates(half[u], radius, segments);
        const std::vector<float> vs = RoundedFaceCoordinates(half[v], radius, segments);
        for (float sign : {-1.0f, 1.0f}) {
            // A grid on the flat box face, each point pulled onto the rounded
            // surface: the nearest point of the inner box, pushed out by the radius.
            std::vector<std::uint32_t> grid;
            grid.reserve(us.size() * vs.size());
            for (float b : vs) {
                for (float a : us) {
                    glm::vec3 onBox(0.0f);
                    onBox[axis] = sign * half[axis];
                    onBox[u] = a;
                    onBox[v] = b;
                    const glm::vec3 core = glm::clamp(onBox, -inner, inner);
                    const glm::vec3 normal = glm::normalize(onBox - core);
                    grid.push_back(builder.Add(core + normal * radius, normal));
                }
            }
            const std::size_t columns = us.size();
            for (std::size_t row = 0; row + 1 < vs.size(); ++row) {
                for (std::size_t column = 0; column + 1 < columns; ++column) {
                    const std::size_t at = row * columns + column;
                    builder.Quad(grid[at], grid[at + 1], grid[at + 1 + columns], grid[at + columns]);
                }
            }
        }
    }
    return builder.Finish();
}

std::shared_ptr<const Mesh> Meshes::RoundedSquare(const glm::vec2& size, float radius, int segments)
{
    RequirePositive(size.x, "square width");
    RequirePositive(size.y, "square height");
    RequireSegments(segments, 1);
    const glm::vec2 half = size * 0.5f;
    radius = ClampRadius(radius, std::min(half.x, half.y));
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    const int steps = radius > 0.0f ? segments : 0;
    Builder builder;
    const std::uint32_t centre = builder.Add(glm::vec3(0.0f), normal);
    // Corners anticlockwise from the top right, each arc over a quarter turn.
    const std::array<glm::vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<std::uint32_t> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 arcCentre = corners[corner] * (half - radius);
        for (int step = 0; step <= steps; ++step) {
            const float t = steps == 0 ? 0.5f : static_cast<float>(step) / static_cast<float>(steps);
            const float angle = glm::half_pi<float>() * (static_cast<float>(corner) + t);
            const glm::vec2 point = arcCentre + radius * glm::vec2(std::cos(angle), std::sin(angle));
            outline.push_back(builder.Add(glm::vec3(point, 0.0f), normal));
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        builder.Triangle(centre, outline[i], outline[(i + 1) % outline.size()]);
    }
    return builder.Finish();
}

std::shared_ptr<const Mesh> Meshes::Ring(float innerRadius, float outerRadius, float thickness, int segments)
{
    RequirePositive(outerRadius, "outer radius");
    RequireSegments(segments, 3);
    if (!(innerRadius >= 0.0f && innerRadius < outerRadius)) {
        Throw(std::invalid_argument("Meshes: ring radii " + FormatNumber(innerRadius) + ", " +
                                    FormatNumber(outerRadius) + " do not satisfy 0 <= inner < outer"));
    }
    if (!(thickness >= 0.0f)) {
        Throw(std::invalid_argument("Meshes: negative ring thickness " + FormatNumber(thickness)));
    }
    const float top = thickness * 0.5f;
    Builder builder;
    // One strip round the circle between two (radius, height) points, all
    // with the normal given by `facing` at that angle.
    auto strip = [&](glm::vec2 from, glm::vec2 to, auto facing) {
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
        for (int step = 0; step <= segments; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(segments);
            const glm::vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
            const glm::vec3 normal = facing(radial);
            first.push_back(builder.Add(radial * from.x + glm::vec3(0, from.y, 0), normal));
            second.push_back(builder.Add(radial * to.x + glm::vec3(0, to.y, 0), normal));
        }
        for (int step = 0; step < segments; ++step) {
            builder.Quad(first[step], first[step + 1], second[step + 1], second[step]);
        }
    };
    strip({innerRadius, top}, {outerRadius, top}, [](glm::vec3) { return glm::vec3(0, 1, 0); });
    strip({innerRadius, -top}, {outerRadius, -top}, [](glm::vec3) { return glm::vec3(0, -1, 0); });
    if (thickness > 0.0f) {
        strip({outerRadius, -top}, {outerRadius, top}, [](glm::vec3 radial) { return radial; });
        if (innerRadius > 0.0f) {
            strip({innerRadius, -top}, {innerRadius, top}, [](glm::vec3 radial) { return -radial; });
        }
    }
    return builder.Finish();
}

} // namespace Engine
