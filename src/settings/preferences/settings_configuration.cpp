/*
 * Loading the settings configuration also loads its nested text configurations and hands the names
 * of the saved preferences to UserPreferences. The launch does this first, and the preferences
 * themselves are applied when the game starts, since their key names must be known by then. Values
 * from JSON overlay those from the asset, and the getters put both together for the settings
 * screen. The current configuration, the reset handler, the extra disabled sections and the update
 * event live in one state per application, outside the configuration object. Updates of nested
 * configurations are passed on through the outer one.
 */
#include "settings/preferences/settings_configuration.h"

#include "audio/user_preferences.h"
#include "core/extensions/hashtable_extensions.h"
#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "core/startup/app_initializer.h"
#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "persistence/cloud/cloud_saving.h"
#include "settings/preferences/text_configurations.h"

namespace OrvikStudios::Settings::Configurations {

namespace {

// Kept apart from SettingsConfiguration so that a newer configuration can take over without losing
// the reset handler, the hidden sections or the listeners.
struct SettingsState {
    std::shared_ptr<ResetHandler> resetHandler;
    std::set<std::string, std::less<>> customDisabledSectionIds;
    std::shared_ptr<SettingsConfiguration> configuration;
    Event<SettingsConfiguration*> configurationUpdated;
};

SettingsState& State() {
    return PerApp<SettingsState>::Get();
}

// A missing configuration is either created with its defaults or left null, as the flag says.
// Getters that read one of the optional ones must therefore check for null.
template <class T>
void LoadSubConfiguration(std::shared_ptr<T>& configuration, bool isCreatedWhenMissing) {
    if (!configuration && isCreatedWhenMissing) {
        configuration = Assets::Create<T>();
    }
    if (configuration) {
        configuration->Load();
    }
}

// Only a real boolean counts: a missing key, the text "true" or the number 1 all give the
// fallback. The table itself must not be null.
bool BoolOf(const TablePtr& table, std::string_view key, bool fallback) {
    const Boxed value = table->Get(key);
    const bool* flag = value.TryAs<bool>();
    return flag ? *flag : fallback;
}

} // namespace

void SettingsFunctionHandler::SetActions(const std::vector<Callback<>>& actions) {
    // These are added to the actions already there and do not replace them.
    for (const Callback<>& action : actions) {
        Actions.Add(action);
    }
}

void SettingsFunctionHandler::TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    FlowManager* flow = FlowManager::Find();
    if (!flow || action.empty()) {
        return;
    }
    // The additive mode keeps the scenes that are already loaded. The result is dropped on
    // purpose, so a caller does not learn whether the action led anywhere.
    static_cast<void>(flow->TriggerAction(action, parameters, {}, eSceneLoadMode::Additive));
}

void ResetHandler::ShowConfirmationPrompt() const {
    OrvikUI::DialogBuilder dialog;
    dialog.SetIsLocalized(true);
    dialog.SetMessageText(std::string(LocalizationKeys::MESSAGE_TEXT));
    dialog.SetCancelButtonText(std::string(LocalizationKeys::CANCEL_BUTTON_TEXT));
    dialog.SetConfirmButtonText(std::string(LocalizationKeys::CONFIRM_BUTTON_TEXT));
    // Cancelling only closes the dialog; none of the reset actions run.
    dialog.Cancelled().Add(Callback<>([] { TriggerFlowAction(std::string(FlowActions::CLOSE)); }));
    // The dialog closes first, then the progress is reset.
    Event<> actions = Actions;
    // The lambda holds its own event instead of this handler, so confirming does not depend on the
    // handler still being alive.
    dialog.Confirmed().Add(Callback<>::Unowned([actions] {
        TriggerFlowAction(std::string(FlowActions::CLOSE));
        actions.Raise();
    }));
    dialog.ShowDialog();
}

std::string SettingsConfiguration::ExternalLogo::ToJson() const {
    // Doubled braces are how fmt writes a literal brace. The link goes through the JSON encoder,
    // which adds the quotes and escapes what is inside, and a failed encoding is written as an
    // empty string. A default record gives
    // {"Show":true,"CanTap":true,"Url":"","UseAgeGate":false}.
    return fmt::format(R"({{"Show":{},"CanTap":{},"Url":{},"UseAgeGate":{}}})", Show, CanTap,
                       OrvikJson::jsonEncode(Boxed(Url)).value_or("\"\""), UseAgeGate);
}

