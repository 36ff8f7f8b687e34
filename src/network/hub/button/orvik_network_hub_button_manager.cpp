/*
 * Keeps one hub button on screen for the requested location and opens the hub when it is tapped.
 * ShowHubButton stores the request, registers an ad entry and preloads; a successful preload then
 * creates or shows the button and, if a tap is waiting, shows the ad. Location, view, parent and
 * template path are cached, so that a reconnect, a finished download or the timeout timer can
 * repeat the request. Initialize has to run once with internet before a button can appear. The
 * started flag and the current animation live in state shared across the app, not in the manager.
 */
#include "network/hub/button/orvik_network_hub_button_manager.h"

#include <fmt/format.h>

#include "ads/advertisement_helper.h"
#include "ads/configurations/ad_wrapper_configuration.h"
#include "ads/services/ad_service.h"
#include "ads/services/ad_status_listener.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/wrappers/ad_wrapper.h"
#include "audio/audio_manager.h"
#include "audio/user_preferences.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/scene_ui/ui_button.h"
#include "localization/i_localization_service.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/telemetry/user_activity.h"
#include "settings/age_gates/age_gate_types.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::OrvikNetwork::Hub::Button {

namespace {

using Orvik::Advertisements::AdvertisementHelper;
using Orvik::Advertisements::Services::AdStatusListener;
using Orvik::Advertisements::Services::AdvertisementStatusHandler;
using OrvikStudios::Settings::Configurations::UserPreferences;
using OrvikStudios::Voiceovers::VoiceoverManager;
using Services::OrvikNetworkHubAdService;
using eAdType = Orvik::Advertisements::Configurations::AdConfig::AdType;

/// What all placements share: whether the manager started, and which animation kind comes next.
struct ManagerState {
    // Raised at the end of the first Initialize that finds the internet reachable, and not lowered
    // again.
    bool initialized = false;
    // Position in the location's ButtonTypes of the kind to serve next. GetAnimationType wraps it.
    int animationIndex = 0;
    // Used in template paths and telemetry. It starts non-empty, so the empty check in
    // ShowOrvikNetworkHubButton trips only after a pick that found nothing.
    std::string currentButtonAnimationName = "Unknown";
};

// Kept outside the manager, so the static getters can answer without an instance.
ManagerState& State() {
    return PerApp<ManagerState>::Get();
}

// A missing reachability service counts as offline.
bool IsInternetReachable() {
    return !OrvikInternetReachability::IsInstanceNull() && OrvikInternetReachability::Instance().IsInternetReachable();
}

View* CurrentView() {
    FlowManager* flow = FlowManager::Find();
    return flow ? flow->CurrentView() : nullptr;
}

// The part before the first underscore: "abc_icon" gives "abc". Without an underscore find returns
// npos, and substr keeps the whole name.
std::string AppCode(const std::string& app) {
    return app.substr(0, app.find('_'));
}

// Compares all five fields. The finished callback uses it to tell a real placement from `Empty`,
// so a field added to LocationEntry has to be added here too.
bool SameEntry(const OrvikNetworkHubButtonConfig::LocationEntry& a,
               const OrvikNetworkHubButtonConfig::LocationEntry& b) {
    return a.AppCycleTimeInSecs == b.AppCycleTimeInSecs && a.CycleStartDelayInSecs == b.CycleStartDelayInSecs &&
           a.EnabledForFreeUser == b.EnabledForFreeUser && a.ButtonOffsetPercentage == b.ButtonOffsetPercentage &&
           a.ButtonTypes == b.ButtonTypes;
}

} // namespace

bool OrvikNetworkHubButtonManager::Initialized() {
    return State().initialized;
}

const std::string& OrvikNetworkHubButtonManager::CurrentButtonAnimationName() {
    return State().currentButtonAnimationName;
}

// Empty when there is no localization service or no locale is set.
std::string OrvikNetworkHubButtonManager::GetActiveLanguageTag() {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (!localization || !localization->GetLocale()) {
        return {};
    }
    return localization->GetLocale()->ID();
}

// Fallbacks of the active locale come first and the default locale last, so a caller that tries
// them in order ends at the default. Duplicates are not removed: a default that is also a fallback
// appears twice.
std::vector<std::string> OrvikNetworkHubButtonManager::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (!localization) {
        return identifiers;
    }
    if (const auto& locale = localization->GetLocale()) {
        for (const auto& fallback : localization->GetFallbacks(*locale)) {
            identifiers.push_back(fallback.ID());
        }
    }
    if (const auto defaultLocale = localization->DefaultLocale()) {
        identifiers.push_back(defaultLocale->ID());
    }
    return identifiers;
}

bool OrvikNetworkHubButtonManager::IsRunning2xResolution() {
    return !HardwareManager::IsInstanceNull() && HardwareManager::Instance().IsRunning2xResolution();
}

void OrvikNetworkHubButtonManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
}

// May be called repeatedly. The configuration is created and subscribed to once but loaded on each
// call, while the registrations further down wait for the first call made with internet. After an
// offline start, another call is needed before the button can work.
void OrvikNetworkHubButtonManager::Initialize(bool useUnscaledTime) {
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<OrvikNetworkHubButtonConfiguration>();
        // Subscribed ahead of Load, so that events raised while loading are already heard.
        m_Configuration->ServerResponseReceived.Add(this, &OrvikNetworkHubButtonManager::InitiateDownload);
        m_Configuration->LocationsEmptied.Add(this, &OrvikNetworkHubButtonManager::OnLocationsEmptied);
    }
    m_Configuration->Load();
    if (State().initialized || !IsInternetReachable()) {
        return;
    }
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(
        {this, &OrvikNetworkHubButtonManager::OnAdstatusReceived});
    OrvikNetworkContentProvider::RequiresCachedAssetCleanup();
    // A ready ad service and finished downloads share one handler, because both only repeat a
    // request that was made earlier.
    OrvikNetworkHubAdService::OnIntialized().Add(this, &OrvikNetworkHubButtonManager::OnDownloadsComplete);
    OrvikInternetReachability::Instance().RegisterCallback({this, &OrvikNetworkHubButtonManager::InternetStatusChange});
    m_UseUnscaledTime = useUnscaledTime;
    m_TappedTimeoutTimer = std::make_unique<Timer>(0.0f, useUnscaledTime);
    m_TappedTimeoutTimer->m_OnDone = {this, &OrvikNetworkHubButtonManager::OnTappedTimeoutTimerDone};
    m_ButtonPrefabPath = std::string(BUTTON_PREFAB_PATH);
    // Raised last, so that whoever sees it set can count on the timer and the registrations above.
    State().initialized = true;
}

// Null for an unknown location and for a value that is not a table. The pointer owns nothing, so
// read it at once, before the configuration can change its locations.
const LooseTable* OrvikNetworkHubButtonManager::FindLocation(const std::string& location) const {
    if (!m_Configuration || !m_Configuration->Locations()) {
        return nullptr;
    }
    const Boxed value = m_Configuration->Locations()->Get(location);
    return value.Is<TablePtr>() && value.As<TablePtr>() ? value.As<TablePtr>().get() : nullptr;
}

// `Empty` has EnabledForFreeUser off, so a location without settings of its own does not pass.
bool OrvikNetworkHubButtonManager::ShouldShow(const LocationEntry& entry) const {
    return OrvikNetworkContentProvider::TextureCount() >= 1 && entry.EnabledForFreeUser;
}

// The ad entry, the preload and the final show must all use the same name, so each of them builds
// it here from the cached location.
std::string OrvikNetworkHubButtonManager::HubButtonLocation() const {
    return fmt::format("{}{}", m_LocationCache, OrvikNetworkHubAdService::HUB_BUTTON_LOCATION_NAME);
}

// Views are told apart by the name of their scene object. An empty name matches no view, so a
// request made while no view was open is not taken for the current one.
bool OrvikNetworkHubButtonManager::IsCurrentView(const std::string& viewName) const {
    const View* view = CurrentView();
    return view != nullptr && !viewName.empty() && view->Owner().Name() == viewName;
}

// Stores the request before checking whether it can be served. If the manager, the locations or
// the textures are not ready yet, the early return loses nothing: OnDownloadsComplete calls again
// with the cached location. The button itself does not appear here but in OnPreloadComplete.
void OrvikNetworkHubButtonManager::ShowHubButton(const std::string& location, Transform* parentObject) {
    m_LocationCache = location;
    m_ParentObject = parentObject;
    m_CanShowHubButton = true;
    if (View* view = CurrentView()) {
        m_ViewLocation = view->Owner().Name();
        // Lets OnNotify hear when this view closes, which removes the button and forgets the
        // placement.
        view->RegisterObserver(Ref<IObserver>(this));
    }
    if (!State().initialized || !m_Configuration || !m_Configuration->Locations()) {
        return;
    }
    const LooseTable* table = FindLocation(location);
    if (table == nullptr) {
        return;
    }
    if (ShouldShow(LocationEntry::FromHashtable(*table))) {
        RegisterAdLocation();
        Preload();
    }
}

