#pragma once

#include "input_ui/canvas/toggles/oui_toggle_button.h"
#include "localization/locales/locale.h"

#include <map>
#include <optional>

namespace OrvikStudios::Settings {

/// The names that the languages give themselves, for the language buttons.
class LanguageData {
public:
    static const std::map<std::string, std::string, std::less<>>& LOCALE_ID_TO_ENDONYM();

    /// The full id's name when qualified, else the language's; none when the table or the texts have none.
    [[nodiscard]] static std::optional<std::string> GetEndonym(const Locale& locale, bool isQualified);
};

/// A button of the language list, for one locale, in that locale's font.
class LanguageToggleButton : public OrvikUI::OUIToggleButton {
public:
    static constexpr std::string_view TELEMETRY_PARAMETER_KEY = "Localization";

    [[nodiscard]] const Locale& GetLocale() const { return m_Locale; }
    void SetLocale(const Locale& locale);

private:
    Locale m_Locale;
};

} // namespace OrvikStudios::Settings