SettingsConfiguration::ExternalLogo SettingsConfiguration::ExternalLogo::FromJson(std::string_view json,
                                                                                  const ExternalLogo& fallback) {
    // The text can come from a download: what is no record gives the default one.
    const TablePtr table = OrvikJson::jsonDecode(json).Table();
    if (!table) {
        Deorvik::LogWarning(LOG_TAG, "The rating logo's record is not a JSON object; the default one is used");
        return fallback;
    }
    // Starting from the fallback lets a partial record change only what it names. With the default
    // fallback, {"Show":false} gives a hidden logo that still has CanTap true, an empty link and
    // no age gate. A field of the wrong type is treated like a missing one.
    ExternalLogo logo = fallback;
    logo.Show = BoolOf(table, "Show", fallback.Show);
    logo.CanTap = BoolOf(table, "CanTap", fallback.CanTap);
    const Boxed url = table->Get("Url");
    if (const auto* text = url.TryAs<std::string>()) {
        logo.Url = *text;
    }
    logo.UseAgeGate = BoolOf(table, "UseAgeGate", fallback.UseAgeGate);
    return logo;
}

// Returns the stored pointer by reference, which is null until a handler has been set.
std::shared_ptr<ResetHandler>& SettingsConfiguration::GetResetHandler() {
    return State().resetHandler;
}

void SettingsConfiguration::SetResetHandler(std::shared_ptr<ResetHandler> handler) {
    State().resetHandler = std::move(handler);
}

// The set can be changed through this reference, and IsSectionEnabled reads it afresh on each
// call, so an added id counts from the next call on.
std::set<std::string, std::less<>>& SettingsConfiguration::CustomDisabledSectionIds() {
    return State().customDisabledSectionIds;
}

SettingsConfiguration::SettingsConfiguration() = default;

void SettingsConfiguration::Describe(Fields& fields) {
    SwrveDynamicConfiguration::Describe(fields);
    fields.Add("m_HomeButtonFlowAction", m_HomeButtonFlowAction);
    fields.Add("m_MobileDataPreferenceKey", m_MobileDataPreferenceKey);
    fields.Add("m_MusicPreferenceKey", m_MusicPreferenceKey);
    fields.Add("m_SoundEffectsPreferenceKey", m_SoundEffectsPreferenceKey);
    fields.Add("m_VoiceoversPreferenceKey", m_VoiceoversPreferenceKey);
    fields.Add("m_CustomButtons", m_CustomButtons);
    fields.Add("m_CreditsConfiguration", m_CreditsConfiguration);
    fields.Add("m_HelpConfiguration", m_HelpConfiguration);
    fields.Add("m_PrivacyPolicyConfiguration", m_PrivacyPolicyConfiguration);
    fields.Add("m_UserAgreementConfiguration", m_UserAgreementConfiguration);
    fields.Add("m_HelpAndFaqConfiguration", m_HelpAndFaqConfiguration);
}

// Credits and help are created when the asset has none, while the two legal pages and the help
// text stay null unless the asset names them. The order matters at the end: the preference names
// come from fields that the asset fills, and listening has to follow the creation of the nested
// configurations, as a null one is skipped.
void SettingsConfiguration::Load() {
    SwrveDynamicConfiguration::Load();
    LoadSubConfiguration(m_CreditsConfiguration, true);
    LoadSubConfiguration(m_HelpConfiguration, true);
    LoadSubConfiguration(m_PrivacyPolicyConfiguration, false);
    LoadSubConfiguration(m_UserAgreementConfiguration, false);
    LoadSubConfiguration(m_HelpAndFaqConfiguration, false);
    // UserPreferences looks up its values under these names, so they must be set before
    // UserPreferences::Load runs.
    UserPreferences::KeyNames& keys = UserPreferences::Keys();
    keys.MobileDataEnabledKey = m_MobileDataPreferenceKey;
    keys.MusicEnabledKey = m_MusicPreferenceKey;
    keys.SoundEffectsEnabledKey = m_SoundEffectsPreferenceKey;
    keys.VoiceoversEnabledKey = m_VoiceoversPreferenceKey;
    ListenToSubConfigurations(true);
}

