/*
 * Matches an ad entry to a campaign, has the screen service load and show the ad, and turns taps
 * into an exit gate or a store page. State lives in one per-app object with separate slots for the
 * interstitial and the hub button, so all instances share it. The constructor loads the campaigns,
 * and the server's response starts the creatives download. An ad is cached, played, tapped and
 * dismissed in that order, and dismissal empties its slot. The screen service's factory has to be
 * set before construction, because the constructor calls it.
 */
#include "network/hub/services/orvik_network_hub_ad_service.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/platform/system_opener.h"
#include "engine/render/texture.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/touch/touch_manager.h"
#include "network/core/apps/app_distributor.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "network/telemetry/user_activity.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvik::OrvikNetwork::Hub::Services {

namespace {

using AdType = Orvik::Advertisements::Configurations::AdConfig::AdType;
using eLayout = Configurations::OrvikNetworkHubLayoutConfiguration::eLayout;
using CachedAd = OrvikNetworkHubAdService::CachedAd;

/// The service's state is the app's; the registered instance carries none.
struct HubState : Referable {
    std::shared_ptr<OrvikNetworkHubAdService::CampaignConfiguration> configuration;
    // Null when no factory was set; caching then reports a failure and playing does nothing.
    std::shared_ptr<IMoreOrvikAdService> moreOrvik;
    Delegate<std::shared_ptr<IMoreOrvikAdService>()> moreOrvikFactory;
    // Kept here rather than in a local because the distributor is given its address; each
    // OpenProductStorePage call refills it.
    LooseTable storeParameters;
    Event<> onInitialized;
    std::shared_ptr<CachedAd> interstitial;
    std::shared_ptr<CachedAd> hubButton;
    // The ad whose tap opened the exit gate. Holding it separately lets AgeGateClosed still find
    // it after its slot was emptied or refilled.
    std::shared_ptr<CachedAd> current;
    Event<OrvikNetworkHubAdService::eStatus> statusUpdated;
    bool isExitGateUp = false;
    Event<> onAgeGateSuccess;
    Event<> onAgeGateClosed;
    Event<> hubButtonFinished;
    // Set after a passed gate when the campaign asks for it, and reset on dismissal, so it lasts
    // for one showing of the hub.
    bool suppressExitGate = false;
};

HubState& State() {
    return PerApp<HubState>::Get();
}

// The match is exact and case-sensitive: "Video" gives AdType::Video, while "video" or an empty
// type gives AdType::None.
AdType TypeOf(const OrvikNetworkHubAdService::AdEntry& entry) {
    if (entry.Type == "Interstitial") {
        return AdType::Interstitial;
    }
    if (entry.Type == "HubButton") {
        return AdType::HubButton;
    }
    if (entry.Type == "Reward") {
        return AdType::Reward;
    }
    return entry.Type == "Video" ? AdType::Video : AdType::None;
}

void AppendSets(const OrvikNetworkCreativesConfiguration::AppMetadata& app,
                std::initializer_list<const std::optional<ConfigURIs>*> sets, std::vector<std::string>& addresses) {
    for (const std::optional<ConfigURIs>* set : sets) {
        URIExtensions::BuildAssetURI(*set, addresses);
    }
}

// This switches the app's touch manager, which is separate from the hub screen's own touches; code
// that ends a tap or a gate has to restore both.
void EnableTouchDispatcher(bool isEnabled) {
    if (TouchManager* touches = TouchManager::Find()) {
        touches->SetEnabled(isEnabled);
    }
}

} // namespace

OrvikNetworkHubAdService::OrvikNetworkHubAdService() {
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    HubState& state = State();
    // The configuration is made once per app, so a further instance neither adds the handler again
    // nor reloads. The handler goes in before Load so that a response arriving during that call is
    // not missed. The screen service below, by contrast, is made anew by each construction.
    if (!state.configuration) {
        state.configuration = DynamicConfiguration::Create<CampaignConfiguration>();
        state.configuration->ServerResponseReceived.Add(&OrvikNetworkHubAdService::OnServerResponseReceived);
        state.configuration->Load();
    }
    state.moreOrvik = state.moreOrvikFactory ? state.moreOrvikFactory() : nullptr;
}

