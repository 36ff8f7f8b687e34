/*
 * Builds ad events for OrvikTelemetry and keeps running totals of watched ads. An event takes its
 * details from AdTelemetryData, but the service names may also come from AdvertisementHelper, so
 * the result depends on the helper's state when it is built. The totals live in memory for each
 * app, and each increase is written to the save and to a user property. LoadAdWatchedCount has to
 * run before the first SaveAdCount, or counting starts from 0 and overwrites the stored total.
 */
#include "ads/telemetry/advertisement_telemetry.h"

#include "ads/advertisement_helper.h"
#include "core/text/invariant.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::Advertisements::Telemetry {
namespace {

using AdType = Configurations::AdConfig::AdType;

struct WatchedCounts {
    int reward = 0;
    int interstitial = 0;
    int video = 0;
    int hubButton = 0;
};

WatchedCounts& Counts() {
    return PerApp<WatchedCounts>::Get();
}

// Gives an empty name when there is no flow manager or no current view, so events can be built
// before navigation exists.
std::string CurrentViewName() {
    FlowManager* flow = FlowManager::Find();
    View* view = flow ? flow->CurrentView() : nullptr;
    return view ? view->Owner().Name() : std::string();
}

void AddStandardParameters(TelemetryEvent& event) {
    event.AddParameter("view", CurrentViewName());
    event.AddParameter("custom", "True");
}

// The count is taken by reference, so the total in memory, the save and the user property all
// receive the same new value.
void Count(int& count, const char* key) {
    ++count;
    SaveManager::Instance().Save(key, count);
    OrvikTelemetry::SetUserProperty(key, Invariant::ToString(count));
}

} // namespace

AdTelemetryData::AdTelemetryData(const std::string& eventName, AdEntry adEntry, const std::string& serviceName,
                                 bool includeMediationData, const std::string& duration)
    : m_AdEntry(std::move(adEntry)), m_IncludeMediationData(includeMediationData) {
    if (!eventName.empty()) {
        m_EventName = eventName;
    }
    if (!serviceName.empty()) {
        m_ServiceName = serviceName;
    }
    if (!duration.empty()) {
        m_AdDuration = duration;
    }
}

// In the mediation form this call also changes shared state, because it clears the secondary
// service. Building the same event twice can therefore give two different results.
TelemetryEvent AdvertisementTelemetry::GetTelemetryEvent(const AdTelemetryData& data) {
    const AdTelemetryData::AdEntry& entry = data.GetAdEntry();
    const std::string type = Strings::ToUpper(entry.Type);
    const std::string location = Strings::ToUpper(entry.Location);
    std::string service = data.ServiceName();
    // A prompt is credited to the last service that succeeded; if there is none, the name from the
    // data stays.
    if (data.EventName() == AD_PROMPT) {
        if (const Services::AdService* last = AdvertisementHelper::LastSuccessfullAdService()) {
            service = last->ServiceName();
        }
    }
    if (!data.IncludeMediationData()) {
        // Event ADPROMPT with type Reward, location Store and service A becomes
        // "ADPROMPT.REWARD.STORE.A", and a secondary service B adds ".B". This form leaves the
        // secondary service set and drops any duration.
        std::string name = data.EventName() + "." + type + "." + location + "." + service;
        if (!AdvertisementHelper::SecondaryAdService().empty()) {
            name += "." + AdvertisementHelper::SecondaryAdService();
        }
        TelemetryEvent event(name);
        AddStandardParameters(event);
        return event;
    }
    std::string mediationService;
    // With a secondary service the roles swap: service A and secondary B give provider B and
    // mediationService A. B is then cleared, so it does not carry over to the next event, which
    // reports its own service as provider.
    if (!AdvertisementHelper::SecondaryAdService().empty()) {
        mediationService = service;
        service = AdvertisementHelper::SecondaryAdService();
        AdvertisementHelper::SetSecondaryAdService("");
    }
    TelemetryEvent event(data.EventName());
    AddStandardParameters(event);
    if (!mediationService.empty()) {
        event.AddParameter("mediationService", mediationService);
    }
    event.AddParameter("ad_type", type);
    event.AddParameter("provider", service);
    // The location keeps its original case here, unlike the type and unlike the name of the plain
    // form.
    event.AddParameter("location_name", entry.Location);
    if (!data.AdDuration().empty()) {
        event.AddParameter("duration", data.AdDuration());
    }
    return event;
}

void AdvertisementTelemetry::LogEvent(const std::optional<TelemetryEvent>& telemetryEvent) {
    if (telemetryEvent) {
        OrvikTelemetry::LogEvent(*telemetryEvent);
    }
}

// A type without a case of its own changes no total, but the user properties are still updated.
void AdvertisementTelemetry::SaveAdCount(AdType type) {
    WatchedCounts& counts = Counts();
    switch (type) {
    case AdType::Interstitial:
        Count(counts.interstitial, INTERSTITIAL_WATCHED_SAVE_KEY);
        break;
    case AdType::Video:
        Count(counts.video, VIDEO_WATCHED_SAVE_KEY);
        break;
    case AdType::Reward:
        Count(counts.reward, REWARD_WATCHED_SAVE_KEY);
        break;
    case AdType::HubButton:
        Count(counts.hubButton, HUB_BUTTON_WATCHED_SAVE_KEY);
        break;
    default:
        break;
    }
    OrvikTelemetry::UpdateUserProperties();
}

void AdvertisementTelemetry::LoadAdWatchedCount() {
    WatchedCounts& counts = Counts();
    SaveManager& save = SaveManager::Instance();
    // The current count is passed as the fallback, so a key missing from the save leaves it
    // unchanged.
    counts.interstitial = save.Load(INTERSTITIAL_WATCHED_SAVE_KEY, counts.interstitial);
    counts.reward = save.Load(REWARD_WATCHED_SAVE_KEY, counts.reward);
    counts.video = save.Load(VIDEO_WATCHED_SAVE_KEY, counts.video);
    counts.hubButton = save.Load(HUB_BUTTON_WATCHED_SAVE_KEY, counts.hubButton);
}

int AdvertisementTelemetry::RewardWatched() {
    return Counts().reward;
}

int AdvertisementTelemetry::InterWatched() {
    return Counts().interstitial;
}

int AdvertisementTelemetry::VideoWatched() {
    return Counts().video;
}

int AdvertisementTelemetry::HubButtonWatched() {
    return Counts().hubButton;
}

} // namespace Orvik::Advertisements::Telemetry
