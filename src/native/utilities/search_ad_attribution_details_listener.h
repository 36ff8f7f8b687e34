#pragma once

#include "core/singletons/singleton_component.h"
#include "core/values/loose_table.h"

class DynamicConfiguration;

/// Turns the platform's reports on which search ad led to the install into telemetry user properties.
class SearchAdAttributionDetailsListener : public SingletonComponent<SearchAdAttributionDetailsListener> {
public:
    /// The attributes, and true: raised only for a player who came from an ad.
    Event<const LooseTable&, bool> Result;

    static bool UserClickOnSearchAd();
    static LooseTable CreateUserProperties(const std::string& defaultValue);

    // The platform's messages.
    void AdAttributionDetailsJson(std::string_view attributionJson);
    void UserLimitedAdTracking(const std::string& adTrackingLimited);
    /// The search-ads attribution token, which the app network posts once per device.
    void AttributionTokenReceived(const std::string& token);

    void Describe(Fields& fields) override;
    void Clear() override;

protected:
    void Initialize() override;

private:
    void OnServerResponseReceived(DynamicConfiguration& configuration);
    void ApplyAttributes(const std::string& version, const LooseTable& reported);

    bool m_UserClickedOnSearchAd = false;
};