// Find lets this return null when the app has no hub state, so callers have to check the result.
std::shared_ptr<OrvikNetworkHubAdService::CampaignConfiguration> OrvikNetworkHubAdService::Configuration() {
    const HubState* state = PerApp<HubState>::Find();
    return state ? state->configuration : nullptr;
}

IMoreOrvikAdService* OrvikNetworkHubAdService::MoreOrvikAdService() {
    const HubState* state = PerApp<HubState>::Find();
    return state ? state->moreOrvik.get() : nullptr;
}

void OrvikNetworkHubAdService::SetMoreOrvikAdServiceFactory(Delegate<std::shared_ptr<IMoreOrvikAdService>()> factory) {
    State().moreOrvikFactory = std::move(factory);
}

bool OrvikNetworkHubAdService::IsExitGateUp() {
    return State().isExitGateUp;
}

void OrvikNetworkHubAdService::SetExitGateUp(bool isUp) {
    State().isExitGateUp = isUp;
}

bool OrvikNetworkHubAdService::SuppressExitGate() {
    return State().suppressExitGate;
}

void OrvikNetworkHubAdService::SetSuppressExitGate(bool isSuppressed) {
    State().suppressExitGate = isSuppressed;
}

Event<>& OrvikNetworkHubAdService::OnIntialized() {
    return State().onInitialized;
}

Event<OrvikNetworkHubAdService::eStatus>& OrvikNetworkHubAdService::HubAdStatusUpdated() {
    return State().statusUpdated;
}

Event<>& OrvikNetworkHubAdService::OnAgeGateSuccess() {
    return State().onAgeGateSuccess;
}

Event<>& OrvikNetworkHubAdService::OnAgeGateClosed() {
    return State().onAgeGateClosed;
}

Event<>& OrvikNetworkHubAdService::HubButtonFinished() {
    return State().hubButtonFinished;
}

std::shared_ptr<CachedAd> OrvikNetworkHubAdService::CachedInterstitialAd() {
    return State().interstitial;
}

std::shared_ptr<CachedAd> OrvikNetworkHubAdService::CachedHubButtonAd() {
    return State().hubButton;
}

const LooseTable& OrvikNetworkHubAdService::StoreParameters() {
    return State().storeParameters;
}

void OrvikNetworkHubAdService::OnServerResponseReceived(DynamicConfiguration& configuration) {
    InitiateCreativesDownload();
}

// Gathers the apps of all campaigns, then builds two address lists. The download list holds icons,
// screenshots and logos; the list for the cleanup adds videos, banners and images, so it covers
// everything downloaded here and also creatives that are fetched elsewhere or not at all.
void OrvikNetworkHubAdService::InitiateCreativesDownload() {
    const auto configuration = Configuration();
    if (!configuration) {
        return;
    }
    std::vector<std::shared_ptr<AppMetadata>> apps;
    for (const auto& campaign : configuration->Locations()) {
        for (const std::string& name : campaign.Apps) {
            const auto app = OrvikNetworkCreativesConfiguration::GetAppMetadata(name);
            // Names without metadata are skipped. The search compares pointers, so an app named by
            // two campaigns counts once when both lookups return the same object.
            if (app && std::ranges::find(apps, app) == apps.end()) {
                apps.push_back(app);
            }
        }
    }
    std::vector<std::string> downloads;
    std::vector<std::string> kept;
    for (const auto& app : apps) {
        AppendSets(*app, {&app->IconURIInfo, &app->ScreenshotURIInfo, &app->LogoURIInfo}, downloads);
        AppendSets(*app,
                   {&app->IconURIInfo, &app->ScreenshotURIInfo, &app->LogoURIInfo, &app->VideoURIInfo,
                    &app->BannerURIInfo, &app->ImageURIInfo},
                   kept);
    }
    if (!kept.empty()) {
        OrvikNetworkContentProvider::QueueCachedAssetsCleanup(kept);
    }
    if (!downloads.empty()) {
        OrvikNetworkContentProvider::Download(downloads, &OrvikNetworkHubAdService::OnDownloadComplete);
    }
}

