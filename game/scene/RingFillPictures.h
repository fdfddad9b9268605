#pragma once

#include "engine/ui/SpriteId.h"
#include "engine/uirender/SpriteAtlas.h"

#include <vector>

namespace Glimmet {

// The frames of a ring filling up like the long-press gauge: steps + 1
// pictures, the first empty, the last the whole ring, each step an equal arc
// more, clockwise from the top. White with coverage in alpha (the image's
// colour tints it), anti-aliased at every edge; the ring's outline touches
// the picture's edge, so it lines up with a SpriteStyle::Ring of the same
// thickness share.
class RingFillPictures {
public:
    RingFillPictures() = delete;

    // thicknessShare: the ring's width as a share of the picture's side.
    static std::vector<Engine::SpriteId> Add(Engine::SpriteAtlas& atlas, int steps, int pixels,
                                             float thicknessShare);
};

} // namespace Glimmet
