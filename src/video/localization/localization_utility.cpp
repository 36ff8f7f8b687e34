/*
 * Turns the localization service's fallback locales into language names, keeping the service's
 * order.
 */
#include "video/localization/localization_utility.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"
#include "localization/locales/code_names.h"

namespace OrvikStudios::Videos::Localization {

std::vector<std::string> LocalizationUtility::GetFallbackLanguageIdentifiers() {
    std::vector<std::string> identifiers;
    const auto* localization = CoreServices::Get<ILocalizationService>();
    // Guards the dereference of the locale below.
    if (localization == nullptr || !localization->GetLocale()) {
        return identifiers;
    }
    for (const Locale& locale : localization->GetFallbacks(*localization->GetLocale())) {
        // Repeats are kept, so locales that share a language each add the same code.
        identifiers.push_back(Orvik::Localization::Locales::CodeName(locale.GetLanguage().Alpha3B));
    }
    return identifiers;
}

} // namespace OrvikStudios::Videos::Localization