void OrvikNetworkHubAdService::OnDownloadComplete() {
    State().onInitialized.Raise();
}

void OrvikNetworkHubAdService::SetCurrentRequest(const AdEntry& entry, CachedAd& cachedAd) {
    const auto configuration = Configuration();
    if (!configuration) {
        return;
    }
    // A location that merely contains the hub button's name is looked up under that plain name, so
    // entries with an added prefix or suffix share one campaign. Other locations have to match
    // exactly.
    const std::string wanted = entry.Location.find(HUB_BUTTON_LOCATION_NAME) != std::string::npos
                                   ? std::string(HUB_BUTTON_LOCATION_NAME)
                                   : entry.Location;
    for (auto& campaign : configuration->Locations()) {
        if (std::ranges::find(campaign.Locations, wanted) != campaign.Locations.end()) {
            // This points into the configuration's own list, which is why the loop takes
            // references. The pointer holds only while that list stays in place, and the first
            // matching campaign wins.
            cachedAd.CurrentServingRequest = &campaign;
            return;
        }
    }
}

// Fills the slot with a new ad at once, dropping the previous one even if a later step fails. An
// ad that found no campaign stays there without a serving request until IsCached discards it.
void OrvikNetworkHubAdService::Cache(std::shared_ptr<CachedAd>& slot, const AdEntry& entry, bool isInterstitial) {
    slot = std::make_shared<CachedAd>();
    // The slot is a reference into the shared state, and a status handler may empty it; this
    // second owner keeps the ad alive until the method ends.
    const std::shared_ptr<CachedAd> cachedAd = slot;
    SetCurrentRequest(entry, *cachedAd);
    if (!cachedAd->CurrentServingRequest) {
        return;
    }
    // GetApp is reached only with at least one app to choose from.
    if (cachedAd->CurrentServingRequest->Apps.empty()) {
        HubAdStatusUpdated().Raise(eStatus::AD_CACHE_FAILED);
        return;
    }
    cachedAd->App = OrvikNetworkCreativesConfiguration::GetAppMetadata(cachedAd->CurrentServingRequest->GetApp());
    cachedAd->Entry = entry;
    // An interstitial that did not come from a hub button tap is recorded as automatic.
    if (isInterstitial && OrvikNetworkHubWrapper::HubTrigger() != eHubTrigger::HUB_BUTTON_TAPPED) {
        UserActivity::AddToHubTelemery("button_animation", "Automatic");
    }
    IMoreOrvikAdService* screens = MoreOrvikAdService();
    if (!screens) {
        HubAdStatusUpdated().Raise(eStatus::AD_CACHE_FAILED);
        return;
    }
    // The layout is chosen once per ad and stored in it, so loading the screen again in
    // PlayCachedAd uses the same layout.
    cachedAd->Layout = screens->GetRandomLayout(entry, TypeOf(entry));
    screens->Cache(HubAdStatusUpdated(), cachedAd);
}

void OrvikNetworkHubAdService::CacheInterstitialAd(const AdEntry& entry) {
    Cache(State().interstitial, entry, true);
}

void OrvikNetworkHubAdService::CacheHubButtonAd(const AdEntry& entry) {
    Cache(State().hubButton, entry, false);
}

