/*
 * Parses the configuration into a default locale, a list of supported ones and two tag-to-tag
 * tables, and builds from those tables the ordered chain of locales to fall back on. Enabling
 * applies an empty file before it loads the overrides, so the defaults stand by then. The chain
 * grows in one vector that passes from helper to helper, most preferred first.
 */
#include "localization/configuration/localization_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "engine/base/strings.h"

#include <algorithm>
#include <set>

namespace {

using HashtableExtensions::GetValue;

OrderedMap<std::string, std::string> ReadTags(const JSONFile& file, std::string_view key) {
    const TablePtr table = GetValue<TablePtr>(file.Values(), key, MakeTable());
    return HashtableExtensions::ToDictionary<std::string>(*table, [](const Boxed& tag) { return tag.ToString(); });
}

// Drops a tag that did not parse and a locale whose ID is already listed, so the earliest place in
// the chain wins.
void Append(std::vector<Locale>& chain, const std::optional<Locale>& locale) {
    if (locale && std::ranges::count(chain, locale->ID(), &Locale::ID) == 0) {
        chain.push_back(*locale);
    }
}

} // namespace

void LocalizationConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    LoadFromJsonFile(JSONFile());
    m_Overrides = Create<OverridesConfiguration>();
    // Subscribed before Load, so that an update raised while loading is passed on as well.
    m_Overrides->Updated.Add(this, [this](DynamicConfiguration&) { InvokeUpdatedEvent(*this); });
    m_Overrides->Load();
}

void LocalizationConfiguration::LoadFromJsonFile(const JSONFile& file) {
    m_DefaultLocale =
        Locale::Parse(GetValue<std::string>(file.Values(), Keys::DEFAULT_LOCALE, Defaults::DEFAULT_LOCALE));
    m_SupportedLocales.clear();
    const ListPtr tags =
        GetValue<ListPtr>(file.Values(), Keys::SUPPORTED_LOCALES, MakeList({Defaults::DEFAULT_LOCALE}));
    for (const Boxed& tag : *tags) {
        Append(m_SupportedLocales, Locale::Parse(tag.ToString()));
    }
    m_LocaleFallbacks = ReadTags(file, Keys::LOCALE_FALLBACKS);
    m_CustomFallbacks = ReadTags(file, Keys::CUSTOM_FALLBACKS);
}

bool LocalizationConfiguration::IsSupported(const Locale& locale) const {
    return std::ranges::any_of(m_SupportedLocales, [&](const Locale& supported) {
        return Strings::EqualsIgnoringCase(supported.ID(), locale.ID());
    });
}

std::vector<Locale> LocalizationConfiguration::GetFallbacks(const Locale& locale) const {
    std::vector<Locale> chain = {locale};
    AppendConfiguredFallbacks(chain);
    // For zh-Hant-TW this adds zh-Hant, zh-TW and zh, in that order; for plain "en" Append drops
    // them as duplicates.
    if (locale.GetScript().GetTag()) {
        Append(chain, Locale(locale.GetLanguage(), {}, locale.GetScript()));
    }
    Append(chain, Locale(locale.GetLanguage(), locale.GetRegion()));
    Append(chain, Locale(locale.GetLanguage()));
    AppendCustomFallbacks(chain);
    return chain;
}

void LocalizationConfiguration::AppendConfiguredFallbacks(std::vector<Locale>& chain) const {
    std::set<std::string> followed;
    // Each tag is followed once, so a loop in the table ends. The lookup uses the tag as written:
    // one that does not parse is left out of the chain but still leads on to its own fallback.
    for (std::string tag = chain.front().ID(); m_LocaleFallbacks.contains(tag) && followed.insert(tag).second;) {
        tag = m_LocaleFallbacks.at(tag);
        Append(chain, Locale::Parse(tag));
    }
}

void LocalizationConfiguration::AppendCustomFallbacks(std::vector<Locale>& chain) const {
    // By index, since what is appended may have a custom fallback too.
    for (size_t index = 0; index < chain.size(); ++index) {
        // A loop of custom fallbacks ends too, because Append refuses known IDs and the chain
        // stops growing.
        if (const auto custom = m_CustomFallbacks.find(chain[index].ID()); custom != m_CustomFallbacks.end()) {
            Append(chain, Locale::Parse(custom->second));
        }
    }
}
