/*
 * Runs the rows of the settings screen: shows each by its section id, fills it from the shared
 * configuration and ties its control to a stored preference, the localization service or the reset
 * handler. SetConfiguration keeps the configuration and lets an enabled row fill itself through
 * Initialize, while a disabled one is hidden. Handlers added in RegisterDelegates as a row is
 * enabled come off in UnregisterDelegates as it is disabled, so the two must name the same ones. A
 * chosen language button sets the locale on the service, and its LocaleUpdated event then marks
 * the matching button and rewrites the how-to-play text.
 */
#include "settings/screen/settings_sections.h"

#include "audio/user_preferences.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/logging/deorvik.h"
#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/toggles/oui_toggle_group.h"
#include "input_ui/canvas/toggles/oui_toggle_switch.h"
#include "localization/i_localization_service.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/screen/language_data.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace OrvikStudios::Settings {

using Configurations::SettingsConfiguration;
using Configurations::UserPreferences;

namespace {

ILocalizationService* Localization() {
    return CoreServices::Get<ILocalizationService>();
}

// A missing service, an empty key and an unknown key all give an empty string, so callers need
// only test the text.
std::string TextOf(std::string_view key) {
    const ILocalizationService* service = Localization();
    if (!service || key.empty()) {
        return {};
    }
    return service->FindText(key).value_or("");
}

} // namespace

void SettingsSection::Describe(Fields& fields) {
    OUIExpandableSection::Describe(fields);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Label", m_Label);
    fields.Add("m_SectionContainer", m_SectionContainer);
    fields.Add("m_SectionId", m_SectionId);
}

void SettingsSection::OnEnable() {
    OUIExpandableSection::OnEnable();
    RegisterDelegates();
}

void SettingsSection::OnDisable() {
    OUIExpandableSection::OnDisable();
    UnregisterDelegates();
}

// The configuration is stored first because IsSectionEnabled reads it. An enabled row is filled
// here but not shown: that is left to UpdateEnabledStatus, which in turn fills nothing.
void SettingsSection::SetConfiguration(const std::shared_ptr<SettingsConfiguration>& configuration) {
    m_Configuration = configuration;
    if (IsSectionEnabled()) {
        Initialize(configuration);
    } else {
        ShowContainer(false);
    }
}

// Background and label are optional fields, so a row that lacks either is coloured as far as it
// goes.
void SettingsSection::SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    if (m_Background) {
        m_Background->SetColor(style->NeutralColor().ToColor());
    }
    if (m_Label) {
        m_Label->SetColor(style->ButtonTextColors().normalColor);
    }
}

// Until a configuration arrives the row counts as disabled. ResetSection and AdvertisementsSection
// narrow the answer further, and SetConfiguration and UpdateEnabledStatus both go through the
// override.
bool SettingsSection::IsSectionEnabled() const {
    return m_Configuration && m_Configuration->IsSectionEnabled(m_SectionId);
}

void SettingsSection::UpdateEnabledStatus() {
    ShowContainer(IsSectionEnabled());
}

void SettingsSection::ShowContainer(bool isShown) {
    if (m_SectionContainer) {
        m_SectionContainer->Owner().SetActive(isShown);
    }
}

// The switch is Required because OnCreate and RegisterDelegates use it without a null test.
void ToggleSwitchSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_ToggleSwitch", m_ToggleSwitch, Required);
}

void ToggleSwitchSection::OnCreate() {
    SettingsSection::OnCreate();
    // Before the subscription, which comes with the enabling: showing the saved state saves nothing.
    m_ToggleSwitch->SetIsOnWithoutNotify(LoadState());
}

void ToggleSwitchSection::RegisterDelegates() {
    m_ToggleSwitch->AddValueChanged({this, &ToggleSwitchSection::SaveState});
}

// The switch is tested here, as it may already be gone when the row is disabled during teardown.
// The removal must name the same object and method as the subscription.
void ToggleSwitchSection::UnregisterDelegates() {
    if (m_ToggleSwitch) {
        m_ToggleSwitch->RemoveValueChanged({this, &ToggleSwitchSection::SaveState});
    }
}

