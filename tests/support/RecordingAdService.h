#pragma once

#include "engine/platform/AdService.h"

#include <string>
#include <vector>

namespace TestSupport {

// An ad service that records every call, in order, as a line of text
// ("CreateBanner <unit> Smart Bottom", "BuildRequest", "LoadBanner <id>
// default", "IsInterstitialReady", "ShowInterstitial"). It is the current
// service while it lives (the previous one comes back after it). Its
// interstitial is ready while `ready` is true.
class RecordingAdService final : public Engine::AdService {
public:
    RecordingAdService();
    ~RecordingAdService() override;
    RecordingAdService(const RecordingAdService&) = delete;
    RecordingAdService& operator=(const RecordingAdService&) = delete;

    bool ready = false;

    const std::vector<std::string>& Calls() const { return calls; }
    // How many recorded calls begin with prefix.
    int Count(const std::string& prefix) const;
    void Clear() { calls.clear(); }

    Engine::BannerHandle CreateBanner(std::string_view unitId, Engine::BannerSize size,
                                      Engine::BannerPosition position) override;
    Engine::AdRequest BuildRequest() override;
    void LoadBanner(Engine::BannerHandle banner, const Engine::AdRequest& request) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;

private:
    Engine::AdService* previous;
    std::vector<std::string> calls;
    int bannersMade = 0;
};

} // namespace TestSupport
