#pragma once

#include <glm/glm.hpp>

namespace Engine {

// How a mesh renderer's surface looks under the scene's light: a colour
// (alpha below 1 draws it see-through, after the opaque surfaces of its
// order) and a soft specular highlight.
struct Material {
    glm::vec4 color{1.0f};
    // Strength of the highlight, 0 for none.
    float specular = 0.25f;
    // Tightness of the highlight; higher is smaller and sharper.
    float shininess = 24.0f;
    // Unlit surfaces show their colour as it is (flat markers, overlays).
    bool lit = true;
    // Surfaces are drawn by rising order: each order's opaque surfaces, then
    // its see-through ones. A see-through surface therefore tints only what
    // lower orders drew: an opaque surface of a higher order covers it
    // wherever it lies in front of what the tint fell on (a guide that
    // shades a cube's body but leaves its stickers their own colour).
    int order = 0;
};

} // namespace Engine
