/*
 * Picks a locale, builds one string table for it and answers text and font requests from what it
 * holds. Create fills the font map, then Load attaches Refresh to configuration updates and to the
 * end of a cloud read. Refresh chooses a candidate and hands it to SetLocale, which swaps the
 * locale and its table and raises LocaleUpdated. Lookups read that table and pass the text through
 * the processors. Fonts, supported locales and string tables all follow the configuration's
 * fallback chain, so m_Configuration must be set before they are asked for.
 */
#include "localization/localization_service.h"

#include "core/logging/deorvik.h"
#include "localization/configuration/localization_configuration.h"
#include "localization/configuration/user_preferences.h"
#include "localization/text/segmentation_processor.h"
#include "persistence/cloud/cloud_saving.h"

namespace {

namespace SavedChoice = Orvik::Localization::Configurations::UserPreferences;

constexpr std::string_view DEBUG_TAG = "Localization";
/// This file wins over the others of its folder.
constexpr std::string_view MAIN_FILE = "strings";

} // namespace

LocalizationService::LocalizationService() : m_Platform(std::make_unique<AndroidInterop>()) {
    m_Processors.push_back(std::make_unique<SegmentationProcessor>());
    // The order counts: LoadContent merges the providers in turn, so for one locale a JSON text
    // replaces an XML text with the same key.
    m_ContentProviders.push_back(std::make_unique<XmlContentProvider>());
    m_ContentProviders.push_back(std::make_unique<JsonContentProvider>());
}

std::shared_ptr<LocalizationService> LocalizationService::Create(const std::vector<LocalizedFont>& fonts) {
    std::shared_ptr<LocalizationService> service(new LocalizationService());
    service->LoadFonts(fonts);
    service->Load();
    return service;
}

void LocalizationService::Load() {
    m_Configuration = DynamicConfiguration::Create<LocalizationConfiguration>();
    // Subscribed before the load, so that an update raised while loading already reaches Refresh.
    m_Configuration->Updated.Add(this, [this](DynamicConfiguration&) { Refresh(); });
    m_Configuration->Load();
    // The cloud's save may hold another preferred locale.
    CloudSaving::ReadComplete().Add({this, &LocalizationService::Refresh});
    // If the load already led to a locale, a second pass would only read the same files again.
    if (!m_Locale) {
        Refresh();
    }
}

void LocalizationService::LoadFonts(const std::vector<LocalizedFont>& fonts) {
    for (const LocalizedFont& font : fonts) {
        for (const Locale& locale : font.Locales()) {
            // Each locale gets its own copy of the entry, and the copies share the Font. An entry
            // that lists no locale is stored nowhere and is never found.
            m_Fonts.Set(locale, font);
        }
    }
}

// There is no shortcut when the same locale wins again: SetLocale rebuilds the table, and that is
// how changed overrides in the configuration reach the texts.
void LocalizationService::Refresh() {
    const std::optional<Locale> preferred = SavedChoice::PreferredLocale();
    for (const std::optional<Locale>& candidate : {preferred, SystemLocale(), DefaultLocale()}) {
        if (const std::optional<Locale> found = candidate ? GetSupportedLocale(*candidate) : std::nullopt) {
            // A saved preference is kept even if it has no supported form and another candidate is
            // used. Without one the choice is saved, so the next Refresh starts from it and not
            // from the device's locale.
            if (!preferred) {
                SetPreferredLocale(found);
            }
            SetLocale(*found);
            return;
        }
    }
}

void LocalizationService::SetLocale(const Locale& locale) {
    const std::optional<Locale> found = GetSupportedLocale(locale);
    // Leaves the current locale and its table in place, and raises no event.
    if (!found) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Fallback cannot be determined.", locale.ID());
        return;
    }
    if (found->ID() != locale.ID()) {
        Deorvik::LogWarningFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".", locale.ID(),
                                  found->ID());
    }
    // Locale and table change before the event, so a listener that asks for a text at once gets
    // the new one.
    m_Locale = found;
    m_Content = LoadContent(*found);
    Deorvik::LogFormat(DEBUG_TAG, "Locale set: \"{0}\".", found->ID());
    LocaleUpdated.Raise(*found);
}

