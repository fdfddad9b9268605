#include "engine/render/Mesh.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>

namespace Engine {

Mesh::Mesh(std::vector<Vertex> vertexList, std::vector<std::uint32_t> indexList)
    : vertices(std::move(vertexList)), indices(std::move(indexList))
{
    if (indices.size() % 3 != 0) {
        Throw(std::invalid_argument("Mesh: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles"));
    }
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            Throw(std::invalid_argument("Mesh: index " + std::to_string(index) + " is past the last of " +
                                        std::to_string(vertices.size()) + " vertices"));
        }
    }
    if (!vertices.empty()) {
        boundsMin = boundsMax = vertices.front().position;
        for (const Vertex& vertex : vertices) {
            boundsMin = glm::min(boundsMin, vertex.position);
            boundsMax = glm::max(boundsMax, vertex.position);
        }
    }
}

} // namespace Engine
