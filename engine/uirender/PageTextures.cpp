#include "engine/uirender/PageTextures.h"

#include "engine/uirender/AtlasPage.h"

#include <algorithm>

namespace Engine {

PageTextures::~PageTextures()
{
    if (!names.Alive()) {
        return;
    }
    for (Entry& entry : textures) {
        glDeleteTextures(1, &entry.texture);
    }
}

GLuint PageTextures::Texture(const AtlasPage& page)
{
    if (page.Width() == 0 || page.Height() == 0) {
        return 0;
    }
    auto found = std::find_if(textures.begin(), textures.end(), [&page](const Entry& entry) { return entry.page == page.Id(); });
    if (found == textures.end()) {
        textures.push_back(Entry{page.Id()});
        found = textures.end() - 1;
    }
    Entry& entry = *found;
    entry.lastUsed = frame;
    if (entry.texture != 0 && entry.version == page.Version()) {
        return entry.texture;
    }
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
    }
    const bool single = page.Channels() == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, page.Width(), page.Height(), 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, page.Pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    entry.version = page.Version();
    return entry.texture;
}

void PageTextures::EndFrame()
{
    ++frame;
    std::erase_if(textures, [this](Entry& entry) {
        if (frame - entry.lastUsed <= UnusedFrames) {
            return false;
        }
        glDeleteTextures(1, &entry.texture);
        return true;
    });
}

} // namespace Engine
