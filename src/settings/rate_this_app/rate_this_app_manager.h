#pragma once

#include "core/singletons/singleton_component.h"
#include "persistence/configuration/filterable_configuration.h"
#include "persistence/configuration/url_map.h"

#include <functional>
#include <memory>

namespace OrvikStudios::RateThisApp::Configurations {

/// When to ask for a rating, and the stores' page addresses, under the key "RateThisApp".
class RateThisAppConfiguration : public SwrveDynamicConfiguration {
public:
    struct Keys {
        static constexpr std::string_view URL = "Url";
        static constexpr std::string_view USE_AGE_GATE = "UseAgeGate";
        static constexpr std::string_view SHOW_TO_FREE = "ShowToFree";
        static constexpr std::string_view MIN_LOOPS_SESSION = "MinLoopsSession";
        static constexpr std::string_view MIN_LOOPS_LIFETIME = "MinLoopsLifetime";
        static constexpr std::string_view MAX_PER_SESSION = "MaxPerSession";
        static constexpr std::string_view APP_STORE_LOOKUP_URL = "AppStoreLookupUrl";
    };

    [[nodiscard]] std::string Key() const override { return "RateThisApp"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    /// This store's address, cut before its query part.
    [[nodiscard]] std::string Url() const;
    [[nodiscard]] bool UseAgeGate() const { return m_UseAgeGate; }
    [[nodiscard]] bool ShowToFree() const { return m_ShowToFree; }
    [[nodiscard]] int MinLoopsSession() const { return m_MinLoopsSession; }
    [[nodiscard]] int MinLoopsLifetime() const { return m_MinLoopsLifetime; }
    [[nodiscard]] int MaxPerSession() const { return m_MaxPerSession; }
    /// The App Store's lookup service; lookups are off while it is empty.
    [[nodiscard]] const std::string& AppStoreLookupUrl() const { return m_AppStoreLookupUrl; }

private:
    /// Addresses are settings of the configuration: none is built in.
    PlatformSpecificUrl m_Url;
    bool m_UseAgeGate = false;
    bool m_ShowToFree = false;
    int m_MinLoopsSession = 2;
    int m_MinLoopsLifetime = 6;
    int m_MaxPerSession = 1;
    std::string m_AppStoreLookupUrl;
};

} // namespace OrvikStudios::RateThisApp::Configurations

namespace Orvik::RateThisApp::Distribution {

/// A store that can show the app's page and ask for a rating.
class AppDistributionPlatform {
public:
    explicit AppDistributionPlatform(std::string baseProductPageUri)
        : m_BaseProductPageUri(std::move(baseProductPageUri)) {}
    virtual ~AppDistributionPlatform() = default;

    using Configuration = OrvikStudios::RateThisApp::Configurations::RateThisAppConfiguration;

    /// Throws for no configuration; builds the platform of this build's store.
    static std::unique_ptr<AppDistributionPlatform> Create(std::shared_ptr<Configuration> config);
    /// The configuration that `Create` was last given.
    [[nodiscard]] static std::shared_ptr<Configuration>& ClassConfiguration();
    /// The in-app rating dialog.
    static void ShowPrompt();
    /// "?k=v&k2=v2"; empty for an empty table, none for none.
    [[nodiscard]] static std::optional<std::string>
    ToQueryString(const std::vector<std::pair<std::string, std::string>>* parameters);

    [[nodiscard]] const std::string& BaseProductPageUri() const { return m_BaseProductPageUri; }
    virtual void OpenProductPage(const std::string& appIdentifier,
                                 std::vector<std::pair<std::string, std::string>> parameters) = 0;
    virtual void TriggerRating() = 0;

protected:
    /// Nothing while no address is configured.
    static void OpenPage(const std::string& base, const std::vector<std::pair<std::string, std::string>>& parameters);

private:
    std::string m_BaseProductPageUri;
};

class GooglePlay : public AppDistributionPlatform {
public:
    static constexpr std::string_view PLUGIN_CLASS = "com.RateThisApp.RateThisAppWrapper";
    static constexpr std::string_view TRY_RATE = "TryRate";

    using AppDistributionPlatform::AppDistributionPlatform;

    void OpenProductPage(const std::string& appIdentifier,
                         std::vector<std::pair<std::string, std::string>> parameters) override;
    void TriggerRating() override;
};

} // namespace Orvik::RateThisApp::Distribution

namespace OrvikStudios::RateThisApp {

/// Counts the completed game loops and, when enough have passed, asks the store for a rating, once.
class RateThisAppManager : public SingletonComponent<RateThisAppManager> {
public:
    static constexpr std::string_view LOG_TAG = "RateThisApp";
    static constexpr std::string_view IS_APP_RATED_KEY = "IsAppRated";
    static constexpr std::string_view LOOPS_COMPLETE_KEY = "RateThisAppLoopsComplete";

    /// Replaceable; true unless the game says otherwise.
    static std::function<bool()>& HasCompletedInitialCondition();

    /// Counts a loop; true when the rating was asked for.
    bool TriggerPopup();
    [[nodiscard]] bool ShouldShowRateThisApp() const;
    void HandleRateItPressed();
    void OpenRateThisAppUrl();
    void TriggerRateThisApp();

    [[nodiscard]] int GameLoopsCompletedLifetime() const;
    void SetGameLoopsCompletedLifetime(int count);
    [[nodiscard]] int GameLoopsCompletedThisSession() const { return m_GameLoopsCompletedThisSession; }
    void SetGameLoopsCompletedThisSession(int count) { m_GameLoopsCompletedThisSession = count; }
    [[nodiscard]] int TriggersThisSession() const { return m_TriggersThisSession; }
    void SetTriggersThisSession(int count) { m_TriggersThisSession = count; }
    [[nodiscard]] bool IsAppRated() const;
    void SetIsAppRated(bool isRated);
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] Configurations::RateThisAppConfiguration* Config() const { return m_Config.get(); }
    [[nodiscard]] Orvik::RateThisApp::Distribution::AppDistributionPlatform* Platform() const {
        return m_Platform.get();
    }

protected:
    void Initialize() override;

private:
    std::shared_ptr<Configurations::RateThisAppConfiguration> m_Config;
    std::unique_ptr<Orvik::RateThisApp::Distribution::AppDistributionPlatform> m_Platform;
    int m_GameLoopsCompletedThisSession = 0;
    int m_TriggersThisSession = 0;
};

} // namespace OrvikStudios::RateThisApp
