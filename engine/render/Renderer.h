#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UniformCache.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class Mesh;
class MeshRenderer;
class Scene;

// Draws a scene into the bound framebuffer: the screen cleared to
// RenderSettings' background, then every visible MeshRenderer as the main
// camera sees it (left-handed view and projection, depth test, back faces
// culled, RenderSettings' directional light with ambient and a soft
// specular highlight, shaded at the vertices; by the materials' order,
// each order's opaque surfaces nearest first, then its see-through ones
// farthest first), then the passes added with AddPass in order, for example
// the UI canvas. Needs a current GL context for its whole life. After a context
// loss (GlContext) it is of no more use: destroying it then makes no GL
// call, and a new one made once the context is back uploads every mesh
// again from the scene's CPU-side meshes and makes its passes anew.
class Renderer {
public:
    // What a pass gets to know about the frame.
    struct Frame {
        glm::ivec2 viewport{0};
        const Scene* scene = nullptr;
        const Camera* camera = nullptr; // nullptr when the scene has none
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
    };
    using Pass = Callback<void(const Frame&)>;
    // Makes a pass for a new renderer, with its GL context current; sets
    // its argument to why the pass cannot draw, if it cannot.
    using PassFactory = Callback<Pass(std::string&)>;

    // Compiles the shaders and adds the standard passes; Problem() says
    // when GL refuses them.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame of `scene` (nothing but the background when it is null or
    // has no camera) over the whole viewport, in pixels.
    void Render(const Scene* scene, glm::ivec2 viewport);

    // Runs after the 3-D pass each frame, with depth testing and culling
    // off; the pass sets any other state it needs (blending, programs).
    void AddPass(Pass pass);

    // A pass every renderer made from now on adds, in the order registered,
    // whichever platform makes it: the hook through which the UI canvas is
    // drawn over the scene everywhere.
    static void AddStandardPass(PassFactory factory);

    // Why this renderer cannot draw: a shader's log, a pass's problem or a
    // GL error of the setup; "" when it can. One with a problem is of no use.
    const std::string& Problem() const { return problem; }

    // Meshes uploaded and still alive somewhere; freed meshes leave the
    // cache within a few frames.
    std::size_t UploadedMeshCount() const { return uploaded.size(); }

    // The RGBA pixels of the bound read framebuffer from the bottom-left
    // corner, `size` wide and tall.
    static Bitmap ReadPixels(glm::ivec2 size);

private:
    struct Upload {
        std::weak_ptr<const Mesh> source;
        GpuMesh gpu;
    };
    struct Draw {
        const MeshRenderer* renderer;
        const GpuMesh* gpu;
        float depth; // along the camera's view direction
        int order;   // the material's
    };

    const GpuMesh& Uploaded(const std::shared_ptr<const Mesh>& mesh);
    void DrawMeshes(const Frame& frame);
    void DrawOne(const Draw& draw);
    // Draws the see-through surfaces from `next` on whose order comes before
    // `order` (all that are left, without one), and returns where it stopped.
    std::size_t DrawSeeThroughBefore(std::size_t next, std::optional<int> order);
    void PruneUploads();

    ShaderProgram litProgram;
    UniformCache litValues; // what litProgram's uniforms hold
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, cameraPosition;
        GLint color, specular, shininess, lit;
        GLint lightDirection, lightColor, ambientColor;
    } uniforms{};
    std::unordered_map<const Mesh*, Upload> uploaded;
    std::vector<Draw> opaque;
    const GpuMesh* lastDrawn = nullptr; // whose vertex array is bound, within a frame's 3-D pass
    std::vector<Draw> seeThrough;
    std::vector<Pass> passes;
    std::uint64_t framesRendered = 0;
    std::string problem;
};

} // namespace Engine