// More than a query: it stores the new entry in the ad, and on a negative answer it empties the
// slot, so the caller has to cache again.
bool OrvikNetworkHubAdService::IsCached(std::shared_ptr<CachedAd>& slot, const AdEntry& entry) {
    if (slot && slot->CurrentServingRequest) {
        const IMoreOrvikAdService* screens = MoreOrvikAdService();
        const bool isReady = screens && screens->IsCached(*slot);
        // The layout is tested against the type of the entry asked for now. An ad cached for
        // "Interstitial" and asked for with "Reward" is dropped if its layout does not suit
        // rewards, even when its screen is ready.
        const bool isValid = LayoutConfiguration::IsValidLayout(slot->Layout.Name(), TypeOf(entry));
        slot->Entry = entry;
        if (isReady && isValid) {
            return true;
        }
    }
    slot = nullptr;
    return false;
}

bool OrvikNetworkHubAdService::IsInterstitialAdCached(const AdEntry& entry) {
    return IsCached(State().interstitial, entry);
}

bool OrvikNetworkHubAdService::IsHubButtonAdCached(const AdEntry& entry) {
    return IsCached(State().hubButton, entry);
}

void OrvikNetworkHubAdService::Subscribe(bool isInterstitial) {
    IMoreOrvikAdService* screens = MoreOrvikAdService();
    if (!screens) {
        return;
    }
    // Clearing all handlers first keeps repeated plays from handling a tap twice, and keeps an
    // interstitial's handlers from answering for the hub button or the other way round.
    Unsubscribe();
    if (isInterstitial) {
        screens->ButtonTapped.Add(&OrvikNetworkHubAdService::OnInterstitialAdTapped);
        screens->AdDismissed.Add(&OrvikNetworkHubAdService::OnInterstitialAdDismissed);
    } else {
        screens->ButtonTapped.Add(&OrvikNetworkHubAdService::OnHubButtonAdTapped);
        screens->AdDismissed.Add(&OrvikNetworkHubAdService::OnHubButtonAdDismissed);
    }
}

// Removes the handlers of both kinds, so callers need not know which kind was last subscribed.
void OrvikNetworkHubAdService::Unsubscribe() {
    if (IMoreOrvikAdService* screens = MoreOrvikAdService()) {
        screens->ButtonTapped.Remove(&OrvikNetworkHubAdService::OnInterstitialAdTapped);
        screens->AdDismissed.Remove(&OrvikNetworkHubAdService::OnInterstitialAdDismissed);
        screens->ButtonTapped.Remove(&OrvikNetworkHubAdService::OnHubButtonAdTapped);
        screens->AdDismissed.Remove(&OrvikNetworkHubAdService::OnHubButtonAdDismissed);
    }
}

void OrvikNetworkHubAdService::PlayInterstitialAd() {
    PlayCachedAd(State().interstitial, true);
}

void OrvikNetworkHubAdService::PlayHubButtonAd() {
    PlayCachedAd(State().hubButton, false);
}

void OrvikNetworkHubAdService::PlayCachedAd(const std::shared_ptr<CachedAd>& cachedAd, bool isInterstitial) {
    IMoreOrvikAdService* screens = MoreOrvikAdService();
    if (!cachedAd || !screens) {
        return;
    }
    // The layout name is recorded for both the hub and the age gate, so that a gate opened from
    // this screen reports the same hub type.
    const std::string hubType(LayoutConfiguration::LayoutName(cachedAd->Layout.Name()));
    UserActivity::AddToHubTelemery("hub_type", hubType);
    AgeGateTelemetry::AddProperty("hub_type", hubType);
    // The interstitial's hub screen is loaded again; the button's is shown as its preload left it.
    if (isInterstitial) {
        screens->Cache(HubAdStatusUpdated(), cachedAd);
    }
    screens->Show(HubAdStatusUpdated(), cachedAd);
    Subscribe(isInterstitial);
}

void OrvikNetworkHubAdService::EnabledHubTouches() {
    if (IMoreOrvikAdService* screens = MoreOrvikAdService()) {
        screens->EnableTouches();
    }
}