bool MusicSection::LoadState() const {
    return UserPreferences::MusicEnabled();
}

void MusicSection::SaveState(bool isOn) {
    UserPreferences::SetMusicEnabled(isOn, true);
}

bool SoundEffectsSection::LoadState() const {
    return UserPreferences::SoundEffectsEnabled();
}

void SoundEffectsSection::SaveState(bool isOn) {
    UserPreferences::SetSoundEffectsEnabled(isOn, true);
}

bool VoiceoversSection::LoadState() const {
    return UserPreferences::VoiceoversEnabled();
}

void VoiceoversSection::SaveState(bool isOn) {
    UserPreferences::SetVoiceoversEnabled(isOn, true);
}

void LanguageSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_ToggleGroup", m_ToggleGroup, Required);
    fields.Add("m_ToggleTemplate", m_ToggleTemplate, Required);
}

// The buttons are built, and the current one turned on, before the base class subscribes the
// handlers.
void LanguageSection::OnEnable() {
    RebuildToggles();
    SettingsSection::OnEnable();
}

// Takes nothing from the configuration: the buttons come from the service's locales. The row may
// be subscribed already at this point, which is when m_IsRebuilding matters.
void LanguageSection::Initialize(const std::shared_ptr<SettingsConfiguration>& configuration) {
    RebuildToggles();
}

void LanguageSection::RegisterDelegates() {
    ILocalizationService* service = Localization();
    if (service) {
        service->LocaleUpdated.Add(this, &LanguageSection::OnLocaleUpdated);
    }
    // The group's event is a plain list: take the handler off first, so that it is never there twice.
    const OrvikUI::OUIToggleGroup::ToggleCallback handler(this, &LanguageSection::OnActiveToggleChanged);
    m_ToggleGroup->RemoveActiveToggleChanged(handler);
    m_ToggleGroup->AddActiveToggleChanged(handler);
}

void LanguageSection::UnregisterDelegates() {
    if (ILocalizationService* service = Localization()) {
        service->LocaleUpdated.Remove(this, &LanguageSection::OnLocaleUpdated);
    }
    if (m_ToggleGroup) {
        m_ToggleGroup->RemoveActiveToggleChanged({this, &LanguageSection::OnActiveToggleChanged});
    }
}

// Replaces the buttons with one for each supported locale and turns on the current one. While
// m_IsRebuilding is up, OnActiveToggleChanged ignores the group, so taking buttons out and putting
// them in can't change the language. Each way out must lower the flag again, or later choices
// would be ignored.
void LanguageSection::RebuildToggles() {
    m_IsRebuilding = true;
    for (const Ref<LanguageToggleButton>& toggle : m_Toggles) {
        if (!toggle) {
            continue;
        }
        m_ToggleGroup->RemoveToggle(toggle.Get());
        // Hidden at once: the row's layout would otherwise count the old buttons until the frame ends, and lay
        // the new ones out beside them, off the board.
        toggle->Owner().SetActive(false);
        Destroy(&toggle->Owner());
    }
    m_Toggles.clear();
    const ILocalizationService* service = Localization();
    const SceneObject* prototype = ToggleTemplate();
    if (!service || !prototype) {
        m_IsRebuilding = false;
        return;
    }
    const std::vector<Locale> locales = service->SupportedLocales();
    // Counts the locales of each language to see which names need qualifying. With en-US, en-GB
    // and fr-FR, the count is 2 for en and 1 for fr, so both English buttons ask for a qualified
    // name and the French one for the plain name.
    std::map<std::string, int> perLanguage;
    for (const Locale& locale : locales) {
        ++perLanguage[locale.GetLanguage().GetTag().value_or("")];
    }
    for (const Locale& locale : locales) {
        SceneObject& copy = Instantiate(*prototype, &m_ToggleGroup->Owner());
        copy.SetName(prototype->Name() + "_" + locale.ID());
        auto* toggle = copy.GetComponent<LanguageToggleButton>();
        // A copy without the component could not carry a locale, so it is thrown away and the
        // remaining locales go on.
        if (!toggle) {
            Destroy(&copy);
            continue;
        }
        toggle->SetLocale(locale);
        const bool isQualified = perLanguage[locale.GetLanguage().GetTag().value_or("")] > 1;
        toggle->SetText(LanguageData::GetEndonym(locale, isQualified).value_or(""));
        m_ToggleGroup->AddToggle(toggle);
        m_Toggles.emplace_back(toggle);
    }
    // Comes after the loop, since TurnOnToggleOf searches m_Toggles. With no current locale, no
    // button is turned on here.
    if (service->GetLocale()) {
        TurnOnToggleOf(*service->GetLocale());
    }
    m_IsRebuilding = false;
}