// Builds a fresh entry for the cached location and adds it to the first service that carries the
// hub's name. Without such a service, or if it has no configuration, the entry is built but not
// registered.
void OrvikNetworkHubButtonManager::RegisterAdLocation() {
    const LooseTable* table = FindLocation(m_LocationCache);
    const LocationEntry entry = table != nullptr ? LocationEntry::FromHashtable(*table) : LocationEntry::Empty;
    m_HubButtonAdEntry = AdEntry();
    m_HubButtonAdEntry.Location = HubButtonLocation();
    m_HubButtonAdEntry.EntryPoint = "HubButton";
    m_HubButtonAdEntry.Type = "HubButton";
    m_HubButtonAdEntry.Enabled = true;
    m_HubButtonAdEntry.ShowExitGate = m_Configuration && m_Configuration->ShowExitGate();
    // 1 for a location enabled for free users, otherwise 0. An unknown location falls back to
    // `Empty` and so gets 0.
    m_HubButtonAdEntry.UnpaidFrequency = entry.EnabledForFreeUser ? 1 : 0;
    for (auto* service : AdvertisementHelper::RegisteredServices()) {
        if (service == nullptr || service->ServiceName() != HUB_SERVICE_NAME) {
            continue;
        }
        const auto& configuration = service->Advertisement().Configuration();
        if (!configuration) {
            return;
        }
        // Removing first keeps this to one subscription, however often the method runs. It also
        // runs from the Updated event itself.
        configuration->Updated.Remove(this, &OrvikNetworkHubButtonManager::ConfigurationOnUpdatedHandler);
        configuration->Updated.Add(this, &OrvikNetworkHubButtonManager::ConfigurationOnUpdatedHandler);
        configuration->AddLocation(m_HubButtonAdEntry);
        return;
    }
}

void OrvikNetworkHubButtonManager::ConfigurationOnUpdatedHandler(DynamicConfiguration&) {
    ConfigurationOnUpdated();
}

// Adds the entry again after an update of the ad service's configuration, rebuilt from the button
// settings as they are now.
void OrvikNetworkHubButtonManager::ConfigurationOnUpdated() {
    RegisterAdLocation();
}

// Subscribes before asking, so that a result delivered during the call is not missed. Success
// unsubscribes in OnPreloadComplete; failure leaves the handler in place, so a later success can
// still show the button.
void OrvikNetworkHubButtonManager::Preload() {
    AdvertisementHelper::OnPreloadResult().Add(this, &OrvikNetworkHubButtonManager::OnPreloadComplete);
    AdvertisementHelper::PreloadAdvertisement(HubButtonLocation(), true);
}

// Serves both reasons for a preload. It brings up the button if none is visible, and it opens the
// hub if OpenHub left a tap waiting.
void OrvikNetworkHubButtonManager::OnPreloadComplete(bool success, const std::string& location) {
    if (!success) {
        // A tap that waited for this preload must not open the hub later, on some other preload's success.
        if (m_IsOpeningHub) {
            m_IsOpeningHub = false;
            OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger::NONE);
        }
        return;
    }
    AdvertisementHelper::OnPreloadResult().Remove(this, &OrvikNetworkHubButtonManager::OnPreloadComplete);
    if (!m_OrvikNetworkHubButton || !m_OrvikNetworkHubButton->IsVisible()) {
        ShowOrvikNetworkHubButtonFromCache();
    }
    if (m_IsOpeningHub) {
        // Lowered before the callbacks and the ad run, so that anything they trigger finds no tap
        // waiting and cannot open the hub a second time.
        m_IsOpeningHub = false;
        OrvikNetworkHubButtonOpeningCallback();
        UserActivity::AddToHubTelemery("button_animation", State().currentButtonAnimationName);
        AdvertisementHelper::ShowAdvertisement(HubButtonLocation(), 0.0f, "", true);
    }
}

// Repeats the cached request, but only while the view it was made in is still the current one.
void OrvikNetworkHubButtonManager::ShowOrvikNetworkHubButtonFromCache() {
    if (!m_LocationCache.empty() && IsCurrentView(m_ViewLocation)) {
        ShowOrvikNetworkHubButton(m_LocationCache, m_PrefabPathCache, m_ParentObject.Get());
    }
}

