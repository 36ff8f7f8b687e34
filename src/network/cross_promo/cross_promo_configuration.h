/*
 * Holds the drawer's settings together with two tables: the listed apps in tray order and the
 * places by name. Loading fills the object, and the getters then hand out the current fields
 * without any work of their own. When a download finishes, the controller loads it again, saves
 * the cycle settings and builds the tray's items from the app table. The getters that return
 * references point into this object, so a caller that needs a value across a reload should copy
 * it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/values/ordered_map.h"
#include "network/cross_promo/cross_promo_app_data.h"
#include "network/cross_promo/cross_promo_location.h"
#include "network/hub/configurations/orvik_network_hub_cycle.h"
#include "persistence/configuration/filterable_configuration.h"

namespace Orvik::CrossPromo {

/// The drawer's tunable values, the places that show it and the apps it lists, in the order the tray shows them.
class CrossPromoConfiguration : public SwrveDynamicConfiguration {
public:
    enum class eAdTextPosition : int32_t { LEFT = 0, RIGHT = 1 };

    // Key() returns this text, and the controller passes it back to Load once a download has
    // finished.
    static constexpr std::string_view CONFIG_KEY = "OrvikNetworkDrawer";
    static constexpr std::string_view APP_POSITION_SAVE_KEY = "OrvikNetworkDrawerAppPosition";
    /// This app always stands fifth, or last in a shorter list.
    static constexpr std::string_view PINNED_APP = "ZEP";
    // Counted from zero, so 4 is the fifth place; in a list of three apps the last place is index
    // 2.
    static constexpr int PINNED_APP_INDEX = 4;

    using AppTable = OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>>;
    using LocationTable = std::map<std::string, std::shared_ptr<CrossPromoLocation>, std::less<>>;

    /// The new places, each keeping this run's counters from the place of the same name.
    static LocationTable GetLocationEntries(const LocationTable& oldLocations, const TablePtr& table);

    std::string Key() const override { return std::string(CONFIG_KEY); }
    void LoadFromJsonFile(const JSONFile& file) override;

    bool Enabled() const { return m_Enabled; }
    bool SkipLandingPage() const { return m_SkipLandingPage; }
    bool ShowAgeGate() const { return m_ShowAgeGate; }
    bool ShowAgeGateImage() const { return m_ShowAgeGateImage; }
    float AgeGateMessageDisplayDelay() const { return m_AgeGateMessageDisplayDelay; }
    // Seconds the tray stays closed before the controller opens it by itself. Exactly 0 turns
    // self-opening off.
    float AutoOpenTime() const { return m_AutoOpenTime; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    float CrossPromoSceneFadeInTime() const { return m_CrossPromoSceneFadeInTime; }
    const std::string& AppCampaignToken() const { return m_AppCampaignToken; }
    const std::string& ProviderToken() const { return m_ProviderToken; }
    float TrayTargetAspectRatio() const { return m_TrayTargetAspectRatio; }
    float TrayScaler() const { return m_TrayScaler; }
    const std::string& AdTextLocalizationKey() const { return m_AdTextLocalizationKey; }
    const std::string& AdText() const { return m_AdText; }
    const std::string& MaskImagePath() const { return m_MaskImagePath; }
    const std::string& HighlightImagePath() const { return m_HighlightImagePath; }
    eAdTextPosition AdTextPosition() const { return m_AdTextPosition; }
    // When true, the tray has no content until at least one icon has arrived, and Show does
    // nothing before that. When false, the controller treats the tray as filled from the start.
    bool HideTrayIfNoContent() const { return m_HideTrayIfNoContent; }
    float TrayPopUpTime() const { return m_TrayPopUpTime; }
    // When true, an app's button stays inactive until its icon is there.
    bool DisableAppButtonUntilLoaded() const { return m_DisableAppButtonUntilLoaded; }
    bool ReprioritizeInstalledApps() const { return m_ReprioritizeInstalledApps; }
    bool ShowInstalledApps() const { return m_ShowInstalledApps; }
    bool AutoScrollingEnabled() const { return m_AutoScrollingEnabled; }
    bool SuppressExitGate() const { return m_SuppressExitGate; }
    bool DestroyCrossPromoOnDisable() const { return m_DestroyCrossPromoOnDisable; }

    const AppTable& AppDetails() const { return m_AppDetails; }
    // The controller compares the place pointers, not the names, to tell whether a place is
    // already running. A new object under an old name therefore counts as a different place.
    const LocationTable& Locations() const { return m_Locations; }
    /// Null for a code that is not listed.
    std::shared_ptr<CrossPromoAppData> Item(std::string_view code) const;
    int AppIndex() const { return m_AppIndex; }

    std::vector<std::string> TextureUris() const { return GetRemoteTextureUris(); }
    // An empty list makes the controller skip the download, and with it the completion step that
    // builds the tray's items.
    std::vector<std::string> GetRemoteTextureUris() const;

    /// Starts the list where the cycle type says and pins the one app to its place.
    void FilterAppsByCycleType();
    // The controller calls this right after the reload that follows a download, before it builds
    // items from the app table.
    void SaveAppCycleSettings();

private:
    void Rotate(bool advanceSession);
    void ReadValues(TableView values);
    void ReadApps(TableView values);
    void MoveInstalledAppsLast();
    OrvikNetwork::Hub::Configurations::OrvikNetworkHubCycle::eType Cycle() const;

    // These initial values hold until a read replaces them, so a configuration with nothing loaded
    // already counts as enabled.
    bool m_Enabled = true;
    bool m_SkipLandingPage = false;
    bool m_ShowAgeGate = false;
    bool m_ShowAgeGateImage = true;
    float m_AgeGateMessageDisplayDelay = 1.0f;
    float m_AutoOpenTime = 15.0f;
    int m_StandardImageResolution = 128;
    float m_CrossPromoSceneFadeInTime = 1.0f;
    std::string m_AppCampaignToken;
    std::string m_ProviderToken;
    float m_TrayTargetAspectRatio = 1.333333f;
    float m_TrayScaler = 1.0f;
    std::string m_AdTextLocalizationKey = "AD_WORD";
    std::string m_AdText = "AD";
    std::string m_MaskImagePath;
    std::string m_HighlightImagePath;
    eAdTextPosition m_AdTextPosition = eAdTextPosition::LEFT;
    bool m_HideTrayIfNoContent = false;
    float m_TrayPopUpTime = 0.3f;
    bool m_DisableAppButtonUntilLoaded = false;
    bool m_ReprioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    int m_MaxNbIconToShow = 0;
    // Both stay off until a copy was applied.
    bool m_AutoScrollingEnabled = false;
    std::string m_CycleType = "NoCycle";
    bool m_SuppressExitGate = false;
    bool m_DestroyCrossPromoOnDisable = true;

    AppTable m_AppDetails;
    LocationTable m_Locations;
    int m_AppIndex = 0;
    std::vector<std::string> m_ReorderedCodes;
    // A changed copy is read twice, yet moves the session cycle on only once.
    std::weak_ptr<LooseTable> m_LastReadCopy;
};

} // namespace Orvik::CrossPromo
