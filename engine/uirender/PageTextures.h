#pragma once

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <cstdint>
#include <vector>

namespace Engine {

class AtlasPage;

// The GL textures of atlas pages, keyed by page id: uploaded on first use
// and again whenever the page's version changes; textures of pages that
// have not been used for a while are deleted. Linear filtering, clamped
// edges, no mipmaps (the UI shader samples level 0). Needs a current GL
// context for its whole life; after a context loss it forgets its textures
// instead of deleting them. The pages keep their pixels, so a new
// PageTextures uploads them all again.
class PageTextures {
public:
    PageTextures() = default;
    ~PageTextures();
    PageTextures(const PageTextures&) = delete;
    PageTextures& operator=(const PageTextures&) = delete;

    // The page's texture, up to date; 0 for a page with no area.
    GLuint Texture(const AtlasPage& page);

    // Ends a frame: forgets textures unused for UnusedFrames frames.
    void EndFrame();

    std::size_t Count() const { return textures.size(); }

    static constexpr std::uint64_t UnusedFrames = 300;

private:
    struct Entry {
        std::uint64_t page = 0; // the id
        GLuint texture = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };

    GlNames names;
    // A handful of pages: a linear search finds one sooner than a hash.
    std::vector<Entry> textures;
    std::uint64_t frame = 0;
};

} // namespace Engine
