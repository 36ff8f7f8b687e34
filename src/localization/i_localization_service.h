#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "localization/locales/locale.h"

#include <vector>

class Font;
class LocalizedFont;

/// Where all texts, substitute fonts and fallback chains come from: `CoreServices::Get<ILocalizationService>()`.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// After every rebuild of the texts, also when the locale stayed the same.
    Event<const Locale&> LocaleUpdated;

    /// None until one has been set.
    virtual const std::optional<Locale>& GetLocale() const = 0;
    /// An unsupported locale is reduced to a supported one along its fallback chain, or else refused.
    virtual void SetLocale(const Locale& locale) = 0;
    /// Saves the choice for later runs; the current locale stays.
    virtual void SetPreferredLocale(const std::optional<Locale>& locale) = 0;
    virtual std::optional<Locale> DefaultLocale() const = 0;
    virtual std::vector<Locale> SupportedLocales() const = 0;
    virtual std::optional<Locale> SystemLocale() const = 0;

    virtual std::optional<std::string> FormatCurrency(const Locale& locale, double amount) const = 0;
    /// The locale itself, then ever less specific ones.
    virtual std::vector<Locale> GetFallbacks(const Locale& locale) const = 0;
    /// What stands in for `font` in that locale, if anything. A null `font` finds only what replaces every font.
    virtual const LocalizedFont* GetFont(const Locale& locale, const Font* font) const = 0;

    /// None for a missing key.
    virtual std::optional<std::string> FindText(std::string_view key) const = 0;
    /// Builds that locale's whole table unless it is the current one, so it is for rare use.
    virtual std::optional<std::string> FindText(std::string_view key, const Locale& locale) const = 0;

    /// Starts the warning for a missing text whose default is empty or the key itself, and so nothing to show.
    static constexpr std::string_view MISSING_TEXT = "There is no text for the key";

    std::string GetText(std::string_view key, std::string_view defaultValue) const {
        const std::optional<std::string> text = FindText(key);
        if (!text && !key.empty() && (defaultValue.empty() || defaultValue == key)) {
            Log::Warning("{} \"{}\"", MISSING_TEXT, key);
        }
        return text.value_or(std::string(defaultValue));
    }

    std::string GetText(std::string_view key, const Locale& locale, std::string_view defaultValue) const {
        return FindText(key, locale).value_or(std::string(defaultValue));
    }
};