void OrvikNetworkHubAdService::DisableTouches() {
    if (IMoreOrvikAdService* screens = MoreOrvikAdService()) {
        screens->DisableTouches();
    }
}

void OrvikNetworkHubAdService::OnInterstitialAdTapped(const TappedIconInfo& icon) {
    // Taking a share of the ad keeps it alive through the tap, even if the slot is emptied
    // meanwhile.
    const std::shared_ptr<CachedAd> cachedAd = State().interstitial;
    if (!cachedAd) {
        return;
    }
    cachedAd->TappedIcon = icon;
    UserActivity::AddToHubTelemery("app_postion", std::to_string(icon.AppPosition));
    OnDownloadButtonFired(*cachedAd);
}

// Unlike an interstitial tap, this one also stores the position with the user activity and the age
// gate, since the hub button is the parent placement there.
void OrvikNetworkHubAdService::OnHubButtonAdTapped(const TappedIconInfo& icon) {
    const std::shared_ptr<CachedAd> cachedAd = State().hubButton;
    if (!cachedAd) {
        return;
    }
    cachedAd->TappedIcon = icon;
    const std::string position = std::to_string(icon.AppPosition);
    UserActivity::AddToHubTelemery("app_postion", position);
    UserActivity::AddHubButtonAppTappedPosition(position);
    AgeGateTelemetry::AddProperty("parent_position_number", position);
    OnDownloadButtonFired(*cachedAd);
}

// Counts the tap, then takes one of two ways. With an exit gate wanted and not suppressed, the
// store waits until AgeGateClosed reports success; otherwise touches come back and the store opens
// at once.
void OrvikNetworkHubAdService::OnDownloadButtonFired(CachedAd& cachedAd) {
    ++cachedAd.NbDownloadTapped;
    UserActivity::TapCTAOVHub();
    HubState& state = State();
    if (cachedAd.Entry.ShowExitGate && !state.suppressExitGate) {
        // A tap while the gate is up is still counted, but opens no second gate.
        if (state.isExitGateUp) {
            return;
        }
        IMoreOrvikAdService* screens = MoreOrvikAdService();
        if (!cachedAd.TappedIcon || !cachedAd.TappedIcon->IconTexture || !screens) {
            // The tap turned the screen's touches off; without a gate to hand them to, they come back now.
            EnableTouchDispatcher(true);
            EnabledHubTouches();
            return;
        }
        // The ad arrives as a plain reference, so its address is compared with the interstitial's
        // to find the slot whose shared ownership can be kept.
        state.current = state.interstitial.get() == &cachedAd ? state.interstitial : state.hubButton;
        // The flag goes up before the gate is opened, so code running during OpenExitGate already
        // sees it.
        state.isExitGateUp = true;
        AgeGateTelemetry::AddProperty("app_name", cachedAd.TappedIcon->AppAcronym);
        const auto app = OrvikNetworkCreativesConfiguration::GetAppMetadata(cachedAd.TappedIcon->AppAcronym);
        screens->OpenExitGate(state.current, cachedAd.TappedIcon->IconTexture, app ? app->EndCardText : std::string());
        // Touches stay off while the gate is up; AgeGateClosed turns them on again.
        EnableTouchDispatcher(false);
        return;
    }
    EnableTouchDispatcher(true);
    EnabledHubTouches();
    OpenProductStorePage(cachedAd, eStoreLoading::OPEN_STORE);
}

