#include "game/meshes/SymbolMeshes.h"

#include "engine/core/NumberText.h"
#include "engine/core/Throw.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Glimmet {

namespace {

constexpr int CIRCLE_SEGMENTS = 32;
constexpr int STAR_POINTS = 5;
// Inner over outer radius of the star's points.
constexpr float STAR_INNER_SHARE = 0.45f;
// Width of a cross bar over the cross's size.
constexpr float CROSS_BAR_SHARE = 0.34f;

void RequirePositive(float size)
{
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Engine::Throw(std::invalid_argument("SymbolMeshes: size must be positive, not " + Engine::FormatNumber(size)));
    }
}

// A polygon that every ray from the origin crosses once (true of every
// symbol here), as a fan of triangles around the origin, each wound to face -Z.
std::shared_ptr<const Engine::Mesh> Fan(const std::vector<glm::vec2>& outline)
{
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    std::vector<Engine::Vertex> vertices;
    vertices.push_back({glm::vec3(0.0f), normal});
    for (const glm::vec2& point : outline) {
        vertices.push_back({glm::vec3(point, 0.0f), normal});
    }
    std::vector<std::uint32_t> indices;
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t b = 1 + i;
        std::uint32_t c = 1 + (i + 1) % count;
        const glm::vec2 pb = outline[b - 1];
        const glm::vec2 pc = outline[c - 1];
        // cross(b - a, c - a) must point to -Z, the side the symbol faces.
        if (pb.x * pc.y - pb.y * pc.x > 0.0f) {
            std::swap(b, c);
        }
        for (const std::uint32_t index : {0u, b, c}) {
            indices.push_back(index);
        }
    }
    return std::make_shared<const Engine::Mesh>(std::move(vertices), std::move(indices));
}

// Points on a circle, starting at the top.
std::vector<glm::vec2> RegularOutline(int corners, float radius, float startAngle = glm::half_pi<float>())
{
    std::vector<glm::vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = startAngle + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

} // namespace

std::shared_ptr<const Engine::Mesh> SymbolMeshes::ForColor(FaceColor color, float size)
{
    switch (color) {
    case FaceColor::White:
        return Circle(size);
    case FaceColor::Orange:
        return Square(size);
    case FaceColor::Yellow:
        return Triangle(size);
    case FaceColor::Red:
        return Cross(size);
    case FaceColor::Blue:
        return Diamond(size);
    case FaceColor::Green:
        return Star(size);
    }
    Engine::Throw(
        std::invalid_argument("SymbolMeshes: no symbol for colour " + std::to_string(static_cast<int>(color))));
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Circle(float size)
{
    RequirePositive(size);
    return Fan(RegularOutline(CIRCLE_SEGMENTS, size * 0.5f));
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Square(float size)
{
    RequirePositive(size);
    // A little smaller than the square it fits: a full square looks heavier
    // than the other symbols.
    const float half = size * 0.42f;
    return Fan({{half, half}, {-half, half}, {-half, -half}, {half, -half}});
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Triangle(float size)
{
    RequirePositive(size);
    // Pointing up, its centre of area on the origin: the apex two thirds of
    // the height above it, the base one third below.
    const float height = size * 0.75f;
    const float halfWidth = size * 0.45f;
    return Fan({{0.0f, height * 2.0f / 3.0f}, {-halfWidth, -height / 3.0f}, {halfWidth, -height / 3.0f}});
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Cross(float size)
{
    RequirePositive(size);
    const float a = size * 0.5f;
    const float b = size * CROSS_BAR_SHARE * 0.5f;
    return Fan({{b, a}, {-b, a}, {-b, b}, {-a, b}, {-a, -b}, {-b, -b},
                {-b, -a}, {b, -a}, {b, -b}, {a, -b}, {a, b}, {b, b}});
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Diamond(float size)
{
    RequirePositive(size);
    const float half = size * 0.5f;
    return Fan({{0.0f, half}, {-half * 0.8f, 0.0f}, {0.0f, -half}, {half * 0.8f, 0.0f}});
}

std::shared_ptr<const Engine::Mesh> SymbolMeshes::Star(float size)
{
    RequirePositive(size);
    const float outer = size * 0.5f;
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * STAR_POINTS; ++i) {
        const float radius = i % 2 == 0 ? outer : outer * STAR_INNER_SHARE;
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / STAR_POINTS;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    // Shift down a little so the star sits visually centred.
    for (glm::vec2& point : outline) {
        point.y -= outer * 0.05f;
    }
    return Fan(outline);
}

} // namespace Glimmet
