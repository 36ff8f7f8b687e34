#pragma once

#include "localization/locales/locale_parts.h"

#include <string_view>

namespace Orvik::Localization::Locales {

/// A language with an optional script and region, known by its canonical tag: "en", "zh-Hant", "es-419". Locales have
/// no equality of their own; compare their IDs.
class Locale {
public:
    static constexpr char NUMERIC_PREFIX = '_';

    /// Has no tag; only for a field that content is about to fill.
    Locale() = default;
    /// Completes each part from the reference data.
    explicit Locale(const Language& language, const Region& region = {}, const Script& script = {});

    /// None unless the text starts with a two-letter language. Later subtags that name nothing are ignored.
    static std::optional<Locale> Parse(std::string_view text);
    static std::string FormatLanguageTag(const Language& language, const Region& region, const Script& script);

    const std::string& ID() const { return m_ID; }
    const Language& GetLanguage() const { return m_Language; }
    const Region& GetRegion() const { return m_Region; }
    const Script& GetScript() const { return m_Script; }
    std::string ToString() const;

private:
    std::string m_ID;
    Language m_Language;
    Region m_Region;
    Script m_Script;
};

/// Content spells a locale by its tag.
void ParseValue(std::string_view text, Locale& locale);

} // namespace Orvik::Localization::Locales

using Orvik::Localization::Locales::Locale;