// Shows the button at the location, creating it if needed. With no template path given or cached,
// an animation is picked and the path is built from it: location "InGame" and an animation named
// "Pulse" give "Prefabs/OrvikNetworkHubButton/InGamePulse".
void OrvikNetworkHubButtonManager::ShowOrvikNetworkHubButton(const std::string& location, std::string prefabPath,
                                                             Transform* parentObject) {
    if (!State().initialized) {
        return;
    }
    m_LocationCache = location;
    // Has to happen before GetAnimationType, which picks from the ButtonTypes of this entry.
    if (const LooseTable* table = FindLocation(location)) {
        m_LocationEntry = LocationEntry::FromHashtable(*table);
    }
    // Repeated requests pass the cached path and skip this pick, so the button keeps its animation
    // until the cache is cleared.
    if (m_PrefabPathCache.empty() && prefabPath.empty()) {
        State().currentButtonAnimationName = GetAnimationType();
        if (!State().currentButtonAnimationName.empty()) {
            prefabPath =
                fmt::format("Prefabs/OrvikNetworkHubButton/{}{}", location, State().currentButtonAnimationName);
        }
    }
    // The name is empty when the location lists no usable kind, or when the kind it names has no
    // animations.
    if (State().currentButtonAnimationName.empty() || prefabPath.empty()) {
        Deorvik::LogError("Button Animation is not set");
        return;
    }
    // A different template means a different button, so the old one is destroyed before the new
    // path is stored.
    if (prefabPath != m_ButtonPrefabPath) {
        DestroyButton();
        m_ButtonPrefabPath = prefabPath;
    }
    // A button whose control is disabled is marked inactive and hidden instead of shown. The
    // cached parent, view and template path stay as they were.
    if (m_OrvikNetworkHubButton && m_OrvikNetworkHubButton->Button() &&
        !m_OrvikNetworkHubButton->Button()->IsEnabled()) {
        m_OrvikNetworkHubButton->SetCurrentStatus(eOrvikNetworkHubButtonStatus::IN_ACTIVE);
        m_OrvikNetworkHubButton->HideImmediately();
        return;
    }
    // Cached ahead of the texture and internet check, so that a request refused now can still be
    // repeated by the timer or by the next successful preload.
    m_ParentObject = parentObject;
    const View* view = CurrentView();
    m_ViewLocation = view != nullptr ? view->Owner().Name() : std::string();
    m_PrefabPathCache = prefabPath;
    if (!ShouldShow(m_LocationEntry) || !IsInternetReachable()) {
        return;
    }
    // An existing button is reused: as long as the template path stays the same, ShowButton alone
    // brings it back.
    if (!m_OrvikNetworkHubButton) {
        CreateOrvikNetworkHubButton();
        if (!m_OrvikNetworkHubButton) {
            Log::Error("Failed to create OrvikNetworkHubButton button prefab ({}).", m_ButtonPrefabPath);
            return;
        }
    }
    m_OrvikNetworkHubButton->ShowButton();
}

// Takes the location's kinds in turn, one per call: {"Simple", "Complex"} serves simple, complex,
// then simple again as the index reaches 2 and returns to 0. All locations share the index, so it
// may lie outside a shorter list and is checked before use.
std::string OrvikNetworkHubButtonManager::GetAnimationType() {
    ManagerState& state = State();
    const auto& kinds = m_LocationEntry.ButtonTypes;
    // An empty list of kinds serves no animation, rather than reading past its end.
    if (kinds.empty()) {
        return {};
    }
    if (state.animationIndex >= static_cast<int>(kinds.size()) || state.animationIndex < 0) {
        state.animationIndex = 0;
    }
    const std::string& kind = kinds[state.animationIndex++];
    // A kind may be given by name or by number. Any other value yields an empty name and so no
    // button, but the index has already moved on, and the next call tries the following kind.
    if (kind == "Simple" || kind == "0") {
        return RandomSimpleAnimation();
    }
    if (kind == "Complex" || kind == "1") {
        return NextComplexAnimation();
    }
    return {};
}

// Serves each animation once per round, in random order. With three animations of which two are
// served, it draws until the third comes up; the next call finds all three served and clears the
// marks first. The marks are kept in the configuration's own list.
std::string OrvikNetworkHubButtonManager::RandomSimpleAnimation() {
    if (!m_Configuration || m_Configuration->SimpleAnimations().empty()) {
        return {};
    }
    auto& animations = m_Configuration->SimpleAnimations();
    // Each draw that lands on a served one draws again; once all are served, the round starts over.
    while (true) {
        // Checked before the draw, so at least one animation is free and the loop can end. This
        // relies on the list not being empty, which was ruled out above.
        if (std::ranges::none_of(animations, [](const ButtonType& type) { return !type.IsUsed; })) {
            for (ButtonType& type : animations) {
                type.IsUsed = false;
            }
        }
        ButtonType& drawn = animations[Random::Index(animations.size())];
        if (!drawn.IsUsed) {
            drawn.IsUsed = true;
            return drawn.Name;
        }
    }
}

// Steps forward before reading: from index 0 with three animations it serves 1, 2, then 0. The
// modulo also brings the index back into range if a reload made the list shorter.
std::string OrvikNetworkHubButtonManager::NextComplexAnimation() {
    if (!m_Configuration || m_Configuration->ComplexAnimations().empty()) {
        return {};
    }
    const auto& animations = m_Configuration->ComplexAnimations();
    m_ComplexAnimationIndex = (m_ComplexAnimationIndex + 1) % static_cast<int>(animations.size());
    return animations[m_ComplexAnimationIndex].Name;
}

