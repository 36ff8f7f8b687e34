/*
 * Drives the settings page: it passes the configuration to the components below it, adds the
 * custom rows that the configuration lists and shows the sections that are enabled. Loading
 * subscribes to configuration updates, applies the present configuration and only then gathers the
 * sections, so those on custom rows are found too. Opening switches off the cameras except the
 * ignored ones, and closing switches them back on and ends the subscription. The header and the
 * version text set themselves up at creation, partly by the device's orientation.
 */
#include "settings/screen/settings_view.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_text.h"
#include "native/device/hardware_manager.h"
#include "native/utilities/utils.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/screen/settings_sections.h"

#include <charconv>

namespace OrvikStudios::Settings {

using Configurations::SettingsConfiguration;
using Configurations::SettingsInitializer;

namespace {

constexpr size_t ROW_NUMBER_START = 3;
constexpr size_t ROW_NUMBER_LENGTH = 2;

/// The place that a custom row's name asks for: its two characters after the first three.
std::optional<int> RowPlaceOf(const std::string& name) {
    // "Row07" gives 7, and so does any longer name that starts that way. "Row7" is too short and
    // gives no place.
    if (name.size() < ROW_NUMBER_START + ROW_NUMBER_LENGTH) {
        return std::nullopt;
    }
    int place = 0;
    const char* first = name.data() + ROW_NUMBER_START;
    const auto [end, error] = std::from_chars(first, first + ROW_NUMBER_LENGTH, place);
    // Both characters must be digits of the number: for "Row7x" the parsing stops after the 7, one
    // short of the end, and the name gives no place.
    if (error != std::errc() || end != first + ROW_NUMBER_LENGTH) {
        return std::nullopt;
    }
    return place;
}

// Without a hardware manager the device counts as landscape.
bool IsPortrait() {
    return !HardwareManager::IsInstanceNull() && HardwareManager::Instance().IsPortrait();
}

} // namespace

const std::vector<std::string>& SettingsView::IGNORED_CAMERAS() {
    static const std::vector<std::string> CAMERAS = {"GUICamera"};
    return CAMERAS;
}

void SettingsView::Describe(Fields& fields) {
    OUIView::Describe(fields);
    fields.Add("m_Content", m_Content, Required);
}

// Calls its steps in a fixed order: the configuration creates the custom rows, the search then
// finds their sections, and the last step shows or hides them.
void SettingsView::OnViewLoaded(const TablePtr& parameters) {
    OUIView::OnViewLoaded(parameters);
    SettingsInitializer::ConfigurationUpdated().Add(this, &SettingsView::OnConfigurationUpdated);
    SetConfiguration(SettingsInitializer::Configuration());
    m_Sections.clear();
    // The true asks for inactive objects as well; a hidden row left out of the list could never be
    // shown again.
    for (SettingsSection* section : Owner().GetComponentsInChildren<SettingsSection>(true)) {
        m_Sections.emplace_back(section);
    }
    UpdateEnabledSections();
}

void SettingsView::OnViewOpened() {
    OUIView::OnViewOpened();
    if (!CameraManager::IsInstanceNull()) {
        CameraManager::Instance().SetAllCamerasEnabled(false, IGNORED_CAMERAS());
    }
}

// Asks again on each return to the page, as what enables a row, such as the reset handler, may
// have changed meanwhile.
void SettingsView::OnFocusGain() {
    OUIView::OnFocusGain();
    UpdateEnabledSections();
}

void SettingsView::OnViewClosed() {
    OUIView::OnViewClosed();
    if (!CameraManager::IsInstanceNull()) {
        CameraManager::Instance().SetAllCamerasEnabled(true, IGNORED_CAMERAS());
    }
    // Without this the event would go on calling a closed view.
    SettingsInitializer::ConfigurationUpdated().RemoveAll(this);
}

void SettingsView::OnConfigurationUpdated(SettingsConfiguration* configuration) {
    if (!configuration) {
        return;
    }
    // The event carries a bare pointer, so shared ownership is recovered from the object itself,
    // which must therefore already belong to a shared_ptr. The cast leads back from the base type
    // that shared_from_this returns.
    SetConfiguration(std::static_pointer_cast<SettingsConfiguration>(configuration->shared_from_this()));
    // Custom rows copied a moment ago still have their template's colours, so the style is applied
    // after them.
    SetStyle(Style());
}

void SettingsView::SetConfiguration(const std::shared_ptr<SettingsConfiguration>& configuration) {
    if (!configuration) {
        return;
    }
    m_Configuration = configuration;
    // Comes before the search below, so that components on the new rows receive the configuration
    // too.
    ApplyCustomButtons(*configuration);
    for (ISettingsConfigurable* configurable : Owner().GetComponentsInChildren<ISettingsConfigurable>(true)) {
        configurable->SetConfiguration(configuration);
    }
}

void SettingsView::UpdateEnabledSections() {
    for (const Ref<SettingsSection>& section : m_Sections) {
        // A section may have been destroyed along with its custom row since the list was gathered.
        if (section) {
            section->UpdateEnabledStatus();
        }
    }
}

// Copies each listed template into the content and moves it to the place its name gives. Rows are
// placed one after another, so a later one counts places in a list that already holds the earlier
// ones. A missing template is logged and skipped.
void SettingsView::ApplyCustomButtons(const SettingsConfiguration& configuration) {
    // A newer configuration brings its rows anew: the copies of the earlier one go first.
    for (const Ref<SceneObject>& row : m_CustomRows) {
        if (row) {
            Destroy(row.Get());
        }
    }
    m_CustomRows.clear();
    if (configuration.CustomButtons().empty()) {
        return;
    }
    for (const std::string& path : configuration.CustomButtons()) {
        const SceneObject* prototype = Assets::LoadTemplate(path);
        if (!prototype) {
            Log::Error("{}: there is no template {} for a custom row", Owner().Path(), path);
            continue;
        }
        SceneObject& copy = Instantiate(*prototype, m_Content.Get());
        copy.GetTransform().SetLocalScale(Vector3(1.0f));
        m_CustomRows.emplace_back(&copy);
        const std::optional<int> place = RowPlaceOf(copy.Name());
        const int count = m_Content->ChildCount();
        if (!place) {
            // The count includes the copy, which starts out last. With 8 children it moves to
            // index 6, just before the row that was last until now; the maximum keeps the index
            // from going below 0.
            copy.SetSiblingIndex(std::max(0, count - 2));
            continue;
        }
        copy.SetSiblingIndex(*place);
        // Rows pushed down take the name of their new index. A copy at place 3 among 8 children
        // has those at 4 to 7 renamed Row04 to Row07, while its own name stays.
        for (int index = *place + 1; index < count; ++index) {
            m_Content->Child(index).SetName(fmt::format("Row{:02}", index));
        }
    }
}

void SettingsHeader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Background", m_Background);
    fields.Add("m_TitleText", m_TitleText, Required);
    fields.Add("m_LandscapeLocalizationKey", m_LandscapeLocalizationKey);
    fields.Add("m_PortraitLocalizationKey", m_PortraitLocalizationKey);
    fields.Add("m_HomeButtonFlowEffect", m_HomeButtonFlowEffect, Required);
}

