#include "game/scene/RequiredPart.h"

#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>

namespace Glimmet {

void ThrowMissingPart(const char* builder, const char* name)
{
    Engine::Throw(std::logic_error(std::string(builder) + " needs " + name + ", which is missing"));
}

} // namespace Glimmet
