#pragma once

#include "localization/configuration/overrides_configuration.h"

/// Which locales the game offers and how each falls back to others. It is also updated when its overrides are.
class LocalizationConfiguration : public FilterableConfiguration {
public:
    struct Keys {
        static constexpr std::string_view DEFAULT_LOCALE = "DefaultLocale";
        static constexpr std::string_view SUPPORTED_LOCALES = "SupportedLocales";
        static constexpr std::string_view LOCALE_FALLBACKS = "LocaleFallbacks";
        static constexpr std::string_view CUSTOM_FALLBACKS = "CustomFallbacks";
    };
    struct Defaults {
        static constexpr const char* DEFAULT_LOCALE = "en";
    };

    std::string Key() const override { return "Localization"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    const std::optional<Locale>& DefaultLocale() const { return m_DefaultLocale; }
    const std::vector<Locale>& SupportedLocales() const { return m_SupportedLocales; }
    bool IsSupported(const Locale& locale) const;
    /// The locale itself, its configured fallbacks, those derived from its parts, then the custom ones of all these.
    std::vector<Locale> GetFallbacks(const Locale& locale) const;
    /// Null when the locale has none.
    const StringTable* GetOverrides(const Locale& locale) const { return m_Overrides->Get(locale.ID()); }

protected:
    void OnEnable() override;

private:
    using TagTable = OrderedMap<std::string, std::string>;

    void AppendConfiguredFallbacks(std::vector<Locale>& chain) const;
    void AppendCustomFallbacks(std::vector<Locale>& chain) const;

    std::optional<Locale> m_DefaultLocale;
    std::vector<Locale> m_SupportedLocales;
    TagTable m_LocaleFallbacks;
    TagTable m_CustomFallbacks;
    std::shared_ptr<OverridesConfiguration> m_Overrides;
};
