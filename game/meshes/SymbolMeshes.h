#pragma once

#include "game/cube/model/CubeTypes.h"

#include "engine/render/Mesh.h"

#include <memory>

namespace Glimmet {

// Flat symbols drawn on the stickers so that the colours can be told apart
// without seeing colour: one distinct shape per FaceColor. Every mesh lies in
// the XY plane, centred on the origin, facing -Z like a sticker mesh, and
// fits a square of side `size`.
//
//   White  circle     Orange square    Yellow triangle
//   Red    cross      Blue   diamond   Green  star
class SymbolMeshes {
public:
    SymbolMeshes() = delete;

    // The symbol of a colour; throws std::invalid_argument for a value
    // outside 0..5 or a size that is not positive.
    static std::shared_ptr<const Engine::Mesh> ForColor(FaceColor color, float size);

    static std::shared_ptr<const Engine::Mesh> Circle(float size);
    static std::shared_ptr<const Engine::Mesh> Square(float size);
    static std::shared_ptr<const Engine::Mesh> Triangle(float size);
    static std::shared_ptr<const Engine::Mesh> Cross(float size);
    static std::shared_ptr<const Engine::Mesh> Diamond(float size);
    static std::shared_ptr<const Engine::Mesh> Star(float size);
};

} // namespace Glimmet
