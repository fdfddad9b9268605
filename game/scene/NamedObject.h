#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <cstddef>

namespace Glimmet {

// A name made of two parts, a word and a number ("HintPage3") or two
// words ("Panel" "Hint"), made in place: the builders name their
// elements so without a string to build and free for each. Cut at 31
// characters.
class ComposedName {
public:
    ComposedName(const char* first, int number);
    ComposedName(const char* first, const char* second);
    operator const char*() const { return text; }

private:
    void Append(const char* part);

    char text[32];
    std::size_t length = 0;
};

// A new object of the scene by that name, under parent (a root without
// one). The builders name their objects with literals; made here, the name's
// string is built in one place rather than as a temporary at every call.
Engine::SceneObject& NamedObject(Engine::Scene& scene, const char* name, Engine::SceneObject* parent = nullptr);

} // namespace Glimmet
