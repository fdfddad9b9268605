#include "engine/uirender/QuadRenderer.h"

#include "engine/render/CompactShader.h"
#include "engine/uirender/PageTextures.h"
#include "engine/uirender/QuadBatch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace Engine {

namespace {

constexpr char VertexBody[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 local;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 params;
uniform vec2 viewport;
out vec4 vColor;
out vec2 vLocal;
out vec2 vUv;
flat out vec4 vShape;
flat out vec4 vParams;
flat out vec4 vSliceEdges;
flat out vec3 vSlice;
const float FullTurn = 6.2831853;
void main() {
    vColor = vec4(color.rgb * color.a, color.a);
    vLocal = local;
    vUv = uv;
    vShape = shape;
    vParams = params;
    // A shape's pie slice, worked out once a quad instead of at every pixel:
    // the directions of its two edges; whether it is cut at all, whether it
    // sweeps past half a turn, whether it is empty. Glyphs sweep a full turn.
    float start = params.z;
    float sweep = params.w;
    vSliceEdges = vec4(cos(start), sin(start), cos(start + sweep), sin(start + sweep));
    vSlice = vec3(sweep < FullTurn ? 1.0 : 0.0, sweep > 0.5 * FullTurn ? 1.0 : 0.0, sweep <= 0.0 ? 1.0 : 0.0);
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage is worked out in screen pixels: a distance d from an edge
// (negative inside) covers a pixel by 0.5 - d, which anti-aliases over one
// pixel whatever the size or the device's pixel ratio.
//
// A software rasteriser runs every branch for every pixel, so each kind of
// quad has a program of its own, made from this source with GLYPH or
// PICTURE defined or neither (shapes): a glyph's pixel makes one texture
// look-up and no box distance, a shape's no texture look-up at all.
constexpr char FragmentBody[] = R"(
in vec4 vColor;
in vec2 vLocal;
in vec2 vUv;
flat in vec4 vShape;
flat in vec4 vParams;
flat in vec4 vSliceEdges;
flat in vec3 vSlice;
uniform sampler2D page;
out vec4 fragColor;

float BoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Inside the slice from its start edge counter-clockwise to its end edge:
// one half plane per edge, both for slices up to half a turn, either beyond.
float SliceCoverage(vec2 p) {
    float afterStart = vSliceEdges.x * p.y - vSliceEdges.y * p.x;
    float beforeEnd = vSliceEdges.w * p.x - vSliceEdges.z * p.y;
    float d = mix(min(afterStart, beforeEnd), max(afterStart, beforeEnd), vSlice.y);
    return clamp(d + 0.5, 0.0, 1.0) * (1.0 - vSlice.z);
}

// Explicit level 0: the pages have no mipmaps.
void main() {
#ifdef GLYPH
    float d = (textureLod(page, vUv, 0.0).r - vParams.z) * vParams.y;
    fragColor = vColor * clamp(d + 0.5, 0.0, 1.0);
#else
    float d = BoxDistance(vLocal, vShape.xy, vShape.z);
    if (vShape.w > 0.0) {
        d = abs(d + 0.5 * vShape.w) - 0.5 * vShape.w;
    }
    float coverage = vParams.x > 0.0 ? smoothstep(0.0, vParams.x, -d) : clamp(0.5 - d, 0.0, 1.0);
    coverage *= mix(1.0, SliceCoverage(vLocal), vSlice.x);
    vec4 color = vColor;
#ifdef PICTURE
    color *= textureLod(page, vUv, 0.0);
#endif
    fragColor = color * coverage;
#endif
}
)";

// The line that picks a kind's part of FragmentBody.
std::string_view KindDefinition(UiQuad::Kind kind)
{
    switch (kind) {
    case UiQuad::Kind::Glyph:
        return "#define GLYPH\n";
    case UiQuad::Kind::Picture:
        return "#define PICTURE\n";
    case UiQuad::Kind::Shape:
        break;
    }
    return "";
}

} // namespace

std::string_view QuadRenderer::VertexShader() { return CompactShader<VertexBody>.View(); }

std::string QuadRenderer::FragmentShader(UiQuad::Kind kind)
{
    return std::string(KindDefinition(kind)) + std::string(CompactShader<FragmentBody>.View());
}

QuadRenderer::Program::Program(UiQuad::Kind kind) : program(VertexShader(), FragmentShader(kind)) {}

QuadRenderer::QuadRenderer()
    : programs{Program(UiQuad::Kind::Shape), Program(UiQuad::Kind::Glyph), Program(UiQuad::Kind::Picture)}
{
    // Every program compiles while the next is started; the first question
    // (a uniform's location) waits for them all.
    for (Program& p : programs) {
        p.viewportUniform = p.program.Uniform("viewport");
        p.program.Use();
        glUniform1i(p.program.Uniform("page"), 0);
    }
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    struct Attribute {
        GLint size;
        GLenum type;
        GLboolean normalized;
        std::size_t offset;
    };
    const Attribute attributes[] = {
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position)},
        {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color)},
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local)},
        {2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv)},
        {4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape)},
        {4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, params)},
    };
    for (GLuint location = 0; location < std::size(attributes); ++location) {
        const Attribute& a = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.size, a.type, a.normalized, sizeof(UiVertex),
                              reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // GL errors of this setup are asked for once, by the Renderer that
    // makes the pass, after every pass is set up (each ask is a round trip).
}

QuadRenderer::~QuadRenderer()
{
    if (!names.Alive()) {
        return;
    }
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void QuadRenderer::Reserve(std::size_t quads)
{
    if (quads <= capacity) {
        return;
    }
    capacity = std::max({quads, capacity * 2, std::size_t{64}});
    indices.resize(capacity * 6);
    for (std::size_t quad = 0; quad < capacity; ++quad) {
        const auto first = static_cast<GLuint>(quad * 4);
        const GLuint pattern[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::copy(std::begin(pattern), std::end(pattern), indices.begin() + static_cast<std::ptrdiff_t>(quad * 6));
    }
    // The vertex array is bound: the index buffer binding is part of it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * 4 * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
    uploaded.clear(); // the new buffer holds nothing yet
}

void QuadRenderer::Draw(const QuadBatch& batch, glm::ivec2 viewport, PageTextures& textures)
{
    lastDrawCalls = 0;
    if (batch.QuadCount() == 0 || viewport.x <= 0 || viewport.y <= 0) {
        return;
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Reserve(batch.QuadCount());
    // A UI that did not change since the last frame is in the buffer already.
    const std::vector<UiVertex>& vertices = batch.Vertices();
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    if (uploaded.size() != vertices.size() || std::memcmp(uploaded.data(), vertices.data(), bytes) != 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
        uploaded.assign(vertices.begin(), vertices.end());
    }

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    const Program* current = nullptr;
    for (const QuadBatch::Draw& draw : batch.Draws()) {
        if (draw.quadCount == 0) {
            continue;
        }
        Program& p = programs[static_cast<std::size_t>(draw.kind)];
        if (&p != current) {
            p.program.Use();
            if (p.viewport != viewport) {
                glUniform2f(p.viewportUniform, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
                p.viewport = viewport;
            }
            current = &p;
        }
        if (draw.page != nullptr) {
            glBindTexture(GL_TEXTURE_2D, textures.Texture(*draw.page));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(draw.firstQuad * 6 * sizeof(GLuint)));
        ++lastDrawCalls;
    }
    glDisable(GL_BLEND);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace Engine