// Ends the gate that OnDownloadButtonFired opened. A result of 0 opens the store and raises the
// success event; other values raise only the closed event. The flag and the touches are restored
// in both cases, before handlers run.
void OrvikNetworkHubAdService::AgeGateClosed(int result) {
    constexpr int SUCCESS = 0;
    HubState& state = State();
    state.isExitGateUp = false;
    EnableTouchDispatcher(true);
    EnabledHubTouches();
    if (result == SUCCESS) {
        // The ad behind the gate comes first, then the interstitial, then the hub button. The
        // local share matters because OpenProductStorePage may reset the current ad while this
        // method still needs it.
        const std::shared_ptr<CachedAd> ad = state.current        ? state.current
                                             : state.interstitial ? state.interstitial
                                                                  : state.hubButton;
        if (ad) {
            OpenProductStorePage(*ad, eStoreLoading::OPEN_STORE);
            // Having passed the gate once, the player goes straight to the store on later taps,
            // until the hub is dismissed.
            if (ad->CurrentServingRequest && ad->CurrentServingRequest->SuppressExitGate()) {
                state.suppressExitGate = true;
            }
        }
        state.onAgeGateSuccess.Raise();
    } else {
        state.onAgeGateClosed.Raise();
    }
    state.current = nullptr;
}

// Joins six parts with underscores: prefix, country tier, spending tier, promotion, layout code
// and entry point. With prefix "OV1", tiers printed as 2 and 3, no promotion, large icons and
// entry point "Menu", the result is "OV1_2_3_Unknown_But_Menu".
std::string OrvikNetworkHubAdService::CampaignToken(const CachedAd& cachedAd) {
    const eLayout layout = cachedAd.Layout.Name();
    const std::string code = layout == eLayout::LargeIcons ? "But" : "Int";
    std::string promotion = UserActivity::GetValueForKey("cross_promo_type");
    if (promotion.empty()) {
        promotion = "Unknown";
    }
    std::string prefix = OrvikNetworkConfiguration::CampaignTokenPrefix();
    if (cachedAd.App && !cachedAd.App->Url.empty()) {
        // For an app with its own address, each "OV" in the prefix becomes "DD", so "OV1" turns
        // into "DD1". Searching on from two characters later skips the part just replaced.
        for (size_t at = prefix.find("OV"); at != std::string::npos; at = prefix.find("OV", at + 2)) {
            prefix.replace(at, 2, "DD");
        }
    }
    const OrvikNetworkUser* user = OrvikNetworkService::User();
    return fmt::format("{}_{}_{}_{}_{}_{}", prefix,
                       user ? user->PlayerTierByLocale() : PlayerDefinition::CountryTierByLocale(),
                       RevenueDefinition::GetPlayerSpendingTier(), promotion, code, cachedAd.Entry.EntryPoint);
}

void OrvikNetworkHubAdService::OpenProductStorePage(CachedAd& cachedAd, eStoreLoading loadType) {
    HubState& state = State();
    const eLayout layout = cachedAd.Layout.Name();
    const std::string source = layout == eLayout::LargeIcons ? "Hub" : "HubInterstitial";
    std::string promotion = UserActivity::GetValueForKey("cross_promo_type");
    if (promotion.empty()) {
        promotion = "Unknown";
    }
    const std::string token = CampaignToken(cachedAd);
    // Clearing first keeps values of an earlier call out of this one.
    state.storeParameters.clear();
    state.storeParameters.Set("utm_campaign", token);
    state.storeParameters.Set("utm_medium", promotion);
    state.storeParameters.Set("utm_source", source);
    // Preloading shows the player nothing, so it is not recorded as a store prompt.
    if (loadType != eStoreLoading::PRELOAD_STORE) {
        UserActivity::PromptStore(token);
    }
    // An app with its own address opens through the system, and the distributor is not asked.
    if (cachedAd.App && !cachedAd.App->Url.empty()) {
        OpenExternalURL(cachedAd.App->Url);
        return;
    }
    IAppDistributor* distributor = OrvikNetworkService::Distributer();
    // An app without a store key has no page to open.
    const std::string storeKey = cachedAd.TappedIcon ? cachedAd.TappedIcon->StoreKey : std::string();
    if (!distributor || storeKey.empty()) {
        return;
    }
    switch (loadType) {
    case eStoreLoading::PRELOAD_STORE:
        distributor->PreloadProductPage(storeKey, &state.storeParameters);
        return;
    case eStoreLoading::OPEN_PRELOADED_STORE:
        distributor->OpenPreloadedProductPage(storeKey, &state.storeParameters);
        break;
    case eStoreLoading::OPEN_STORE:
        distributor->OpenProductPage(storeKey, &state.storeParameters);
        break;
    }
    // Reached only after a page was opened; preloading returns earlier and so leaves the ad at the
    // gate in place.
    state.current = nullptr;
}