// Checks the template once before any copy is made. Null stands for both a missing template and
// one without the button component, and the log tells them apart.
const SceneObject* LanguageSection::ToggleTemplate() const {
    const SceneObject* prototype = Assets::LoadTemplate(m_ToggleTemplate);
    if (!prototype) {
        Deorvik::LogError(fmt::format("The language toggle template {} does not exist", m_ToggleTemplate));
        return nullptr;
    }
    if (!prototype->GetComponent<LanguageToggleButton>()) {
        Deorvik::LogError(fmt::format("The language toggle template {} has no LanguageToggleButton", m_ToggleTemplate));
        return nullptr;
    }
    return prototype;
}

// Compares language, region and script rather than whole ids, so locales that differ only in some
// other part still match. The first match wins; without one the buttons stay as they are.
void LanguageSection::TurnOnToggleOf(const Locale& locale) {
    const auto matches = [&locale](const Locale& other) {
        return other.GetLanguage() == locale.GetLanguage() && other.GetRegion() == locale.GetRegion() &&
               other.GetScript() == locale.GetScript();
    };
    for (const Ref<LanguageToggleButton>& toggle : m_Toggles) {
        if (toggle && matches(toggle->GetLocale())) {
            toggle->SetIsOnWithoutNotify(true);
            // Turned on without a notification, the button would keep the colours of an unchosen language.
            toggle->InitializeColors();
            m_ToggleGroup->NotifyToggleOn(*toggle, false);
            return;
        }
    }
}

// Handles a choice made in the group. If the service answers with LocaleUpdated, the button is
// turned on without a notification, so the choice does not come round again.
void LanguageSection::OnActiveToggleChanged(Toggle* toggle) {
    if (m_IsRebuilding) {
        return;
    }
    // A null toggle or one of another class fails the cast and leaves the locale alone.
    if (auto* language = dynamic_cast<LanguageToggleButton*>(toggle)) {
        SetLocale(&language->GetLocale());
    }
    // Done after the locale is set, so that voiceovers fetched from then on are not taken from
    // what was cached before.
    if (auto* voiceovers = Voiceovers::VoiceoverManager::Find()) {
        voiceovers->ClearCached();
    }
}

void LanguageSection::OnLocaleUpdated(const Locale& locale) {
    TurnOnToggleOf(locale);
}

// Static, so a language can be set without the row. The current and the preferred locale are
// changed together.
void LanguageSection::SetLocale(const Locale* locale) {
    if (!locale) {
        throw std::invalid_argument("locale");
    }
    ILocalizationService* service = Localization();
    // Choosing the language already in use ends here, judged by the whole id, and neither setter
    // is called.
    if (!service || (service->GetLocale() && service->GetLocale()->ID() == locale->ID())) {
        return;
    }
    service->SetLocale(*locale);
    service->SetPreferredLocale(*locale);
}

void TextSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_ExpandableSection", m_ExpandableSection, Required);
    fields.Add("m_ContentDisplay", m_ContentDisplay, Required);
}

