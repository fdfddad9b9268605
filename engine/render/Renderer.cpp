#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CompactShader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"


#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

// Blinn-Phong, worked out at each vertex: diffuse from the one light, a
// constant ambient, and a highlight kept soft by a low exponent and
// strength. On a flat face lit by a directional light the diffuse term is
// the same at every point, so per-vertex shading leaves it exact, and it
// keeps the fragment shader to a single copy: a software rasteriser pays
// for every instruction there once per pixel.
constexpr char VertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform vec4 color;
uniform float specular;
uniform float shininess;
uniform float lit;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambientColor;
out vec4 shadedColor;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 n = normalize(normalMatrix * normal);
    vec3 toLight = -lightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(cameraPosition - world.xyz);
    vec3 halfway = normalize(toLight + toEye);
    float highlight = diffuse > 0.0 ? specular * pow(max(dot(n, halfway), 0.0), shininess) : 0.0;
    vec3 shaded = color.rgb * (ambientColor + lightColor * diffuse) + lightColor * highlight;
    shadedColor = vec4(mix(color.rgb, shaded, lit), color.a);
    gl_Position = viewProjection * world;
}
)";

constexpr char FragmentShader[] = R"(
in vec4 shadedColor;
out vec4 fragColor;
void main() {
    fragColor = shadedColor;
}
)";

std::vector<Renderer::PassFactory>& StandardPasses()
{
    static auto* factories = new std::vector<Renderer::PassFactory>();
    return *factories;
}

// How many frames go by between sweeps of the upload cache.
constexpr std::uint64_t PruneInterval = 120;

} // namespace

Renderer::Renderer() : litProgram(CompactShader<VertexShader>.View(), CompactShader<FragmentShader>.View())
{
    // The passes start their programs while this one compiles; the first
    // question about any program (a uniform's location) then waits for all
    // of them at once, and one error check covers the whole setup.
    for (const PassFactory& factory : StandardPasses()) {
        std::string passProblem;
        AddPass(factory(passProblem));
        if (problem.empty()) {
            problem = std::move(passProblem);
        }
    }
    const ShaderProgram& p = litProgram;
    uniforms = {p.Uniform("model"),      p.Uniform("normalMatrix"),   p.Uniform("viewProjection"),
                p.Uniform("cameraPosition"), p.Uniform("color"),      p.Uniform("specular"),
                p.Uniform("shininess"),  p.Uniform("lit"),            p.Uniform("lightDirection"),
                p.Uniform("lightColor"), p.Uniform("ambientColor")};
    if (problem.empty()) {
        problem = p.Check();
    }
    // Asked even after a problem: it clears the error flags.
    if (std::string glError = GlError("Renderer setup"); problem.empty()) {
        problem = std::move(glError);
    }
}

void Renderer::AddStandardPass(PassFactory factory) { StandardPasses().push_back(std::move(factory)); }

Renderer::~Renderer() = default;

void Renderer::AddPass(Pass pass) { passes.push_back(std::move(pass)); }

