// A programming error in a build without exceptions (the web build): the
// program logs the error's message as an exception entry, whether logging
// is on or not, and aborts. CTest checks both.
#include "engine/core/Log.h"
#include "engine/core/Throw.h"

#include <cstdio>
#include <stdexcept>

int main()
{
    Engine::Logger::Default().SetEnabled(false);
    Engine::Throw(std::logic_error("Scene::Load: the scene is already loaded"));
    std::puts("went on after the error");
    return 0;
}
