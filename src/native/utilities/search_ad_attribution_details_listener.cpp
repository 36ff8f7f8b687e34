/*
 * Receives the platform's search ad reports as named messages and forwards them to telemetry. When
 * the configuration's server response is in, it first fills the properties with placeholders, once
 * per save. A later JSON report is unwrapped, stripped of blanks and sent as user properties, and
 * a player who came from an ad is remembered and announced through Result.
 */
#include "native/utilities/search_ad_attribution_details_listener.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/json/orvik_json.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/orvik_telemetry_wrapper_configuration.h"

namespace {

constexpr std::string_view TOKEN_SENT_KEY = "AttributionTokenSent";
constexpr std::string_view DEFAULTS_SET_KEY = "DefaultUserPropertiesSet";
constexpr std::string_view ATTRIBUTION = "iad-attribution";
constexpr std::string_view ATTRIBUTES_VERSION = "iad-attributes-version";

// The full set of names that get a placeholder value. Reported attributes are not filtered by it.
constexpr std::string_view PROPERTIES[] = {
    "iad-adgroup-id",    "iad-adgroup-name",  ATTRIBUTES_VERSION,      ATTRIBUTION,
    "iad-campaign-id",   "iad-campaign-name", "iad-click-date",        "iad-conversion-date",
    "iad-creative-id",   "iad-creative-name", "iad-keyword",           "iad-lineitem-id",
    "iad-lineitem-name", "iad-org-name",      "iad-country-or-region", "iad-conversion-type"};

bool AreAttributesEnabled() {
    return OrvikTelemetry::Configuration().IsSearchAdAttributesEnabled();
}

} // namespace

// Checks for an instance first, so that asking before the listener exists simply answers false.
bool SearchAdAttributionDetailsListener::UserClickOnSearchAd() {
    return !IsInstanceNull() && Instance().m_UserClickedOnSearchAd;
}

LooseTable SearchAdAttributionDetailsListener::CreateUserProperties(const std::string& defaultValue) {
    LooseTable properties;
    for (const std::string_view name : PROPERTIES) {
        properties.Set(name, defaultValue);
    }
    return properties;
}

// Expects an object with exactly one entry, the format's version, whose value is the table of
// attributes: {"v1": {"iad-keyword": "game"}} gives version "v1" and one attribute. Any other
// shape is logged and dropped without touching telemetry.
void SearchAdAttributionDetailsListener::AdAttributionDetailsJson(std::string_view attributionJson) {
    // Attributes switched off in the configuration end here too, under the same log line as an
    // empty report.
    if (attributionJson.empty() || !AreAttributesEnabled()) {
        Log::Info("Attribution Details were null!");
        return;
    }
    const TablePtr report = OrvikJson::jsonDecode(attributionJson).Table();
    if (!report) {
        Log::Info("Could not decode attributionJason data");
    } else if (report->size() != 1) {
        Log::Info("Unknown Search Ad Attribution Data format: {}", attributionJson);
    } else if (const auto& [version, attributes] = report->front(); attributes.Table()) {
        ApplyAttributes(version, *attributes.Table());
    } else {
        Log::Info("Attribution Data is null!");
    }
}

void SearchAdAttributionDetailsListener::UserLimitedAdTracking(const std::string& adTrackingLimited) {
    OrvikTelemetry::SetUserProperty("iad-adtracking-limited", adTrackingLimited);
    OrvikTelemetry::UpdateUserProperties();
    Log::Info("SearchAdAttributionDetailsListener: User has limited ad tracking.");
}

void SearchAdAttributionDetailsListener::AttributionTokenReceived(const std::string& token) {
    OrvikNetworkTelemetry::PostAttributionTokenEvent(token);
}

void SearchAdAttributionDetailsListener::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.AddMethod("AdAttributionDetailsJson", this, &SearchAdAttributionDetailsListener::AdAttributionDetailsJson);
    fields.AddMethod("UserLimitedAdTracking", this, &SearchAdAttributionDetailsListener::UserLimitedAdTracking);
    fields.AddMethod("AttributionTokenReceived", this, &SearchAdAttributionDetailsListener::AttributionTokenReceived);
}

void SearchAdAttributionDetailsListener::Clear() {
    SingletonComponent::Clear();
    // Looks the configuration up by pointer, because it may be gone already when the listener is
    // cleared.
    if (DynamicConfiguration* configuration = OrvikTelemetry::FindConfiguration()) {
        configuration->ServerResponseReceived.RemoveAll(this);
    }
}

void SearchAdAttributionDetailsListener::Initialize() {
    SingletonComponent::Initialize();
    DynamicConfiguration& configuration = OrvikTelemetry::Configuration();
    // Subscribes before looking at the current state. If the response has already arrived, the
    // handler is called directly, since the event for it has passed.
    configuration.ServerResponseReceived.Add(this, &SearchAdAttributionDetailsListener::OnServerResponseReceived);
    if (configuration.DidReceiveServerResponse()) {
        OnServerResponseReceived(configuration);
    }
}

void SearchAdAttributionDetailsListener::OnServerResponseReceived(DynamicConfiguration& configuration) {
    // One response is enough. Unsubscribing first means a later response does not run this again,
    // whichever way the handler was reached.
    configuration.ServerResponseReceived.RemoveAll(this);
    SaveManager& saves = SaveManager::Instance();
    // Placeholders are set only while neither flag is saved, so a restart does not write "Unknown"
    // over attributes reported in an earlier session.
    if (AreAttributesEnabled() && !saves.Load(TOKEN_SENT_KEY, false) && !saves.Load(DEFAULTS_SET_KEY, false)) {
        OrvikTelemetry::SetUserProperties(CreateUserProperties("Unknown"));
        saves.Save(DEFAULTS_SET_KEY, true);
    }
}

void SearchAdAttributionDetailsListener::ApplyAttributes(const std::string& version, const LooseTable& reported) {
    LooseTable attributes;
    for (const auto& [name, value] : reported) {
        // Null and empty values are left out, so they are not sent as blank properties and do not
        // reach the listeners of Result.
        if (!value.IsNull() && value != "") {
            attributes.Set(name, value);
        }
    }
    OrvikTelemetry::SetUserProperties(attributes);
    // Set after the attributes, so the version from the report's outer key has the last word over
    // an attribute of the same name.
    OrvikTelemetry::SetUserProperty(ATTRIBUTES_VERSION, version);
    OrvikTelemetry::UpdateUserProperties();

    // A report without the attribution entry counts as no click.
    if (HashtableExtensions::GetValue<bool>(attributes, ATTRIBUTION, false)) {
        // Set before the event, so that a handler asking UserClickOnSearchAd already gets true.
        // Nothing here sets it back, so a later report without attribution leaves it standing.
        m_UserClickedOnSearchAd = true;
        Result.Raise(attributes, true);
    }
}