// A file without values changes nothing. Otherwise the treatment differs by field: links that are
// missing keep their earlier value, while the two flags, the logo and the disabled sections start
// again from their defaults.
void SettingsConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (!values) {
        return;
    }
    // Cleared so that a section disabled by an earlier copy is enabled again when the new copy no
    // longer lists it.
    m_DisabledSectionIds.clear();
    if (const TablePtr urls = values->Get(Keys::PRIVACY_POLICY_URL).Table()) {
        m_PrivacyPolicyUrl.Load(urls);
    }
    if (const TablePtr urls = values->Get(Keys::USER_AGREEMENT_URL).Table()) {
        m_UserAgreementUrl.Load(urls);
    }
    if (const TablePtr urls = values->Get(Keys::ORVIK_URL).Table()) {
        m_OrvikUrl.Load(urls);
    }
    // The present link is passed as the fallback, so a copy without this key leaves it alone.
    m_FacebookUrl = HashtableExtensions::GetValue<std::string>(values, Keys::FACEBOOK_URL, m_FacebookUrl);
    m_YoutubeUrl = HashtableExtensions::GetValue<std::string>(values, Keys::YOUTUBE_URL, m_YoutubeUrl);
    if (const TablePtr urls = values->Get(Keys::MORE_APPS_URL).Table()) {
        m_MoreAppsUrl.Load(urls);
    }
    m_ShouldUseAgeGate = BoolOf(values, Keys::SHOULD_USE_AGE_GATE, true);
    m_ShowESRB = BoolOf(values, Keys::SHOW_ESRB, true);
    // Each copy names its own logo: one without it falls back to the default record, not the last copy's link.
    const ExternalLogo defaultLogo;
    // The logo's record is a JSON text inside the JSON file, so it is decoded a second time. A
    // nested object in its place is not a string and gives the default record.
    const Boxed logo = values->Get(Keys::ESRB);
    if (const auto* json = logo.TryAs<std::string>()) {
        m_ESRBLogo = ExternalLogo::FromJson(*json, defaultLogo);
    } else {
        m_ESRBLogo = defaultLogo;
    }
    if (const ListPtr sections = values->Get(Keys::DISABLED_SECTIONS).List()) {
        for (const Boxed& section : *sections) {
            m_DisabledSectionIds.insert(section.ToString());
        }
    }
}

std::string SettingsConfiguration::GetUrl(eUrlType type) const {
    switch (type) {
    case eUrlType::ORVIK:
        return m_OrvikUrl.Url();
    case eUrlType::MORE_APPS:
        return m_MoreAppsUrl.Url();
    case eUrlType::PRIVACY_POLICY:
        return m_PrivacyPolicyUrl.Url();
    case eUrlType::USER_AGREEMENT:
        return m_UserAgreementUrl.Url();
    case eUrlType::FACEBOOK:
        return m_FacebookUrl;
    case eUrlType::YOUTUBE:
        return m_YoutubeUrl;
    case eUrlType::MORE_FAQ:
        // This link belongs to the help configuration and is empty when there is none.
        return m_HelpConfiguration ? m_HelpConfiguration->HelpAndFaqUrl() : std::string();
    default:
        return {};
    }
}

bool SettingsConfiguration::IsSectionEnabled(std::string_view id) const {
    if (id.empty()) {
        return true;
    }
    // Either set is enough to hide a section. Ids are compared whole, so disabling "SOCIAL" leaves
    // "SOCIAL_FACEBOOK" enabled as far as this check goes.
    return !m_DisabledSectionIds.contains(id) && !CustomDisabledSectionIds().contains(id);
}

std::vector<std::pair<std::string, std::string>> SettingsConfiguration::HowToPlay() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (m_HelpConfiguration) {
        // The pairs follow the order of the help configuration's table, and the list is empty
        // without a help configuration.
        for (const auto& [question, answer] : m_HelpConfiguration->HowToPlay()) {
            pairs.emplace_back(question, answer);
        }
    }
    return pairs;
}

std::string SettingsConfiguration::Credits() const {
    return m_CreditsConfiguration ? m_CreditsConfiguration->Content() : std::string();
}

