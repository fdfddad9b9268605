#include "engine/uirender/QuadBatch.h"

#include <algorithm>

namespace Engine {

namespace {

glm::u8vec4 ToBytes(glm::vec4 color)
{
    const glm::vec4 scaled = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f + 0.5f;
    return glm::u8vec4(scaled);
}

// Whether two rectangles may share a pixel; touching edges count, to be safe.
bool MayOverlap(glm::vec2 minA, glm::vec2 maxA, glm::vec2 minB, glm::vec2 maxB)
{
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y;
}

} // namespace

void QuadBatch::Clear()
{
    added.clear();
    drawOf.clear();
    vertices.clear();
    draws.clear();
    runs.clear();
}

bool QuadBatch::MayCover(const Draw& draw, glm::vec2 min, glm::vec2 max) const
{
    if (!MayOverlap(min, max, draw.boundsMin, draw.boundsMax)) {
        return false;
    }
    for (std::size_t r = draw.lastRun; r != NoRun; r = runs[r].previous) {
        if (MayOverlap(min, max, runs[r].min, runs[r].max)) {
            return true;
        }
    }
    return false;
}

std::size_t QuadBatch::DrawFor(const UiQuad& quad, glm::vec2 min, glm::vec2 max) const
{
    // Textures belong to glyphs and pictures only.
    const AtlasPage* page = quad.kind == UiQuad::Kind::Shape ? nullptr : quad.page;
    // Back through the draws so far: the latest one of the same kind and
    // page, unless a draw in between may cover a pixel of this quad.
    for (std::size_t d = draws.size(); d-- > 0;) {
        const Draw& draw = draws[d];
        if (draw.kind == quad.kind && draw.page == page) {
            return d;
        }
        if (MayCover(draw, min, max)) {
            break;
        }
    }
    return draws.size(); // a new one
}

void QuadBatch::Add(const UiQuad& quad)
{
    const glm::vec2 min = quad.area.min;
    const glm::vec2 max = quad.area.Max();
    const std::size_t drawIndex = DrawFor(quad, min, max);
    if (drawIndex == draws.size()) {
        draws.push_back(Draw{quad.kind, quad.kind == UiQuad::Kind::Shape ? nullptr : quad.page, 0, 0, min, max, NoRun});
    }
    Draw& draw = draws[drawIndex];
    draw.boundsMin = glm::min(draw.boundsMin, min);
    draw.boundsMax = glm::max(draw.boundsMax, max);
    ++draw.quadCount;
    // The quad before went to this draw too: the same run.
    if (!drawOf.empty() && drawOf.back() == drawIndex) {
        Run& run = runs[draw.lastRun];
        run.min = glm::min(run.min, min);
        run.max = glm::max(run.max, max);
    } else {
        runs.push_back(Run{min, max, draw.lastRun});
        draw.lastRun = runs.size() - 1;
    }
    drawOf.push_back(static_cast<std::uint32_t>(drawIndex));

    const glm::vec4 shape(quad.shapeHalfSize, quad.cornerRadius, quad.ringThickness);
    const glm::vec4 params = quad.kind == UiQuad::Kind::Glyph
                                 ? glm::vec4(0.0f, quad.pixelsPerValue, quad.edgeValue, UiQuad::FullTurn)
                                 : glm::vec4(quad.softness, 0.0f, quad.sliceStart, quad.sliceSweep);
    const glm::u8vec4 bottom = ToBytes(quad.bottomColor);
    const glm::u8vec4 top = ToBytes(quad.topColor);
    const glm::vec2 uvMin = quad.uvLowerLeft;
    const glm::vec2 uvMax = quad.uvUpperRight;
    // Lower left, lower right, upper right, upper left.
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        added.push_back(UiVertex{corners[i], i < 2 ? bottom : top, corners[i] - quad.shapeCenter, uvs[i], shape, params});
    }
}

void QuadBatch::Finish()
{
    nextQuad.resize(draws.size());
    std::size_t first = 0;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        draws[d].firstQuad = first;
        nextQuad[d] = first;
        first += draws[d].quadCount;
    }
    vertices.resize(added.size());
    for (std::size_t quad = 0; quad < drawOf.size(); ++quad) {
        const std::size_t to = nextQuad[drawOf[quad]]++;
        std::copy_n(added.begin() + static_cast<std::ptrdiff_t>(quad * 4), 4,
                    vertices.begin() + static_cast<std::ptrdiff_t>(to * 4));
    }
}

} // namespace Engine