// Tries the template made for this location first, then the one named after the animation alone,
// such as "InGamePulse" and then "Pulse".
void OrvikNetworkHubButtonManager::CreateOrvikNetworkHubButton() {
    if (TryCreateOrvikNetworkHubButton()) {
        return;
    }
    // m_PrefabPathCache keeps the location's own path. The next repeated request therefore sees a
    // difference, destroys this button and tries the location's template again.
    m_ButtonPrefabPath = fmt::format("Prefabs/OrvikNetworkHubButton/{}", State().currentButtonAnimationName);
    TryCreateOrvikNetworkHubButton();
}

// True means that a template was found, not that a button exists. A template without a button
// component also returns true, which stops the fallback, so callers must check
// m_OrvikNetworkHubButton.
bool OrvikNetworkHubButtonManager::TryCreateOrvikNetworkHubButton() {
    SceneObject* prefab = Assets::LoadTemplate(m_ButtonPrefabPath);
    if (prefab == nullptr) {
        return false;
    }
    m_LoadedPrefab = prefab;
    SceneObject* parent = m_ParentObject ? &m_ParentObject->Owner() : nullptr;
    SceneObject& instance = parent != nullptr ? Instantiate(*prefab, parent) : Instantiate(*prefab);
    // Requests repeated after a reconnect or a download carry no parent, and their button hangs
    // under the manager's own object.
    if (parent == nullptr) {
        instance.SetParent(&Owner(), true);
    }
    m_OrvikNetworkHubButtonObject = &instance;
    m_OrvikNetworkHubButton = instance.GetComponentInChildren<OrvikNetworkHubButton>(true);
    if (!m_OrvikNetworkHubButton) {
        // A template without a button shows no button.
        Log::Error("{}: the hub button template {} holds no hub button", Owner().Path(), m_ButtonPrefabPath);
        Destroy(&instance);
        m_OrvikNetworkHubButtonObject = nullptr;
        return true;
    }
    // Connected before InitializeButton, so that status changes during initialization already
    // reach the listeners.
    m_OrvikNetworkHubButton->Service().onHubButtonStatusChanged = {
        this, &OrvikNetworkHubButtonManager::OnButtonStatusChanged};
    m_OrvikNetworkHubButton->InitializeButton(m_LocationEntry, m_LocationCache);
    const Collider* collider = m_OrvikNetworkHubButton->ButtonCollider();
    // Measured once for each created button, in world units; 0 if it has no collider.
    m_OrvikNetworkHubButtonWidth = collider != nullptr ? collider->WorldBounds().size.x : 0.0f;
    return true;
}

void OrvikNetworkHubButtonManager::OnButtonStatusChanged(eOrvikNetworkHubButtonStatus status) {
    m_OnHubButtonStatusChanged.Raise(status);
}

// Clears the references together with the object, so that the next request builds a new button.
// Unused assets are unloaded even when there was no button to destroy.
void OrvikNetworkHubButtonManager::DestroyButton() {
    if (m_OrvikNetworkHubButtonObject && m_OrvikNetworkHubButton) {
        m_LoadedPrefab = nullptr;
        Destroy(m_OrvikNetworkHubButtonObject.Get());
        m_OrvikNetworkHubButtonObject = nullptr;
        m_OrvikNetworkHubButton = nullptr;
    }
    Assets::UnloadUnused();
}

// Handles a tap. It is logged and announced even when offline. The hub then opens directly or,
// with the age gate on, only after the gate reports success.
void OrvikNetworkHubButtonManager::OpenOrvikNetworkHub() {
    OrvikNetworkHubButtonTappedCallback();
    if (!IsInternetReachable()) {
        return;
    }
    if (!m_Configuration || !m_Configuration->UseButtonAgeGate()) {
        OpenHub();
        return;
    }
    auto parameters = std::make_shared<LooseTable>();
    // The gate's view receives this callback as a flow parameter and reports its result through
    // it. Without a flow manager the gate is not triggered, and the hub stays closed.
    parameters->Set("CLOSED_ACTION",
                    Callback<OrvikStudios::AgeGates::eResult>(this, [this](OrvikStudios::AgeGates::eResult result) {
                        OnAgeGateClosed(static_cast<int>(result));
                    }));
    if (FlowManager* flow = FlowManager::Find()) {
        flow->TriggerAction(std::string(BUTTON_VERIFICATION_ACTION), parameters);
    }
}

// Results count only if the gate was the last active view. A result other than success ends the
// tap through the finished callback, whose timer can bring the button back.
void OrvikNetworkHubButtonManager::OnAgeGateClosed(int result) {
    const FlowManager* flow = FlowManager::Find();
    if (!flow || flow->LastActiveViewKey() != BUTTON_VERIFICATION_VIEW) {
        return;
    }
    if (result == static_cast<int>(OrvikStudios::AgeGates::eResult::SUCCESS)) {
        OpenHub();
    } else {
        OrvikNetworkHubButtonFinishedCallback();
    }
}