// The orientation is read once, at creation, so a later turn of the device does not change the
// title. An empty key leaves the title as laid out.
void SettingsHeader::OnCreate() {
    Component::OnCreate();
    const std::string& key = IsPortrait() ? m_PortraitLocalizationKey : m_LandscapeLocalizationKey;
    if (!key.empty()) {
        m_TitleText->SetLocalizationKey(key);
    }
}

void SettingsHeader::SetConfiguration(const std::shared_ptr<SettingsConfiguration>& configuration) {
    if (configuration) {
        m_HomeButtonFlowEffect->SetAction(configuration->HomeButtonFlowAction());
    }
}

void SettingsHeader::SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    if (m_Background) {
        m_Background->SetColor(style->NeutralColor().ToColor());
    }
    m_TitleText->SetColor(style->PrimaryColor().ToColor());
}

void SettingsVersionText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
}

// Without a label the text keeps what the layout gave it, its font size included.
void SettingsVersionText::OnCreate() {
    Component::OnCreate();
    const std::string label = Utils::GetVersionLabelString();
    if (label.empty() || !m_Text) {
        return;
    }
    m_Text->SetValue(label);
    if (IsPortrait()) {
        m_Text->SetFontSize(PORTRAIT_FONT_SIZE);
    }
}

} // namespace OrvikStudios::Settings
