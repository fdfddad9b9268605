#include "tests/support/RecordingAdService.h"

#include <algorithm>

namespace TestSupport {

RecordingAdService::RecordingAdService() : previous(Engine::AdService::SetCurrent(this)) {}

RecordingAdService::~RecordingAdService()
{
    Engine::AdService::SetCurrent(previous);
}

int RecordingAdService::Count(const std::string& prefix) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&prefix](const std::string& call) {
        return call.compare(0, prefix.size(), prefix) == 0;
    }));
}

Engine::BannerHandle RecordingAdService::CreateBanner(std::string_view unitId, Engine::BannerSize size,
                                                      Engine::BannerPosition position)
{
    calls.push_back("CreateBanner " + std::string(unitId) + (size == Engine::BannerSize::Smart ? " Smart" : " ?") +
                    (position == Engine::BannerPosition::Bottom ? " Bottom" : " ?"));
    // Handles that are not simply 1, so a load of some other handle shows.
    return {100 + ++bannersMade};
}

Engine::AdRequest RecordingAdService::BuildRequest()
{
    calls.emplace_back("BuildRequest");
    return {};
}

void RecordingAdService::LoadBanner(Engine::BannerHandle banner, const Engine::AdRequest& request)
{
    calls.push_back("LoadBanner " + std::to_string(banner.id) + (request == Engine::AdRequest{} ? " default" : " ?"));
}

bool RecordingAdService::IsInterstitialReady()
{
    calls.emplace_back("IsInterstitialReady");
    return ready;
}

void RecordingAdService::ShowInterstitial()
{
    calls.emplace_back("ShowInterstitial");
}

} // namespace TestSupport
