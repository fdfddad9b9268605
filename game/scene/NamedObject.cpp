#include "game/scene/NamedObject.h"

#include <charconv>
#include <string>

namespace Glimmet {

ComposedName::ComposedName(const char* first, int number)
{
    Append(first);
    char digits[12];
    *std::to_chars(digits, digits + sizeof(digits) - 1, number).ptr = '\0';
    Append(digits);
}

ComposedName::ComposedName(const char* first, const char* second)
{
    Append(first);
    Append(second);
}

void ComposedName::Append(const char* part)
{
    while (*part != '\0' && length + 1 < sizeof(text)) {
        text[length++] = *part++;
    }
    text[length] = '\0';
}

Engine::SceneObject& NamedObject(Engine::Scene& scene, const char* name, Engine::SceneObject* parent)
{
    return scene.CreateObject(std::string(name), parent);
}

} // namespace Glimmet