void LocalizationService::SetPreferredLocale(const std::optional<Locale>& locale) {
    SavedChoice::SetPreferredLocale(locale);
}

std::optional<Locale> LocalizationService::DefaultLocale() const {
    return m_Configuration->DefaultLocale();
}

std::vector<Locale> LocalizationService::SupportedLocales() const {
    return m_Configuration->SupportedLocales();
}

std::optional<std::string> LocalizationService::FormatCurrency(const Locale& locale, double amount) const {
    return m_Platform->FormatCurrency(locale, amount);
}

std::vector<Locale> LocalizationService::GetFallbacks(const Locale& locale) const {
    return m_Configuration->GetFallbacks(locale);
}

const LocalizedFont* LocalizationService::GetFont(const Locale& locale, const Font* font) const {
    // A font that does not replace the given one does not end the search, as the next fallback may
    // have one that does. The result points into m_Fonts, so it must not outlive the service.
    for (const Locale& fallback : GetFallbacks(locale)) {
        if (const LocalizedFont* substitute = m_Fonts.Get(fallback); substitute && substitute->Replaces(font)) {
            return substitute;
        }
    }
    return nullptr;
}

std::optional<std::string> LocalizationService::FindText(std::string_view key) const {
    return m_Locale ? LookUp(m_Content, key, *m_Locale) : std::nullopt;
}

std::optional<std::string> LocalizationService::FindText(std::string_view key, const Locale& locale) const {
    // Only the current locale has a table at hand. For another one the whole chain is loaded again
    // on each call and dropped afterwards.
    return m_Locale && m_Locale->ID() == locale.ID() ? FindText(key) : LookUp(LoadContent(locale), key, locale);
}

std::optional<Locale> LocalizationService::GetSupportedLocale(const Locale& locale) const {
    for (const Locale& fallback : GetFallbacks(locale)) {
        if (m_Configuration->IsSupported(fallback)) {
            return fallback;
        }
    }
    return std::nullopt;
}

StringTable LocalizationService::LoadContent(const Locale& locale) const {
    const std::vector<Locale> chain = GetFallbacks(locale);
    StringTable table;
    // Walks the chain from its end, so that the preferred locales are written last and win. With
    // pt-BR, pt, en the order is en, pt, pt-BR, and a key found only in en keeps its English text.
    for (auto fallback = chain.rbegin(); fallback != chain.rend(); ++fallback) {
        for (const auto& provider : m_ContentProviders) {
            Merge(table, provider->GetStrings(*fallback, {}));
            // The call above already merged this file at its place in the folder; merging it again
            // puts its entries on top.
            Merge(table, provider->GetStrings(*fallback, MAIN_FILE));
        }
        // Overrides beat both providers for this fallback, but not the files of a more preferred
        // one, which follow later.
        if (const StringTable* overrides = m_Configuration->GetOverrides(*fallback)) {
            Merge(table, *overrides);
        }
    }
    return table;
}

std::optional<std::string> LocalizationService::LookUp(const StringTable& table, std::string_view key,
                                                       const Locale& locale) const {
    const auto entry = table.find(key);
    // A key stored without a text counts as not found, even if a less specific locale had one.
    if (entry == table.end() || !entry->second) {
        return std::nullopt;
    }
    // The locale is the one asked for, not the fallback that supplied the text, so a borrowed text
    // goes through the same processors.
    return ProcessText(*entry->second, locale);
}

std::string LocalizationService::ProcessText(std::string value, const Locale& locale) const {
    // Each supported processor gets the output of the one before it.
    for (const auto& processor : m_Processors) {
        if (processor->IsSupported(locale)) {
            value = processor->Process(value);
        }
    }
    return value;
}
