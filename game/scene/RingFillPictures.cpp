#include "game/scene/RingFillPictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>

namespace Glimmet {

namespace {

float Coverage(float signedPixels) { return std::clamp(signedPixels + 0.5f, 0.0f, 1.0f); }

std::vector<std::uint8_t> RingPicture(int pixels, float thickness, float share)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels) * 4u, 255u);
    const float outer = 0.5f * static_cast<float>(pixels);
    const float middle = outer - 0.5f * thickness;
    const float fullTurn = 2.0f * std::numbers::pi_v<float>;
    const float end = share * fullTurn;
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            // Pixel centres about the middle, y up.
            const float x = static_cast<float>(column) + 0.5f - outer;
            const float y = outer - (static_cast<float>(row) + 0.5f);
            const float radius = std::sqrt(x * x + y * y);
            float alpha = Coverage(0.5f * thickness - std::abs(radius - middle));
            if (share < 1.0f) {
                // Clockwise from the top, in [0, 2π); the arc's two ends are
                // softened over a pixel along the circle.
                float angle = std::atan2(x, y);
                if (angle < 0.0f) {
                    angle += fullTurn;
                }
                alpha *= std::min(Coverage(angle * radius), Coverage((end - angle) * radius));
            }
            rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(pixels) + static_cast<std::size_t>(column)) *
                     4u +
                 3u] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return rgba;
}

} // namespace

std::vector<Engine::SpriteId> RingFillPictures::Add(Engine::SpriteAtlas& atlas, int steps, int pixels,
                                                    float thicknessShare)
{
    std::vector<Engine::SpriteId> frames;
    const float thickness = thicknessShare * static_cast<float>(pixels);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const std::string name = "RingFill" + std::to_string(step) + "of" + std::to_string(steps) + "@" +
                                 std::to_string(pixels);
        frames.push_back(atlas.AddPicture(name, pixels, pixels, RingPicture(pixels, thickness, share)));
    }
    return frames;
}

} // namespace Glimmet
