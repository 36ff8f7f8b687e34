/*
 * Declares the rows of the settings screen as a small hierarchy in which SettingsSection fixes the
 * order of calls and the subclasses fill in the hooks. A configuration leads to Initialize if the
 * row is enabled, enabling to RegisterDelegates and disabling to UnregisterDelegates.
 * ToggleSwitchSection adds loading and saving of a switch, and TextSection a text held back until
 * the row opens. A new kind of row overrides the hooks and, if it has fields of its own, extends
 * Describe.
 */
#pragma once

#include "input_ui/canvas/layout/oui_expandable_section.h"
#include "input_ui/canvas/oui_style.h"
#include "localization/locales/locale.h"
#include "settings/screen/settings_configurable.h"

#include <optional>

// Forward declarations are enough while this header only names these types in references, pointers
// and Refs; code that uses their members belongs where the full headers are included.
class RectTransform;

namespace OrvikStudios::OrvikUI {
class IOUIButton;
class OUIButton;
class OUIExpandableLayoutElement;
class OUIImage;
class OUIText;
class OUIToggleGroup;
class OUIToggleSwitch;
} // namespace OrvikStudios::OrvikUI

class Toggle;

namespace OrvikStudios::Settings {

class LanguageToggleButton;

/// A row of the settings screen, shown or hidden by its section id.
class SettingsSection : public OrvikUI::OUIExpandableSection,
                        public ISettingsConfigurable,
                        public OrvikUI::IOUIStylable {
public:
    void Describe(Fields& fields) override;

    void SetConfiguration(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
    void SetStyle(const std::shared_ptr<OrvikUI::OUIStyleResource>& style) override;
    // Sets visibility alone, by the current answer of IsSectionEnabled, so it can be called again
    // at no risk to the row's contents.
    virtual void UpdateEnabledStatus();
    // Must cope with a null m_Configuration, since it can be asked before one is set.
    [[nodiscard]] virtual bool IsSectionEnabled() const;
    [[nodiscard]] const std::string& SectionId() const { return m_SectionId; }

protected:
    // An override must call this one, or the row's handlers are never registered.
    void OnEnable() override;
    void OnDisable() override;

    // Reached from SetConfiguration for an enabled row, once for each configuration, so an
    // override must bear being run again.
    virtual void Initialize(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) {}
    // Runs on each enabling; whatever it adds, UnregisterDelegates has to remove, or handlers
    // would pile up.
    virtual void RegisterDelegates() {}
    virtual void UnregisterDelegates() {}
    void ShowContainer(bool isShown);

    Ref<OrvikUI::OUIImage> m_Background;
    Ref<OrvikUI::OUIText> m_Label;
    // Optional; the object that holds it is what gets switched on and off.
    Ref<RectTransform> m_SectionContainer;
    // The key under which the configuration is asked whether the row is enabled.
    std::string m_SectionId;
    // Null until SetConfiguration is given one; shared with the other rows.
    std::shared_ptr<Configurations::SettingsConfiguration> m_Configuration;
};

/// A row with an on-off switch that shows and saves one preference.
class ToggleSwitchSection : public SettingsSection {
public:
    void Describe(Fields& fields) override;

protected:
    // Calls LoadState, so a subclass must be able to answer as early as creation.
    void OnCreate() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

    [[nodiscard]] virtual bool LoadState() const = 0;
    // Bound straight to the switch's value event, so it runs on each notified change.
    virtual void SaveState(bool isOn) = 0;

    Ref<OrvikUI::OUIToggleSwitch> m_ToggleSwitch;
};

class MusicSection : public ToggleSwitchSection {
protected:
    [[nodiscard]] bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class SoundEffectsSection : public ToggleSwitchSection {
protected:
    [[nodiscard]] bool LoadState() const override;
    void SaveState(bool isOn) override;
};

class VoiceoversSection : public ToggleSwitchSection {
protected:
    [[nodiscard]] bool LoadState() const override;
    void SaveState(bool isOn) override;
};

/// One button for each language the game speaks; choosing one switches the texts at once.
class LanguageSection : public SettingsSection {
public:
    void Describe(Fields& fields) override;

    /// Throws for a missing locale.
    static void SetLocale(const Locale* locale);
    // Holds the buttons of the latest rebuild, in the order of the supported locales.
    [[nodiscard]] const std::vector<Ref<LanguageToggleButton>>& Toggles() const { return m_Toggles; }

protected:
    void OnEnable() override;
    void Initialize(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void RebuildToggles();
    void OnActiveToggleChanged(Toggle* toggle);
    void OnLocaleUpdated(const Locale& locale);
    void TurnOnToggleOf(const Locale& locale);
    [[nodiscard]] const SceneObject* ToggleTemplate() const;

    Ref<OrvikUI::OUIToggleGroup> m_ToggleGroup;
    // Names the template that is loaded and copied for each button.
    std::string m_ToggleTemplate;
    std::vector<Ref<LanguageToggleButton>> m_Toggles;
    // True only inside RebuildToggles, where it mutes OnActiveToggleChanged.
    bool m_IsRebuilding = false;
};

/// A row that opens on a text, written once, as it first opens.
class TextSection : public SettingsSection {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnExpandableOpenStarted();
    void Write(const std::string& text);

    Ref<OrvikUI::OUIExpandableLayoutElement> m_ExpandableSection;
    Ref<OrvikUI::OUIText> m_ContentDisplay;
    // Empty when nothing waits to be written, which differs from holding an empty text.
    std::optional<std::string> m_PendingText;
};

/// The how-to-play questions and answers, rebuilt in a new language at once.
class HowToPlaySection : public TextSection {
public:
    // Takes pairs of localization keys, question first, and looks them up in the current language.
    [[nodiscard]] static std::string ToString(const std::vector<std::pair<std::string, std::string>>& table);

protected:
    void Initialize(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnLocaleUpdated(const Locale& locale);
};

// Hands over the configuration's credits as they are and has no locale handler, so a change of
// language does not rewrite them.
class CreditsSection : public TextSection {
protected:
    void Initialize(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
};

/// The reset of progress; shown only when the game registers a reset handler.
class ResetSection : public SettingsSection {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsSectionEnabled() const override;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnResetReleased(OrvikUI::IOUIButton& button);

    Ref<OrvikUI::OUIButton> m_ResetButton;
};

/// The advertisements switch, which this game never shows.
class AdvertisementsSection : public SettingsSection {
public:
    void Describe(Fields& fields) override;
    // Being always false, it makes SetConfiguration hide the container and skip Initialize.
    [[nodiscard]] bool IsSectionEnabled() const override { return false; }

private:
    Ref<OrvikUI::OUIToggleSwitch> m_AdvertisementsToggle;
};

} // namespace OrvikStudios::Settings