std::string SettingsConfiguration::PrivacyPolicyTitle() const {
    return m_PrivacyPolicyConfiguration ? m_PrivacyPolicyConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::PrivacyPolicy() const {
    return m_PrivacyPolicyConfiguration ? m_PrivacyPolicyConfiguration->Text() : std::string();
}

std::string SettingsConfiguration::UserAgreementTitle() const {
    return m_UserAgreementConfiguration ? m_UserAgreementConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::UserAgreement() const {
    return m_UserAgreementConfiguration ? m_UserAgreementConfiguration->Text() : std::string();
}

std::string SettingsConfiguration::HelpAndFaqTitle() const {
    return m_HelpAndFaqConfiguration ? m_HelpAndFaqConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::HelpAndFaq() const {
    // The link is joined directly to the text with no separator, so any space or line break
    // between them has to come from the text.
    return m_HelpAndFaqConfiguration ? m_HelpAndFaqConfiguration->Text() + GetUrl(eUrlType::MORE_FAQ) : std::string();
}

void SettingsConfiguration::OnEnable() {
    SwrveDynamicConfiguration::OnEnable();
    ListenToSubConfigurations(true);
}

void SettingsConfiguration::OnDisable() {
    SwrveDynamicConfiguration::OnDisable();
    ListenToSubConfigurations(false);
}

void SettingsConfiguration::ListenToSubConfigurations(bool isListening) {
    // One handler serves both adding and removing, so what OnDisable takes off is what OnEnable or
    // Load put on.
    const Callback<DynamicConfiguration&> handler(this, &SettingsConfiguration::OnSubConfigurationUpdated);
    for (DynamicConfiguration* configuration : {static_cast<DynamicConfiguration*>(m_CreditsConfiguration.get()),
                                                static_cast<DynamicConfiguration*>(m_HelpConfiguration.get()),
                                                static_cast<DynamicConfiguration*>(m_PrivacyPolicyConfiguration.get()),
                                                static_cast<DynamicConfiguration*>(m_UserAgreementConfiguration.get()),
                                                static_cast<DynamicConfiguration*>(m_HelpAndFaqConfiguration.get())}) {
        if (!configuration) {
            continue;
        }
        // Adding removes the handler first, so a second load does not listen twice.
        if (isListening) {
            configuration->Updated.Add(handler);
        } else {
            configuration->Updated.Remove(handler);
        }
    }
}

void SettingsConfiguration::OnSubConfigurationUpdated(DynamicConfiguration& configuration) {
    // The nested configuration is passed on as the argument, not this one, so a listener must not
    // assume that it receives a SettingsConfiguration.
    InvokeUpdatedEvent(configuration);
}

void SettingsInitializer::OnApplicationLaunch() {
    // The configuration is loaded at once, but the preferences wait for the game's start, because
    // applying them needs modules that are not yet running here.
    LaunchActions();
    AppInitializer::GameStarting().Add(Callback<>(&SettingsInitializer::ApplyUserPreferences));
}

void SettingsInitializer::LaunchActions() {
    SettingsState& state = State();
    state.configuration = DynamicConfiguration::LoadAsset<SettingsConfiguration>(OVERRIDE_CONFIG_PATH);
    state.configuration->Updated.Add(Callback<DynamicConfiguration&>(&SettingsInitializer::OnConfigurationUpdated));
}

void SettingsInitializer::ApplyUserPreferences() {
    // The key names come from the configuration, which the launch has loaded; the save store and the mixer exist
    // only once their modules have started.
    if (!Configuration()) {
        LaunchActions();
    }
    UserPreferences::Load();
    // Loads the preferences again when the cloud has been read, so values that arrive later also
    // take effect. The cast picks the overload of Load without parameters.
    CloudSaving::ReadComplete().Add(Callback<>(static_cast<void (*)()>(&UserPreferences::Load)));
}

std::shared_ptr<SettingsConfiguration> SettingsInitializer::Configuration() {
    // Find is used instead of Get so that asking for the configuration does not create the state;
    // before launch the answer is null.
    const SettingsState* state = PerApp<SettingsState>::Find();
    return state ? state->configuration : nullptr;
}

Event<SettingsConfiguration*>& SettingsInitializer::ConfigurationUpdated() {
    return State().configurationUpdated;
}

void SettingsInitializer::OnConfigurationUpdated(DynamicConfiguration& configuration) {
    SettingsState& state = State();
    if (!state.configurationUpdated.HasHandlers()) {
        return;
    }
    // The event hands over the base type, and an argument of another configuration type is ignored
    // here.
    auto* settings = dynamic_cast<SettingsConfiguration*>(&configuration);
    if (!settings) {
        return;
    }
    // Stored before the event is raised, so a listener that calls Configuration() already gets the
    // new copy. Taking the pointer from the object shares its ownership, which requires that a
    // shared pointer already owns it.
    state.configuration = std::static_pointer_cast<SettingsConfiguration>(settings->shared_from_this());
    state.configurationUpdated.Raise(settings);
}

} // namespace OrvikStudios::Settings::Configurations