void OrvikNetworkHubAdService::OpenExternalURL(const std::string& url) {
    SystemOpener::Open(url);
}

bool OrvikNetworkHubAdService::MoreOrvikHubIsShowing() {
    const IMoreOrvikAdService* screens = MoreOrvikAdService();
    return screens && screens->MoreOrvikIsShowing();
}

// The order matters: the tap count is read while the ad is still in its slot, and the dismissed
// status is raised before the cache is cleared, because clearing also removes the status handlers.
// Unused assets are unloaded last, when the ad's pictures have been let go.
void OrvikNetworkHubAdService::OnInterstitialAdDismissed() {
    HubState& state = State();
    state.suppressExitGate = false;
    if (state.interstitial) {
        UserActivity::AddToHubTelemery("nb_download_tapped", std::to_string(state.interstitial->NbDownloadTapped));
    }
    Unsubscribe();
    const IMoreOrvikAdService* screens = MoreOrvikAdService();
    UserActivity::SetCDNAnalytics(screens ? screens->LastDownloadRequest() : nullptr);
    // A gate still open would outlive the hub it belongs to, so it is closed along with it.
    if (state.isExitGateUp) {
        if (IMoreOrvikAdService* gateOwner = MoreOrvikAdService()) {
            gateOwner->CloseExitGate();
        }
        state.isExitGateUp = false;
    }
    HubAdStatusUpdated().Raise(eStatus::AD_DISMISSED);
    ClearInterstitialAdCache();
    Assets::UnloadUnused();
}

void OrvikNetworkHubAdService::OnHubButtonAdDismissed() {
    HubState& state = State();
    state.suppressExitGate = false;
    if (state.hubButton) {
        UserActivity::AddToHubTelemery("nb_download_tapped", std::to_string(state.hubButton->NbDownloadTapped));
    }
    Unsubscribe();
    if (state.isExitGateUp) {
        if (IMoreOrvikAdService* gateOwner = MoreOrvikAdService()) {
            gateOwner->CloseExitGate();
        }
        state.isExitGateUp = false;
    }
    HubAdStatusUpdated().Raise(eStatus::AD_DISMISSED);
    if (OrvikNetworkHubWrapper::HubTrigger() == eHubTrigger::HUB_BUTTON_TAPPED) {
        // The trigger is reset before the event, so its handlers already see NONE and may start
        // something new.
        OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger::NONE);
        HubButtonFinished().Raise();
    }
    ClearHubButtonAdCache();
    Assets::UnloadUnused();
}

// Releases the pictures explicitly because the screen service or the current ad may still share
// the object, and emptying the slot alone would not free them then.
void OrvikNetworkHubAdService::ClearCache(std::shared_ptr<CachedAd>& slot) {
    if (slot) {
        // Only what the provider loaded is destroyed; a template's own pictures are never in a cached ad.
        slot->Image.Texture = nullptr;
        slot->Banner.reset();
        slot->Icon.reset();
    }
    slot = nullptr;
    // Both slots share this event, so whoever wants the statuses of a next ad has to subscribe
    // again after either one is cleared.
    HubAdStatusUpdated().Clear();
}

void OrvikNetworkHubAdService::ClearInterstitialAdCache() {
    ClearCache(State().interstitial);
}

void OrvikNetworkHubAdService::ClearHubButtonAdCache() {
    ClearCache(State().hubButton);
}

} // namespace Orvik::OrvikNetwork::Hub::Services
