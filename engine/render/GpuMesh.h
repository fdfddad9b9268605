#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Mesh.h"

namespace Engine {

// A mesh uploaded to GL: a vertex array with position at attribute 0 and
// normal at attribute 1, and its index buffer. Needs a current GL context
// for its whole life; after a context loss it forgets its names instead of
// deleting them (see GlContext).
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    static constexpr GLuint PositionAttribute = 0;
    static constexpr GLuint NormalAttribute = 1;

    // Draws every triangle with the program and state in use, and leaves
    // its vertex array bound (the caller unbinds once, after its draws);
    // `bound` when it still is, from this mesh's draw just before.
    void Draw(bool bound = false) const;

private:
    void Release();

    GlNames names;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

} // namespace Engine