// Only prepares the opening: the hub appears in OnPreloadComplete once the preload succeeds. If
// the preload fails or the button is removed first, the trigger goes back to NONE.
void OrvikNetworkHubButtonManager::OpenHub() {
    if (m_OrvikNetworkHubButton) {
        const std::string app = m_OrvikNetworkHubButton->GetCurrentImage();
        // The icon on display at the moment of the tap is reported. Without one the hub still
        // opens, just without this telemetry.
        if (!app.empty()) {
            UserActivity::AddToHubTelemery("icon_button_tapped", app);
            LogTelemetryEventWithLocation(fmt::format("OrvikNetworkHubButton.{}_Tapped", app));
        }
    }
    OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger::HUB_BUTTON_TAPPED);
    // Set before Preload, so that a result arriving during the call already finds the tap waiting.
    m_IsOpeningHub = true;
    Preload();
}

void OrvikNetworkHubButtonManager::OrvikNetworkHubButtonTappedCallback() {
    LogTelemetryEventWithLocation(std::string(BUTTON_TAPPED_EVENT));
    m_OrvikNetworkHubButtonTappedCallback.Raise();
}

void OrvikNetworkHubButtonManager::OrvikNetworkHubButtonOpeningCallback() {
    m_OrvikNetworkHubButtonOpeningCallback.Raise();
}

void OrvikNetworkHubButtonManager::OrvikNetworkHubButtonFinishedCallback() {
    m_OrvikNetworkHubButtonFinishedCallback.Raise();
    // RemoveOrvikNetworkHubButton(true) resets the entry to `Empty`. The timer must not start
    // then, as there is no placement left to return to.
    if (!SameEntry(m_LocationEntry, LocationEntry::Empty) && m_TappedTimeoutTimer) {
        m_TappedTimeoutTimer->Start();
    }
}

void OrvikNetworkHubButtonManager::OnUpdate() {
    // There is no timer until Initialize has completed with internet.
    if (m_TappedTimeoutTimer) {
        m_TappedTimeoutTimer->Update();
    }
}

// The view may have changed while the timer ran, and then the button does not return.
void OrvikNetworkHubButtonManager::OnTappedTimeoutTimerDone() {
    if (IsCurrentView(m_ViewLocation)) {
        ShowOrvikNetworkHubButton(m_LocationCache, m_PrefabPathCache, m_ParentObject.Get());
    }
}

// With clearCache the placement is forgotten, so cached requests cannot bring the button back.
// Without it, as when the connection drops, the location is kept for the reconnect.
void OrvikNetworkHubButtonManager::RemoveOrvikNetworkHubButton(bool clearCache) {
    if (clearCache) {
        m_LocationCache.clear();
        m_PrefabPathCache.clear();
        m_CanShowHubButton = false;
        m_LocationEntry = LocationEntry::Empty;
    }
    // A tap may still be waiting for its preload. Left in place, it would open the hub after the
    // button is gone.
    if (m_IsOpeningHub) {
        m_IsOpeningHub = false;
        OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger::NONE);
    }
    if (m_OrvikNetworkHubButton) {
        m_OrvikNetworkHubButton->Hide();
    }
    DestroyButton();
}

void OrvikNetworkHubButtonManager::OnLocationsEmptied() {
    RemoveOrvikNetworkHubButton(true);
}

