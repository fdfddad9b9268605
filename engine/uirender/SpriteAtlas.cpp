#include "engine/uirender/SpriteAtlas.h"

#include "engine/core/Throw.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int FirstPageSize = 256;

int NextPowerOfTwo(int value)
{
    int power = 1;
    while (power < value) {
        power *= 2;
    }
    return power;
}

} // namespace

SpriteAtlas::SpriteAtlas() : page(0, 0, 4) {}

const std::shared_ptr<SpriteAtlas>& SpriteAtlas::Shared()
{
    // Lives as long as the program, so the pointer owns nothing (and needs
    // no control block of its own in the program).
    static SpriteAtlas atlas;
    static const std::shared_ptr<SpriteAtlas> shared(std::shared_ptr<SpriteAtlas>(), &atlas);
    return shared;
}

SpriteId SpriteAtlas::Add(const SpriteStyle& style)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].sprite.hasPicture && entries[i].sprite.style == style) {
            return SpriteId{static_cast<std::uint32_t>(i + 1)};
        }
    }
    entries.push_back(Entry{Sprite{style}, {}});
    return SpriteId{static_cast<std::uint32_t>(entries.size())};
}

SpriteId SpriteAtlas::AddPicture(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba,
                                 const SpriteStyle& style)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].sprite.hasPicture && entries[i].name == name) {
            return SpriteId{static_cast<std::uint32_t>(i + 1)};
        }
    }
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Throw(std::invalid_argument("SpriteAtlas: picture '" + std::string(name) + "' has a bad size"));
    }
    const glm::ivec2 at = Place(glm::ivec2(width, height) + 2);
    Blit(at, width, height, rgba);
    Sprite sprite{style, true, at + 1, glm::ivec2(width, height)};
    entries.push_back(Entry{sprite, std::string(name)});
    return SpriteId{static_cast<std::uint32_t>(entries.size())};
}

const SpriteAtlas::Sprite* SpriteAtlas::Find(SpriteId id) const
{
    if (id.IsNone() || id.value > entries.size()) {
        return nullptr;
    }
    return &entries[id.value - 1].sprite;
}

glm::ivec2 SpriteAtlas::Place(glm::ivec2 size)
{
    if (size.x > MaxPageSize || size.y > MaxPageSize) {
        Throw(std::length_error("SpriteAtlas: a picture is larger than the largest page"));
    }
    int width = std::max(page.Width(), FirstPageSize);
    width = std::max(width, NextPowerOfTwo(size.x));
    if (shelf.x + size.x > width) {
        shelf = glm::ivec2(0, shelf.y + shelfHeight);
        shelfHeight = 0;
    }
    int height = std::max(page.Height(), FirstPageSize);
    while (shelf.y + size.y > height) {
        height *= 2;
    }
    if (height > MaxPageSize) {
        Throw(std::length_error("SpriteAtlas: the pictures do not fit the largest page"));
    }
    page.Grow(width, height);
    const glm::ivec2 at = shelf;
    shelf.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return at;
}

void SpriteAtlas::Blit(glm::ivec2 at, int width, int height, std::span<const std::uint8_t> rgba)
{
    // Rows and columns -1 and width/height repeat the edge: the border.
    for (int y = -1; y <= height; ++y) {
        const int sourceY = std::clamp(y, 0, height - 1);
        std::uint8_t* row = page.Row(at.y + 1 + y);
        for (int x = -1; x <= width; ++x) {
            const int sourceX = std::clamp(x, 0, width - 1);
            const std::uint8_t* source =
                rgba.data() + (static_cast<std::size_t>(sourceY) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(sourceX)) * 4;
            std::uint8_t* target = row + static_cast<std::size_t>(at.x + 1 + x) * 4;
            const unsigned alpha = source[3];
            for (int c = 0; c < 3; ++c) {
                target[c] = static_cast<std::uint8_t>((source[c] * alpha + 127) / 255);
            }
            target[3] = source[3];
        }
    }
    page.Touch();
}

} // namespace Engine
