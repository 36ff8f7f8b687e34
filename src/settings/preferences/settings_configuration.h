#pragma once

#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "persistence/configuration/filterable_configuration.h"
#include "persistence/configuration/url_map.h"

#include <memory>
#include <set>
#include <vector>

class SceneObject;

namespace OrvikStudios::Settings::Configurations {

class CreditsConfiguration;
class HelpAndFaqConfiguration;
class HelpConfiguration;
class PrivacyPolicyConfiguration;
class UserAgreementConfiguration;

/// Actions that the game attaches to the settings screen, run in the order added.
class SettingsFunctionHandler {
public:
    SettingsFunctionHandler() = default;
    explicit SettingsFunctionHandler(const std::vector<Callback<>>& actions) { SetActions(actions); }
    virtual ~SettingsFunctionHandler() = default;

    Event<> Actions;

    void SetActions(const std::vector<Callback<>>& actions);
    void InvokeActions() const { Actions.Raise(); }
    /// Nothing without a flow manager or for an empty action.
    static void TriggerFlowAction(const std::string& action, const TablePtr& parameters = nullptr);
};

/// The reset of progress, confirmed in a dialog first.
class ResetHandler : public SettingsFunctionHandler {
public:
    struct LocalizationKeys {
        static constexpr std::string_view MESSAGE_TEXT = "RESET_ALL_CONFIRM_MSG";
        static constexpr std::string_view CANCEL_BUTTON_TEXT = "CANCEL_BUTTON_MSG";
        static constexpr std::string_view CONFIRM_BUTTON_TEXT = "CONFIRM_BUTTON_MSG";
    };
    struct FlowActions {
        static constexpr std::string_view CLOSE = "CLOSE";
    };

    using SettingsFunctionHandler::SettingsFunctionHandler;

    void ShowConfirmationPrompt() const;
};

/// The settings screen's configuration: its sections, the gate in front of it, its links, the names of the saved
/// preferences and the texts of credits, help and the legal pages. The asset sets some fields, the JSON the rest.
class SettingsConfiguration : public SwrveDynamicConfiguration {
public:
    /// A rating board's logo button.
    struct ExternalLogo {
        bool Show = true;
        bool CanTap = true;
        std::string Url;
        bool UseAgeGate = false;

        [[nodiscard]] std::string ToJson() const;
        /// The fallback, with a warning, for a text that is no such record.
        [[nodiscard]] static ExternalLogo FromJson(std::string_view json, const ExternalLogo& fallback);
    };

    enum class eUrlType {
        NONE = 0,
        ORVIK = 1,
        FACEBOOK = 2,
        MORE_APPS = 3,
        MORE_FAQ = 4,
        PRIVACY_POLICY = 5,
        USER_AGREEMENT = 6,
        YOUTUBE = 7
    };

    struct Keys {
        static constexpr std::string_view PRIVACY_POLICY_URL = "PrivacyPolicyUrl";
        static constexpr std::string_view USER_AGREEMENT_URL = "UserAgreementUrl";
        static constexpr std::string_view ORVIK_URL = "OrvikUrl";
        static constexpr std::string_view FACEBOOK_URL = "FacebookUrl";
        static constexpr std::string_view YOUTUBE_URL = "YoutubeUrl";
        static constexpr std::string_view MORE_APPS_URL = "MoreAppsUrl";
        static constexpr std::string_view SHOULD_USE_AGE_GATE = "ShouldUseAgeGate";
        static constexpr std::string_view SHOW_ESRB = "ShowESRB";
        static constexpr std::string_view ESRB = "ESRB";
        static constexpr std::string_view DISABLED_SECTIONS = "DisabledSections";
    };

    struct SectionIds {
        static constexpr std::string_view ADVERTISEMENTS = "ADVERTISEMENTS";
        static constexpr std::string_view AUDIO = "AUDIO";
        static constexpr std::string_view AUDIO_MUSIC = "AUDIO_MUSIC";
        static constexpr std::string_view AUDIO_VOICEOVERS = "AUDIO_VOICEOVERS";
        static constexpr std::string_view CREDITS = "CREDITS";
        static constexpr std::string_view HELP_AND_FAQ = "HELP_AND_FAQ";
        static constexpr std::string_view HOW_TO_PLAY = "HOW_TO_PLAY";
        static constexpr std::string_view LANGUAGE = "LANGUAGE";
        static constexpr std::string_view MORE_ORVIK = "MORE_ORVIK";
        static constexpr std::string_view PRIVACY_POLICY = "PRIVACY_POLICY";
        static constexpr std::string_view RATE_THIS_APP = "RATE_THIS_APP";
        static constexpr std::string_view RESET = "RESET";
        static constexpr std::string_view SOCIAL_NETWORKING = "SOCIAL_NETWORKING";
        static constexpr std::string_view SOCIAL = "SOCIAL";
        static constexpr std::string_view SOCIAL_FACEBOOK = "SOCIAL_FACEBOOK";
        static constexpr std::string_view SOCIAL_WEBSITE = "SOCIAL_WEBSITE";
        static constexpr std::string_view SOCIAL_YOUTUBE = "SOCIAL_YOUTUBE";
        static constexpr std::string_view USER_AGREEMENT = "USER_AGREEMENT";
        static constexpr std::string_view VERSION = "VERSION";
    };

