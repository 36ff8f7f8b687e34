/*
 * Declares the service that keeps one current locale together with the merged strings for it. The
 * constructor is private because m_Configuration stays null until Load, which Create runs after
 * LoadFonts. Lookups for the current locale read the stored table, while those that name another
 * locale build a table of their own.
 */
#pragma once

#include "localization/i_localization_service.h"
#include "localization/localized.h"
#include "localization/localized_font.h"
#include "localization/platform/interop.h"
#include "localization/text/content_providers.h"
#include "localization/text/i_text_processor.h"

// The shared_ptr member does without the full type, which only the source file needs.
class LocalizationConfiguration;

class LocalizationService final : public Referable, public ILocalizationService {
public:
    /// Loads the configuration and chooses the first locale. Of two fonts for one locale, the later is used.
    static std::shared_ptr<LocalizationService> Create(const std::vector<LocalizedFont>& fonts);

    /// Takes the first that has a supported form of: the saved preference, the device's locale, the default.
    void Refresh();

    const std::optional<Locale>& GetLocale() const override { return m_Locale; }
    // Does not save the choice, so the next Refresh may replace it.
    void SetLocale(const Locale& locale) override;
    // Saves the choice without switching to it; the next Refresh takes it up.
    void SetPreferredLocale(const std::optional<Locale>& locale) override;
    std::optional<Locale> DefaultLocale() const override;
    std::vector<Locale> SupportedLocales() const override;
    std::optional<Locale> SystemLocale() const override { return m_Platform->CurrentLocale(); }

    std::optional<std::string> FormatCurrency(const Locale& locale, double amount) const override;
    std::vector<Locale> GetFallbacks(const Locale& locale) const override;
    const LocalizedFont* GetFont(const Locale& locale, const Font* font) const override;
    std::optional<std::string> FindText(std::string_view key) const override;
    std::optional<std::string> FindText(std::string_view key, const Locale& locale) const override;

private:
    LocalizationService();

    void Load();
    void LoadFonts(const std::vector<LocalizedFont>& fonts);
    std::optional<Locale> GetSupportedLocale(const Locale& locale) const;
    StringTable LoadContent(const Locale& locale) const;
    std::optional<std::string> LookUp(const StringTable& table, std::string_view key, const Locale& locale) const;
    std::string ProcessText(std::string value, const Locale& locale) const;

    std::shared_ptr<LocalizationConfiguration> m_Configuration;
    std::unique_ptr<IInterop> m_Platform;
    std::vector<std::unique_ptr<ITextProcessor>> m_Processors;
    std::vector<std::unique_ptr<IContentProvider>> m_ContentProviders;
    Localized<LocalizedFont> m_Fonts;
    // Unprocessed texts, merged over the fallback chain of m_Locale. The processors run at each
    // lookup.
    StringTable m_Content;
    // Empty until a supported locale is found; until then the lookup by key alone finds nothing.
    std::optional<Locale> m_Locale;
};
