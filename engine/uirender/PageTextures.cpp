#include "engine/uirender/PageTextures.h"

#include "engine/uirender/AtlasPage.h"

namespace Engine {

PageTextures::~PageTextures()
{
    if (!names.Alive()) {
        return;
    }
    for (auto& [id, entry] : textures) {
        glDeleteTextures(1, &entry.texture);
    }
}

GLuint PageTextures::Texture(const AtlasPage& page)
{
    if (page.Width() == 0 || page.Height() == 0) {
        return 0;
    }
    Entry& entry = textures[page.Id()];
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
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > UnusedFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
