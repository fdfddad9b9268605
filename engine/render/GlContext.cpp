#include "engine/render/GlContext.h"

namespace Engine {

void GlContext::ReportLost()
{
    if (lost) {
        return;
    }
    lost = true;
    ++generation;
}

void GlContext::ReportRestored()
{
    if (!lost) {
        return;
    }
    lost = false;
    ++restores;
}

void GlContext::Reset()
{
    lost = false;
    restores = 0;
    ++generation;
}

} // namespace Engine