    static constexpr std::string_view CONFIG_FILENAME = "Settings";
    static constexpr std::string_view SHOW_ESRB_KEY = "ShowESRB";
    static constexpr std::string_view LOG_TAG = "OrvikSettings";

    /// The game's own handlers and hidden sections; never read from a file.
    static std::shared_ptr<ResetHandler>& GetResetHandler();
    static void SetResetHandler(std::shared_ptr<ResetHandler> handler);
    static std::set<std::string, std::less<>>& CustomDisabledSectionIds();

    SettingsConfiguration();

    void Describe(Fields& fields) override;
    [[nodiscard]] std::string Key() const override { return "Settings"; }
    void Load() override;
    using SwrveDynamicConfiguration::Load;
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] std::string GetUrl(eUrlType type) const;
    /// An empty id is always enabled.
    [[nodiscard]] bool IsSectionEnabled(std::string_view id) const;
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> HowToPlay() const;
    [[nodiscard]] std::string Credits() const;
    [[nodiscard]] std::string PrivacyPolicyTitle() const;
    [[nodiscard]] std::string PrivacyPolicy() const;
    [[nodiscard]] std::string UserAgreementTitle() const;
    [[nodiscard]] std::string UserAgreement() const;
    [[nodiscard]] std::string HelpAndFaqTitle() const;
    /// The help text with its link behind it.
    [[nodiscard]] std::string HelpAndFaq() const;

    [[nodiscard]] const ExternalLogo& ESRBLogo() const { return m_ESRBLogo; }
    [[nodiscard]] bool ShouldUseAgeGate() const { return m_ShouldUseAgeGate; }
    [[nodiscard]] bool ShowESRB() const { return m_ShowESRB; }
    [[nodiscard]] const std::vector<std::string>& CustomButtons() const { return m_CustomButtons; }
    [[nodiscard]] const std::string& HomeButtonFlowAction() const { return m_HomeButtonFlowAction; }
    void SetHomeButtonFlowAction(std::string action) { m_HomeButtonFlowAction = std::move(action); }
    [[nodiscard]] const std::string& MobileDataPreferenceKey() const { return m_MobileDataPreferenceKey; }
    [[nodiscard]] const std::string& MusicPreferenceKey() const { return m_MusicPreferenceKey; }
    [[nodiscard]] const std::string& SoundEffectsPreferenceKey() const { return m_SoundEffectsPreferenceKey; }
    [[nodiscard]] const std::string& VoiceoversPreferenceKey() const { return m_VoiceoversPreferenceKey; }
    [[nodiscard]] CreditsConfiguration* CreditsConfig() const { return m_CreditsConfiguration.get(); }
    [[nodiscard]] HelpConfiguration* HelpConfig() const { return m_HelpConfiguration.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenToSubConfigurations(bool isListening);
    void OnSubConfigurationUpdated(DynamicConfiguration& configuration);

    std::string m_HomeButtonFlowAction = "CLOSE";
    std::string m_MobileDataPreferenceKey = "MobileDataEnabled";
    std::string m_MusicPreferenceKey = "MusicEnabled";
    std::string m_SoundEffectsPreferenceKey = "SoundEffectsEnabled";
    std::string m_VoiceoversPreferenceKey = "VoiceoversEnabled";
    /// Template paths of extra rows.
    std::vector<std::string> m_CustomButtons;
    std::shared_ptr<CreditsConfiguration> m_CreditsConfiguration;
    std::shared_ptr<HelpConfiguration> m_HelpConfiguration;
    std::shared_ptr<PrivacyPolicyConfiguration> m_PrivacyPolicyConfiguration;
    std::shared_ptr<UserAgreementConfiguration> m_UserAgreementConfiguration;
    std::shared_ptr<HelpAndFaqConfiguration> m_HelpAndFaqConfiguration;

    LocalizedUrl m_PrivacyPolicyUrl;
    LocalizedUrl m_UserAgreementUrl;
    PlatformSpecificUrl m_OrvikUrl;
    std::string m_FacebookUrl;
    std::string m_YoutubeUrl;
    PlatformSpecificUrl m_MoreAppsUrl;
    bool m_ShouldUseAgeGate = true;
    bool m_ShowESRB = true;
    ExternalLogo m_ESRBLogo;
    std::set<std::string, std::less<>> m_DisabledSectionIds;
    bool m_IsListening = false;
};

/// Loads the settings configuration once, as the application launches, applies the saved preferences, and tells the
/// open settings screen of newer copies.
class SettingsInitializer {
public:
    static constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/Settings";

    /// Loads the configuration, which names the preferences' keys, and applies the saved preferences as the game
    /// starts.
    static void OnApplicationLaunch();
    static void LaunchActions();
    /// Never null after launch.
    [[nodiscard]] static std::shared_ptr<SettingsConfiguration> Configuration();
    static Event<SettingsConfiguration*>& ConfigurationUpdated();

private:
    /// Applies the saved preferences, now and after the cloud's values have come in. Run once the save store and the
    /// sound have started.
    static void ApplyUserPreferences();
    static void OnConfigurationUpdated(DynamicConfiguration& configuration);
};

} // namespace OrvikStudios::Settings::Configurations
