#include "engine/core/Throw.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace Engine {

void AbortWith(const char* what)
{
    Logger::Default().Notice(what, LogType::Exception);
    std::abort();
}

} // namespace Engine
