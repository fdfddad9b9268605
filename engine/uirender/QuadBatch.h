#pragma once

#include "engine/uirender/UiQuad.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class AtlasPage;

// The vertices of the UI shaders (see QuadRenderer): four per quad.
struct UiVertex {
    glm::vec2 position;   // screen pixels
    glm::u8vec4 color;    // straight alpha
    glm::vec2 local;      // position relative to the shape's centre
    glm::vec2 uv;
    glm::vec4 shape;      // half width, half height, corner radius, ring thickness
    glm::vec4 params;     // shapes: softness, -, slice start, slice sweep;
                          // glyphs: -, pixels per page value, edge value, -
};

// A frame's UI quads cut into draws that each use one shader (the quads'
// kind) and at most one page, so that a pixel pays for one kind of
// coverage and one texture look-up. A quad joins an earlier draw of its
// kind and page when it overlaps nothing of the draws after that one:
// quads that share no pixel may be drawn in either order with the same
// picture, so the picture is that of drawing the quads in the order they
// were added, in a handful of draws. What is checked is the bounds of each
// run of quads added one after another to the same draw (a label's glyphs,
// a button's shapes). Finish() puts the vertices in drawing order. Keeps
// its memory from frame to frame.
class QuadBatch {
public:
    struct Draw {
        UiQuad::Kind kind = UiQuad::Kind::Shape;
        const AtlasPage* page = nullptr; // none for shapes
        std::size_t firstQuad = 0;       // set by Finish
        std::size_t quadCount = 0;
        glm::vec2 boundsMin{0.0f}; // of all its quads
        glm::vec2 boundsMax{0.0f};
        std::size_t lastRun = 0;
    };

    void Clear();
    void Add(const UiQuad& quad);
    // Puts the quads added since Clear() in drawing order: each draw's
    // quads together, the draws one after another.
    void Finish();

    std::size_t QuadCount() const { return drawOf.size(); }
    // After Finish(): four vertices a quad, draw after draw.
    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<Draw>& Draws() const { return draws; }

private:
    // Quads added one after another to one draw.
    struct Run {
        glm::vec2 min;
        glm::vec2 max;
        std::size_t previous; // the draw's run before, NoRun for its first
    };
    static constexpr std::size_t NoRun = static_cast<std::size_t>(-1);

    std::size_t DrawFor(const UiQuad& quad, glm::vec2 min, glm::vec2 max) const;
    bool MayCover(const Draw& draw, glm::vec2 min, glm::vec2 max) const;

    std::vector<UiVertex> added;       // in the order of Add
    std::vector<std::uint32_t> drawOf; // each added quad's draw
    std::vector<std::size_t> nextQuad; // while finishing: each draw's next place
    std::vector<UiVertex> vertices;    // in drawing order
    std::vector<Draw> draws;
    std::vector<Run> runs;
};

} // namespace Engine