// Removing before adding keeps a handler subscribed once, however often it is added. The other Add
// methods below follow the same rule.
void OrvikNetworkHubButtonManager::AddOnPaused(const Callback<>& handler) {
    m_OnPaused.Remove(handler);
    m_OnPaused.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnPaused(const Callback<>& handler) {
    m_OnPaused.Remove(handler);
}
void OrvikNetworkHubButtonManager::AddOnResumed(const Callback<>& handler) {
    m_OnResumed.Remove(handler);
    m_OnResumed.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnResumed(const Callback<>& handler) {
    m_OnResumed.Remove(handler);
}
void OrvikNetworkHubButtonManager::AddOnOrvikNetworkHubButtonTapped(const Callback<>& handler) {
    m_OrvikNetworkHubButtonTappedCallback.Remove(handler);
    m_OrvikNetworkHubButtonTappedCallback.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnOrvikNetworkHubButtonTapped(const Callback<>& handler) {
    m_OrvikNetworkHubButtonTappedCallback.Remove(handler);
}
void OrvikNetworkHubButtonManager::AddOnOrvikNetworkHubButtonOpening(const Callback<>& handler) {
    m_OrvikNetworkHubButtonOpeningCallback.Remove(handler);
    m_OrvikNetworkHubButtonOpeningCallback.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnOrvikNetworkHubButtonOpening(const Callback<>& handler) {
    m_OrvikNetworkHubButtonOpeningCallback.Remove(handler);
}
void OrvikNetworkHubButtonManager::AddOnOrvikNetworkHubButtonFinished(const Callback<>& handler) {
    m_OrvikNetworkHubButtonFinishedCallback.Remove(handler);
    m_OrvikNetworkHubButtonFinishedCallback.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnOrvikNetworkHubButtonFinished(const Callback<>& handler) {
    m_OrvikNetworkHubButtonFinishedCallback.Remove(handler);
}
void OrvikNetworkHubButtonManager::AddOnOrvikNetworkHubButtonStatusChanged(
    const Callback<eOrvikNetworkHubButtonStatus>& handler) {
    m_OnHubButtonStatusChanged.Remove(handler);
    m_OnHubButtonStatusChanged.Add(handler);
}
void OrvikNetworkHubButtonManager::RemoveOnOrvikNetworkHubButtonStatusChanged(
    const Callback<eOrvikNetworkHubButtonStatus>& handler) {
    m_OnHubButtonStatusChanged.Remove(handler);
}

// A key containing "mask" or "outline", in lower case, is taken as a path and looked up as it is.
// Any other key is an app name, expanded to an icon chosen by weight, so two calls for one app may
// return different icons. An app unknown to the catalogue gives null.
std::shared_ptr<Texture> OrvikNetworkHubButtonManager::GetTexture(const std::string& key) const {
    if (key.empty()) {
        return nullptr;
    }
    if (key.find("mask") != std::string::npos || key.find("outline") != std::string::npos) {
        return OrvikNetworkContentProvider::GetTextureForUri(key);
    }
    const std::string icon = OrvikNetworkHubButtonConfiguration::ExpandIconName(key);
    return icon.empty() ? nullptr : OrvikNetworkContentProvider::GetTextureForUri(icon);
}

// The configured path must contain "mask" or "outline", or GetTexture takes it for an app name.
// The same holds for the outline below.
std::shared_ptr<Texture> OrvikNetworkHubButtonManager::GetMaskTexture() const {
    return m_Configuration && !m_Configuration->Mask().empty() ? GetTexture(m_Configuration->Mask()) : nullptr;
}

std::shared_ptr<Texture> OrvikNetworkHubButtonManager::GetOutlineTexture() const {
    return m_Configuration && !m_Configuration->Outline().empty() ? GetTexture(m_Configuration->Outline()) : nullptr;
}

bool OrvikNetworkHubButtonManager::IsOrvikNetworkHubButtonVisible() const {
    return m_OrvikNetworkHubButton && m_OrvikNetworkHubButton->IsVisible();
}

// Pause and resume have to alternate. Pausing records whether the app was already paused, and
// resuming lifts the pause only if it was made here. A second pause in a row would record the
// first one as the app's own, and the resume would then leave the app paused.
void OrvikNetworkHubButtonManager::Pause(bool pause) {
    AudioManager* audio = AudioManager::IsInstanceNull() ? nullptr : &AudioManager::Instance();
    VoiceoverManager* voiceovers = VoiceoverManager::Find();
    if (pause) {
        m_AppWasPaused = PauseManager::IsPaused();
        if (!m_AppWasPaused) {
            PauseManager::Instance().Pause();
        }
        if (audio != nullptr) {
            audio->MuteMusic(true);
            audio->MuteSFX(true);
            audio->EnableVO(false);
        }
        if (voiceovers != nullptr) {
            voiceovers->SetIsEnabled(false);
        }
        m_OnPaused.Raise();
        return;
    }
    if (!m_AppWasPaused) {
        PauseManager::Instance().Resume();
    }
    // Sound returns to the user's preferences rather than to its state before the pause, so music
    // the user switched off stays muted.
    const bool voiceoversEnabled = UserPreferences::VoiceoversEnabled();
    if (audio != nullptr) {
        audio->MuteMusic(!UserPreferences::MusicEnabled());
        audio->MuteSFX(!UserPreferences::SoundEffectsEnabled());
        // Voiceovers were switched off by the pause, so without the preference they simply stay
        // off.
        if (voiceoversEnabled) {
            audio->EnableVO(true);
        }
    }
    if (voiceovers != nullptr) {
        voiceovers->SetIsEnabled(voiceoversEnabled);
    }
    m_OnResumed.Raise();
}

void OrvikNetworkHubButtonManager::LogTelemetryEventWithLocation(const std::string& eventName,
                                                                 TelemetryParameters values) {
    // Without a cached location the event goes out with no "location" value instead of an empty
    // one.
    if (!m_LocationCache.empty()) {
        values["location"] = m_LocationCache;
    }
    OrvikTelemetry::LogEvent(eventName, values);
}

// Reports the configured apps, whether or not their icons are loaded. Apps "abc_icon" and "def"
// give a count of "2" and the list "abc,def".
void OrvikNetworkHubButtonManager::LogShowButtonTelemetry() {
    TelemetryParameters values;
    values["location"] = m_LocationCache;
    const std::vector<std::string> apps = m_Configuration ? m_Configuration->Apps() : std::vector<std::string>();
    values["nb_icon_displayed"] = std::to_string(apps.size());
    std::string list;
    for (const std::string& app : apps) {
        list += (list.empty() ? "" : ",") + AppCode(app);
    }
    values["list_icon_displayed"] = list;
    const FlowManager* flow = FlowManager::Find();
    const std::string lastView = flow ? flow->LastActiveViewKey() : std::string();
    // Stays in place for any view not matched below, and when no view is known. The landing page
    // keys are tested first, so a key that also contains "SETTINGS" counts as the landing page.
    std::string entryPoint = "GameLoop";
    if (lastView.find("CROSS_PROMO_DRAWER") != std::string::npos ||
        lastView.find("LANDING_PAGE") != std::string::npos) {
        entryPoint = "LandingPage";
    } else if (lastView.find("SETTINGS") != std::string::npos) {
        entryPoint = "Settings";
    }
    values["entry_point"] = entryPoint;
    values["button_animation"] = State().currentButtonAnimationName;
    OrvikTelemetry::LogEvent(DISPLAY_BUTTON_EVENT, values);
}

// A reconnect goes through ShowHubButton, so the ad entry is registered and preloaded again
// instead of the button merely being shown.
void OrvikNetworkHubButtonManager::InternetStatusChange(bool isReachable) {
    if (!State().initialized) {
        return;
    }
    if (isReachable) {
        ShowHubButton(m_LocationCache, nullptr);
    } else {
        RemoveOrvikNetworkHubButton(false);
    }
}

void OrvikNetworkHubButtonManager::OnNotify(ISubject& sender, const Boxed& args) {
    SingletonComponent::OnNotify(sender, args);
    if (const auto* view = dynamic_cast<const View*>(&sender); view && view->State() == View::eStateId::CLOSING) {
        RemoveOrvikNetworkHubButton(true);
    }
}

// A dismissed ad is followed by a new preload, whose success also brings back a hidden button.
// Rewarded ads are left out, and so are dismissals while no button is wanted.
void OrvikNetworkHubButtonManager::OnAdstatusReceived(AdStatusListener& listener) {
    if (AdvertisementHelper::CurrentAdType() != eAdType::Reward &&
        listener.Status() == AdStatusListener::eAdvertisementServiceStatus::AD_DISMISSED && m_CanShowHubButton) {
        Preload();
    }
}

void OrvikNetworkHubButtonManager::InitiateDownload(DynamicConfiguration& configuration) {
    if (&configuration != m_Configuration.get()) {
        return;
    }
    // With nothing to download, the completion step runs at once, so that a waiting request still
    // gets its turn.
    if (m_Configuration->TextureUris().empty()) {
        OnDownloadsComplete();
        return;
    }
    OrvikNetworkContentProvider::Download(m_Configuration->TextureUris(),
                                          {this, &OrvikNetworkHubButtonManager::OnDownloadsComplete}, true);
}

// The first run ends the wait for the ad service. Later downloads still arrive here through the
// callback passed to Download.
void OrvikNetworkHubButtonManager::OnDownloadsComplete() {
    if (m_CanShowHubButton) {
        ShowHubButton(m_LocationCache, nullptr);
    }
    OrvikNetworkHubAdService::OnIntialized().Remove(this, &OrvikNetworkHubButtonManager::OnDownloadsComplete);
}

void OrvikNetworkHubButtonManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The reachability service may be gone before the manager, so it is used only if it still
    // exists.
    if (!OrvikInternetReachability::IsInstanceNull()) {
        OrvikInternetReachability::Instance().UnRegisterCallback(
            {this, &OrvikNetworkHubButtonManager::InternetStatusChange});
    }
    if (m_Configuration) {
        m_Configuration->ServerResponseReceived.Remove(this, &OrvikNetworkHubButtonManager::InitiateDownload);
        m_Configuration->LocationsEmptied.Remove(this, &OrvikNetworkHubButtonManager::OnLocationsEmptied);
    }
    m_OrvikNetworkHubButton = nullptr;
    m_OnPaused.Clear();
    m_OnResumed.Clear();
    // A preload may still be under way, and its result must not reach a destroyed manager.
    AdvertisementHelper::OnPreloadResult().Remove(this, &OrvikNetworkHubButtonManager::OnPreloadComplete);
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
        {this, &OrvikNetworkHubButtonManager::OnAdstatusReceived});
}

} // namespace Orvik::OrvikNetwork::Hub::Button
