/*
 * Declares one singleton component that holds the state of a single hub button: its location and
 * view names, its prefab path, handles to its scene objects and the events other code subscribes
 * to. Callers reach it through Instance(); the tap button, for example, asks it to open the hub.
 * Several inline setters only store a value, so calling them does not by itself redraw a button
 * that already stands. The private methods share their results through the members at the end of
 * the class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/configurations/ad_config.h"
#include "core/singletons/singleton_component.h"
#include "core/timing/timer.h"
#include "network/hub/button/orvik_network_hub_button_configuration.h"
#include "network/hub/button/orvik_network_hub_button_service.h"
#include "telemetry/telemetry_event.h"

// Both types appear below only by reference or inside a shared_ptr, so a declaration is enough; a
// source that looks into them needs their own headers.
class DynamicConfiguration;
class Texture;

namespace Orvik::Advertisements::Services {
class AdStatusListener;
}

namespace Orvik::OrvikNetwork::Hub::Button {

// Named here only through a Ref and a raw pointer. Code that calls into the button includes its
// header itself, as the tap button's source does.
class OrvikNetworkHubButton;

/// Owns the app's one hub button: decides whether it may stand at a location, registers and preloads its ad location
/// with the hub, makes it from its template, and takes it away when its screen closes, the internet goes or the
/// hub opens over it.
class OrvikNetworkHubButtonManager : public SingletonComponent<OrvikNetworkHubButtonManager> {
public:
    using AdEntry = Orvik::Advertisements::Configurations::AdConfig::AdEntry;
    using LocationEntry = OrvikNetworkHubButtonConfig::LocationEntry;

    // The numbers are written out and the underlying type is fixed, so reordering the names does
    // not change a value.
    enum class eAnimationType : int32_t { Simple = 0, Complex = 1 };

    // Nothing separates the two placeholders, so any separator must come in with an argument: "A"
    // and "_B" give "Prefabs/OrvikNetworkHubButton/A_B".
    static constexpr std::string_view BUTTON_PREFAB_PATH = "Prefabs/OrvikNetworkHubButton/{0}{1}";
    // Same folder with the first argument only, so "A" gives "Prefabs/OrvikNetworkHubButton/A".
    static constexpr std::string_view BUTTON_FALLBACK_PREFAB_PATH = "Prefabs/OrvikNetworkHubButton/{0}";
    static constexpr std::string_view HUB_SERVICE_NAME = "ORVIKNETWORKHUB";
    static constexpr std::string_view BUTTON_VERIFICATION_ACTION = "GO_TO_MORE_APPS_BUTTON_VERIFICATION";
    static constexpr std::string_view BUTTON_VERIFICATION_VIEW = "MORE_APPS_BUTTON_VERIFICATION";
    static constexpr std::string_view BUTTON_TAPPED_EVENT = "OrvikNetworkHubButton.ButtonTapped";
    // The placeholder sits inside the name: "X" gives "OrvikNetworkHubButton.X_Tapped".
    static constexpr std::string_view APP_TAPPED_EVENT = "OrvikNetworkHubButton.{0}_Tapped";
    static constexpr std::string_view DISPLAY_BUTTON_EVENT = "DisplayOVButton";

    [[nodiscard]] static bool Initialized();
    // Returns a reference, so copy the name if it must outlast a later change.
    [[nodiscard]] static const std::string& CurrentButtonAnimationName();
    [[nodiscard]] static std::string GetActiveLanguageTag();
    [[nodiscard]] static std::vector<std::string> GetFallbackLocaleIdentifiers();
    [[nodiscard]] static bool IsRunning2xResolution();

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Initialize(bool useUnscaledTime);
    void ShowHubButton(const std::string& location, Transform* parentObject);
    void RemoveOrvikNetworkHubButton(bool clearCache);
    // The tap button calls this after its base tap handling and cancels all touches once it
    // returns, so this runs in the middle of a tap.
    void OpenOrvikNetworkHub();

    void OrvikNetworkHubButtonTappedCallback();
    void OrvikNetworkHubButtonOpeningCallback();
    void OrvikNetworkHubButtonFinishedCallback();

    /// Adding a handler first removes it, so it is never there twice.
    void AddOnPaused(const Callback<>& handler);
    void RemoveOnPaused(const Callback<>& handler);
    void AddOnResumed(const Callback<>& handler);
    void RemoveOnResumed(const Callback<>& handler);
    void AddOnOrvikNetworkHubButtonTapped(const Callback<>& handler);
    void RemoveOnOrvikNetworkHubButtonTapped(const Callback<>& handler);
    void AddOnOrvikNetworkHubButtonOpening(const Callback<>& handler);
    void RemoveOnOrvikNetworkHubButtonOpening(const Callback<>& handler);
    void AddOnOrvikNetworkHubButtonFinished(const Callback<>& handler);
    void RemoveOnOrvikNetworkHubButtonFinished(const Callback<>& handler);
    void AddOnOrvikNetworkHubButtonStatusChanged(const Callback<eOrvikNetworkHubButtonStatus>& handler);
    void RemoveOnOrvikNetworkHubButtonStatusChanged(const Callback<eOrvikNetworkHubButtonStatus>& handler);

    /// An app code, or a mask or outline path; null when nothing was downloaded for it.
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(const std::string& key) const;
    [[nodiscard]] std::shared_ptr<Texture> GetMaskTexture() const;
    [[nodiscard]] std::shared_ptr<Texture> GetOutlineTexture() const;
    [[nodiscard]] bool IsOrvikNetworkHubButtonVisible() const;
    void Pause(bool pause);

    // Taken by value and moved, so a temporary costs no copy. The path is only stored here.
    void SetCustomOverlayPath(std::string path) { m_OrvikNetworkHubButtonOverlayPath = std::move(path); }
    // Refers to the manager's own string, so the next SetCustomOverlayPath changes what the caller
    // sees.
    [[nodiscard]] const std::string& CustomOverlayPath() const { return m_OrvikNetworkHubButtonOverlayPath; }
    [[nodiscard]] const std::string& ViewLocation() const { return m_ViewLocation; }
    // Only stores the name; no button is shown or removed from here.
    void SetViewLocation(std::string view) { m_ViewLocation = std::move(view); }
    [[nodiscard]] float OrvikNetworkHubButtonWidth() const { return m_OrvikNetworkHubButtonWidth; }
    [[nodiscard]] bool UseUnscaledTime() const { return m_UseUnscaledTime; }
    // Hands out the shared_ptr itself by reference, null until a configuration is set. Copy it to
    // keep the configuration alive beyond a replacement.
    [[nodiscard]] const std::shared_ptr<OrvikNetworkHubButtonConfiguration>& Configuration() const {
        return m_Configuration;
    }
    // Do not keep this pointer: the button can be taken away when its screen closes or the
    // internet goes.
    [[nodiscard]] OrvikNetworkHubButton* HubButton() const { return m_OrvikNetworkHubButton.Get(); }
    [[nodiscard]] bool IsOpeningHub() const { return m_IsOpeningHub; }
    [[nodiscard]] const std::string& LocationCache() const { return m_LocationCache; }

    void LogTelemetryEventWithLocation(const std::string& eventName, TelemetryParameters parameters = {});
    void LogShowButtonTelemetry();

    virtual void InternetStatusChange(bool isReachable);

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void CreateOrvikNetworkHubButton();

private:
    [[nodiscard]] bool ShouldShow(const LocationEntry& entry) const;
    // Returns a pointer to a table that the caller must neither change nor delete.
    [[nodiscard]] const LooseTable* FindLocation(const std::string& location) const;
    void RegisterAdLocation();
    void ConfigurationOnUpdated();
    void ConfigurationOnUpdatedHandler(DynamicConfiguration& configuration);
    void Preload();
    // The location comes back with the result, so an answer can be matched to the location it was
    // asked for.
    void OnPreloadComplete(bool success, const std::string& location);
    // Takes no arguments, unlike the method below, so it depends on what the manager has stored
    // beforehand.
    void ShowOrvikNetworkHubButtonFromCache();
    void ShowOrvikNetworkHubButton(const std::string& location, std::string prefabPath, Transform* parentObject);
    [[nodiscard]] std::string GetAnimationType();
    [[nodiscard]] std::string RandomSimpleAnimation();
    [[nodiscard]] std::string NextComplexAnimation();
    bool TryCreateOrvikNetworkHubButton();
    void DestroyButton();
    void OnAgeGateClosed(int result);
    void OpenHub();
    void OnTappedTimeoutTimerDone();
    void OnAdstatusReceived(Orvik::Advertisements::Services::AdStatusListener& listener);
    void InitiateDownload(DynamicConfiguration& configuration);
    void OnDownloadsComplete();
    void OnLocationsEmptied();
    void OnButtonStatusChanged(eOrvikNetworkHubButtonStatus status);
    [[nodiscard]] bool IsCurrentView(const std::string& viewName) const;
    [[nodiscard]] std::string HubButtonLocation() const;

    std::shared_ptr<OrvikNetworkHubButtonConfiguration> m_Configuration;
    // Starts as a copy of the template with its placeholders still open, so it must be filled in
    // before it names a prefab.
    std::string m_ButtonPrefabPath{BUTTON_PREFAB_PATH};
    Ref<OrvikNetworkHubButton> m_OrvikNetworkHubButton;
    Ref<SceneObject> m_OrvikNetworkHubButtonObject;
    Ref<SceneObject> m_LoadedPrefab;
    Ref<Transform> m_ParentObject;
    // -1 lies before the first valid index, so it cannot be mistaken for a position already used;
    // one increment gives 0.
    int m_ComplexAnimationIndex = -1;
    float m_OrvikNetworkHubButtonWidth = 0.0f;
    bool m_CanShowHubButton = false;
    bool m_UseUnscaledTime = false;
    bool m_IsOpeningHub = false;
    bool m_AppWasPaused = false;
    AdEntry m_HubButtonAdEntry;
    // A copy of the shared Empty entry, so assigning a real location here leaves Empty as it was.
    LocationEntry m_LocationEntry = LocationEntry::Empty;
    std::string m_LocationCache;
    std::string m_ViewLocation;
    std::string m_PrefabPathCache;
    std::string m_OrvikNetworkHubButtonOverlayPath;
    Event<> m_OnPaused;
    Event<> m_OnResumed;
    Event<> m_OrvikNetworkHubButtonTappedCallback;
    Event<> m_OrvikNetworkHubButtonOpeningCallback;
    Event<> m_OrvikNetworkHubButtonFinishedCallback;
    Event<eOrvikNetworkHubButtonStatus> m_OnHubButtonStatusChanged;
    // Null until a timer is made. The manager is its sole owner, so replacing or resetting the
    // pointer destroys the timer.
    std::unique_ptr<Timer> m_TappedTimeoutTimer;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