void Renderer::Render(const Scene* scene, glm::ivec2 viewport)
{
    Frame frame;
    frame.viewport = viewport;
    frame.scene = scene;
    frame.camera = scene != nullptr && Scene::Current() == scene ? Camera::Main() : nullptr;
    if (frame.camera != nullptr) {
        frame.view = frame.camera->ViewMatrix();
        frame.projection = frame.camera->ProjectionMatrix();
    }

    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec4 background = RenderSettings::BackgroundColor();
    glClearColor(background.x, background.y, background.z, background.w);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (frame.camera != nullptr) {
        DrawMeshes(frame);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    for (const Pass& pass : passes) {
        pass(frame);
    }

    if (++framesRendered % PruneInterval == 0) {
        PruneUploads();
    }
}

void Renderer::DrawMeshes(const Frame& frame)
{
    const glm::vec3 eye = frame.camera->GetTransform().Position();
    const glm::vec3 forward = frame.camera->GetTransform().Forward();
    opaque.clear();
    seeThrough.clear();
    MeshRenderer::ForEachVisible(frame.scene, [&](MeshRenderer& renderer) {
        const glm::vec3 position = renderer.GetTransform().Position();
        const Material& material = renderer.GetMaterial();
        Draw draw{&renderer, &Uploaded(renderer.GetMesh()), glm::dot(position - eye, forward), material.order};
        (material.color.w < 1.0f ? seeThrough : opaque).push_back(draw);
    });
    // By order first. Within one, see-through surfaces farthest first, so
    // that each blends over what is behind it; opaque ones grouped by
    // material and mesh, so that most draws send no material and bind no
    // vertex array, and nearest first within a group, so that the depth test
    // turns away the pixels of what lies behind before they are shaded.
    std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
        const auto key = [](const Draw& draw) {
            const Material& m = draw.renderer->GetMaterial();
            return std::make_tuple(draw.order, m.lit, m.specular, m.shininess, m.color.x, m.color.y, m.color.z,
                                   m.color.w, draw.gpu, draw.depth, draw.renderer->Sequence());
        };
        return key(a) < key(b);
    });
    std::sort(seeThrough.begin(), seeThrough.end(), [](const Draw& a, const Draw& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    litProgram.Use();
    litValues.SetMat4(uniforms.viewProjection, frame.projection * frame.view);
    litValues.SetVec3(uniforms.cameraPosition, eye);
    litValues.SetVec3(uniforms.lightDirection,
                      RenderSettings::WorldLightDirection(frame.camera->GetTransform().Rotation()));
    litValues.SetVec3(uniforms.lightColor, RenderSettings::LightColor());
    litValues.SetVec3(uniforms.ambientColor, RenderSettings::AmbientColor());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind clockwise seen from outside (see Mesh).
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    lastDrawn = nullptr;
    std::size_t nextSeeThrough = 0;
    for (const Draw& draw : opaque) {
        nextSeeThrough = DrawSeeThroughBefore(nextSeeThrough, draw.order);
        DrawOne(draw);
    }
    DrawSeeThroughBefore(nextSeeThrough, std::nullopt);
    glBindVertexArray(0);
    glUseProgram(0);
}

std::size_t Renderer::DrawSeeThroughBefore(std::size_t next, std::optional<int> order)
{
    const auto comesBefore = [&](std::size_t at) {
        return at < seeThrough.size() && (!order.has_value() || seeThrough[at].order < *order);
    };
    if (!comesBefore(next)) {
        return next;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (; comesBefore(next); ++next) {
        DrawOne(seeThrough[next]);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return next;
}

void Renderer::DrawOne(const Draw& draw)
{
    const Transform& transform = draw.renderer->GetTransform();
    const glm::mat4& model = transform.LocalToWorldMatrix();
    const Material& material = draw.renderer->GetMaterial();
    litValues.SetMat4(uniforms.model, model);
    litValues.SetMat3(uniforms.normalMatrix, glm::transpose(glm::inverse(glm::mat3(model))));
    litValues.SetVec4(uniforms.color, material.color);
    litValues.SetFloat(uniforms.specular, material.specular);
    litValues.SetFloat(uniforms.shininess, std::max(material.shininess, 1.0f));
    litValues.SetFloat(uniforms.lit, material.lit ? 1.0f : 0.0f);
    draw.gpu->Draw(draw.gpu == lastDrawn);
    lastDrawn = draw.gpu;
}

const GpuMesh& Renderer::Uploaded(const std::shared_ptr<const Mesh>& mesh)
{
    auto found = uploaded.find(mesh.get());
    // A freed mesh's address may come back for a new mesh: an expired entry
    // is never reused.
    if (found != uploaded.end() && !found->second.source.expired()) {
        return found->second.gpu;
    }
    if (found != uploaded.end()) {
        uploaded.erase(found);
    }
    return uploaded.emplace(mesh.get(), Upload{mesh, GpuMesh(*mesh)}).first->second.gpu;
}

void Renderer::PruneUploads()
{
    std::erase_if(uploaded, [](const auto& entry) { return entry.second.source.expired(); });
}

Bitmap Renderer::ReadPixels(glm::ivec2 size)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return Bitmap(size.x, size.y, std::move(bytes));
}

} // namespace Engine
