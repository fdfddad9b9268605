#include "engine/platform/AdService.h"

namespace Engine {

namespace {

NullAdService silentService;
AdService* currentService = &silentService;

} // namespace

AdService& AdService::Current()
{
    return *currentService;
}

AdService* AdService::SetCurrent(AdService* service)
{
    AdService* previous = currentService;
    currentService = service != nullptr ? service : &silentService;
    return previous;
}

} // namespace Engine
