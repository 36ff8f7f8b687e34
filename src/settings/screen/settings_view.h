#pragma once

#include "input_ui/canvas/oui_view.h"
#include "settings/screen/settings_configurable.h"

#include <vector>

namespace OrvikStudios::OrvikUI {
class FlowButtonEffect;
class OUIImage;
class OUIText;
} // namespace OrvikStudios::OrvikUI

namespace OrvikStudios::Settings {

class SettingsSection;

/// The grown-ups' page: a header with a home button, the rows of the sections and the version. It hands the
/// settings configuration to all below it that take one, and shows each row by its section id.
class SettingsView : public OrvikUI::OUIView {
public:
    static const std::vector<std::string>& IGNORED_CAMERAS();

    void Describe(Fields& fields) override;
    void OnViewLoaded(const TablePtr& parameters) override;

    void OnConfigurationUpdated(Configurations::SettingsConfiguration* configuration);
    void SetConfiguration(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration);
    void UpdateEnabledSections();
    [[nodiscard]] const std::vector<Ref<SettingsSection>>& Sections() const { return m_Sections; }

protected:
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

private:
    void ApplyCustomButtons(const Configurations::SettingsConfiguration& configuration);

    std::shared_ptr<Configurations::SettingsConfiguration> m_Configuration;
    Ref<SceneObject> m_Content;
    std::vector<Ref<SettingsSection>> m_Sections;
    std::vector<Ref<SceneObject>> m_CustomRows;
};

/// The page's title and home button.
class SettingsHeader : public Component, public ISettingsConfigurable, public OrvikUI::IOUIStylable {
public:
    void Describe(Fields& fields) override;

    void SetConfiguration(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
    void SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) override;

protected:
    void OnCreate() override;

private:
    Ref<OrvikUI::OUIImage> m_Background;
    Ref<OrvikUI::OUIText> m_TitleText;
    std::string m_LandscapeLocalizationKey = "SETTINGS_TITLE_LABEL";
    std::string m_PortraitLocalizationKey = "SETTINGS_TITLE_LABEL_PORTRAIT";
    Ref<OrvikUI::FlowButtonEffect> m_HomeButtonFlowEffect;
};

/// The app's version, with its build number.
class SettingsVersionText : public Component {
public:
    static constexpr int PORTRAIT_FONT_SIZE = 28;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<OrvikUI::OUIText> m_Text;
};

} // namespace OrvikStudios::Settings
