#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <utility>

namespace Engine {

// Draws a mesh at its object's transform with a material. The renderer draws
// every mesh renderer that is active and enabled and has a mesh; switching
// one off (SetEnabled(false)) or deactivating its object hides it.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material = {})
        : mesh(std::move(mesh)), material(material)
    {
    }

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> newMesh) { mesh = std::move(newMesh); }

    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& newMaterial) { material = newMaterial; }
    void SetColor(const glm::vec4& color) { material.color = color; }

    // Calls visit(MeshRenderer&) for every active, enabled mesh renderer of
    // the scene that has a mesh, in no particular order. visit must not
    // enable, disable or destroy mesh renderers.
    template <class Visit>
    static void ForEachVisible(const Scene* scene, Visit&& visit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static ComponentRegistry<MeshRenderer>& Registry();

    std::shared_ptr<const Mesh> mesh;
    Material material;
};

template <class Visit>
void MeshRenderer::ForEachVisible(const Scene* scene, Visit&& visit)
{
    Registry().ForEachIn(scene, [&visit](MeshRenderer& renderer) {
        if (renderer.mesh != nullptr) {
            visit(renderer);
        }
    });
}

} // namespace Engine