// Subscribed from creation to destruction rather than with enabling, so the handler stays on while
// the row is disabled.
void TextSection::OnCreate() {
    SettingsSection::OnCreate();
    m_ExpandableSection->AddOpenStarted({this, &TextSection::OnExpandableOpenStarted});
}

void TextSection::OnDestroy() {
    if (m_ExpandableSection) {
        m_ExpandableSection->RemoveOpenStarted({this, &TextSection::OnExpandableOpenStarted});
    }
    SettingsSection::OnDestroy();
}

// Writes the waiting text and clears it, so later openings write nothing until Initialize sets a
// new one.
void TextSection::OnExpandableOpenStarted() {
    if (m_PendingText) {
        Write(*m_PendingText);
        m_PendingText.reset();
    }
}

// The constraints are updated after the text is set, because the room the row needs depends on its
// content.
void TextSection::Write(const std::string& text) {
    m_ContentDisplay->SetValue(text);
    m_ExpandableSection->UpdateConstraints();
}

// Joins the pairs into one rich text. The question "A\nB" with the answer "C" gives
// "<b>A</b>\n<b>B</b>\nC": a bold tag opens and closes on each line, and the newlines at the end
// are trimmed. A pair that lacks either text shows neither.
std::string HowToPlaySection::ToString(const std::vector<std::pair<std::string, std::string>>& table) {
    std::string text;
    for (const auto& [questionKey, answerKey] : table) {
        const std::string answer = TextOf(answerKey);
        const std::string question = TextOf(questionKey);
        if (!answer.empty() && !question.empty()) {
            for (const std::string& line : Strings::Split(question, '\n')) {
                text += "<b>" + line + "</b>\n";
            }
            text += answer + "\n";
        }
        text += "\n";
    }
    return std::string(Strings::Trim(text, "\n"));
}

// Only prepares the text; it reaches the display when the row opens.
void HowToPlaySection::Initialize(const std::shared_ptr<SettingsConfiguration>& configuration) {
    if (configuration) {
        m_PendingText = ToString(configuration->HowToPlay());
    }
}

void HowToPlaySection::RegisterDelegates() {
    if (ILocalizationService* service = Localization()) {
        service->LocaleUpdated.Add(this, &HowToPlaySection::OnLocaleUpdated);
    }
}

void HowToPlaySection::UnregisterDelegates() {
    if (ILocalizationService* service = Localization()) {
        service->LocaleUpdated.Remove(this, &HowToPlaySection::OnLocaleUpdated);
    }
}

void HowToPlaySection::OnLocaleUpdated(const Locale& locale) {
    if (m_Configuration) {
        // Dropped before writing, or the next opening would put the text of the earlier language
        // back.
        m_PendingText.reset();
        Write(ToString(m_Configuration->HowToPlay()));
    }
}

void CreditsSection::Initialize(const std::shared_ptr<SettingsConfiguration>& configuration) {
    if (configuration) {
        m_PendingText = configuration->Credits();
    }
}

void ResetSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_ResetButton", m_ResetButton, Required);
}

// The handler is asked for on each call, so one registered later counts from the next status
// update.
bool ResetSection::IsSectionEnabled() const {
    return SettingsSection::IsSectionEnabled() && SettingsConfiguration::GetResetHandler() != nullptr;
}

void ResetSection::RegisterDelegates() {
    m_ResetButton->AddReleased({this, &ResetSection::OnResetReleased});
}

void ResetSection::UnregisterDelegates() {
    if (m_ResetButton) {
        m_ResetButton->RemoveReleased({this, &ResetSection::OnResetReleased});
    }
}

// The handler is looked up again at the press, since it may have been removed while the row was
// showing. Without one the press does nothing.
void ResetSection::OnResetReleased(OrvikUI::IOUIButton& button) {
    if (const std::shared_ptr<Configurations::ResetHandler>& handler = SettingsConfiguration::GetResetHandler()) {
        handler->ShowConfirmationPrompt();
    }
}

void AdvertisementsSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_AdvertisementsToggle", m_AdvertisementsToggle, Required);
}

} // namespace OrvikStudios::Settings
