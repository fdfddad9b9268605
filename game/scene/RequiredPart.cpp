#include "game/scene/RequiredPart.h"

#include <stdexcept>
#include <string>

namespace Glimmet {

void ThrowMissingPart(const char* builder, const char* name)
{
    throw std::logic_error(std::string(builder) + " needs " + name + ", which is missing");
}

} // namespace Glimmet
