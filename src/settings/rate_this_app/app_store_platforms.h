#pragma once

#include "settings/rate_this_app/rate_this_app_manager.h"

#include <memory>
#include <set>

namespace Orvik::RateThisApp::Distribution {

/// The Amazon store: its page takes the app id as "p", and the rating is asked in the game's own dialog.
class AmazonAppStore : public AppDistributionPlatform {
public:
    using AppDistributionPlatform::AppDistributionPlatform;

    void OpenProductPage(const std::string& appIdentifier,
                         std::vector<std::pair<std::string, std::string>> parameters) override;
    void TriggerRating() override;
};

/// The App Store: the page address needs the app's numeric id, which its lookup service gives for the bundle id.
class AppleAppStore : public AppDistributionPlatform {
public:
    static constexpr std::string_view BUNDLE_ID_PARAMETER = "bundleId";
    static constexpr float PAGE_OPEN_WAIT_SECONDS = 0.5f;

    /// Without a lookup address no page opens.
    AppleAppStore(std::string baseProductPageUri, std::string lookupUri);

    /// The digits of the first "trackId" member of a lookup answer; empty without one.
    [[nodiscard]] static std::string FindTrackId(const std::string& answer);

    void OpenProductPage(const std::string& appIdentifier,
                         std::vector<std::pair<std::string, std::string>> parameters) override;
    void TriggerRating() override;
    [[nodiscard]] bool IsOpening(const std::string& appIdentifier) const { return m_Running->contains(appIdentifier); }

private:
    std::string m_LookupUri;
    /// Shared with the lookups under way, which may outlive the platform.
    std::shared_ptr<std::set<std::string>> m_Running;
};

} // namespace Orvik::RateThisApp::Distribution
