#include "engine/render/Bitmap.h"

#include "engine/core/Throw.h"

#include <stb_image_write.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace Engine {

Bitmap::Bitmap(int w, int h, std::vector<std::uint8_t> bytes) : width(w), height(h), rgba(std::move(bytes))
{
    if (w < 0 || h < 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Throw(std::invalid_argument("Bitmap: " + std::to_string(rgba.size()) + " bytes do not make a " +
                                    std::to_string(w) + "x" + std::to_string(h) + " RGBA picture"));
    }
}

glm::u8vec4 Bitmap::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        Throw(std::out_of_range("Bitmap: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width) + "x" + std::to_string(height)));
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Bitmap::WritePng(const std::string& path) const
{
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(rgba.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(row) * stride,
                    rgba.data() + static_cast<std::size_t>(height - 1 - row) * stride, stride);
    }
    if (width == 0 || height == 0 ||
        stbi_write_png(path.c_str(), width, height, 4, topDown.data(), static_cast<int>(stride)) == 0) {
        Throw(std::runtime_error("Bitmap: cannot write " + path));
    }
}

} // namespace Engine
