/*
 * Looks up the localization service anew on each call, so a text asked for before the service
 * exists falls back to its default.
 */
#include "settings/age_gates/age_gate_utilities.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"

namespace OrvikStudios::AgeGates {

std::string AgeGateUtilities::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto* service = CoreServices::Get<ILocalizationService>();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

} // namespace OrvikStudios::AgeGates
