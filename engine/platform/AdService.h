#pragma once

#include <string_view>

namespace Engine {

// The banner's size: Smart is the full width of the screen, with the height
// the ad network chooses for the device.
enum class BannerSize { Smart };
// Where the banner sits: Bottom is the bottom edge of the screen, centred.
enum class BannerPosition { Bottom };

// A banner made by CreateBanner. 0 is no banner (the service made none);
// loading it does nothing.
struct BannerHandle {
    int id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const BannerHandle&) const = default;
};

// An ad request with default settings: no keywords, no targeting, no test
// devices, no extras.
struct AdRequest {
    bool operator==(const AdRequest&) const = default;
};

// The platform's advertising: one banner and the default interstitial
// placement. Nothing is reported back: the service shows what arrives, and
// a failure leaves the screen as it is. The process has one current service
// (Current); without one set, a service that does nothing stands in (every
// call silent, never ready), which is what the desktop and headless runs use.
// Main thread only.
class AdService {
public:
    virtual ~AdService() = default;

    static AdService& Current();
    // Makes service the current one (nullptr: the silent one) and returns the
    // one it replaces; the caller keeps ownership and restores it when done.
    static AdService* SetCurrent(AdService* service);

    virtual BannerHandle CreateBanner(std::string_view unitId, BannerSize size, BannerPosition position) = 0;
    virtual AdRequest BuildRequest() { return {}; }
    // Asks the banner to load an advertisement; the service shows it itself.
    virtual void LoadBanner(BannerHandle banner, const AdRequest& request) = 0;
    // Whether the default interstitial placement can be shown now.
    virtual bool IsInterstitialReady() = 0;
    // Shows the default interstitial placement, with no options.
    virtual void ShowInterstitial() = 0;
};

// Does nothing: makes no banner, is never ready, shows nothing.
class NullAdService : public AdService {
public:
    BannerHandle CreateBanner(std::string_view, BannerSize, BannerPosition) override { return {}; }
    void LoadBanner(BannerHandle, const AdRequest&) override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
};

} // namespace Engine
