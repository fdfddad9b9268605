#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/ShaderProgram.h"
#include "engine/uirender/QuadBatch.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PageTextures;

// Draws a QuadBatch with the UI shaders: one vertex buffer filled in the
// frames whose quads changed (it grows, never shrinks), one index buffer,
// one draw call per batch draw, with the program of the draw's kind and its
// page's texture. The shape and picture programs compute coverage per pixel
// from a signed distance (rounded boxes, rings, soft edges, pie slices for
// radial fills), the glyph program reads it from a distance-field page, so
// edges are anti-aliased at any size; colours are blended premultiplied
// (ONE, ONE_MINUS_SRC_ALPHA). Needs a current GL context for its whole life;
// after a context loss it forgets its names instead of deleting them.
class QuadRenderer {
public:
    // Problem() says when GL refuses the shaders.
    QuadRenderer();
    ~QuadRenderer();
    QuadRenderer(const QuadRenderer&) = delete;
    QuadRenderer& operator=(const QuadRenderer&) = delete;

    // Draws into the bound framebuffer, mapping pixels of a viewport of
    // that size; leaves blending off and no program or vertex array bound.
    void Draw(const QuadBatch& batch, glm::ivec2 viewport, PageTextures& textures);

    // Why it cannot draw (GL refused the shaders: their log), "" when it can.
    const std::string& Problem() const
    {
        for (const Program& kind : programs) {
            if (!kind.program.Check().empty()) {
                return kind.program.Check();
            }
        }
        return programs[0].program.Check();
    }

    // Draw calls made by the last Draw.
    std::size_t LastDrawCalls() const { return lastDrawCalls; }

    // The shader bodies, without the version header: one vertex shader for
    // every kind of quad, a fragment shader for each.
    static std::string_view VertexShader();
    static std::string FragmentShader(UiQuad::Kind kind);

private:
    struct Program {
        explicit Program(UiQuad::Kind kind);
        ShaderProgram program;
        GLint viewportUniform = -1;
        glm::ivec2 viewport{0}; // what its viewport uniform holds
    };

    void Reserve(std::size_t quads);

    std::array<Program, 3> programs; // by UiQuad::Kind
    GlNames names;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::size_t capacity = 0; // quads
    std::vector<GLuint> indices;
    std::vector<UiVertex> uploaded; // what the vertex buffer holds
    std::size_t lastDrawCalls = 0;
};

} // namespace Engine
